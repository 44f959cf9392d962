#pragma once
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

// Draws the next number of a named counter in one atomic statement: two workstations
// drawing at the same moment get different numbers. A new counter starts after seed.
qint64 nextNumber(db::Connection& connection, const QString& counter, qint64 seed = 0);

// Makes sure a counter exists and starts no lower than floor (used when a table that
// already holds numbers gets its counter).
void ensureCounter(db::Connection& connection, const QString& counter, qint64 floor);

// Starts a counter after the largest number a table holds (largestStored, one value) when the
// counter does not exist yet: a table filled before its numbers were drawn from the counter.
// The table is read only then.
void seedCounter(db::Connection& connection, const QString& counter, const QString& largestStored);

// The next number of a table whose numbers were also written without the counter: the
// counter is first raised to the largest number stored (largestStored, one value), then
// drawn, so that neither a number already in the table nor one drawn at the same moment
// by another workstation comes back.
qint64 nextStoredNumber(db::Connection& connection, const QString& counter, const QString& largestStored);

} // namespace cardio::hospitaldb
