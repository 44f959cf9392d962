#include "platform/hospitaldb/Counters.h"

namespace cardio::hospitaldb {

void ensureCounter(db::Connection& connection, const QString& counter, qint64 floor)
{
    connection.waitForTurn(counter);
    connection.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES (?, ?) "
                                      "ON CONFLICT (CounterName) DO NOTHING"),
                       {counter, floor});
    connection.execute(QStringLiteral("UPDATE Cardio..tbHrtCounters SET CounterValue = ? "
                                      "WHERE CounterName = ? AND CounterValue < ?"),
                       {floor, counter, floor});
}

qint64 nextNumber(db::Connection& connection, const QString& counter, qint64 seed)
{
    const QString draw = QStringLiteral("UPDATE Cardio..tbHrtCounters SET CounterValue = CounterValue + 1 "
                                        "WHERE CounterName = ? RETURNING CounterValue");
    connection.waitForTurn(counter);
    db::RecordSet row = connection.openRecordset(draw, {counter});
    if (row.isEmpty()) {
        connection.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES (?, ?) "
                                          "ON CONFLICT (CounterName) DO NOTHING"),
                           {counter, seed});
        row = connection.openRecordset(draw, {counter});
    }
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("The counter %1 cannot be advanced.").arg(counter));
    return row.value(0).toLongLong();
}

void seedCounter(db::Connection& connection, const QString& counter, const QString& largestStored)
{
    if (connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCounters WHERE CounterName = ?"), {counter}).toInt() == 0)
        ensureCounter(connection, counter, connection.scalar(largestStored).toLongLong());
}

qint64 nextStoredNumber(db::Connection& connection, const QString& counter, const QString& largestStored)
{
    ensureCounter(connection, counter, connection.scalar(largestStored).toLongLong());
    return nextNumber(connection, counter);
}

} // namespace cardio::hospitaldb
