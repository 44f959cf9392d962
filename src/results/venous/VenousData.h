#pragma once
#include "platform/database/Connection.h"

#include <QStringList>
#include <optional>

namespace cardio::results::venous {

// The one row of captions of the lower-limb venous grid: twelve segment names (over the
// column pairs) and six flow characteristics (down the rows); a null caption reads as empty.
struct VenousLabels {
    QStringList segments;
    QStringList characteristics;
};

// The first row of the label table; none when the table is empty.
std::optional<VenousLabels> readVenousLabels(db::Connection& c);
// Writes the row: inserted when the table has none, else rewritten.
void saveVenousLabels(db::Connection& c, const VenousLabels& labels);

} // namespace cardio::results::venous
