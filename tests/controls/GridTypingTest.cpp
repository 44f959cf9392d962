// Typing into the grids' cells with real keys, clicks and timing: nothing typed is lost, and no
// cell editor is handed to a view that no longer holds it.
#include "controls/EditorWarnings.h"
#include "controls/Typing.h"
#include "controls/ctlGrid.h"
#include "controls/ctlGridEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cardio::test;

namespace {

// A charge grid of three lines, shown in the active window with the focus in it: column 1 a
// list, column 2 a typed code.
class ChargeGridTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColCount(4);
        grid.setRowCount(4);
        grid.Rebuild();
        grid.SetColumnEditor(1, 1, 2, QStringLiteral("HS\r\nMD\r\n"));
        showActive(&grid);
        grid.table()->setFocus();
    }

    QTableWidget* table() { return grid.table(); }
    void clickCell(int row, int col)
    {
        const QRect cell = table()->visualRect(table()->model()->index(row - 1, col));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // The text of the cell editor that has the focus.
    static std::string editorText()
    {
        QWidget* focused = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(focused))
            return line->text().toStdString();
        return "(no cell editor has the focus)";
    }

    EditorWarnings warnings;
    ctlGrid grid;
};

// A click on the current cell whose editor Enter closed holds the editor back for a double
// click's time; keys typed meanwhile open it at once and land in the cell.
TEST_F(ChargeGridTyping, KeysTypedRightAfterAClickOnTheCurrentCellLandInIt)
{
    for (const int delay : {0, 100, 300}) {
        SCOPED_TRACE(testing::Message() << "typed " << delay << " ms after the click");
        grid.setCurrentRow(1);
        grid.setCurrentCol(2);
        type(QStringLiteral("HS001"));
        press(Qt::Key_Return);
        ASSERT_EQ(grid.CellText(1, 2), QStringLiteral("HS001"));
        ASSERT_EQ(table()->indexWidget(table()->currentIndex()), nullptr) << "Enter leaves the editor closed";

        clickCell(1, 2);
        QTest::qWait(delay);
        type(QStringLiteral("MD7"));
        EXPECT_EQ(editorText(), "MD7") << "the keys opened no editor or were lost";
        // The held-back editor does not open again over what was typed.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        EXPECT_EQ(editorText(), "MD7");
        press(Qt::Key_Return);
        EXPECT_EQ(grid.CellText(1, 2).toStdString(), "MD7");
    }
}

// Enter hands a cell's text over once, at once: the window that acts on the Enter reads it, and
// the editor, closed then, is never handed to the view again.
TEST_F(ChargeGridTyping, EnterHandsTheTypedTextOverOnce)
{
    QStringList seenAtEnter;
    QObject::connect(&grid, &ctlGrid::GridKey, &grid, [&](int&) { seenAtEnter << grid.CurrentText(); });
    grid.setCurrentRow(2);
    grid.setCurrentCol(2);
    type(QStringLiteral("EC12"));
    press(Qt::Key_Return);
    grid.setCurrentCol(1);
    ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr);
    type(QStringLiteral("MD"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(seenAtEnter, (QStringList{"EC12", "MD"}));
    EXPECT_EQ(grid.CellText(2, 2), QStringLiteral("EC12"));
    EXPECT_EQ(grid.CellText(2, 1), QStringLiteral("MD"));
}

// A result window takes Enter in a grid on to its next box, as every form does: the cell's
// editor loses the focus while Enter is still being handled.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget* next) : m_next(next) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            m_next->setFocus();
            return true;
        }
        return false;
    }

private:
    QWidget* m_next;
};

TEST(ResultGridTyping, EnterOnToTheNextBoxKeepsTheTypedValueAndHandsTheEditorOverOnce)
{
    EditorWarnings warnings;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new ctlGridEntry(&window);
    grid->setRows(3);
    grid->setCols(3);
    auto* next = new QLineEdit(&window);
    layout->addWidget(grid);
    layout->addWidget(next);
    QTableWidget* table = grid->findChild<QTableWidget*>();
    EnterMovesOn movesOn(next);
    table->installEventFilter(&movesOn);
    showActive(&window);
    table->setFocus();
    table->setCurrentCell(1, 1);
    type(QStringLiteral("120"));
    press(Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    QApplication::processEvents();
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("120"));
}

} // namespace
