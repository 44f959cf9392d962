#pragma once
#include "platform/database/RecordSet.h"

class QTableWidget;
class QTableWidgetItem;

namespace cardio::ui {

// Shows record-set rows in a grid, headed by the column names, each cell a storedItem. With a
// fixed column the grid's column 0 is an empty selector column and the record set's columns
// start at 1.
void bindGrid(QTableWidget* grid, const db::RecordSet& rows, bool fixedColumn);

// Column widths in twips, from column 0 on; a width of 0 hides the column. A shown column
// is widened where its header or a value needs more.
void setColumnWidths(QTableWidget* grid, const QList<int>& twipWidths);
// Widens every shown column that its header or one of its values does not fit: the values of
// the rows in view and of a sample of rows around them.
void fitColumns(QTableWidget* grid);
// The grid asks for room to show all its columns side by side (no wider than the screen), so
// that its window widens to show them.
void showAllColumns(QTableWidget* grid);
// The grid asks for room to show `lines` rows below its header without scrolling.
void showLines(QTableWidget* grid, int lines);

// A grid that selects whole rows, read-only.
QTableWidget* newGrid(const QString& objectName, QWidget* parent);

} // namespace cardio::ui
