#pragma once
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

// Inside a transaction: waits for the request's turn and holds it to the transaction's end, so
// that what several workstations write about one request (its result, its status) is written
// one after another, each reading what the one before it committed. Outside a transaction it
// throws; a wait past the lock wait fails as the embedded lock's does (Connection::waitForTurn).
void takeRequestTurn(db::Connection& connection, const QString& request);

} // namespace cardio::hospitaldb
