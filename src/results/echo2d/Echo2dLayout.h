#pragma once
#include "results/framework/Binding.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTabWidget;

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
// A grid of gridRows valve rows; placed at row `at` of its frame (-1: the next row).
FlexShape dopplerShape(int gridRows = 9);
Binding dopplerRows(int first, int last, const QString& prefix, int number, int gridRows = 9, int at = -1);

// The valve grid of the grid-based adult and pediatric results: the valves locked in column 1
// under "VALVE", four values walked in columns 2 to 5; Esc hides the entry box.
FlexShape valveShape(const QStringList& valves);

// The 14 findings of the Doppler check list.
const QStringList& dopplerChecks();

// A line of a measurement block: the box Result(box) with its caption and, where the form
// shows one, a fixed normal value in a read-only box that is never stored (an empty text: an
// empty box). A line without a box is a section title, or a blank line without a caption.
struct MeasureLine {
    QString caption;
    int box = -1;
    std::optional<QString> normal;
    QString control;   // a single box of its own name instead of the block's array
    QString column;    // its column
};
MeasureLine measure(const QString& caption, int box, std::optional<QString> normal = std::nullopt);
MeasureLine title(const QString& caption = {});

// A block of a page: its frame, its caption row (parameter, measurement, normal) and lines.
// Its boxes are array(i), stored as prefix<i+1>; with unitLabels the fixed texts after the
// boxes are captions (units and ranges) rather than read-only boxes.
struct MeasureBlock {
    QString page;
    QString frame;
    QStringList headings;
    QList<MeasureLine> lines;
    QString array = QStringLiteral("Result");
    QString prefix = QStringLiteral("Measurement");
    bool unitLabels = false;
};

// The boxes of a block, each line a row under the headings.
QList<Binding> blockBindings(const MeasureBlock& block);
// The headings, titles and fixed normal values of a block, into its frame.
void addBlockTexts(QTabWidget* pages, const MeasureBlock& block);

// A row of fixed labels in a frame of a page (a title, or captions over a grid).
struct FixedTexts {
    QString page;
    QString frame;
    int row;
    QStringList texts;
};
void addFixedTexts(QTabWidget* pages, const FixedTexts& texts);

// A table of boxes array(box(r, c)) stored as prefix<box + 1>: row r (from 0) under its
// caption, column c (from 0) under the heading that addTableHeadings writes above it.
QList<Binding> boxTable(const QString& page, const QString& frame, const QStringList& rowCaptions, int columns,
                        const std::function<int(int, int)>& box, const QString& array, const QString& prefix);
void addTableHeadings(QTabWidget* pages, const QString& page, const QString& frame, const QStringList& headings);

} // namespace cardio::results::echo2d
