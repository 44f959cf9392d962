// createControls hands back what it built, typed, reached through the binding that declared
// it (a group's buttons by their numbers); a control the window holds already is neither built
// again nor handed back; a result-entry grid is captioned from its shape.
#include "controls/ctlFlexGrid.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/Binding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace cardio::results;

namespace {

TEST(CreateControlsTest, HandsBackTheBuiltControlsByTheirBindings)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    auto* own = new QLineEdit(&window);
    own->setObjectName(QStringLiteral("txtOwn"));
    const Placement result{.page = QStringLiteral("Result")};
    const Binding box = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, result);
    const Binding memo = Binding::memo(QStringLiteral("txtNotes"), QStringLiteral("Notes"), QStringLiteral("Notes"), Codec::PlainText, result);
    Binding boxes = Binding::array(QStringLiteral("chkSign"), QStringList{"A", "B"}, QStringLiteral("Sign"), 1, result);
    boxes.widget = Widget::Check;
    const Binding group = Binding::options(QStringLiteral("fraSide"), QStringLiteral("Side"), QStringLiteral("Side"), {"Left", "Right"},
                                           {"L", "R"}, result);
    const Binding checks = Binding::checkList(QStringLiteral("chkRisk"), QStringLiteral("Risk"), QStringLiteral("Risk"), {"HT", "DM", "MI"},
                                              result);
    const Binding held = Binding::box(QStringLiteral("txtOwn"), QStringLiteral("Own"), QStringLiteral("Own"), Codec::AsTyped, result);

    const BoundControls built = createControls({box, memo, boxes, group, checks, held}, &window, pages);

    QLineEdit* weight = built.of<QLineEdit>(box);
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight, window.findChild<QLineEdit*>(QStringLiteral("txtWeight")));
    EXPECT_EQ(built.of<QTextEdit>(memo), window.findChild<QTextEdit*>(QStringLiteral("txtNotes")));
    EXPECT_EQ(built.of<QTextEdit>(box), nullptr);   // not of that kind
    QCheckBox* second = built.of<QCheckBox>(boxes, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->objectName(), "chkSign(1)");
    EXPECT_EQ(second->text(), "B");
    EXPECT_EQ(built.of<QGroupBox>(group), window.findChild<QGroupBox*>(QStringLiteral("fraSide")));
    QRadioButton* right = built.of<QRadioButton>(group, 1);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->text(), "Right");
    EXPECT_EQ(built.of<QCheckBox>(checks, 2), window.findChild<QCheckBox*>(QStringLiteral("chkRisk(2)")));
    EXPECT_EQ(built.of<QCheckBox>(checks, 3), nullptr);
    EXPECT_EQ(built.of<QLineEdit>(held), nullptr);
    EXPECT_EQ(window.findChildren<QLineEdit*>(QStringLiteral("txtOwn")).size(), 1);
}

TEST(CreateControlsTest, AResultEntryGridTakesTheCaptionsAndSizesOfItsShape)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    FlexShape shape;
    shape.columnCaptions = {"SIDE", "Right", "Left"};
    shape.rowCaptions = {"Proximal", "Distal"};
    shape.columnWidths = {3000, 1500};
    shape.captionRowHeight = 300;
    const Binding grid = Binding::grid(QStringLiteral("gdValues"), QStringLiteral("Value"), 2, 2, {}, {.page = QStringLiteral("Result")}, shape);
    auto* cells = createControls({grid}, &window, pages).of<ctlGridEntry>(grid);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->Rows(), 3);
    EXPECT_EQ(cells->Cols(), 3);
    EXPECT_EQ(cells->CellText(0, 0), "SIDE");
    EXPECT_EQ(cells->CellText(0, 2), "Left");
    EXPECT_EQ(cells->CellText(2, 0), "Distal");
    const auto* table = cells->findChild<QTableWidget*>();
    EXPECT_EQ(table->columnWidth(0), cardio::ui::twips(3000));
    EXPECT_EQ(table->columnWidth(1), cardio::ui::twips(1500));
    EXPECT_EQ(table->rowHeight(0), cardio::ui::twips(300));
}

TEST(CreateControlsTest, AFlexGridsEnterWalksDownItsColumnsOrAlongItsRows)
{
    for (const bool rowWise : {false, true}) {
        SCOPED_TRACE(rowWise ? "along the rows" : "down the columns");
        QWidget window;
        auto* pages = new QTabWidget(&window);
        const Binding grid = Binding::flexGrid(QStringLiteral("flxValues"), QStringLiteral("Value"), {.rowWise = rowWise}, 2, 2, {},
                                               {.page = QStringLiteral("Result")});
        auto* cells = createControls({grid}, &window, pages).of<ctlFlexGrid>(grid);
        ASSERT_TRUE(cells);
        window.show();
        cells->setRow(1);
        cells->setCol(1);
        QTest::keyClick(cells->entry(), Qt::Key_Return);
        EXPECT_EQ((QList<int>{cells->Row(), cells->Col()}), rowWise ? (QList<int>{1, 2}) : (QList<int>{2, 1}));
    }
}

TEST(CreateControlsTest, AResultEntryGridOfABacktickCodecKeepsBackticksForApostrophes)
{
    for (const auto& [codec, stored] : {std::pair{Codec::Backticks, "pt`s"}, std::pair{Codec::AsTyped, "pt's"}}) {
        QWidget window;
        auto* pages = new QTabWidget(&window);
        Binding grid = Binding::grid(QStringLiteral("gdValues"), QStringLiteral("Value"), 1, 1, {}, {.page = QStringLiteral("Result")});
        grid.codec = codec;
        auto* cells = createControls({grid}, &window, pages).of<ctlGridEntry>(grid);
        ASSERT_TRUE(cells);
        cells->findChild<QTableWidget*>()->item(1, 1)->setText(QStringLiteral("pt's"));
        EXPECT_EQ(cells->CellText(1, 1), stored);
    }
}

// A second caption row is closed to typing and column texts stand below the caption row;
// a width below 0 leaves its column as drawn while 0 hides it.
TEST(CreateControlsTest, AResultEntryGridTakesItsSecondCaptionRowColumnTextsAndDrawnWidths)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const FlexShape shape{.columnWidths = {-1, 0, 1500},
                          .columnTexts = {{1, {"", "CCA", "ICA"}}},
                          .subCaptions = {"SITE", "PSV"}};
    const Binding grid = Binding::grid(QStringLiteral("gdValues"), QStringLiteral("Value"), 3, 2, {}, {.page = QStringLiteral("Result")}, shape);
    auto* cells = createControls({grid}, &window, pages).of<ctlGridEntry>(grid);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->CellText(1, 1), "SITE");
    EXPECT_EQ(cells->CellText(1, 2), "PSV");
    EXPECT_EQ(cells->CellText(2, 1), "CCA");
    EXPECT_EQ(cells->CellText(3, 1), "ICA");
    const auto* table = cells->findChild<QTableWidget*>();
    EXPECT_FALSE(table->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(2, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(table->columnWidth(0), QTableWidget().horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(table->columnWidth(1), 0);
    EXPECT_EQ(table->columnWidth(2), cardio::ui::twips(1500));
}

TEST(CreateControlsTest, APlacementSpansTheCaptionAndBoxPairsItCovers)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const Binding wide = Binding::memo(QStringLiteral("txtNotes"), QStringLiteral("Notes"), QStringLiteral("Notes"), Codec::PlainText,
                                       {.page = QStringLiteral("Result"), .row = 0, .column = 0, .rowSpan = 2, .columnSpan = 3});
    const Binding plain = Binding::check(QStringLiteral("chkDone"), QStringLiteral("Done"), QStringLiteral("Done"),
                                         {.page = QStringLiteral("Result"), .row = 2, .column = 1, .columnSpan = 2});
    const BoundControls built = createControls({wide, plain}, &window, pages);
    QGridLayout* grid = frameGrid(pages, QStringLiteral("Result"));
    const auto span = [grid](QWidget* control) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(control), &row, &column, &rows, &columns);
        return QList<int>{row, column, rows, columns};
    };
    EXPECT_EQ(span(built.of<QTextEdit>(wide)), (QList<int>{0, 1, 2, 5}));   // its caption in column 0
    EXPECT_EQ(span(built.of<QCheckBox>(plain)), (QList<int>{2, 2, 1, 4}));   // no caption: from the pair's first column
}

} // namespace
