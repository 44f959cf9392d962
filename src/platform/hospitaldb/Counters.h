#pragma once
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

// Draws the next number of a named counter in one atomic statement: two workstations
// drawing at the same moment get different numbers. A new counter starts after seed.
qint64 nextNumber(db::Connection& connection, const QString& counter, qint64 seed = 0);

// Makes sure a counter exists and starts no lower than floor (used when a table that
// already holds numbers gets its counter).
void ensureCounter(db::Connection& connection, const QString& counter, qint64 floor);

} // namespace cardio::hospitaldb
