// The general echo result's row.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

const QString kTable = QStringLiteral("Cardio..tbHrtAddEcho");

// The 119 columns of the call, in its order: the request, the study data, the 107 page
// values, the patient's name, the doctors and the interpretation.
QStringList echoColumns()
{
    QStringList columns{"requestnum", "studno", "cfileno", "Height", "Weight", "DateDone"};
    columns << numbered(QStringLiteral("Result"), 1, 35);
    for (const char* stem : {"Max", "Peak", "Mean", "VTI"})
        columns << numbered(QString::fromLatin1(stem), 1, 5);
    columns << numbered(QStringLiteral("Regurg"), 1, 15) << numbered(QStringLiteral("Norm"), 1, 8) << numbered(QStringLiteral("Value"), 1, 7)
            << numbered(QStringLiteral("Value"), 10, 27) << QStringList{"NV1", "NV2", "NV3", "NV6"};
    return columns << QStringList{"PatientName", "Doctor", "DoctorID", "Reader", "ReaderID", "Interpretation"};
}

// Inserts the request's row or replaces it; the study date is the result date of the
// request's result log, which the caller writes first.
db::RecordSet addEcho(db::Connection& c, const QVariantList& args)
{
    static const KeyedRowWriter writer{QStringLiteral("Cardio..sp_hrtaddecho"), kTable, echoColumns()};
    writer(c, args);
    const QString request = argText(args, 0);
    c.execute(QStringLiteral("UPDATE %1 SET StudyDate = (SELECT ResultDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?) "
                             "WHERE requestnum = ?")
                  .arg(kTable),
              {request, request});
    return {};
}

} // namespace

void registerGeneralEchoProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_hrtaddecho"), addEcho);
}

} // namespace cardio::hospitaldb
