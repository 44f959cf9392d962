#include "login/RecordGrid.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace cardio;

namespace {

// A grid of the given rows of three columns, the first row's values the longest.
std::unique_ptr<QTableWidget> gridOf(int rows)
{
    auto grid = std::unique_ptr<QTableWidget>(ui::newGrid(QStringLiteral("grdTest"), nullptr));
    grid->setColumnCount(3);
    grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c)
            grid->setItem(r, c, new QTableWidgetItem(r == 0 ? QStringLiteral("THE LONGEST VALUE OF ALL") : QStringLiteral("R%1 C%2").arg(r).arg(c)));
    return grid;
}

// Quickest of three fits, in nanoseconds.
qint64 fitTime(QTableWidget& grid)
{
    qint64 best = -1;
    for (int turn = 0; turn < 3; ++turn) {
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setColumnWidth(c, 10);
        QElapsedTimer timer;
        timer.start();
        ui::fitColumns(&grid);
        best = best < 0 ? timer.nsecsElapsed() : std::min(best, timer.nsecsElapsed());
    }
    return best;
}

// Fitting the columns measures the rows in view and a sample around them, not every row: a
// list of 2,000 rows fits as fast as one of 100, and the first rows' values still fit.
TEST(RecordGrid, FittingColumnsTakesTheSameTimeWhateverTheRowCount)
{
    auto few = gridOf(100);
    auto many = gridOf(2000);
    fitTime(*few);   // warms the fonts
    const qint64 fewTime = fitTime(*few);
    const qint64 manyTime = fitTime(*many);
    const int longest = QFontMetrics(many->font()).horizontalAdvance(QStringLiteral("THE LONGEST VALUE OF ALL"));
    EXPECT_GE(many->columnWidth(0), longest);
    EXPECT_EQ(many->columnWidth(2), few->columnWidth(2));
    EXPECT_LE(manyTime, 3 * fewTime) << "100 rows: " << fewTime / 1000 << " us, 2,000 rows: " << manyTime / 1000 << " us";
}

} // namespace
