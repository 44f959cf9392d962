#pragma once
#include "platform/database/Connection.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <vector>

// What the suite components share: their connection, dates and ages as text, rows of
// a record set as the lines of a pick list.
namespace cardio::suite {

// The component's connection; a component that was never connected fails with a clear text.
db::Connection& connected(const std::shared_ptr<db::Connection>& connection, const QString& component);

// A stored date as "MM/dd/yyyy"; empty text for null.
QString dateText(const QVariant& stored);

// Completed years of age on the given day; empty text without a birth date.
QString ageText(const QVariant& birthDate, const QDate& today);

// The texts of the named columns of every row.
std::vector<QStringList> displayRows(const db::RecordSet& rows, const QStringList& columns);

// True when the connection reaches the item master of the inventory.
bool reachesInventory(const std::shared_ptr<db::Connection>& connection);

// True when the stock records hold anything at the location (a section code holds nothing).
bool isStockLocation(db::Connection& connection, const QString& location);

} // namespace cardio::suite
