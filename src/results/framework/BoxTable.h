#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace cardio::results {

// A row of a table of numbered boxes: its caption and the number of the box in each cell (0:
// no box).
struct BoxRow {
    QString caption;
    // No cells: a line of the table without boxes (headingRow, noteRow).
    QList<int> cells;
    // A fixed caption in a column without a box (a protocol's speeds, units after a box).
    QStringList labels = {};
    // The name of the group of rows this row belongs to (a vessel's segments), shown once beside
    // the group's rows, the row's own caption beside it.
    QString group = {};
};

// A table of numbered boxes in a frame of a page: the heading over the row captions, the
// column headings, and its rows.
struct BoxTable {
    QString page;
    QString frame;
    QString corner;
    QStringList headings;
    QList<BoxRow> rows;
    // Headings over runs of columns (caption, number of columns), above the column headings;
    // in their place, beside the corner, in a table without column headings.
    QList<QPair<QString, int>> groups = {};
    // Each row's last box reaches to the frame's right edge: a line of free text over the
    // narrow columns of the tables beside it.
    bool lastBoxToEdge = false;
    // Where the table stands in its frame's grid: its first row (-1: the next row) and first
    // column. Its rows wrap into `columns` blocks side by side, down each block then across,
    // each block under the table's headings.
    int row = -1;
    int column = 0;
    int columns = 1;
};

// Rows numbered one after another, row by row: `columns` boxes each, the first box `first`.
QList<BoxRow> numberedRows(const QStringList& captions, int columns, int first = 1);
// A row without boxes: a heading over the table's box columns, for the rows below it.
BoxRow headingRow(const QString& heading);
// A row without boxes: a bordered note from the table's first column to the frame's right edge, its
// lines one under another.
BoxRow noteRow(const QStringList& lines);

// Check boxes of a frame, laid out down `columns` columns, then across. A check box may have
// numbered boxes beside it (0: none at that place), each after its caption of detailCaptions;
// a caption beyond the last box stands after it.
struct CheckGroup {
    QString page;
    QString frame;
    QStringList captions;
    int columns = 1;
    bool visible = true;
    QList<QList<int>> details = {};
    QStringList detailCaptions = {};
    // Where the group stands in its frame's grid: its first row (-1: the next row) and first
    // column; the headings stand over its columns, in the row above.
    int row = -1;
    int column = 0;
    QStringList headings = {};
};

// The highest box number of the tables and of the check groups' details; the number of check boxes.
int highestBox(const QList<BoxTable>& tables, const QList<CheckGroup>& checks);
int checkCount(const QList<CheckGroup>& checks);

// The box of a number, made by the form that lays the table out.
using NumberedBox = std::function<QLineEdit*(int number)>;
// Lays a table's headings, captions and boxes into its frame's grid.
void placeTable(QGridLayout* grid, const BoxTable& table, const NumberedBox& box);
// Lays a check group's check boxes (check(i) for its caption i) and their detail boxes into
// its frame's grid.
void placeChecks(QGridLayout* grid, const CheckGroup& group, const std::function<QCheckBox*(int)>& check, const NumberedBox& box);

// A row caption or heading of a table: bold.
QLabel* boldCaption(const QString& text);

} // namespace cardio::results
