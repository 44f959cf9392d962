// The ECG result row.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

QString raw(const QVariantList& args, int position)
{
    return position < args.size() && !args[position].isNull() ? args[position].toString() : QString();
}

// (request, file no., result date, interpretation, study no., results 1-9, result time,
// resident, user's initials[, result 10, result 11] | [, drugs, clinical impression, BP,
// date performed]): inserts or rewrites the request's ECG row. The 19-value list carries
// results 10 and 11, the 21-value list the lead ECG's four values.
db::RecordSet examEcg(db::Connection& c, const QVariantList& args)
{
    static const QStringList common{
        QStringLiteral("RequestNum"), QStringLiteral("FileNum"),    QStringLiteral("ResultDate"), QStringLiteral("Interpretation"),
        QStringLiteral("StudyNum"),   QStringLiteral("Result1"),    QStringLiteral("Result2"),    QStringLiteral("Result3"),
        QStringLiteral("Result4"),    QStringLiteral("Result5"),    QStringLiteral("Result6"),    QStringLiteral("Result7"),
        QStringLiteral("Result8"),    QStringLiteral("Result9"),    QStringLiteral("ResultTime"), QStringLiteral("Resident"),
        QStringLiteral("UserInitial")};
    QStringList columns = common;
    if (args.size() == 19)
        columns << QStringLiteral("Result10") << QStringLiteral("Result11");
    else if (args.size() == 21)
        columns << QStringLiteral("Drugs") << QStringLiteral("ClinicalImpression") << QStringLiteral("BP") << QStringLiteral("DatePerformed");
    else if (args.size() != 17)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamECG takes 17, 19 or 21 arguments, not %1").arg(args.size()));
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = raw(args, i);
        const bool date = columns[i] == QLatin1String("ResultDate") || columns[i] == QLatin1String("DatePerformed");
        values << (date ? (value.isEmpty() ? QVariant() : db::canonicalDateTime(value)) : QVariant(value));
    }
    values[0] = values.first().toString().trimmed();
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrt_ExamECG"), columns, values);
    return {};
}

} // namespace

void registerEcgProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamECG"), examEcg);
}

} // namespace cardio::hospitaldb
