#pragma once
#include "platform/database/RecordSet.h"

#include <QSqlError>
#include <functional>

#include <libpq-fe.h>

namespace cardio::db {

// Runs a statement on a server connection with its values sent as parameters, and reads its
// rows as the server sends them: run as a prepared statement's EXECUTE, the server would
// compute every row before it sends the first. Outside a transaction the statement is read
// through a cursor, which the server plans for its first rows, in a transaction of its own.
// `?` marks each value; the values are given as the connection binds them (text, numbers,
// null). Each row comes to the record set as the server's driver would give it. A stop asked of
// the token cancels the statement through `cancel` and ends the reading with the rows read so
// far; `rowsRead` is told of each row as it comes. The connection is left idle, as it was; a
// failure of the statement is put in `failure`.
RecordSet streamServerRows(PGconn* connection, const QString& statement, const QVariantList& values, bool insideTransaction,
                           const std::stop_token& stop, const std::function<void()>& cancel,
                           const RecordSet::RowsRead& rowsRead, QSqlError& failure);

} // namespace cardio::db
