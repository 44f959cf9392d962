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
        {Kind::Dimensions, 5, 1, 6, 1, 12},
        {Kind::Dimensions, 11, 2, 1, 4, 12},   // past the caption column
        {Kind::Dimensions, 11, 5, 1, 1, 12},   // from the last column back to the first
        {Kind::Doppler, 6, 8, 1, 1, 7},
        {Kind::Doppler, 3, 8, 4, 8, 7},
        {Kind::CarotidResult, 6, 4, 2, 1, 7},  // the new column starts under the sub-header
        {Kind::CarotidResult, 6, 1, 2, 2, 7},
        {Kind::CarotidSettings, 14, 1, 1, 2, 15},
        {Kind::CarotidSettings, 14, 2, 1, 1, 15},
        {Kind::VenousRows, 2, 5, 2, 6, 7},
        {Kind::VenousRows, 3, 24, 3, 24, 7},   // the last column of a row other than the last stays
        {Kind::VenousRows, 6, 24, 1, 1, 7},
        {Kind::VenousLabels, 5, 1, 6, 1, 13},
        {Kind::VenousLabels, 12, 1, 12, 1, 13},   // no row below and none appended
        {Kind::VenousLabels, 12, 2, 13, 2, 14},   // a row appended
        {Kind::EchoOnEnter, 4, 3, 1, 4, 5},
        {Kind::EchoOnEnter, 4, 9, 1, 9, 5},       // no wrap: the last column starts again
        {Kind::NoCaptions, 9, 0, 0, 1, 10},
        {Kind::NoCaptions, 9, 2, 0, 2, 10},
        {Kind::ShortColumns, 4, 1, 1, 3, 5},
        {Kind::ShortColumns, 1, 3, 2, 3, 5},
        {Kind::ShortColumns, 2, 3, 1, 5, 5},     // its own last row
        {Kind::ShortColumns, 3, 3, 4, 3, 5},     // below it: one row down, as far as the grid goes
        {Kind::ShortColumns, 4, 3, 1, 5, 5},     // the grid's last row: on to the next column, never past the grid
        {Kind::ShortColumns, 4, 5, 1, 1, 5},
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
