#pragma once
#include "platform/database/Connection.h"

#include <QStringList>

namespace cardio::results::carotid {

// The row labels of the carotid duplex form: the captions of its velocity rows and of its
// B-mode rows, kept in the one row of the label table.
struct CarotidLabels {
    static constexpr int PsvRows = 14;
    static constexpr int ModeRows = 6;

    QStringList psv = QStringList(PsvRows);
    QStringList mode = QStringList(ModeRows);

    // The stored labels; empty texts without a row (a null label reads as empty).
    static CarotidLabels read(db::Connection& c);
    // Writes the labels: inserts the row when there is none, else rewrites it.
    void save(db::Connection& c) const;
};

} // namespace cardio::results::carotid
