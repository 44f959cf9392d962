#pragma once
#include "results/framework/Binding.h"

#include <QList>
#include <QString>

// Declarations the flex-grid echo layouts share.
namespace cardio::results::echo2d {

// A box of a measurement table: the array Result (measurements) or txtResult (normal values
// and the annulus measurements), and its index.
struct ValueBox {
    bool normal;
    int index;
    QString control() const;
    // Result(i): Measurement<i+1>; txtResult(i): the normal values' prefix and i+1.
    QString column(const QString& normalPrefix) const;
};

// One row of a measurement table: its caption, measurement box and normal-value box.
struct MeasureRow {
    QString caption;
    ValueBox measurement;
    ValueBox normalValue;
};

// The "Dimensions" and "Parameters" tables of page 1 of layouts 8 and 9; with TAPSE, layout
// 9's extra row after "RVFAC".
QList<MeasureRow> dimensionRows(bool tapse);
QList<MeasureRow> parameterRows();

// The boxes of the rows on page 1 in a frame, measurement before normal value, row by row:
// the order in which Enter walks them.
QList<Binding> measureBindings(const QString& frame, const QList<MeasureRow>& rows, const QString& normalPrefix);

// The Doppler grid of layouts 8 and 9 (9 value rows by 7 columns): its rows first to last
// (1-based), cell (first, 1) the column prefix<number>, the others row by row after it.
FlexShape dopplerShape();
Binding dopplerRows(int first, int last, const QString& prefix, int number);

} // namespace cardio::results::echo2d
