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

} // namespace

void registerMultiEchoProcedures(db::ProcedureRegistry& registry)
{
    const QString adultTable = QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram");
    const QStringList dates{QStringLiteral("ResultDate")};
    // Each layout writes its own fields and keeps the other's.
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram"), adultTable,
         adultHead()
             + groups({{"Measure", 28}, {"Normal", 3}, {"Simpson", 12}, {"Aortic", 7}, {"Mitral", 7}, {"Tricuspid", 7}, {"Pulmonic", 7},
                       {"Pressure", 7}}),
         dates},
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
    registry.add(QStringLiteral("Cardio..spEchoFormat"), echoFormat);
}

} // namespace cardio::hospitaldb
