#pragma once
#include "platform/database/Connection.h"

#include <QStringList>

// The fifteen labels of the renal duplex grids, kept in the one-row settings table: the four
// sub-column headings, four artery segments, three parenchyma rows and four size rows.
namespace cardio::results::renal::labels {

constexpr int kCount = 15;
// Where each group starts among the fifteen (index 0 to 14).
constexpr int kDimension = 0, kArtery = 4, kParenchyma = 8, kSize = 11;

// The labels in table order; empty texts when the table has no row.
QStringList read(db::Connection& c);
// Writes the fifteen labels as given: inserts the row when there is none, else replaces it.
void save(db::Connection& c, const QStringList& labels);

} // namespace cardio::results::renal::labels
