#include "platform/ui/FormBehaviour.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A measurement beside its normal value, another beside a disabled box, and boxes made in
// another order than they stand, so that the focus chain runs elsewhere from the keyless boxes.
class KeylessBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* grid = new QGridLayout(&window);
        last = box("last", 3, 1);
        normal = box("normal", 0, 1);
        normal->setReadOnly(true);
        normal->setFocusPolicy(Qt::ClickFocus);
        disabled = box("disabled", 1, 1);
        disabled->setEnabled(false);
        elsewhere = box("elsewhere", 3, 0);
        measured = box("measured", 0, 0);
        other = box("other", 1, 0);
        below = box("below", 2, 0);
        for (QLineEdit* b : {last, normal, disabled, elsewhere, measured, other, below})
            grid->addWidget(b, at.value(b).first, at.value(b).second);
        // A disabled box of several lines, whose clicks land in its viewport.
        note = new QTextEdit(&window);
        note->setObjectName(QStringLiteral("note"));
        note->setEnabled(false);
        grid->addWidget(note, 4, 1);
        beforeNote = box("beforeNote", 4, 0);
        grid->addWidget(beforeNote, 4, 0);
        afterNote = box("afterNote", 5, 0);
        grid->addWidget(afterNote, 5, 0);
        cardio::ui::keylessBoxesPassTabOn(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }

    QLineEdit* box(const char* name, int row, int column)
    {
        QLineEdit* made = cardio::ui::newField(&window, name, false);
        at.insert(made, {row, column});
        return made;
    }

    QDialog window;
    QHash<QLineEdit*, QPair<int, int>> at;
    QLineEdit *last, *normal, *disabled, *elsewhere, *measured, *other, *below, *beforeNote, *afterNote;
    QTextEdit* note;
};

// A click on a read-only or a disabled box takes the keys from the box typed in last; Tab
// then goes on as Tab from the box beside the clicked one, Shift+Tab back to that box.
TEST_F(KeylessBoxesTest, TabAfterAClickGoesOnAsFromTheBoxBeside)
{
    const struct {
        const char* clicked;
        Qt::Key key;
        const char* focused;
    } cases[] = {
        {"normal", Qt::Key_Tab, "other"},
        {"normal", Qt::Key_Backtab, "measured"},
        {"disabled", Qt::Key_Tab, "below"},
        {"disabled", Qt::Key_Backtab, "other"},
        {"note", Qt::Key_Tab, "afterNote"},
        {"note", Qt::Key_Backtab, "beforeNote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clicked) + (c.key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
        last->setText(QStringLiteral("typed"));
        last->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), last);
        auto* clicked = window.findChild<QWidget*>(QString::fromLatin1(c.clicked));
        QWidget* pressed = clicked == note ? note->viewport() : clicked;
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("ZZ"));
        EXPECT_EQ(last->text().toStdString(), "typed");
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused);
    }
    for (QLineEdit* b : {normal, disabled, elsewhere, measured, other, below, beforeNote, afterNote})
        EXPECT_EQ(b->text().toStdString(), "") << b->objectName().toStdString();
    EXPECT_EQ(note->toPlainText().toStdString(), "");
}

} // namespace
