// Look-ups and checks that the shared module routines and billing class call.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

void registerLookupProcedures(db::ProcedureRegistry& registry)
{
    Q_UNUSED(registry);
}

} // namespace cardio::hospitaldb
