#pragma once
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <algorithm>

namespace cardio::test {

// Every shown column of the grid is at least as wide as its header and its longest value.
inline void expectColumnsFit(const QTableWidget* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const QTableWidgetItem* header = grid->horizontalHeaderItem(c);
        const QAbstractItemView* view = grid;
        const int needed = std::max(view->sizeHintForColumn(c), grid->horizontalHeader()->sectionSizeHint(c));
        EXPECT_GE(grid->columnWidth(c), needed) << grid->objectName().toStdString() << " column " << c << " "
                                                << (header ? header->text().toStdString() : std::string());
    }
}

// The grid shows all its columns side by side: its window gives it room for every one.
inline void expectColumnsShown(const QTableWidget* grid)
{
    EXPECT_GE(grid->viewport()->width(), grid->horizontalHeader()->length())
        << grid->objectName().toStdString() << " in a window of " << grid->window()->width() << " pixels";
}

// The grid shows its first `rows` lines without scrolling, lines it does not hold yet counted
// at the grid's line height.
inline void expectRowsShown(const QTableWidget* grid, int rows)
{
    int needed = 0;
    for (int r = 0; r < rows; ++r)
        needed += r < grid->rowCount() ? grid->rowHeight(r) : grid->verticalHeader()->defaultSectionSize();
    EXPECT_GE(grid->viewport()->height(), needed)
        << grid->objectName().toStdString() << " shows fewer than " << rows << " lines in a window of " << grid->window()->height()
        << " pixels";
}

} // namespace cardio::test
