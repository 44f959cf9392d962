// Tables of numbered boxes and check groups are laid into a frame's grid where their
// declaration says: headings over runs and columns, captions and group names beside the rows,
// rows wrapped into blocks, detail boxes beside check boxes.
#include "results/framework/BoxTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

using namespace cardio::results;

namespace {

// Row, column, row span, column span of a widget in the grid.
using Cell = std::array<int, 4>;

Cell cellOf(QGridLayout* grid, QWidget* widget)
{
    Cell c{-1, -1, 0, 0};
    grid->getItemPosition(grid->indexOf(widget), &c[0], &c[1], &c[2], &c[3]);
    return c;
}

// The cells of the labels showing a text, in the order they were placed.
QList<Cell> labelCells(QGridLayout* grid, const QString& text)
{
    QList<Cell> cells;
    for (int i = 0; i < grid->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget()); label && label->text() == text)
            cells << cellOf(grid, label);
    return cells;
}

class BoxTableTest : public ::testing::Test {
protected:
    QWidget frame;
    QGridLayout* grid = new QGridLayout(&frame);
    QHash<int, QLineEdit*> boxes;

    NumberedBox maker()
    {
        return [this](int number) {
            auto* box = new QLineEdit;
            boxes.insert(number, box);
            return box;
        };
    }
    Cell boxCell(int number) { return cellOf(grid, boxes.value(number)); }
};

TEST_F(BoxTableTest, RowsWrapIntoBlocksUnderTheirHeadingsAndGroupHeadings)
{
    BoxTable table{.page = "P", .frame = "F", .corner = "Vessel", .headings = {"Velocity", "Waveform"},
                   .rows = numberedRows({"Proximal", "Mid", "Distal"}, 2), .groups = {{"RIGHT", 2}}, .row = 3, .column = 1, .columns = 2};
    placeTable(grid, table, maker());

    ASSERT_EQ(boxes.size(), 6);
    // Group headings in the table's first row, over each block's box columns.
    EXPECT_EQ(labelCells(grid, "RIGHT"), (QList<Cell>{{3, 2, 1, 2}, {3, 5, 1, 2}}));
    // Corner and column headings under them, again over the second block.
    EXPECT_EQ(labelCells(grid, "Vessel"), (QList<Cell>{{4, 1, 1, 1}, {4, 4, 1, 1}}));
    EXPECT_EQ(labelCells(grid, "Waveform"), (QList<Cell>{{4, 3, 1, 1}, {4, 6, 1, 1}}));
    // Two rows down the first block, the third at the top of the second; boxes numbered row by row.
    EXPECT_EQ(labelCells(grid, "Mid"), (QList<Cell>{{6, 1, 1, 1}}));
    EXPECT_EQ(labelCells(grid, "Distal"), (QList<Cell>{{5, 4, 1, 1}}));
    EXPECT_EQ(boxCell(1), (Cell{5, 2, 1, 1}));
    EXPECT_EQ(boxCell(4), (Cell{6, 3, 1, 1}));
    EXPECT_EQ(boxCell(6), (Cell{5, 6, 1, 1}));
}

TEST_F(BoxTableTest, AGroupIsNamedOnceBesideItsRowsOfEachBlock)
{
    QList<BoxRow> rows = numberedRows({"Iliac", "Proximal", "Mid", "Distal"}, 1);
    for (int r : {1, 2, 3})
        rows[r].group = "Femoral";
    placeTable(grid, {.page = "P", .frame = "F", .corner = {}, .headings = {"PSV"}, .rows = rows, .row = 0, .columns = 2}, maker());

    // The group's name spans its rows down to the block's end, and stands again at the next block's top.
    EXPECT_EQ(labelCells(grid, "Femoral"), (QList<Cell>{{2, 0, 1, 1}, {1, 3, 2, 1}}));
    EXPECT_EQ(labelCells(grid, "Iliac"), (QList<Cell>{{1, 0, 1, 2}}));
    EXPECT_EQ(labelCells(grid, "Proximal"), (QList<Cell>{{2, 1, 1, 1}}));
    // Boxes after the two caption columns.
    EXPECT_EQ(boxCell(1), (Cell{1, 2, 1, 1}));
    EXPECT_EQ(boxCell(3), (Cell{1, 5, 1, 1}));
}

TEST_F(BoxTableTest, ACellWithoutABoxShowsItsLabelAndALastBoxMayReachTheEdge)
{
    grid->addWidget(new QLabel("wide"), 0, 0, 1, 6);
    placeTable(grid, {.page = "P", .frame = "F", .corner = {}, .headings = {}, .rows = {{"Stage", {1, 0, 2}, {"", "km/h"}}},
                      .lastBoxToEdge = true},
               maker());

    // The headings' row stands empty above the row.
    EXPECT_EQ(labelCells(grid, "Stage"), (QList<Cell>{{2, 0, 1, 1}}));
    EXPECT_EQ(labelCells(grid, "km/h"), (QList<Cell>{{2, 2, 1, 1}}));
    EXPECT_EQ(boxCell(1), (Cell{2, 1, 1, 1}));
    EXPECT_EQ(boxCell(2), (Cell{2, 3, 1, 3}));   // to the grid's last column
    EXPECT_FALSE(boxes.contains(0));
}

TEST_F(BoxTableTest, ChecksStandDownThenAcrossWithTheirDetailBoxes)
{
    const CheckGroup group{.page = "P", .frame = "F", .captions = {"Right", "Left", "Both"}, .columns = 2, .visible = false,
                           .details = {{7}, {}, {0, 9}}, .detailCaptions = {"%", "mm", "cm"}, .row = 2, .column = 1,
                           .headings = {"First", "Second"}};
    QList<QCheckBox*> checks;
    placeChecks(grid, group, [&](int i) { return checks.emplace_back(new QCheckBox(group.captions[i])); }, maker());

    ASSERT_EQ(checks.size(), 3);
    // Each column is a check box and two caption-and-box pairs wide.
    EXPECT_EQ(labelCells(grid, "First"), (QList<Cell>{{1, 1, 1, 1}}));
    EXPECT_EQ(labelCells(grid, "Second"), (QList<Cell>{{1, 7, 1, 1}}));
    EXPECT_EQ(cellOf(grid, checks[0]), (Cell{2, 1, 1, 1}));
    EXPECT_EQ(cellOf(grid, checks[1]), (Cell{3, 1, 1, 5}));   // no detail: across the detail columns
    EXPECT_EQ(cellOf(grid, checks[2]), (Cell{2, 7, 1, 1}));
    EXPECT_EQ(boxCell(7), (Cell{2, 3, 1, 1}));
    EXPECT_EQ(boxCell(9), (Cell{2, 11, 1, 1}));
    EXPECT_EQ(labelCells(grid, "%"), (QList<Cell>{{2, 2, 1, 1}}));
    // A caption beyond the last box stands after it.
    EXPECT_EQ(labelCells(grid, "cm"), (QList<Cell>{{2, 12, 1, 1}}));
    EXPECT_TRUE(checks[0]->isHidden());
    EXPECT_EQ(highestBox({}, {group}), 9);
    EXPECT_EQ(checkCount({group, group}), 6);
}

} // namespace
