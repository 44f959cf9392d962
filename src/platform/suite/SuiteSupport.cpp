/*
 * Small helpers between the suite's components and the database layer. They differ in how they
 * treat a missing connection: connected throws an error naming the component, while
 * reachesInventory simply answers false.
 */
#include "platform/suite/SuiteSupport.h"

namespace cardio::suite {

db::Connection& connected(const std::shared_ptr<db::Connection>& connection, const QString& component)
{
    if (!connection)
        throw db::DatabaseError(QStringLiteral("The %1 is not connected to the database.").arg(component));
    return *connection;
}

QString dateText(const QVariant& stored)
{
    const QDateTime value = db::parseDateTime(stored);
    // A value that does not parse as a date gives empty text too.
    return value.isValid() ? value.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString ageText(const QVariant& birthDate, const QDate& today)
{
    return db::completedYearsText(birthDate, today);
}

std::vector<QStringList> displayRows(const db::RecordSet& rows, const QStringList& columns)
{
    std::vector<QStringList> lines;
    lines.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList line;
        // Each line holds one text per requested column, in the order asked for, so callers can
        // pick by position.
        for (const QString& column : columns)
            line << rows.valueAt(r, column).toString();
        lines.push_back(line);
    }
    return lines;
}

bool reachesInventory(const std::shared_ptr<db::Connection>& connection)
{
    if (!connection)
        return false;
    try {
        return connection->hasTable(QStringLiteral("INVENTORY"), QStringLiteral("tbInvMaster"));
    } catch (const db::DatabaseError&) {
        // A failed query counts as no inventory; the caller cannot tell it from a missing table.
        return false;
    }
}

bool isStockLocation(db::Connection& connection, const QString& location)
{
    // Selects the constant 1 because a null column in a found row would look like no row.
    return !connection.scalar(QStringLiteral("SELECT 1 FROM Inventory..tbInvent WHERE LocationId = ?"), {location}).isNull();
}

} // namespace cardio::suite
