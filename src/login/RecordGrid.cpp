/*
 * Fills table grids from record sets and sizes them to their content. bindGrid sets the number of
 * columns, so it runs before setColumnWidths, which skips widths beyond that number and ends in
 * fitColumns. showAllColumns adds up the column widths as they stand, so it belongs after them.
 */
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

namespace cardio::ui {

void bindGrid(QTableWidget* grid, const db::RecordSet& rows, bool fixedColumn)
{
    const int offset = fixedColumn ? 1 : 0;
    // Drops the old items and headers but keeps the old dimensions, which is why both counts are
    // set next.
    grid->clear();
    grid->setColumnCount(int(rows.columns().size()) + offset);
    grid->setRowCount(rows.rowCount());
    QStringList headers;
    // The blank header keeps the names in step with the values, which are shifted by the same
    // offset: record column 0 lands in grid column 1.
    if (fixedColumn)
        headers << QString();
    headers << rows.columns();
    grid->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariantList& row = rows.rows()[size_t(r)];
        for (int c = 0; c < row.size(); ++c) {
            const QVariant& value = row[c];
            QString text;
            if (value.isNull())
                text.clear();
            else if (value.typeId() == QMetaType::QDateTime)
                text = value.toDateTime().toString(QStringLiteral("MM/dd/yyyy h:mm AP"));
            else
                text = value.toString();
            grid->setItem(r, c + offset, storedItem(text));
        }
    }
}

void setColumnWidths(QTableWidget* grid, const QList<int>& twipWidths)
{
    // Columns beyond the end of the list keep the width and visibility they had.
    for (int c = 0; c < twipWidths.size() && c < grid->columnCount(); ++c) {
        grid->setColumnHidden(c, twipWidths[c] == 0);
        if (twipWidths[c] > 0)
            grid->setColumnWidth(c, twips(twipWidths[c]));
    }
    fitColumns(grid);
}

void fitColumns(QTableWidget* grid)
{
    // The rows in view and a sample around them (the first rows while the grid is hidden):
    // measuring every cell of a long list held the window longer than filling it.
    constexpr int sampledRows = 100;
    grid->horizontalHeader()->setResizeContentsPrecision(sampledRows);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // Fitting to contents can also narrow a column, so the given width acts as a minimum:
        // given 120, contents of 80 end at 120 and contents of 150 at 150.
        const int given = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < given)
            grid->setColumnWidth(c, given);
    }
}

void showAllColumns(QTableWidget* grid)
{
    const int rowHeader = grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0;
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int wanted = grid->horizontalHeader()->length() + rowHeader + scrollBar + 2 * grid->frameWidth();
    const QScreen* screen = grid->screen() ? grid->screen() : QGuiApplication::primaryScreen();
    // Leaves 60 pixels of the screen free: with 1920 available, a wanted width of 2400 is cut to
    // 1860.
    const int room = screen ? screen->availableGeometry().width() - 60 : wanted;
    grid->setMinimumWidth(std::min(wanted, room));
}

void showLines(QTableWidget* grid, int lines)
{
    const int header = grid->horizontalHeader()->isVisible() ? grid->horizontalHeader()->sizeHint().height() : 0;
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // Room for a horizontal scroll bar is counted whether or not one shows, so its appearance does
    // not cover the last line.
    grid->setMinimumHeight(header + lines * grid->verticalHeader()->defaultSectionSize() + scrollBar + 2 * grid->frameWidth());
}

QTableWidget* newGrid(const QString& objectName, QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(objectName);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace cardio::ui
