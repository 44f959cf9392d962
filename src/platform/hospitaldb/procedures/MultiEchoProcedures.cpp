// The two-page adult and pediatric echo results and the echo format of a request.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

QStringList groups(std::initializer_list<std::pair<const char*, int>> list)
{
    QStringList names;
    for (const auto& [prefix, count] : list)
        names << numbered(QString::fromLatin1(prefix), 1, count);
    return names;
}

QStringList adultHead() { return {"RequestNum", "ResultDate", "Clinical", "Interpretation"}; }

// The echo format of the request ("0" adult, "1" pediatric); the hospital and admission
// numbers that follow are not kept.
db::RecordSet echoFormat(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 4)
        throw db::DatabaseError(QStringLiteral("Cardio..spEchoFormat takes 4 arguments, not %1").arg(args.size()));
    writeKeyedRow(c, QStringLiteral("Cardio..tbhrtEchoFormat"), {QStringLiteral("RequestNum"), QStringLiteral("EchoFormat")},
                  {argText(args, 0), argText(args, 1)});
    return {};
}

// (the adult echo's measurement layout, 82 values | the first cardiosonogram, 54 values): one
// row per request in one table; the first cardiosonogram's rows carry FormVersion "1", which
// the other list clears.
db::RecordSet examEchoCardiosonogram(db::Connection& c, const QVariantList& args)
{
    const QString name = QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram");
    const QString table = QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram");
    const QStringList dates{QStringLiteral("ResultDate")};
    static const KeyedRowWriter measurement{
        name, table,
        adultHead()
            + groups({{"Measure", 28}, {"Normal", 3}, {"Simpson", 12}, {"Aortic", 7}, {"Mitral", 7}, {"Tricuspid", 7}, {"Pulmonic", 7},
                      {"Pressure", 7}}),
        dates, {QStringLiteral("FormVersion")}};
    static const KeyedRowWriter firstVersion{
        name, table,
        QStringList{"RequestNum", "ResultDate", "CaseNum", "Interpretation"}
            + groups({{"Measure", 30}, {"Aortic", 4}, {"Mitral", 4}, {"Tricuspid", 4}, {"Pulmonic", 4}, {"Pressure", 4}})
            + QStringList{QStringLiteral("FormVersion")},
        dates};
    if (args.size() == measurement.columns.size())
        return measurement(c, args);
    if (args.size() == firstVersion.columns.size() - 1)
        return firstVersion(c, args + QVariantList{QStringLiteral("1")});
    throw db::DatabaseError(QStringLiteral("%1 takes 82 or 54 arguments, not %2").arg(name).arg(args.size()));
}

} // namespace

void registerMultiEchoProcedures(db::ProcedureRegistry& registry)
{
    const QString adultTable = QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram");
    const QStringList dates{QStringLiteral("ResultDate")};
    // Each layout writes its own fields and keeps the other's.
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtExamEchoCardio_TZ"), adultTable, adultHead() + groups({{"Mode", 30}, {"Motion", 18}, {"Doopler", 42}}),
         dates},
        {QStringLiteral("Cardio..sp_HrtExamEchoPedia"), QStringLiteral("Cardio..tbhrt_ExamEchoPedia"),
         QStringList{"RequestNum", "ResultDate", "Weight", "Clinical", "Interpretation"}
             + groups({{"Measure", 40}, {"NV", 40}, {"Max", 7}, {"VTI", 7}, {"Grad", 6}, {"PT", 6}, {"Area", 7}, {"Regurg", 7}, {"Mitral", 1}})
             + numbered(QStringLiteral("Mitral"), 4, 7),
         dates},
    };
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram"), examEchoCardiosonogram);
    registry.add(QStringLiteral("Cardio..spEchoFormat"), echoFormat);
}

} // namespace cardio::hospitaldb
