#include "platform/ui/Prompts.h"
#include "support/ScriptedPrompts.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A control whose signal hands its key by reference, as a grid does, and reads it back.
class KeyingControl : public QObject {
    Q_OBJECT
public:
    int press(int key)
    {
        emit keyPressed(key);
        return key;
    }

signals:
    void keyPressed(int& key);
};

class Window : public QWidget {};

// The guarded slot is handed the key itself: what it sets is what the control reads back, and
// a slot that fails shows its text and leaves the key as the control gave it.
TEST(GuardTest, ASlotIsHandedTheKeyASignalGivesByReference)
{
    cardio::test::ScriptedPrompts prompts;
    Window window;
    KeyingControl control;
    cardio::ui::connectGuarded(&control, &KeyingControl::keyPressed, &window, [](int& key) {
        if (key == 0)
            throw std::runtime_error("the look-up failed");
        key = 13;
    });

    EXPECT_EQ(control.press(9), 13);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(control.press(0), 0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("the look-up failed")});
}

} // namespace

#include "GuardTest.moc"
