#include "controls/ctlGrid.h"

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
