#pragma once
#include "platform/database/Connection.h"

#include <QStringList>

// The labels of the lower-extremity arterial duplex grid's Doppler-signal rows, kept in the
// one-row settings table.
namespace cardio::results::legs::labels {

constexpr int kCount = 22;

// Label 1 to 22 (index 0 to 21); empty texts when the table has no row.
QStringList read(db::Connection& c);
// Writes the 22 labels as given through the settings procedure.
void save(db::Connection& c, const QStringList& labels);

} // namespace cardio::results::legs::labels
