#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using cardio::ui::Answer;

// Clicks a button of the next message box: while the box is being shown, or once it is.
class Clicker : public QObject {
public:
    Clicker(QMessageBox::StandardButton button, bool whileShown) : m_button(button), m_whileShown(whileShown)
    {
        qApp->installEventFilter(this);
    }
    ~Clicker() override { qApp->removeEventFilter(this); }
    QPointer<QMessageBox> box;   // while it lives
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* shown = qobject_cast<QMessageBox*>(watched);
        if (!shown || event->type() != QEvent::Show || box)
            return false;
        box = shown;
        seen = true;
        if (m_whileShown)
            shown->button(m_button)->click();
        else
            QTimer::singleShot(0, shown, [shown, this] { shown->button(m_button)->click(); });
        return false;
    }

private:
    QMessageBox::StandardButton m_button;
    bool m_whileShown;
};

// A question answered gives its answer and returns, even when the answer came while the box was
// being shown: a box whose loop started after its answer stayed open for good, hidden, and its
// caller (the main window's exit question) waited under it, taking no other close meanwhile.
TEST(MessageBoxTest, AQuestionReturnsItsAnswerWhenEverItCame)
{
    const struct {
        const char* name;
        bool whileShown;
        QMessageBox::StandardButton button;
        Answer answer;
    } cases[] = {
        {"answered once shown", false, QMessageBox::Yes, Answer::Yes},
        {"answered while being shown", true, QMessageBox::No, Answer::No},
    };
    for (const auto& c : cases) {
        Clicker clicker(c.button, c.whileShown);
        bool stillWaiting = false;
        // What no person is there to do: ends a box left waiting, so that the test goes on.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            stillWaiting = true;
            if (clicker.box) {
                clicker.box->show();   // a hidden box's answer would end no loop
                clicker.box->done(QMessageBox::Cancel);
            }
        });
        rescue.start(5000);
        const Answer answer = cardio::ui::Prompts::ask(QStringLiteral("Are you sure you want to exit?"), QStringLiteral("Message"),
                                                       cardio::ui::Icon::Question, cardio::ui::Buttons::YesNo, Answer::No);
        EXPECT_FALSE(stillWaiting) << c.name << ": the question stayed waiting after its answer";
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_TRUE(clicker.seen) << c.name << ": no box was shown";
    }
}

} // namespace
