#include "controls/ColumnFlowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A widget that would like to be `wanted` tall and can shrink to `least`.
class Wanting : public QWidget {
public:
    Wanting(QWidget* parent, int least, int wanted) : QWidget(parent), m_wanted(wanted) { setMinimumSize(100, least); }
    QSize sizeHint() const override { return {100, m_wanted}; }

private:
    int m_wanted;
};

struct Column {
    const char* what;
    QList<QPair<int, int>> blocks;   // least and wanted height of each, top to bottom
    int height;                      // the area's height
};

void PrintTo(const Column& column, std::ostream* out) { *out << column.what; }

class ColumnFlowLayoutTest : public ::testing::TestWithParam<Column> {};

// Every block stands inside the area, at least its least height, none overlapping the next.
TEST_P(ColumnFlowLayoutTest, EveryBlockOfAColumnStaysInsideTheArea)
{
    const Column& column = GetParam();
    QWidget page;
    auto* flow = new ColumnFlowLayout(&page, [&] { return column.height; });
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(4);
    QList<QWidget*> blocks;
    for (const auto& [least, wanted] : column.blocks) {
        blocks << new Wanting(&page, least, wanted);
        flow->addWidget(blocks.last());
    }
    flow->setGeometry(QRect(0, 0, 400, column.height));
    int top = 0;
    for (int i = 0; i < blocks.size(); ++i) {
        const QRect r = blocks[i]->geometry();
        EXPECT_EQ(r.x(), 0) << "block " << i << " left its column";
        EXPECT_GE(r.top(), top) << "block " << i << " overlaps the one above";
        EXPECT_GE(r.height(), column.blocks[i].first) << "block " << i << " below its least height";
        EXPECT_LE(r.bottom(), column.height - 1) << "block " << i << " stands below the area";
        top = r.bottom() + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnFlowLayoutTest,
    ::testing::Values(
        Column{.what = "a tall first block leaves the last its room", .blocks = {{100, 500}, {50, 60}}, .height = 300},
        Column{.what = "three blocks, the middle one wanting most", .blocks = {{40, 40}, {60, 400}, {80, 90}}, .height = 300},
        Column{.what = "every block at its wanted height", .blocks = {{40, 80}, {40, 80}, {40, 80}}, .height = 300}),
    [](const ::testing::TestParamInfo<Column>& info) { return std::to_string(info.index); });

} // namespace

namespace {

// Columns that would run past the width budget go on in a row below: the page grows down,
// never wider than the budget, and no block overlaps another.
TEST(ColumnFlowLayoutWidth, ColumnsPastTheWidthBudgetStartARowBelow)
{
    QWidget page;
    // Each block its own column (the height budget holds one), three of 100 px in 250 px.
    auto* flow = new ColumnFlowLayout(&page, [] { return 120; }, [] { return 250; });
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(4);
    QList<QWidget*> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks << new Wanting(&page, 100, 100);
        flow->addWidget(blocks.last());
    }
    EXPECT_EQ(flow->minimumSize(), QSize(204, 204));
    flow->setGeometry(QRect(QPoint(0, 0), flow->sizeHint()));
    EXPECT_EQ(blocks[0]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(blocks[1]->geometry().topLeft(), QPoint(104, 0));
    EXPECT_EQ(blocks[2]->geometry().topLeft(), QPoint(0, 104));
    EXPECT_GE(blocks[2]->geometry().height(), 100);

    // Without a width budget the three stand side by side.
    flow->setWidthBudget({});
    EXPECT_EQ(flow->minimumSize(), QSize(308, 100));
}

} // namespace
