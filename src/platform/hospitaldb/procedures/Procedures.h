#pragma once
#include "platform/database/Procedure.h"

// The stored procedures of the hospital's databases, one registration function per area.
namespace cardio::hospitaldb {

void registerLoginProcedures(db::ProcedureRegistry& registry);
void registerLookupProcedures(db::ProcedureRegistry& registry);
void registerPatientProcedures(db::ProcedureRegistry& registry);
void registerRequestProcedures(db::ProcedureRegistry& registry);
void registerMainWindowProcedures(db::ProcedureRegistry& registry);
void registerResultProcedures(db::ProcedureRegistry& registry);
void registerChargeProcedures(db::ProcedureRegistry& registry);
void registerEcgProcedures(db::ProcedureRegistry& registry);
void registerReceivableProcedures(db::ProcedureRegistry& registry);
void registerMaintenanceProcedures(db::ProcedureRegistry& registry);
void registerAssessmentProcedures(db::ProcedureRegistry& registry);

// The argument at a position as trimmed text; a missing argument reads as empty.
QString argText(const QVariantList& args, int position);

} // namespace cardio::hospitaldb
