#include "controls/ctlGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ctlGrid* threeLines()
{
    auto* grid = new ctlGrid;
    grid->setColCount(8);
    grid->setRowCount(4);
    grid->Rebuild();
    grid->SetCellText(0, 7, QStringLiteral("Amount"));
    const char* amounts[] = {"1250.00", "", "abc"};
    for (int r = 1; r <= 3; ++r) {
        grid->SetCellText(r, 2, QStringLiteral("C%1").arg(r));
        grid->SetCellText(r, 7, QString::fromLatin1(amounts[r - 1]));
    }
    return grid;
}

TEST(ChargeGrid, AnswersToBothNamesOfItsMembers)
{
    std::unique_ptr<ctlGrid> grid(threeLines());
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Rows(), 4);
    grid->setRow(2);
    grid->setCol(2);
    EXPECT_EQ(grid->CurrentRow(), 2);
    EXPECT_EQ(grid->CurrentText(), QStringLiteral("C2"));
    EXPECT_EQ(grid->Text(), QStringLiteral("C2"));
    grid->SetCell(2, 3, QStringLiteral("ECG"));
    EXPECT_EQ(grid->CellText(2, 3), QStringLiteral("ECG"));
    EXPECT_EQ(grid->GetCell(2, 3), QStringLiteral("ECG"));
    EXPECT_DOUBLE_EQ(grid->ColumnSum(7, 1, 3), 1250);   // empty and non-numbers count 0
    EXPECT_DOUBLE_EQ(grid->SumColumn(7, 1, 3), 1250);
    EXPECT_EQ(grid->table()->horizontalHeaderItem(7)->text(), QStringLiteral("Amount"));

    grid->SetColumnEditor(1, 1, 2, QStringLiteral("HS\r\nMD\r\n"));
    EXPECT_EQ(grid->columnItems(1), (QStringList{"HS", "MD"}));
    grid->LockColumn(7);
    EXPECT_FALSE(grid->table()->item(0, 7)->flags() & Qt::ItemIsEditable);
    grid->UnlockColumn(7);
    EXPECT_TRUE(grid->table()->item(0, 7)->flags() & Qt::ItemIsEditable);
}

TEST(ChargeGrid, RaisesEnterUnderBothNamesAndDeletesALineWithF3)
{
    std::unique_ptr<ctlGrid> grid(threeLines());
    QSignalSpy gridKey(grid.get(), &ctlGrid::GridKey);
    QSignalSpy keyPress(grid.get(), &ctlGrid::CellKeyPress);
    grid->setRow(1);
    grid->setCol(2);
    QTest::keyClick(grid->table(), Qt::Key_Return);
    EXPECT_EQ(gridKey.count(), 1);
    EXPECT_EQ(keyPress.count(), 1);

    grid->setRow(2);
    QTest::keyClick(grid->table(), Qt::Key_F3);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->CellText(2, 2), QStringLiteral("C3"));

    // The last data row is emptied rather than removed.
    grid->setRows(2);
    grid->deleteRow(1);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->CellText(1, 2), QString());
}

TEST(ChargeGrid, TypingInACellRaisesTheChangeOfThatCell)
{
    std::unique_ptr<ctlGrid> grid(threeLines());
    QSignalSpy changed(grid.get(), &ctlGrid::CellChanged);
    grid->table()->item(2, 7)->setText(QStringLiteral("99.00"));   // row 3, as the user types it
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid->CurrentRow(), 3);
    EXPECT_EQ(grid->CurrentCol(), 7);
    EXPECT_EQ(grid->CellText(3, 7), QStringLiteral("99.00"));
}

// A locked column keeps the user from typing, but a drop-down column is still set from its
// list: that is how a new line gets its Dept.ID.
TEST(ChargeGrid, ALockedDropDownColumnIsStillSetFromItsList)
{
    std::unique_ptr<ctlGrid> grid(threeLines());
    grid->LockColumn(1);
    grid->LockColumn(3);
    grid->SetColumnEditor(1, 1, 2, QStringLiteral("HS\r\nMD\r\n"));
    grid->show();
    QSignalSpy changed(grid.get(), &ctlGrid::CellChanged);
    QTableWidget* table = grid->table();

    table->setCurrentCell(0, 3);
    table->editItem(table->item(0, 3));
    EXPECT_EQ(table->viewport()->findChild<QLineEdit*>(), nullptr) << "a locked column without a list takes no typing";

    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    auto* list = table->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable()) << "chosen, never typed";
    list->setCurrentText(QStringLiteral("MD"));
    table->setCurrentCell(1, 2);   // leaving the cell commits the choice
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral("MD"));
    EXPECT_EQ(changed.count(), 1);

    // Locking after the editor is set keeps the list open too.
    grid->UnlockColumn(1);
    grid->LockColumn(1);
    EXPECT_TRUE(table->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(1, 3)->flags() & Qt::ItemIsEditable);
}

} // namespace

namespace {

// Keys as a keyboard sends them: to whichever control has the focus.
void typeKeys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Typed text lands in the current cell however it was reached, and nothing typed is lost:
// arrows leave an editor at the edge of its text, Enter on a list cell's typed item goes on to
// the next cell, a key on the grid itself opens the editor instead of searching the grid for a
// line.
TEST(ChargeGrid, TypedTextGoesIntoTheCurrentCellHoweverItWasReached)
{
    std::unique_ptr<ctlGrid> grid(threeLines());
    grid->SetColumnEditor(1, 1, 2, QStringLiteral("HS\r\nMD\r\n"));
    grid->LockColumn(3);
    QTableWidget* table = grid->table();
    grid->show();
    QApplication::setActiveWindow(grid.get());
    table->setFocus();

    grid->setCurrentRow(3);
    grid->setCurrentCol(3);   // a locked cell, no editor
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);   // to Code: its editor opens
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);   // an empty editor: on to Dept.ID
    EXPECT_EQ(table->currentColumn(), 1) << "Left in an empty Code editor stays in it";
    ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr) << "no Dept.ID list open";

    typeKeys(QStringLiteral("HS"));   // the department typed over Dept.ID's list
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table->currentColumn(), 2);
    typeKeys(QStringLiteral("HS005"));
    auto* code = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), QStringLiteral("HS005"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(grid->CellText(3, 1), QStringLiteral("HS"));
    EXPECT_EQ(grid->CellText(3, 2), QStringLiteral("HS005"));

    // With the editor closed and the grid focused, typing opens it: the cursor stays on row 3.
    grid->setCurrentCol(3);
    grid->setCurrentCol(2);
    if (QWidget* editor = table->indexWidget(table->currentIndex()))
        emit table->itemDelegate()->closeEditor(editor);
    table->setFocus();
    typeKeys(QStringLiteral("C1"));
    EXPECT_EQ(table->currentRow(), 2) << "typing searched the grid and moved to another line";
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("C1"));
}

} // namespace
