// The renal duplex, renal artery Doppler and abdominal aorta result rows and the renal
// duplex grids' labels.
#include "platform/database/Connection.h"
#include "platform/database/RecordSet.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

QStringList renalDuplexColumns()
{
    return QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Cell"), 64)
           + QStringList{"ResultDate", "FileNum", "Indication", "Summary", "Abdominal", "Artery", "RenalRight", "RenalLeft", "PSV",
                         "Comments", "Interpretation", "Technologist"};
}

QStringList renalDopplerColumns()
{
    return QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("ParenchymaR"), 12) + numbered(QStringLiteral("ParenchymaL"), 12)
           + numbered(QStringLiteral("RenalR"), 12) + numbered(QStringLiteral("RenalL"), 12)
           + QStringList{"Impression", "Interpretation", "ResultDate", "FileNum", "ReasonForExam", "Creatininde", "Systole", "Diastole",
                         "RightKidney", "LeftKidney"};
}

QStringList abdominalAortaColumns()
{
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("FileNum")};
    for (const char* prefix : {"BMode", "Color", "PSV", "EDV", "Wave"})
        columns << numbered(QString::fromLatin1(prefix), 10);
    return columns + QStringList{"Remarks", "Interpretation", "ResultDate", "StudyNum", "ReasonForReferral", "History", "PhysicalExam"}
           + numbered(QStringLiteral("Duplex"), 21);
}

QStringList labelColumns()
{
    return numbered(QStringLiteral("Dimension"), 4) + numbered(QStringLiteral("Artery"), 4) + numbered(QStringLiteral("Paren"), 3)
           + numbered(QStringLiteral("Size"), 4);
}

// The one row of the renal duplex grids' labels: a mode, then the 15 labels as given.
db::RecordSet saveRenalLabels(db::Connection& c, const QVariantList& args)
{
    const QStringList columns = labelColumns();
    if (args.size() != columns.size() + 1)
        throw db::DatabaseError(QStringLiteral("Cardio..sp_HrtRenal_Normal takes 16 arguments, not %1").arg(args.size()));
    QStringList assignments;
    QVariantList labels;
    for (int k = 0; k < columns.size(); ++k) {
        assignments << columns[k] + QStringLiteral(" = ?");
        labels << (args[k + 1].isNull() ? QString() : args[k + 1].toString());
    }
    // Whatever the mode says, the table keeps one row.
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrt_Renal_Normal SET %1").arg(assignments.join(QStringLiteral(", "))), labels) == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_Renal_Normal (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  labels);
    return {};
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
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    registry.add(QStringLiteral("Cardio..sp_HrtRenal_Normal"), saveRenalLabels);
}

} // namespace cardio::hospitaldb
