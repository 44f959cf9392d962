// The renal duplex, renal artery Doppler and abdominal aorta result rows and the renal
// duplex grids' labels.
#include "platform/database/Connection.h"
#include "platform/database/RecordSet.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

// Values arrive as a bare list without names, so the order of this list is what ties each one to
// its column. It holds 1 + 64 + 12 = 77 names; inserting one in the middle shifts every later
// value.
QStringList renalDuplexColumns()
{
    return QStringList{QStringLiteral("RequestNum")} + numberedColumns(QStringLiteral("Cell"), 64)
           + QStringList{"ResultDate", "FileNum", "Indication", "Summary", "Abdominal", "Artery", "RenalRight", "RenalLeft", "PSV",
                         "Comments", "Interpretation", "Technologist"};
}

QStringList renalDopplerColumns()
{
    // Right and left stay in separate blocks of twelve, parenchyma before renal: 1 + 4 × 12 + 10 =
    // 59 columns.
    return QStringList{QStringLiteral("RequestNum")} + numberedColumns(QStringLiteral("ParenchymaR"), 12) + numberedColumns(QStringLiteral("ParenchymaL"), 12)
           + numberedColumns(QStringLiteral("RenalR"), 12) + numberedColumns(QStringLiteral("RenalL"), 12)
           + QStringList{"Impression", "Interpretation", "ResultDate", "FileNum", "ReasonForExam", "Creatininde", "Systole", "Diastole",
                         "RightKidney", "LeftKidney"};
}

QStringList abdominalAortaColumns()
{
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("FileNum")};
    // The prefix is the outer step, so all ten BMode columns come before the first Color one,
    // adding 50 in five blocks.
    for (const char* prefix : {"BMode", "Color", "PSV", "EDV", "Wave"})
        columns << numberedColumns(QString::fromLatin1(prefix), 10);
    // The Duplex block follows the text columns rather than the other numbered ones, which brings
    // the total to 2 + 50 + 7 + 21 = 80.
    return columns + QStringList{"Remarks", "Interpretation", "ResultDate", "StudyNum", "ReasonForReferral", "History", "PhysicalExam"}
           + numberedColumns(QStringLiteral("Duplex"), 21);
}

QStringList labelColumns()
{
    // Paren has three labels where the other groups have four, 15 in all. With the mode at
    // argument 0, Size therefore takes arguments 12 to 15.
    return numberedColumns(QStringLiteral("Dimension"), 4) + numberedColumns(QStringLiteral("Artery"), 4) + numberedColumns(QStringLiteral("Paren"), 3)
           + numberedColumns(QStringLiteral("Size"), 4);
}

// The one row of the renal duplex grids' labels: a mode, then the 15 labels as given.
db::RecordSet saveRenalLabels(db::Connection& c, const QVariantList& args)
{
    return writeSingleRow(c, QStringLiteral("Cardio..sp_HrtRenal_Normal"), QStringLiteral("Cardio..tbHrt_Renal_Normal"), labelColumns(), args);
}

} // namespace

void registerRenalProcedures(db::ProcedureRegistry& registry)
{
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtRenalArtery"), QStringLiteral("Cardio..tbHrt_RenalArtery"), renalDuplexColumns(),
         {QStringLiteral("ResultDate")}, {}, true},
        {QStringLiteral("Cardio..sp_HrtExamRenalDoppler"), QStringLiteral("Cardio..tbHrt_ExamRenalDoppler"), renalDopplerColumns(),
         {QStringLiteral("ResultDate")}},
        {QStringLiteral("Cardio..sp_HrtExamAbdominalAorta"), QStringLiteral("Cardio..tbHrt_ExamAbdominalAorta"), abdominalAortaColumns(),
         {QStringLiteral("ResultDate")}},
    };
    // The writer itself is registered as the procedure, so another request-keyed table needs only
    // an entry in the list above.
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    // Registered apart from the writers because its columns include no RequestNum: the labels are
    // one shared row, not one per request.
    registry.add(QStringLiteral("Cardio..sp_HrtRenal_Normal"), saveRenalLabels);
}

} // namespace cardio::hospitaldb
