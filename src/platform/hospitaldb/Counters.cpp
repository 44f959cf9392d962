#include "platform/hospitaldb/Counters.h"

#include <QRandomGenerator>

namespace cardio::hospitaldb {

namespace {

// Inside a transaction the counter is held to its end; alone, its one statement is atomic.
void waitForCounter(db::Connection& connection, const QString& counter)
{
    if (connection.transactionDepth() > 0)
        connection.waitForTurn(counter);
}

} // namespace

void ensureCounter(db::Connection& connection, const QString& counter, qint64 floor)
{
    waitForCounter(connection, counter);
    connection.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES (?, ?) "
                                      "ON CONFLICT (CounterName) DO NOTHING"),
                       {counter, floor});
    // Only raises: with a floor of 9, a counter at 5 becomes 9 and one at 12 stays. A row just
    // inserted already equals the floor and is left alone.
    connection.execute(QStringLiteral("UPDATE Cardio..tbHrtCounters SET CounterValue = ? "
                                      "WHERE CounterName = ? AND CounterValue < ?"),
                       {floor, counter, floor});
}

qint64 nextNumbers(db::Connection& connection, const QString& counter, qint64 count, qint64 seed)
{
    const QString draw = QStringLiteral("UPDATE Cardio..tbHrtCounters SET CounterValue = CounterValue + ? "
                                        "WHERE CounterName = ? RETURNING CounterValue");
    waitForCounter(connection, counter);
    db::RecordSet row = connection.openRecordset(draw, {count, counter});
    if (row.isEmpty()) {
        // An empty first draw means the counter has no row yet. If another connection inserts it
        // first, the conflict clause keeps that row, and the second draw advances it from there.
        connection.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES (?, ?) "
                                          "ON CONFLICT (CounterName) DO NOTHING"),
                           {counter, seed});
        row = connection.openRecordset(draw, {count, counter});
    }
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("The counter %1 cannot be advanced.").arg(counter));
    // The row holds the last number of the block: a counter at 10 drawn for 3 becomes 13, and 11
    // is returned for 11 to 13.
    return row.value(0).toLongLong() - count + 1;
}

qint64 nextNumber(db::Connection& connection, const QString& counter, qint64 seed)
{
    return nextNumbers(connection, counter, 1, seed);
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

QString NumbersDrawnLast::standIn()
{
    // 64 random bits: no two saves running at once write the same stand-in.
    const QString standIn = QLatin1Char('~')
                          + QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, QLatin1Char('0'));
    m_standIns << standIn;
    return standIn;
}

void NumbersDrawnLast::renumber(const Rows& rows)
{
    // Table and key alone decide what counts as the same rows, so the columns of the first request
    // stand.
    for (const Rows& asked : m_rows)
        if (asked.table == rows.table && asked.key == rows.key)
            return;
    m_rows.push_back(rows);
}

void NumbersDrawnLast::assign(const QString& standIn, const QString& number)
{
    m_numbers.insert(standIn, number);
}

void NumbersDrawnLast::drop(const QString& standIn)
{
    m_standIns.removeAll(standIn);
    m_numbers.remove(standIn);
}

void NumbersDrawnLast::apply(db::Connection& connection) const
{
    // Checked before the first UPDATE, so a missing number stops the save with no row renumbered.
    for (const QString& standIn : m_standIns)
        if (!m_numbers.contains(standIn))
            throw db::DatabaseError(QStringLiteral("A number of this save was never drawn."));
    if (m_standIns.isEmpty())
        return;
    QStringList whens, marks;
    QVariantList pairs, standIns;
    for (const QString& standIn : m_standIns) {
        whens << QStringLiteral("WHEN ? THEN ?");
        marks << QStringLiteral("?");
        pairs << standIn << m_numbers.value(standIn);
        standIns << standIn;
    }
    // Table and column names come from the save's own code, never from a row or a user.
    for (const Rows& rows : m_rows) {
        QStringList sets;
        QVariantList values;
        for (const QString& column : rows.columns) {
            sets << QStringLiteral("%1 = CASE %1 %2 ELSE %1 END").arg(column, whens.join(QLatin1Char(' ')));
            values << pairs;
        }
        connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 IN (%4)")
                               .arg(rows.table, sets.join(QStringLiteral(", ")), rows.key, marks.join(QStringLiteral(", "))),
                           values << standIns);
    }
}

} // namespace cardio::hospitaldb
