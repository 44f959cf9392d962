#pragma once
#include "platform/database/RecordSet.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace cardio::db {
class Connection;
}

namespace cardio::hospitaldb {

// One column of a list's order; the last of an order is a unique key.
struct SortColumn {
    QString column;
    bool descending = false;
};

// A list statement read a page at a time from the row after a given one, by the values of
// that row's sort columns rather than by its position: each page costs the same wherever it
// lies in the list, and rows that tie on the leading columns are neither lost nor repeated.
struct KeysetList {
    QString select;            // "SELECT ... " without FROM
    QString from;              // "FROM ... " with its joins
    QString where;             // the search's condition, or empty
    QVariantList params;       // the search condition's parameters
    std::vector<SortColumn> order;

    // The rows after the row whose unique key (the last sort column) is afterKey (from the
    // first row when it is empty), at most rowCount of them; all of them when rowCount is 0.
    db::RecordSet page(db::Connection& c, const QString& afterKey, int rowCount) const;
};

} // namespace cardio::hospitaldb
