#pragma once
#include "platform/database/Procedure.h"

// The stored procedures of the hospital's databases, one registration function per area.
namespace cardio::hospitaldb {

void registerLoginProcedures(db::ProcedureRegistry& registry);
void registerLookupProcedures(db::ProcedureRegistry& registry);

// The argument at a position as trimmed text; a missing argument reads as empty.
QString argText(const QVariantList& args, int position);

} // namespace cardio::hospitaldb
