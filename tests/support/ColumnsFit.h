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

} // namespace cardio::test
