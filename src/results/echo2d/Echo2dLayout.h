#pragma once
#include "results/framework/Binding.h"

#include <QList>
#include <QString>

#include <optional>

class QTabWidget;

// Declarations the 2-D echo forms' pages share: measurement tables with their headings, titles
// and normal values, the Doppler and valve grids.
namespace cardio::results::echo2d {

// The Doppler grid's shape over gridRows valve rows by 7 value columns, its caption row unseen:
// the names over it title its columns.
FlexShape dopplerShape(int gridRows);
// The Doppler grid of layouts 8 and 9 (9 value rows by 7 columns), in the next row of its frame:
// its rows first to last (1-based), cell (first, 1) the column prefix<number>, the others row by
// row after it; shown whole, or scrolling down its rows.
Binding dopplerRows(int first, int last, const QString& prefix, int number, bool shownWhole);

// The valve grid of the grid-based adult and pediatric results: the valves locked in column 1
// under "VALVE", four values walked in columns 2 to 5; Esc hides the entry box.
FlexShape valveShape(const QStringList& valves);

// The 14 findings of the Doppler check list.
const QStringList& dopplerChecks();

// A measurement table in a frame of a page: its headings (over the captions, the boxes and the
// normal values) in row 0, then its lines, line i in row i + 1. A line is the bindings of one
// row, placed by the table: a box under its caption (column 0) with its normal value (column 1),
// or a title.
QList<Binding> measureTable(const QString& page, const QString& frame, const QStringList& headings, const QList<QList<Binding>>& lines);
// A line: the box Result(box), stored as Measurement<box + 1>, with its fixed normal value in a
// read-only box Normal(box) that is never stored (none: no box; an empty text: an empty box).
QList<Binding> measure(const QString& caption, int box, std::optional<QString> normal = std::nullopt);
// A line of one caption over the table's width (none: a blank line).
QList<Binding> title(const QString& caption = {});
// The "M-Mode" tables of the grid-based adult and pediatric results: box Result(i), stored as
// Field<i + 1>, in the first half under "DIMENSION", the others under "FUNCTION", each with its
// fixed normal text Normal(i) where normals are given.
QList<Binding> mModeTables(const QStringList& captions, const QStringList& normals = {});
// The lines of the pages' frames stand close together, so that a long table still fits the
// smallest screen; a frame named by blanks (untitled, but apart from its page's frameless
// block) shows no title.
void closeLines(QTabWidget* pages);

} // namespace cardio::results::echo2d
