/*
 * Names the turn that a request's writers wait for.
 */
#include "platform/hospitaldb/RequestTurn.h"

namespace cardio::hospitaldb {

void takeRequestTurn(db::Connection& connection, const QString& request)
{
    // Trimmed, so "R1 " and "R1" share the turn "request R1".
    connection.waitForTurn(QStringLiteral("request ") + request.trimmed());
}

} // namespace cardio::hospitaldb
