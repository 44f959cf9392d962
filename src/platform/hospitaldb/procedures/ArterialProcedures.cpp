// The arterial duplex, ankle-brachial and arm-artery result rows.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

// The values of the arguments for the columns, in order: the key trimmed, a date as the
// stored date (none when empty), every other text as sent, a null as empty text.
QVariantList columnValues(const QStringList& columns, const QVariantList& args)
{
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = args[i].isNull() ? QString() : args[i].toString();
        if (i == 0)
            values << value.trimmed();
        else if (columns[i] == QLatin1String("ResultDate") || columns[i] == QLatin1String("DatePerformed"))
            values << (value.isEmpty() ? QVariant() : db::canonicalDateTime(value));
        else
            values << value;
    }
    return values;
}

// Makes the request's row of the table hold the arguments, one per column; any other count
// of arguments is refused.
db::RecordSet writeRow(db::Connection& c, const QString& procedure, const QString& table, const QStringList& columns,
                       const QVariantList& args)
{
    if (args.size() != columns.size())
        throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(procedure).arg(columns.size()).arg(args.size()));
    writeKeyedRow(c, table, columns, columnValues(columns, args));
    return {};
}

// The record's 158 values: the header, then the segments of both legs.
const QStringList& arterialLowerRecord()
{
    static const QStringList columns = QStringList{"RequestNum", "ResultDate", "FileNum", "TapeNum", "Reason", "Comment", "Conclusion",
                                                   "Technologist"}
                                       + numbered("RVelocity", 1, 25) + numbered("RWave", 1, 25) + numbered("LVelocity", 1, 25)
                                       + numbered("LWave", 1, 25) + numbered("Stenosis", 1, 50);
    return columns;
}

// (the record's 158 values | those and the form's height, weight and check list): the
// request's lower-limb arterial duplex row; the shorter list leaves the form's three alone.
db::RecordSet examArterialLower(db::Connection& c, const QVariantList& args)
{
    static const QStringList form = arterialLowerRecord() + QStringList{"Height", "Weight", "Arterial"};
    const QStringList& columns = args.size() == arterialLowerRecord().size() ? arterialLowerRecord() : form;
    return writeRow(c, QStringLiteral("sp_HrtExamArterialLower"), QStringLiteral("Cardio..tbHrt_ExamArterialLower"), columns, args);
}

// (request, 55 right-leg cells, 55 left-leg cells, result date, reason, remarks, conclusion)
db::RecordSet arterialLowerExam(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum"} + numbered("RightCell", 1, 55) + numbered("LeftCell", 1, 55)
                                       + QStringList{"ResultDate", "Reason", "Remarks", "Conclusion"};
    return writeRow(c, QStringLiteral("sp_HrtArterialLowerExam"), QStringLiteral("Cardio..tbHrt_ArterialLower"), columns, args);
}

// (request, seven right cells, seven left cells, result date, remarks, conclusion, reason)
db::RecordSet abi(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = [] {
        QStringList names{"RequestNum"};
        for (const char* side : {"Right", "Left"})
            for (const char* row : {"Brachial", "PosteriorTibial", "DorsalisPedis", "Row4", "AnkleBrachialIndex", "PosteriorTibialIndex",
                                    "DorsalisPedisIndex"})
                names << QString::fromLatin1(side) + QString::fromLatin1(row);
        return names + QStringList{"ResultDate", "Remarks", "Conclusion", "Reason"};
    }();
    return writeRow(c, QStringLiteral("sp_HrtABI"), QStringLiteral("Cardio..tbHrt_ABI"), columns, args);
}

// (request, result date, file number, 20 arm cells, comments, interpretation, doctor, reader)
db::RecordSet examNonInvasive(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "ResultDate", "FileNum"} + numbered("Cell", 1, 20)
                                       + QStringList{"Comments", "Interpretation", "Doctor", "Reader"};
    return writeRow(c, QStringLiteral("sp_HrtExamNonInvasive_VOKT"), QStringLiteral("Cardio..tbHrt_NonInvasiveVascular_VOKT"), columns,
                    args);
}

// (the 43 values of the default ankle-brachial form, in the row's order)
db::RecordSet examAnkle(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "ResultDate", "Height", "Weight", "FileNum", "TapeNum", "Reason", "Notes"}
                                       + numbered("Indication", 1, 11) + numbered("Symptom", 1, 8) + numbered("Pressure", 1, 4)
                                       + QStringList{"RightAnkle", "HighArm1", "RightABI", "LeftAnkle", "HighArm2", "LeftABI",
                                                     "AnklePressure", "BrachialPressure", "ABI", "DPA1", "DPA2", "Technologist"};
    return writeRow(c, QStringLiteral("sp_HrtExamAnkle"), QStringLiteral("Cardio..tbHrt_ExamAnkle"), columns, args);
}

// ("0" or "1", then the 32 values of one site's first ankle-brachial form): the row is
// written whichever the first argument says, so that it always holds the values sent.
db::RecordSet ankle(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "ResultDate", "Facility", "Test", "Notes"} + numbered("Indication", 1, 11)
                                       + numbered("Symptom", 1, 8)
                                       + QStringList{"Pressure1", "Pressure2", "RightAnkle", "LeftAnkle", "HighArm1", "HighArm2", "ABI1",
                                                     "ABI2"};
    if (args.size() != columns.size() + 1)
        throw db::DatabaseError(QStringLiteral("sp_HrtAnkle takes %1 arguments, not %2").arg(columns.size() + 1).arg(args.size()));
    return writeRow(c, QStringLiteral("sp_HrtAnkle"), QStringLiteral("Cardio..tbHrt_Ankle"), columns, args.mid(1));
}

// ("0" or "1", the request, each side's six pressures and indices, then the study's values):
// the row is written whichever the first argument says.
db::RecordSet examAnkleBrachial(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "RBrachial", "RPTA", "RDPA", "RABI", "RABIPTA", "RABIDPA", "LBrachial",
                                                   "LPTA", "LDPA", "LABI", "LABIPTA", "LABIDPA", "ResultDate", "Serialnum", "Height",
                                                   "Weight", "BP", "Clinical", "Conclusion", "DatePerformed", "Technician"};
    if (args.size() != columns.size() + 1)
        throw db::DatabaseError(
            QStringLiteral("spHrtExamAnkleBrachial takes %1 arguments, not %2").arg(columns.size() + 1).arg(args.size()));
    return writeRow(c, QStringLiteral("spHrtExamAnkleBrachial"), QStringLiteral("Cardio..tbHrt_AnkleBrachial"), columns, args.mid(1));
}

} // namespace

void registerArterialProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamArterialLower"), examArterialLower);
    registry.add(QStringLiteral("Cardio..sp_HrtArterialLowerExam"), arterialLowerExam);
    registry.add(QStringLiteral("Cardio..sp_HrtABI"), abi);
    registry.add(QStringLiteral("Cardio..sp_HrtExamAnkle"), examAnkle);
    registry.add(QStringLiteral("Cardio..sp_HrtAnkle"), ankle);
    registry.add(QStringLiteral("Cardio..spHrtExamAnkleBrachial"), examAnkleBrachial);
    registry.add(QStringLiteral("Cardio..sp_HrtExamNonInvasive_VOKT"), examNonInvasive);
}

} // namespace cardio::hospitaldb
