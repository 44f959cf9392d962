// The site's two-page echo result.
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

void registerSiteEchoProcedures(db::ProcedureRegistry& registry)
{
    // One row per request, holding the values of the last call.
    const KeyedRowWriter writer{QStringLiteral("Cardio..sp_HrtExamEchoCardio_NLWV"), QStringLiteral("Cardio..tbHrt_ExamEchoCardio_NLWV"),
                                QStringList{"RequestNum", "ResultDate", "TapeNum", "Previous", "Clinical", "Interpretation"}
                                    + numberedColumns(QStringLiteral("Measure"), 24) + numberedColumns(QStringLiteral("Value"), 24)
                                    + numberedColumns(QStringLiteral("Doppler"), 49),
                                {QStringLiteral("ResultDate")}};
    registry.add(writer.name, writer);
}

} // namespace cardio::hospitaldb
