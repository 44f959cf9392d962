// A click into a cell editor that Enter has just opened, with its text selected, keeps the text
// selected: what is typed then replaces the cell, as it would without the click.
#include "controls/EditorWarnings.h"
#include "controls/Typing.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace cardio::test;

namespace {

// The focused cell editor, the one a click goes into.
QLineEdit* focusedEditor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

// A real click with the mouse at a point of the editor.
void clickAt(QLineEdit* editor, QPoint at)
{
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}
QPoint middle(const QLineEdit* editor) { return editor->rect().center(); }
QPoint leftEdge(const QLineEdit* editor) { return {2, editor->height() / 2}; }

// The flex grid's entry box (the form-type column of form-type maintenance): Enter opens it on
// the next row's "L"; a click into it and "I" store "I". A second click places the cursor.
TEST(EditorClick, TheFlexGridsBoxKeepsItsTextSelectedOnTheFirstClick)
{
    ctlFlexGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setTextMatrix(1, 2, QStringLiteral("C"));
    grid.setTextMatrix(2, 2, QStringLiteral("L"));
    ctlFlexGrid::EntryRules rules;
    rules.columns = {2};
    rules.lockedColumns = {0, 1};
    grid.setEntryRules(rules);
    grid.resize(600, 300);
    showActive(&grid);
    grid.setRow(1);
    grid.setCol(2);
    press(Qt::Key_Return);
    ASSERT_EQ(grid.Row(), 2);
    ASSERT_EQ(focusedEditor(), grid.entry());

    clickAt(grid.entry(), middle(grid.entry()));
    EXPECT_EQ(grid.entry()->selectedText().toStdString(), "L");
    type(QStringLiteral("I"));
    EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "I");

    clickAt(grid.entry(), leftEdge(grid.entry()));
    type(QStringLiteral("X"));
    EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "XI") << "a later click places the cursor";

    // Enter back up, by the walk, opens the box again: its first click selects again.
    grid.setRow(2);
    clickAt(grid.entry(), leftEdge(grid.entry()));
    type(QStringLiteral("M"));
    EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "M");
}

// The charge grid's editor (the request's Quantity): Enter, and the window moves on to the next
// line's quantity 1; a click into it and 2 charge 2. A cell opened by a typed key takes clicks as usual.
TEST(EditorClick, TheChargeGridsEditorKeepsItsTextSelectedOnTheFirstClick)
{
    EditorWarnings warnings;
    ctlGrid grid;
    grid.setColCount(3);
    grid.setRowCount(4);
    grid.Rebuild();
    grid.SetCellText(2, 2, QStringLiteral("1"));
    QObject::connect(&grid, &ctlGrid::GridKey, &grid, [&](int&) { grid.setCurrentRow(grid.CurrentRow() + 1); });
    grid.resize(600, 300);
    showActive(&grid);
    grid.table()->setFocus();
    grid.setCurrentRow(1);
    grid.setCurrentCol(2);
    type(QStringLiteral("5"));
    press(Qt::Key_Return);
    ASSERT_EQ(grid.CurrentRow(), 2);
    QLineEdit* editor = focusedEditor();
    ASSERT_NE(editor, nullptr) << "Enter opened no editor on the next line";
    ASSERT_EQ(editor->selectedText().toStdString(), "1");

    clickAt(editor, middle(editor));
    EXPECT_EQ(editor->selectedText().toStdString(), "1");
    type(QStringLiteral("2"));
    press(Qt::Key_Return);
    EXPECT_EQ(grid.CellText(2, 2).toStdString(), "2");
    EXPECT_EQ(grid.CellText(1, 2).toStdString(), "5");

    grid.setCurrentRow(1);
    type(QStringLiteral("7"));
    editor = focusedEditor();
    ASSERT_NE(editor, nullptr);
    clickAt(editor, leftEdge(editor));
    type(QStringLiteral("3"));
    press(Qt::Key_Return);
    EXPECT_EQ(grid.CellText(1, 2).toStdString(), "37") << "a click after typing places the cursor";
}

} // namespace
