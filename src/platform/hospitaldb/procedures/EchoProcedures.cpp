// The echo result row of the version-2 echo form.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The columns of sp_HrtExamEcho's arguments in their order: 151 at most sites, 183 with
// results 47-78 and 186 with results 79-81 as well; the dobutamine stress echo sends the
// first 137.
const QStringList& echoColumns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("cfileno"), QStringLiteral("Height"),
                      QStringLiteral("Weight"),     QStringLiteral("tapeno"),     QStringLiteral("BSA"),     QStringLiteral("BP"),
                      QStringLiteral("Previous")};
        c << numbered(QStringLiteral("Result"), 1, 38) << numbered(QStringLiteral("Mitral"), 1, 10)
          << numbered(QStringLiteral("Tricuspid"), 1, 10) << numbered(QStringLiteral("Aortic"), 1, 10)
          << numbered(QStringLiteral("Pulmonic"), 1, 10);
        c << QStringLiteral("MEDT") << QStringLiteral("IVRT") << QStringLiteral("MAD") << numbered(QStringLiteral("Medial"), 1, 5)
          << numbered(QStringLiteral("Lateral"), 1, 5);
        for (const char* name : {"PVs", "PVd", "PVa", "PVad", "CMM", "EVP", "RVAT", "MPAP", "PASP", "PatientName", "Doctor", "DoctorID",
                                 "Reader", "ReaderID", "Interpretation", "ExamName", "Technician", "ColorDoppler", "Baseline",
                                 "BaselineBP", "CR", "DobuTest", "DobuElec", "Dobustress", "Conclusion", "Protocol", "Duration",
                                 "WorkLoad", "BPResponse", "HRResponse", "Reason", "PeakBP", "PeakHR", "ExerElec", "ExerStress",
                                 "Technologist", "Con", "Dx"})
            c << QString::fromLatin1(name);
        c << numbered(QStringLiteral("Result"), 39, 41) << numbered(QStringLiteral("Value"), 22, 26)
          << numbered(QStringLiteral("Result"), 42, 46) << numbered(QStringLiteral("Result"), 47, 81);
        return c;
    }();
    return columns;
}

// (request, result date, file no., height, ... as echoColumns): inserts or rewrites the
// request's echo row; the columns the list does not reach keep their values.
db::RecordSet examEchoVer2(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 137 && args.size() != 151 && args.size() != 183 && args.size() != 186)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamEcho takes 137, 151, 183 or 186 arguments, not %1").arg(args.size()));
    const QStringList columns = echoColumns().mid(0, args.size());
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = args[i].isNull() ? QString() : args[i].toString();
        if (columns[i] == QLatin1String("ResultDate"))
            values << (value.isEmpty() ? QVariant() : db::canonicalDateTime(value));
        else
            values << value;
    }
    const QString request = values.first().toString().trimmed();
    values[0] = request;
    QStringList assignments;
    for (int i = 1; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ?");
    QVariantList update = values.mid(1);
    update << request;
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamEcho SET %1 WHERE RequestNum = ?").arg(assignments.join(QStringLiteral(", "))),
                  update)
        == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_ExamEcho (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    return {};
}

} // namespace

void registerEchoProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho"), examEchoVer2);
}

} // namespace cardio::hospitaldb
