#include "controls/ctlGridEntry.h"
#include "controls/Typing.h"

#include "platform/ui/FormBehaviour.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cardio::test;

namespace {

// A protocol grid as the stress forms lay it out: captions first, columns 0-5 and rows
// 9-12 locked, the size set again, then fixed values written into the locked columns.
class GridEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setRows(13);
        grid.setCols(8);
        grid.setColWidth(0, 2000);
        grid.setTextMatrix(0, 6, QStringLiteral("BP          "));
        grid.setTextMatrix(1, 0, QStringLiteral("Control Sitting"));
        for (int col = 0; col <= 5; ++col)
            grid.LockCol(col, true);
        for (int row = 9; row <= 12; ++row)
            grid.LockRow(row, true);
        grid.setRows(13);
        grid.setCols(8);
        grid.setTextMatrix(3, 1, QStringLiteral("2.0"));
        grid.setCellText(3, 5, QString());
    }

    QTableWidget* table() { return grid.findChild<QTableWidget*>(); }

    // Types into a cell as a user does: make it current, type, Enter.
    void typeInto(int row, int col, const QString& text)
    {
        showActive(&grid);
        table()->setFocus();
        table()->setCurrentCell(row, col);
        type(text);
        press(Qt::Key_Return);
    }

    ctlGridEntry grid;
};

TEST_F(GridEntryTest, SettingTheSameSizeAgainKeepsCaptionsWidthsAndLocks)
{
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("BP          "));
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("Control Sitting"));
    EXPECT_EQ(table()->columnWidth(0), 2000 / 15);
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("2.0"));   // written after locking
    EXPECT_EQ(grid.TextMatrix(3, 5), QString());
    EXPECT_EQ(grid.TextMatrix(7, 7), QString());                // never written
    EXPECT_EQ(grid.TextMatrix(40, 2), QString());               // outside the grid
    typeInto(3, 1, QStringLiteral("9"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("2.0"));
}

TEST_F(GridEntryTest, TypingReachesOnlyCellsThatAreNeitherCaptionsNorLocked)
{
    struct Case {
        int row, col;
        bool takesTyping;
    } cases[] = {
        {.row = 0, .col = 6, .takesTyping = false},  // caption row
        {.row = 2, .col = 0, .takesTyping = false},  // caption column
        {.row = 4, .col = 3, .takesTyping = false},  // locked column
        {.row = 10, .col = 6, .takesTyping = false},  // locked row
        {.row = 1, .col = 6, .takesTyping = true},
        {.row = 8, .col = 7, .takesTyping = true},
        {.row = 12, .col = 7, .takesTyping = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        const QString before = grid.TextMatrix(c.row, c.col);
        typeInto(c.row, c.col, QStringLiteral("120/80 "));
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), c.takesTyping ? QStringLiteral("120/80 ") : before);
    }
}

TEST_F(GridEntryTest, ResizingKeepsTheCellsAndLocksThatRemain)
{
    grid.setTextMatrix(8, 7, QStringLiteral("88"));
    grid.setTextMatrix(12, 7, QStringLiteral("gone"));
    grid.setRows(12);
    grid.setCols(7);
    EXPECT_EQ(grid.Rows(), 12);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("BP          "));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("2.0"));
    typeInto(11, 6, QStringLiteral("x"));   // row 11 stays locked
    EXPECT_EQ(grid.TextMatrix(11, 6), QString());

    grid.setRows(13);
    grid.setCols(8);
    EXPECT_EQ(grid.TextMatrix(8, 7), QString());   // the dropped column comes back empty
    EXPECT_EQ(grid.TextMatrix(12, 7), QString());
    typeInto(12, 6, QStringLiteral("7"));          // and the dropped row comes back open
    EXPECT_EQ(grid.TextMatrix(12, 6), QStringLiteral("7"));
}

TEST_F(GridEntryTest, SizesAreInTwipsAndAlignmentsInTheFlexGridCodes)
{
    grid.setColWidth(7, 1550);
    grid.setRowHeight(0, 500);
    grid.setColAlignment(4, 5);
    EXPECT_EQ(table()->columnWidth(7), 103);
    EXPECT_EQ(table()->rowHeight(0), 33);
    grid.setRowHeight(0, 10);   // a header row all but invisible
    EXPECT_EQ(table()->rowHeight(0), 0);
    EXPECT_EQ(Qt::Alignment(table()->item(3, 4)->textAlignment()), Qt::AlignHCenter | Qt::AlignBottom);
}

// In a window with buttons, a value typed into a cell and Enter: the cell keeps the value, the
// grid goes on to the next cell as Tab does, and no button is pressed.
TEST(GridEntryInAWindow, EnterAfterATypedValueMovesToTheNextCellAndPressesNoButton)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new ctlGridEntry(&window);
    grid->setRows(3);
    grid->setCols(3);
    layout->addWidget(grid);
    QStringList pressed;
    for (const char* name : {"cmdMode", "cmdPrint"}) {
        QPushButton* button = cardio::ui::newButton(&window, name, QString::fromLatin1(name));
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&pressed, name] { pressed << QString::fromLatin1(name); });
    }
    auto* table = grid->findChild<QTableWidget*>();
    showActive(&window);
    table->setFocus();
    table->setCurrentCell(1, 1);
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
    EXPECT_EQ(grid->CellText(1, 1), "12");
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 2);
    press(Qt::Key_Return);
    EXPECT_EQ(table->currentRow(), 2) << "Tab from the last cell of a row goes on to the next row";
    EXPECT_EQ(table->currentColumn(), 1) << "past the row's caption";
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
    EXPECT_TRUE(window.isVisible());
}

// Enter from a row's last typable cell in a window (a caption row and column, column 1 and row 3
// locked), and the value typed next: it lands in the next cell that takes typing, never in a
// caption or a locked cell, and is kept there.
TEST(GridEntryInAWindow, EnterFromARowsLastCellGoesOnToTheNextCellThatTakesTyping)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new ctlGridEntry(&window);
    grid->setRows(5);
    grid->setCols(5);
    grid->LockCol(1);
    grid->LockRow(3);
    layout->addWidget(grid);
    auto* table = grid->findChild<QTableWidget*>();
    showActive(&window);
    struct Case {
        int row, col;           // the cell typed into and Entered
        int nextRow, nextCol;   // where the next value goes
        const char* why;
    };
    const Case cases[] = {
        {1, 2, 1, 3, "the next column of the row"},
        {1, 4, 2, 2, "past the next row's caption and locked column"},
        {2, 4, 4, 2, "past the locked row"},
        {4, 4, 1, 2, "from the last cell round to the first that takes typing"},
    };
    for (const Case& c : cases) {
        table->setFocus();
        table->setCurrentCell(c.row, c.col);
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        EXPECT_EQ(table->currentRow(), c.nextRow) << c.why;
        EXPECT_EQ(table->currentColumn(), c.nextCol) << c.why;
        type(QStringLiteral("9"));
        press(Qt::Key_Return);
        EXPECT_EQ(grid->CellText(c.nextRow, c.nextCol), "9") << c.why << ": the value typed after Enter was dropped";
    }
    // Shift+Tab walks back the same way.
    table->setCurrentCell(2, 2);
    press(Qt::Key_Backtab);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 4);
}

} // namespace
