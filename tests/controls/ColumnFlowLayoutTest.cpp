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
