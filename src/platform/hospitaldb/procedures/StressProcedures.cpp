// The treadmill stress test result row.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

// The columns of each argument list, in argument order, and the generation it records.
struct Shape {
    QStringList columns;
    QString generation;
};

const Shape& version2()
{
    static const Shape shape{QStringList{"RequestNum", "Exer", "ResultDate", "Medication", "Height", "Weight", "Previous", "Diagnosis",
                                         "Reason", "SittingBP", "StandingBP"}
                                 + numbered("BP", 1, 10) + QStringList{"SittingHR", "StandingHR"} + numbered("HR", 1, 10)
                                 + numbered("Recovery", 1, 14) + numbered("REASON", 1, 18) + numbered("RESPONSE", 1, 18)
                                 + numbered("EKG", 1, 4) + numbered("EXERCISE", 1, 4) + numbered("EQ", 1, 9)
                                 + QStringList{"CRF", "INTER1", "INTER2"} + numbered("HRC", 1, 5) + QStringList{"Comments", "Protocol", "BP", "HR"},
                             QStringLiteral("2")};
    return shape;
}

const Shape& firstVersion()
{
    static const Shape shape{QStringList{"RequestNum", "ResultDate", "Height", "Weight", "Conclusion", "SittingBP", "StandingBP"}
                                 + numbered("BP", 1, 11) + QStringList{"SittingHR", "StandingHR"} + numbered("HR", 1, 11)
                                 + QStringList{"Sittingremarks", "Standingremarks"} + numbered("Remarks", 1, 11) + numbered("Recovery", 1, 18)
                                 + QStringList{"Study", "THR", "Protocol"},
                             QStringLiteral("1")};
    return shape;
}

// (the 112 values of the version-2 treadmill result | the 65 of the first version): makes the
// request's row hold them, creating it on the first save, and records which list wrote it.
db::RecordSet examStressTest(db::Connection& c, const QVariantList& args)
{
    const Shape* shape = args.size() == version2().columns.size()       ? &version2()
                         : args.size() == firstVersion().columns.size() ? &firstVersion()
                                                                        : nullptr;
    if (!shape)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamStressTest takes 112 or 65 arguments, not %1").arg(args.size()));
    const QStringList columns = shape->columns + QStringList{QStringLiteral("FormVersion")};
    QVariantList values;
    for (int i = 0; i < shape->columns.size(); ++i) {
        const QString value = args[i].isNull() ? QString() : args[i].toString();
        values << (columns[i] == QLatin1String("ResultDate") ? (value.isEmpty() ? QVariant() : db::canonicalDateTime(value)) : QVariant(value));
    }
    values << shape->generation;
    values[0] = values.first().toString().trimmed();
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrt_ExamStressTestResult"), columns, values);
    return {};
}

} // namespace

void registerStressProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamStressTest"), examStressTest);
}

} // namespace cardio::hospitaldb
