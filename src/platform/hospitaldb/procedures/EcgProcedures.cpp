// The ECG result row.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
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

// A site ECG row's procedure: (request[, result date], the columns' values as typed) makes
// the request's one row hold them, adding it on the first save.
db::Procedure siteEcgRow(const QString& name, const QString& table, const QStringList& columns, bool dateSecond = true)
{
    const QStringList all = QStringList{QStringLiteral("RequestNum")} + (dateSecond ? QStringList{QStringLiteral("ResultDate")} : QStringList())
                            + columns;
    return [name, table, all](db::Connection& c, const QVariantList& args) {
        if (args.size() != all.size())
            throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(all.size()).arg(args.size()));
        QVariantList values;
        for (int i = 0; i < all.size(); ++i) {
            const QString value = raw(args, i);
            const bool date = all[i] == QLatin1String("ResultDate");
            values << (date ? (value.isEmpty() ? QVariant() : db::canonicalDateTime(value)) : QVariant(value));
        }
        values[0] = argText(args, 0);
        writeKeyedRow(c, table, all, values);
        return db::RecordSet();
    };
}

// ("0" or "1", request, clinical impression, information desired, twelve readings, six unused
// values, interpretation, BP, height, weight, ECG no., form no., J point, QRS and T axes):
// makes the request's detailed ECG row hold them.
db::RecordSet detailedEcg(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{QStringLiteral("RequestNum"), QStringLiteral("ClinicalImpression"),
                                                   QStringLiteral("infoDesired")}
                                       + db::numbered(QStringLiteral("Reading"), 1, 12) + db::numbered(QStringLiteral("Reserved"), 1, 6)
                                       + QStringList{QStringLiteral("Interpretation"), QStringLiteral("BP"), QStringLiteral("Height"),
                                                     QStringLiteral("Weight"), QStringLiteral("EcgNum"), QStringLiteral("FormNum"),
                                                     QStringLiteral("J"), QStringLiteral("QRSFrontal"), QStringLiteral("QRSHor"),
                                                     QStringLiteral("TFrontal"), QStringLiteral("THor")};
    if (args.size() != columns.size() + 1)
        throw db::DatabaseError(QStringLiteral("sp_HrtECG takes %1 arguments, not %2").arg(columns.size() + 1).arg(args.size()));
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i)
        values << QVariant(raw(args, i + 1));
    values[0] = argText(args, 1);
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrtECG"), columns, values);
    return {};
}

} // namespace

void registerEcgProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamECG"), examEcg);
    registry.add(QStringLiteral("Cardio..sp_HrtECG"), detailedEcg);
    const auto site = [&registry](const char* name, const char* table, const QStringList& columns) {
        registry.add(QString::fromLatin1(name), siteEcgRow(QString::fromLatin1(name), QString::fromLatin1(table), columns));
    };
    registry.add(QStringLiteral("Cardio..sp_HrtExam_ECGQESTAN"),
                 siteEcgRow(QStringLiteral("Cardio..sp_HrtExam_ECGQESTAN"), QStringLiteral("Cardio..tbHrt_ExamECG_QESTAN"),
                            {"FileNum", "TapeNum", "ResultDate", "RateAtrial", "PR", "QRS", "Axis", "Ventricular", "QTA", "ATSec",
                             "PWave", "QRSComplex", "STSegment", "Twave", "Others", "Interpretations"},
                            false));
    site("Cardio..sp_HrtExamECG_KNTB", "Cardio..tbhrt_ExamECG_KNTB", {QStringLiteral("Interpretation")});
    site("Cardio..sp_HrtExamECG_ZRVL", "Cardio..tbhrt_ExamECG_ZRVL",
         {"Interpretation", "ECG", "Clinical", "Ventrical", "Atrial", "Rhythm", "PR", "QRS", "QT", "ORS"});
    // Two sites' argument lists: the numbered results with the impression (12 values) and the
    // twelve leads (27 values, the result date after the 21 results).
    const QString numbered = QStringLiteral("Cardio..sp_HrtECGExam");
    const db::Procedure impression = siteEcgRow(numbered, QStringLiteral("Cardio..tbhrt_Ecg"),
                                                {"Impression", "Service", "Clinical", "Result1", "Result2", "Result3", "Result4",
                                                 "Result5", "Result6", "Result7"});
    const db::Procedure leads = siteEcgRow(numbered, QStringLiteral("Cardio..tbhrt_Ecg"),
                                           db::numbered(QStringLiteral("Result"), 1, 21)
                                               + QStringList{"ResultDate", "BP", "Diagnosis", "Medication", "Conclusion"},
                                           false);
    registry.add(numbered, [impression, leads](db::Connection& c, const QVariantList& args) {
        return args.size() == 27 ? leads(c, args) : impression(c, args);
    });
}

} // namespace cardio::hospitaldb
