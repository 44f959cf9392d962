#include "controls/ctlFlexGrid.h"
#include "controls/Typing.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cardio::test;
using Rules = ctlFlexGrid::EntryRules;

namespace {

// The grids whose entry rules differ, each in the shape its window gives it.
enum class Kind { Dimensions, Doppler, CarotidResult, CarotidSettings, VenousRows, VenousLabels, EchoOnEnter, NoCaptions, ShortColumns };

struct Shape {
    int rows, cols;
    Rules rules;
    int fixed = 1;   // caption rows and columns
};

Shape shapeOf(Kind kind)
{
    Rules rules;
    switch (kind) {
    case Kind::Dimensions:   // a caption column (3) inside the values
        rules.columns = {1, 2, 4, 5};
        rules.lockedColumns = {3};
        return {12, 6, rules};
    case Kind::Doppler:
        return {7, 9, rules};
    case Kind::CarotidResult:   // a sub-header row under the captions
        rules.firstRow = 2;
        rules.lockedRows = {1};
        rules.escHides = true;
        return {7, 5, rules};
    case Kind::CarotidSettings:
        rules.escHides = true;
        rules.refillOnFocusColumns = {2};
        return {15, 3, rules};
    case Kind::VenousRows:
        rules.walk = Rules::Walk::RowWise;
        return {7, 25, rules};
    case Kind::VenousLabels:
        rules.walk = Rules::Walk::Down;
        rules.appendColumns = {2};
        return {13, 3, rules};
    case Kind::EchoOnEnter:
        rules.commit = Rules::Commit::OnEnter;
        rules.wrap = false;
        return {5, 10, rules};
    case Kind::NoCaptions:   // every cell a value
        rules.commit = Rules::Commit::OnEnter;
        rules.wrap = false;
        return {10, 3, rules, 0};
    case Kind::ShortColumns:   // value columns with last rows of their own
        rules.columns = {1, 3, 5};
        rules.lockedColumns = {2, 4};
        rules.columnLastRows = {{1, 4}, {3, 2}, {5, 4}};
        return {5, 6, rules};
    }
    return {};
}

// A dialog with a default button, so that an Enter or Esc that escaped the box would close it.
class FlexGridTest : public ::testing::Test {
protected:
    void build(Kind kind)
    {
        const Shape shape = shapeOf(kind);
        window = std::make_unique<QDialog>();
        grid = new ctlFlexGrid(window.get());
        other = new QLineEdit(window.get());
        auto* ok = new QPushButton(QStringLiteral("OK"), window.get());
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, window.get(), &QDialog::accept);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        layout->addWidget(ok);
        grid->setRows(shape.rows);
        grid->setCols(shape.cols);
        grid->setFixedRows(shape.fixed);
        grid->setFixedCols(shape.fixed);
        for (int row = 0; row < shape.rows; ++row)
            for (int col = 0; col < shape.cols; ++col)
                grid->setTextMatrix(row, col, QStringLiteral("%1,%2").arg(row).arg(col));
        grid->setEntryRules(shape.rules);
        window->resize(1400, 700);
        showActive(window.get());
    }

    QTableWidget* table() const { return grid->findChild<QTableWidget*>(); }
    QLineEdit* box() const { return grid->entry(); }

    void click(int row, int col)
    {
        const QRect rect = table()->visualItemRect(table()->item(row, col));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The box is open on the current cell: over it, with its text wholly selected, focused.
    void expectOpenAt(int row, int col)
    {
        EXPECT_EQ(grid->Row(), row);
        EXPECT_EQ(grid->Col(), col);
        EXPECT_FALSE(box()->isHidden());
        EXPECT_EQ(box()->geometry(), table()->visualItemRect(table()->item(row, col)));
        EXPECT_EQ(box()->text(), grid->TextMatrix(row, col));
        EXPECT_EQ(box()->selectedText(), box()->text());
        EXPECT_EQ(QApplication::focusWidget(), box());
    }

    std::unique_ptr<QDialog> window;
    ctlFlexGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(FlexGridTest, EnterWalksTheGridByItsRules)
{
    struct Case {
        Kind kind;
        int row, col, toRow, toCol, rows;
    } cases[] = {
        {.kind = Kind::Dimensions, .row = 5, .col = 1, .toRow = 6, .toCol = 1, .rows = 12},
        // past the caption column
        {.kind = Kind::Dimensions, .row = 11, .col = 2, .toRow = 1, .toCol = 4, .rows = 12},
        // from the last column back to the first
        {.kind = Kind::Dimensions, .row = 11, .col = 5, .toRow = 1, .toCol = 1, .rows = 12},
        {.kind = Kind::Doppler, .row = 6, .col = 8, .toRow = 1, .toCol = 1, .rows = 7},
        {.kind = Kind::Doppler, .row = 3, .col = 8, .toRow = 4, .toCol = 8, .rows = 7},
        // the new column starts under the sub-header
        {.kind = Kind::CarotidResult, .row = 6, .col = 4, .toRow = 2, .toCol = 1, .rows = 7},
        {.kind = Kind::CarotidResult, .row = 6, .col = 1, .toRow = 2, .toCol = 2, .rows = 7},
        {.kind = Kind::CarotidSettings, .row = 14, .col = 1, .toRow = 1, .toCol = 2, .rows = 15},
        {.kind = Kind::CarotidSettings, .row = 14, .col = 2, .toRow = 1, .toCol = 1, .rows = 15},
        {.kind = Kind::VenousRows, .row = 2, .col = 5, .toRow = 2, .toCol = 6, .rows = 7},
        // the last column of a row other than the last stays
        {.kind = Kind::VenousRows, .row = 3, .col = 24, .toRow = 3, .toCol = 24, .rows = 7},
        {.kind = Kind::VenousRows, .row = 6, .col = 24, .toRow = 1, .toCol = 1, .rows = 7},
        {.kind = Kind::VenousLabels, .row = 5, .col = 1, .toRow = 6, .toCol = 1, .rows = 13},
        // no row below and none appended
        {.kind = Kind::VenousLabels, .row = 12, .col = 1, .toRow = 12, .toCol = 1, .rows = 13},
        // a row appended
        {.kind = Kind::VenousLabels, .row = 12, .col = 2, .toRow = 13, .toCol = 2, .rows = 14},
        {.kind = Kind::EchoOnEnter, .row = 4, .col = 3, .toRow = 1, .toCol = 4, .rows = 5},
        // no wrap: the last column starts again
        {.kind = Kind::EchoOnEnter, .row = 4, .col = 9, .toRow = 1, .toCol = 9, .rows = 5},
        {.kind = Kind::NoCaptions, .row = 9, .col = 0, .toRow = 0, .toCol = 1, .rows = 10},
        {.kind = Kind::NoCaptions, .row = 9, .col = 2, .toRow = 0, .toCol = 2, .rows = 10},
        {.kind = Kind::ShortColumns, .row = 4, .col = 1, .toRow = 1, .toCol = 3, .rows = 5},
        {.kind = Kind::ShortColumns, .row = 1, .col = 3, .toRow = 2, .toCol = 3, .rows = 5},
        // its own last row
        {.kind = Kind::ShortColumns, .row = 2, .col = 3, .toRow = 1, .toCol = 5, .rows = 5},
        // below it: one row down, as far as the grid goes
        {.kind = Kind::ShortColumns, .row = 3, .col = 3, .toRow = 4, .toCol = 3, .rows = 5},
        // the grid's last row: on to the next column, never past the grid
        {.kind = Kind::ShortColumns, .row = 4, .col = 3, .toRow = 1, .toCol = 5, .rows = 5},
        {.kind = Kind::ShortColumns, .row = 4, .col = 5, .toRow = 1, .toCol = 1, .rows = 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << ": row " << c.row << " col " << c.col);
        build(c.kind);
        grid->setRow(c.row);
        grid->setCol(c.col);
        expectOpenAt(c.row, c.col);
        press(Qt::Key_Return);
        expectOpenAt(c.toRow, c.toCol);
        EXPECT_EQ(grid->Rows(), c.rows);
        EXPECT_TRUE(window->isVisible());   // Enter never reached the default button
    }
}

TEST_F(FlexGridTest, UpAndDownStayInsideTheValueRows)
{
    build(Kind::Dimensions);
    grid->setRow(1);
    grid->setCol(2);
    press(Qt::Key_Up);
    expectOpenAt(1, 2);
    grid->setRow(11);
    press(Qt::Key_Down);
    expectOpenAt(11, 2);
    press(Qt::Key_Up);
    expectOpenAt(10, 2);
}

TEST_F(FlexGridTest, ALockedRowOrColumnNeverOpensTheBox)
{
    build(Kind::CarotidResult);
    grid->setRow(2);
    grid->setCol(3);
    press(Qt::Key_Up);   // onto the sub-header row
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(box()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), table());
    press(Qt::Key_Down);   // the grid's own navigation opens it again
    expectOpenAt(2, 3);

    build(Kind::Dimensions);
    grid->setRow(4);
    grid->setCol(2);
    click(4, 3);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_TRUE(box()->isHidden());
    type(QStringLiteral("9"));
    EXPECT_EQ(grid->TextMatrix(4, 3), QStringLiteral("4,3"));
    EXPECT_EQ(grid->TextMatrix(4, 2), QStringLiteral("4,2"));
}

TEST_F(FlexGridTest, AClickOnTheCurrentCellOpensTheBoxAgain)
{
    build(Kind::CarotidSettings);
    grid->setRow(3);
    grid->setCol(1);
    press(Qt::Key_Escape);
    EXPECT_TRUE(box()->isHidden());
    click(3, 1);
    expectOpenAt(3, 1);
}

TEST_F(FlexGridTest, EveryKeystrokeReachesTheCellAsTyped)
{
    build(Kind::Doppler);
    grid->setRow(2);
    grid->setCol(3);
    type(QStringLiteral("1"));   // the first key replaces the selected text
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("1"));
    type(QStringLiteral("2'a B"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("12'a B"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("12'a "));
}

TEST_F(FlexGridTest, EscKeepsWhatWasTypedAndHidesTheBoxOnlyWhereTheRulesSay)
{
    struct Case {
        Kind kind;
        bool hides;
    } cases[] = {{Kind::Doppler, false}, {Kind::CarotidResult, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        build(c.kind);
        grid->setRow(3);
        grid->setCol(2);
        type(QStringLiteral("77"));
        press(Qt::Key_Escape);
        EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("77"));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(box()->isHidden(), c.hides);
        EXPECT_EQ(QApplication::focusWidget(), c.hides ? static_cast<QWidget*>(table()) : box());
    }
}

TEST_F(FlexGridTest, OnEnterACellChangesOnlyByEnter)
{
    build(Kind::EchoOnEnter);
    grid->setRow(3);
    grid->setCol(2);
    type(QStringLiteral("55"));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("3,2"));
    press(Qt::Key_Escape);
    grid->setRow(1);   // leaving without Enter drops what was typed
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("3,2"));
    type(QStringLiteral("6"));
    press(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("6"));
    press(Qt::Key_Delete);
    press(Qt::Key_Return);   // Enter on an empty box empties the cell
    EXPECT_EQ(grid->TextMatrix(2, 2), QString());
}

TEST_F(FlexGridTest, TheBoxTakesItsCellAgainOnFocusOnlyInTheColumnsSaid)
{
    build(Kind::CarotidSettings);
    for (int col : {1, 2}) {
        SCOPED_TRACE(col);
        grid->setRow(4);
        grid->setCol(col);
        type(QStringLiteral("typed"));
        grid->setTextMatrix(4, col, QStringLiteral("by code"));
        other->setFocus();
        box()->setFocus();
        EXPECT_EQ(box()->text(), col == 2 ? QStringLiteral("by code") : QStringLiteral("typed"));
        EXPECT_EQ(box()->selectedText(), col == 2 ? QStringLiteral("by code") : QString());
    }
}

} // namespace

namespace {

// A grid shown again (its page chosen again) while the focus is elsewhere closes its box; a Tab
// back into the grid opens it on the same cell.
TEST_F(FlexGridTest, AGridShownAgainKeepsOnlyTheBoxInUse)
{
    build(Kind::Doppler);
    grid->setRow(2);
    grid->setCol(3);
    expectOpenAt(2, 3);
    other->setFocus();
    grid->hide();
    grid->show();
    QApplication::processEvents();
    EXPECT_TRUE(box()->isHidden()) << "a box not in use stays open";
    QTest::keyClick(other, Qt::Key_Backtab);
    QApplication::processEvents();
    expectOpenAt(2, 3);
}

} // namespace
