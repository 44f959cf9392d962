// createControls hands back what it built, typed, reached through the binding that declared
// it (a group's buttons by their numbers); a control the window holds already is neither built
// again nor handed back; a result-entry grid is captioned from its shape; a panel builds the
// controls placed on it, and stands on a page when placed; fixed texts and boxes without a
// column stand and move no value; a binding moves values only while its record allows, a grid
// only the rows it has.
#include "controls/ctlFlexGrid.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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

// One binding of each common kind is built in a single call, and each control is then asked for
// twice: through its binding and by object name in the window. Matching pointers show that the
// typed handle and the named widget are one and the same.
TEST(CreateControlsTest, HandsBackTheBuiltControlsByTheirBindings)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    // The window owns a box named txtOwn before createControls runs. The held binding below uses
    // the same name, so it meets a control that stands already. The name has to be set before the
    // call, since it is what ties the two together.
    auto* own = new QLineEdit(&window);
    own->setObjectName(QStringLiteral("txtOwn"));
    const Placement result{.page = QStringLiteral("Result")};
    const Binding box = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, result);
    const Binding memo = Binding::memo(QStringLiteral("txtNotes"), QStringLiteral("Notes"), QStringLiteral("Notes"), Codec::PlainText, result);
    // Declared as an array and then switched to check boxes. Captions are matched by position
    // while control names count from 0, so "B" becomes chkSign(1).
    Binding boxes = Binding::array(QStringLiteral("chkSign"), QStringList{"A", "B"}, QStringLiteral("Sign"), 1, result);
    boxes.widget = Widget::Check;
    const Binding group = Binding::options(QStringLiteral("fraSide"), QStringLiteral("Side"), QStringLiteral("Side"), {"Left", "Right"},
                                           {"L", "R"}, result);
    const Binding checks = Binding::checkList(QStringLiteral("chkRisk"), QStringLiteral("Risk"), QStringLiteral("Risk"), {"HT", "DM", "MI"},
                                              result);
    const Binding held = Binding::box(QStringLiteral("txtOwn"), QStringLiteral("Own"), QStringLiteral("Own"), Codec::AsTyped, result);

    const BoundControls built = createControls({box, memo, boxes, group, checks, held}, &window, pages);

    // The assertion ends the test on a null pointer, so the lines that use the control run only
    // when it was handed back.
    QLineEdit* weight = built.of<QLineEdit>(box);
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight, window.findChild<QLineEdit*>(QStringLiteral("txtWeight")));
    EXPECT_EQ(built.of<QTextEdit>(memo), window.findChild<QTextEdit*>(QStringLiteral("txtNotes")));
    EXPECT_EQ(built.of<QTextEdit>(box), nullptr);   // not of that kind
    QCheckBox* second = built.of<QCheckBox>(boxes, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->objectName(), "chkSign(1)");
    EXPECT_EQ(second->text(), "B");
    // Without an index a group hands back its frame; with one it hands back a button, again
    // counted from 0, so index 1 is "Right".
    EXPECT_EQ(built.of<QGroupBox>(group), window.findChild<QGroupBox*>(QStringLiteral("fraSide")));
    QRadioButton* right = built.of<QRadioButton>(group, 1);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->text(), "Right");
    EXPECT_EQ(built.of<QCheckBox>(checks, 2), window.findChild<QCheckBox*>(QStringLiteral("chkRisk(2)")));
    // Three captions give the indexes 0 to 2. Index 3 yields null, so a caller can probe past the
    // end without failing.
    EXPECT_EQ(built.of<QCheckBox>(checks, 3), nullptr);
    // The window does hold a line edit named txtOwn, yet the handle is null: only what this call
    // built is handed back. The count of one on the next line shows that no second box was made
    // beside it.
    EXPECT_EQ(built.of<QLineEdit>(held), nullptr);
    EXPECT_EQ(window.findChildren<QLineEdit*>(QStringLiteral("txtOwn")).size(), 1);
}

// The shape counts its captions and widths from different starts. Column captions and widths begin
// at the caption column, so "SIDE" fills the corner and 3000 is the caption column's width. Row
// captions begin below the caption row, so "Distal", second in the list, stands in row 2.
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
    // Declared with 2 by 2 value cells, the grid reports 3 by 3, because Rows() and Cols() count
    // the caption row and column too.
    EXPECT_EQ(cells->Rows(), 3);
    EXPECT_EQ(cells->Cols(), 3);
    EXPECT_EQ(cells->CellText(0, 0), "SIDE");
    EXPECT_EQ(cells->CellText(0, 2), "Left");
    EXPECT_EQ(cells->CellText(2, 0), "Distal");
    const auto* table = cells->findChild<QTableWidget*>();
    // Expected sizes go through the same twips() conversion as the shape's figures, so no pixel
    // count is fixed here.
    EXPECT_EQ(table->columnWidth(0), cardio::ui::twips(3000));
    EXPECT_EQ(table->columnWidth(1), cardio::ui::twips(1500));
    EXPECT_EQ(table->rowHeight(0), cardio::ui::twips(300));
}

// Both directions start from the same cell, (1, 1), the first one below and beside the captions.
// Return must then move exactly one step: to (2, 1) down the column, or to (1, 2) along the row.
TEST(CreateControlsTest, AFlexGridsEnterWalksDownItsColumnsOrAlongItsRows)
{
    for (const bool rowWise : {false, true}) {
        SCOPED_TRACE(rowWise ? "along the rows" : "down the columns");
        // Each pass needs a window of its own. In a shared one flxValues would be standing already
        // on the second pass, so createControls would not hand it back and the assertion below
        // would stop the test.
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
        // Row and column are packed into one list so that a single comparison covers both, and a
        // failure prints the cell that was reached.
        EXPECT_EQ((QList<int>{cells->Row(), cells->Col()}), rowWise ? (QList<int>{1, 2}) : (QList<int>{2, 1}));
    }
}

TEST(CreateControlsTest, AFlexGridsEntryBoxTakesTheNameItsShapeGives)
{
    // Each pair holds the name given in the shape and the name expected on the box. Both members
    // deduce to const char*, which lets literals of different lengths share one list.
    for (const auto& [named, name] : {std::pair{"", "txtEntry"}, std::pair{"txtRenal", "txtRenal"}}) {
        QWidget window;
        auto* pages = new QTabWidget(&window);
        const Binding grid = Binding::flexGrid(QStringLiteral("flxValues"), QStringLiteral("Value"), {.entryName = named}, 2, 2, {},
                                               {.page = QStringLiteral("Result")});
        auto* cells = createControls({grid}, &window, pages).of<ctlFlexGrid>(grid);
        ASSERT_TRUE(cells);
        EXPECT_EQ(cells->entry()->objectName(), name);
        // Looking the box up from the window shows that it is a descendant of the window and can
        // be found by that name, not merely that entry() carries it.
        EXPECT_EQ(window.findChild<QLineEdit*>(QString::fromLatin1(name)), cells->entry());
    }
}

// The same text goes into two grids that differ only in their codec, so the difference in what
// CellText gives back can come from nothing else. The AsTyped pass guards against the replacement
// being applied to grids that did not ask for it.
TEST(CreateControlsTest, AResultEntryGridOfABacktickCodecKeepsBackticksForApostrophes)
{
    for (const auto& [codec, stored] : {std::pair{Codec::Backticks, "pt`s"}, std::pair{Codec::AsTyped, "pt's"}}) {
        QWidget window;
        auto* pages = new QTabWidget(&window);
        Binding grid = Binding::grid(QStringLiteral("gdValues"), QStringLiteral("Value"), 1, 1, {}, {.page = QStringLiteral("Result")});
        // The factory call takes no codec, so it is set on the binding afterwards. This has to
        // come before createControls, which builds the grid from the binding as it stands at that
        // moment.
        grid.codec = codec;
        auto* cells = createControls({grid}, &window, pages).of<ctlGridEntry>(grid);
        ASSERT_TRUE(cells);
        // The text is put on the table's own item and not through setCellText, so it reaches the
        // grid through the table, as an edit made there does. Cell (1, 1) is the grid's single
        // value cell.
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
    // The three lists start at different places. Widths start at the caption column, sub-captions
    // at column 1 of row 1, and the texts for column 1 at row 1. The first text therefore falls on
    // the row where "SITE" shows, "CCA" lands in row 2 and "ICA" in row 3.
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
    // The same column is checked in two neighbouring rows, so the closed cell is due to the second
    // caption row and not to the column.
    EXPECT_FALSE(table->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(2, 2)->flags() & Qt::ItemIsEditable);
    // A fresh table supplies the expected width, because the default section size depends on the
    // running style and a fixed number would not hold everywhere.
    EXPECT_EQ(table->columnWidth(0), QTableWidget().horizontalHeader()->defaultSectionSize());
    // Qt reports a width of 0 for a hidden section, so this check holds for a hidden column as
    // well as for one sized to 0.
    EXPECT_EQ(table->columnWidth(1), 0);
    EXPECT_EQ(table->columnWidth(2), cardio::ui::twips(1500));
}

// Locked rows and columns (counted with the caption row and column) take no typing; code
// still writes them.
TEST(CreateControlsTest, AResultEntryGridClosesItsLockedRowsAndColumnsToTyping)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    // Column texts count from row 1, so the third text, "LEFT", falls in row 3, which is locked.
    // Finding it there shows that the lock stops typing but not the filling of the grid.
    const FlexShape shape{.lockedColumns = {2}, .lockedRows = {3}, .columnTexts = {{1, {"", "", "LEFT"}}}};
    const Binding grid = Binding::grid(QStringLiteral("gdValues"), QStringLiteral("Value"), 4, 3, {}, {.page = QStringLiteral("Result")}, shape);
    auto* cells = createControls({grid}, &window, pages).of<ctlGridEntry>(grid);
    ASSERT_TRUE(cells);
    const auto* table = cells->findChild<QTableWidget*>();
    EXPECT_EQ(cells->CellText(3, 1), "LEFT");
    // Two cells of locked row 3 and one of locked column 2 are closed. The open cells lie on both
    // sides of them, (2, 1) above and to the left and (4, 3) below and to the right, so a lock
    // that spread or was off by one would show.
    EXPECT_FALSE(table->item(3, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(3, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(4, 3)->flags() & Qt::ItemIsEditable);
}

// A placement counts pairs of a caption cell and a box cell, so placement column c covers grid
// columns 2c and 2c + 1. Three pairs from column 0 are grid columns 0 to 5; the memo's caption
// takes the first and leaves the memo 2 * 3 - 1 = 5. The check box carries its own text, so from
// column 1 it starts at grid column 2 and keeps both cells of its two pairs, 4 in all.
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

TEST(CreateControlsTest, ACheckListStandsInItsHeadedColumnsAndHandsBackItsBoxes)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    Binding checks = Binding::checkList(QStringLiteral("chkInter"), QString(), QStringLiteral("Interpretation"), {"A", "B", "C", "D", "E"},
                                        {.page = QStringLiteral("Result")});
    // The sections divide the captions in order, 3 and 2 making up the five. Row 0 holds the
    // headings, and each section fills its own column downwards from row 1.
    checks.sections = {{QStringLiteral("Right"), 3}, {QStringLiteral("Left"), 2}};
    const BoundControls built = createControls({checks}, &window, pages);
    auto* frame = built.of<QGroupBox>(checks);
    ASSERT_TRUE(frame);
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    const auto cellOf = [grid](QWidget* w) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return QPair<int, int>(row, column);
    };
    const auto heading = [grid](int column) { return qobject_cast<QLabel*>(grid->itemAtPosition(0, column)->widget())->text(); };
    EXPECT_EQ(heading(0), "Right");
    EXPECT_EQ(heading(1), "Left");
    // Expected row and column by caption index. Index 3, "D", is past the three of the first
    // section, so it starts the second column at (1, 1). The numbering of the boxes does not
    // restart there: its name is chkInter(3).
    const QPair<int, int> cells[] = {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}};
    for (int i = 0; i < 5; ++i) {
        QCheckBox* box = built.of<QCheckBox>(checks, i);
        ASSERT_TRUE(box) << i;
        EXPECT_EQ(box->objectName(), QStringLiteral("chkInter(%1)").arg(i));
        EXPECT_EQ(cellOf(box), cells[i]) << i;
    }
}

// Follows a panel through a whole round: the maker is given its bindings and builds the boxes, the
// handles are found inside the panel, and values go to the record and back. A binding belongs to
// the panel when its placement's page equals the panel's control name, here picEval.
TEST(CreateControlsTest, APanelBuildsTheControlsPlacedOnItAndTheyMoveValues)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    // The maker captures this list by reference and fills it while createControls runs, so it has
    // to outlive that call.
    QList<Binding> handed;
    const Binding panel = Binding::panel(QStringLiteral("picEval"), [&handed](QWidget* owner, const QList<Binding>& placed) {
        handed = placed;
        auto* made = new QWidget(owner);
        // Controls made by a panel are matched to their bindings by object name, so the maker must
        // use the exact names, with array elements numbered from 0 in brackets.
        for (const QString& name : {QStringLiteral("txtPressure(0)"), QStringLiteral("txtPressure(1)"), QStringLiteral("txtNote")})
            (new QLineEdit(made))->setObjectName(name);
        return made;
    });
    const Placement onPanel{.page = QStringLiteral("picEval")};
    // No captions are given, so the binding does not say how many boxes there are; the two come
    // from what the maker built. The 1 is the number of the first column: txtPressure(0) goes with
    // Pressure1 and txtPressure(1) with Pressure2.
    const Binding pressures = Binding::array(QStringLiteral("txtPressure"), QStringList(), QStringLiteral("Pressure"), 1, onPanel);
    const Binding note = Binding::box(QStringLiteral("txtNote"), QStringLiteral("Note"), QStringLiteral("Note"), Codec::AsTyped, onPanel);
    const Binding onPage = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                                        {.page = QStringLiteral("Result")});
    const QList<Binding> bindings{panel, pressures, note, onPage};

    const BoundControls built = createControls(bindings, &window, pages);

    // Two of the four bindings reach the maker, in the order declared. The panel's own binding and
    // the box on the Result page are left out.
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed[0].control, "txtPressure");
    EXPECT_EQ(handed[1].control, "txtNote");
    QWidget* made = built.of<QWidget>(panel);
    ASSERT_TRUE(made);
    // This panel has no placement, so it stays a direct child of the window and not of a page.
    EXPECT_EQ(made->parentWidget(), &window);
    EXPECT_EQ(pages->count(), 1);   // the panel's controls stand on no page of their own
    EXPECT_EQ(window.findChildren<QLineEdit*>(QStringLiteral("txtNote")).size(), 1);
    QLineEdit* second = built.of<QLineEdit>(pressures, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->parentWidget(), made);
    EXPECT_EQ(built.of<QLineEdit>(note)->parentWidget(), made);
    EXPECT_EQ(missingControls(bindings, &window), QStringList());

    second->setText(QStringLiteral("120"));
    built.of<QLineEdit>(note)->setText(QStringLiteral("calm"));
    RecordDeclaration declaration;
    declaration.columns = {{QStringLiteral("Pressure1")}, {QStringLiteral("Pressure2")}, {QStringLiteral("Note")}, {QStringLiteral("Weight")}};
    ResultRecord stored(declaration);
    PageValues members;
    storeValues(bindings, &window, members, stored);
    // The box with index 1 was set to "120", and it arrives under Pressure2 because the columns
    // count from 1.
    EXPECT_EQ(stored.value(QStringLiteral("Pressure2")), "120");
    EXPECT_EQ(stored.value(QStringLiteral("Note")), "calm");

    stored.setValue(QStringLiteral("Pressure1"), QStringLiteral("95"));
    loadValues(bindings, &window, members, stored);
    EXPECT_EQ(built.of<QLineEdit>(pressures, 0)->text(), "95");
}

TEST(CreateControlsTest, AControlKeepsTheAlignmentOfItsPlaceAndFillsItsCellsWithoutOne)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const QString page = QStringLiteral("Result");
    const QList<Binding> bindings{
        Binding::label(QStringLiteral("D U P L E X"), {.page = page, .row = 0, .align = Qt::AlignHCenter}),
        Binding::box(QStringLiteral("txtRight"), QStringLiteral("Right"), QStringLiteral("Right"), Codec::AsTyped,
                     {.page = page, .row = 1, .align = Qt::AlignRight}),
        Binding::box(QStringLiteral("txtLeft"), QStringLiteral("Left"), QStringLiteral("Left"), Codec::AsTyped, {.page = page, .row = 2}),
    };
    createControls(bindings, &window, pages);
    QGridLayout* grid = frameGrid(pages, page);
    // The label has no caption beside it and so stands in grid column 0, while the two boxes leave
    // that cell to their captions and stand in column 1.
    EXPECT_EQ(grid->itemAtPosition(0, 0)->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->alignment(), Qt::AlignRight);
    // An empty alignment makes a grid layout stretch the widget over its cell, whereas a set flag
    // would leave it at its preferred size.
    EXPECT_EQ(grid->itemAtPosition(2, 1)->alignment(), Qt::Alignment());
}

TEST(CreateControlsTest, FixedTextsAndUnstoredBoxesStandAtTheirPlacesAndMoveNoValue)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const Placement result{.page = QStringLiteral("Result")};
    // The checks below reach these by position: 2 is the fixed box, 3 the diastole box and 4 the
    // phone box. A binding put in between would shift them. The fixed box and the diastole box
    // share row 2 and stand in neighbouring pairs.
    const QList<Binding> bindings{
        Binding::label(QStringLiteral("Left <ventricle>"), {.page = result.page, .row = 0, .column = 0, .columnSpan = 2}),
        Binding::heading(QStringLiteral("Measured value"), {.page = result.page, .row = 1, .column = 0}),
        Binding::fixedBox(QStringLiteral("3.5 - 5.6 cm"), {.page = result.page, .row = 2, .column = 1}, QStringLiteral("Normal(0)")),
        Binding::box(QStringLiteral("txtDiastole"), QStringLiteral("Diastole"), QStringLiteral("Diastole"), Codec::AsTyped,
                     {.page = result.page, .row = 2, .column = 0}),
        Binding::box(QStringLiteral("txtPhone"), QStringLiteral("Phone"), QString(), Codec::AsTyped, result),
    };

    const BoundControls built = createControls(bindings, &window, pages);

    QGridLayout* grid = frameGrid(pages, result.page);
    const auto at = [grid](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    };
    auto* title = qobject_cast<QLabel*>(at(0, 0));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Left <ventricle>");
    // With QLabel's automatic format, text in angle brackets could be taken for a tag and vanish;
    // plain text keeps "<ventricle>" visible.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(at(0, 3), title);   // over both pairs of cells
    auto* heading = qobject_cast<QLabel*>(at(1, 1));   // over the boxes of column 0
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->wordWrap());
    auto* normal = built.of<QLineEdit>(bindings[2]);
    ASSERT_TRUE(normal);
    EXPECT_EQ(at(2, 3), normal);
    EXPECT_EQ(normal->text(), "3.5 - 5.6 cm");
    EXPECT_TRUE(normal->isReadOnly());
    EXPECT_EQ(normal->focusPolicy(), Qt::ClickFocus) << "a click focuses it, Tab passes it by";
    // Labels and headings have no control to look up by name and must not be reported as missing.
    EXPECT_EQ(missingControls(bindings, &window), QStringList());
    EXPECT_NO_THROW(bindControls(bindings, &window, [](const QString&) { return 10; }));

    built.of<QLineEdit>(bindings[3])->setText(QStringLiteral("4.1"));
    built.of<QLineEdit>(bindings[4])->setText(QStringLiteral("555-0101"));
    RecordDeclaration declaration;
    // Only Diastole is declared. The phone box names no column, so storing has to pass it by, and
    // the lookup under a null name below must find nothing.
    declaration.columns = {{QStringLiteral("Diastole")}};
    ResultRecord stored(declaration);
    PageValues members;
    storeValues(bindings, &window, members, stored);
    EXPECT_EQ(stored.value(QStringLiteral("Diastole")), "4.1");
    EXPECT_EQ(stored.value(QString()), QString());

    stored.setValue(QStringLiteral("Diastole"), QStringLiteral("4.4"));
    loadValues(bindings, &window, members, stored);
    EXPECT_EQ(built.of<QLineEdit>(bindings[3])->text(), "4.4");
    EXPECT_EQ(built.of<QLineEdit>(bindings[4])->text(), "555-0101");   // shown, never loaded over
    EXPECT_EQ(normal->text(), "3.5 - 5.6 cm");
}

// A table's heading row: over the captions in the caption cell alone, over the boxes in the
// box cell, so that neither stands over the other; both wrap at their blanks.
TEST(CreateControlsTest, AHeadingOverCaptionsStandsInTheCaptionCellAloneBesideTheBoxesHeading)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const QString page = QStringLiteral("Result");
    const QList<Binding> bindings{Binding::captionHeading(QStringLiteral("PARAMETERS"), {.page = page, .row = 0, .column = 1}),
                                  Binding::heading(QStringLiteral("RESULTS"), {.page = page, .row = 0, .column = 1}),
                                  Binding::box(QStringLiteral("txtLV"), QStringLiteral("LV"), QStringLiteral("LV"), Codec::AsTyped,
                                               {.page = page, .row = 1, .column = 1})};

    createControls(bindings, &window, pages);

    QGridLayout* grid = frameGrid(pages, page);
    const auto label = [grid](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    };
    ASSERT_TRUE(label(0, 2) && label(0, 3) && label(1, 2));
    EXPECT_EQ(label(0, 2)->text(), "PARAMETERS");
    EXPECT_EQ(label(0, 3)->text(), "RESULTS");
    EXPECT_EQ(label(1, 2)->text(), "LV");
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Finding a label at a position does not tell how far it reaches, since a wider one would be
    // found there too. The span of 1 settles that the caption heading stops short of the box
    // column.
    grid->getItemPosition(grid->indexOf(label(0, 2)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(columnSpan, 1);
    EXPECT_TRUE(label(0, 2)->wordWrap());
    EXPECT_EQ(label(0, 2)->textFormat(), Qt::PlainText);
    EXPECT_EQ(missingControls(bindings, &window), QStringList());
}

// Two grids of one set of columns, only the one the record's Protocol names moving its cells
// (rows closed to typing from the shape); the second has fewer rows at run time than declared
// and moves only the cells it has.
TEST(CreateControlsTest, AGridMovesOnlyWhileItsRecordSaysSoAndOnlyTheRowsItHas)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    QList<Binding> grids;
    for (const QString code : {QStringLiteral("0"), QStringLiteral("1")}) {
        Binding grid = Binding::grid(QStringLiteral("grdProtocol(%1)").arg(code), QStringLiteral("BP"), 3, 1, {},
                                     {.page = QStringLiteral("Result")}, {.lockedRows = {3}});
        // The code is captured by value because the condition lives on in the binding after this
        // pass of the loop has ended. It is asked with the record at hand, so changing Protocol
        // switches the grids without building them again.
        grid.movedWhen = [code](const ResultRecord& record) { return record.value(QStringLiteral("Protocol")) == code; };
        grids << grid;
    }
    const BoundControls built = createControls(grids, &window, pages);
    auto* first = built.of<ctlGridEntry>(grids[0]);
    auto* second = built.of<ctlGridEntry>(grids[1]);
    ASSERT_TRUE(first && second);
    const auto* table = first->findChild<QTableWidget*>();
    EXPECT_TRUE(table->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(3, 1)->flags() & Qt::ItemIsEditable);
    // The count includes the caption row, so rows 1 and 2 remain. In the loop below row 3 exists
    // for the first grid alone.
    second->setRows(3);   // two value rows now
    for (int row = 1; row <= 3; ++row) {
        first->setCellText(row, 1, QStringLiteral("first %1").arg(row));
        second->setCellText(row, 1, QStringLiteral("second %1").arg(row));
    }

    RecordDeclaration declaration;
    declaration.columns = {{QStringLiteral("Protocol")}, {QStringLiteral("BP1")}, {QStringLiteral("BP2")}, {QStringLiteral("BP3")}};
    ResultRecord stored(declaration);
    // BP3 is filled beforehand so that a wrong write shows: neither "first 3" from the grid that
    // is switched off nor a blank for the row the second grid lacks may replace "kept".
    stored.setValue(QStringLiteral("BP3"), QStringLiteral("kept"));
    stored.setValue(QStringLiteral("Protocol"), QStringLiteral("1"));
    PageValues members;
    storeValues(grids, &window, members, stored);
    EXPECT_EQ(stored.value(QStringLiteral("BP1")), "second 1");
    EXPECT_EQ(stored.value(QStringLiteral("BP2")), "second 2");
    EXPECT_EQ(stored.value(QStringLiteral("BP3")), "kept");

    // Both grids are emptied first, so any text found after loading must have come from the
    // record.
    for (int row = 1; row <= 3; ++row) {
        first->setCellText(row, 1, QString());
        second->setCellText(row, 1, QString());
    }
    stored.setValue(QStringLiteral("Protocol"), QStringLiteral("0"));
    loadValues(grids, &window, members, stored);
    // With Protocol "0" the first grid takes over and receives what the second one stored, as both
    // use the columns BP1 to BP3. Its row 3 is locked and still gets "kept", since the lock
    // concerns typing. The second grid stays empty because its condition is now false.
    EXPECT_EQ(first->CellText(1, 1), "second 1");
    EXPECT_EQ(first->CellText(3, 1), "kept");
    EXPECT_TRUE(second->CellText(1, 1).isEmpty());
}

// A panel whose placement names a page stands there, among the page's other controls in the
// order declared.
TEST(CreateControlsTest, APanelWithAPlacementStandsOnItsPage)
{
    QWidget window;
    auto* pages = new QTabWidget(&window);
    const Placement onPage{.page = QStringLiteral("Result")};
    const Binding panel = Binding::panel(
        QStringLiteral("sstbProtocol"),
        [](QWidget* owner, const QList<Binding>& placed) {
            auto* made = new QTabWidget(owner);
            // The maker calls createControls again with the new tab widget as both window and
            // pages, so the page sstbProtocol opens inside the panel. The inner handles are
            // dropped here; the outer call still hands back the speed box through its own binding.
            createControls(placed, made, made);
            return made;
        },
        {.page = QStringLiteral("Result"), .row = 0});
    const Binding inPanel = Binding::box(QStringLiteral("txtSpeed"), QStringLiteral("Speed"), QStringLiteral("Speed"), Codec::AsTyped,
                                         {.page = QStringLiteral("sstbProtocol")});
    // No row is named, so the box takes the next free one after the panel: row 1, with its caption
    // in column 0 and the box in column 1.
    const Binding after = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, onPage);

    const BoundControls built = createControls({panel, inPanel, after}, &window, pages);
    auto* grid = frameGrid(pages, QStringLiteral("Result"));

    auto* made = built.of<QTabWidget>(panel);
    ASSERT_TRUE(made);
    // One page, Result, since the panel's inner page was added to its own tab widget and not to
    // this one.
    ASSERT_EQ(pages->count(), 1);
    ASSERT_TRUE(grid->itemAtPosition(0, 0) && grid->itemAtPosition(1, 1));
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(made));
    EXPECT_TRUE(made->isAncestorOf(built.of<QLineEdit>(inPanel)));
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), made);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), built.of<QLineEdit>(after));
}

} // namespace
