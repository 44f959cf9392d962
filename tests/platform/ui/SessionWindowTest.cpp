#include "platform/ui/SessionWindow.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window of the session with a value its kind keeps from one opening to the next and one
// it does not.
struct Kept : QDialog {
    QString kept, notKept;
    static Kept& instance()
    {
        return cardio::ui::sessionWindow<Kept>([] { return new Kept; },
                                               [](Kept& fresh, const Kept& closed) { fresh.kept = closed.kept; });
    }
};

TEST(SessionWindow, AnOpenWindowIsHandedOutUntilItClosesThenANewOneWithWhatItsKindKeeps)
{
    Kept& first = Kept::instance();
    first.show();
    first.kept = QStringLiteral("KEPT");
    first.notKept = QStringLiteral("SET");
    EXPECT_EQ(&Kept::instance(), &first);
    first.hide();   // hidden, not closed: the same window
    EXPECT_EQ(&Kept::instance(), &first);
    first.show();
    first.close();
    Kept& second = Kept::instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.kept, QStringLiteral("KEPT"));
    EXPECT_TRUE(second.notKept.isEmpty());
    EXPECT_EQ(first.notKept, QStringLiteral("SET")) << "the closed window stays readable";

    // A closed window that its holder opens again is open again.
    second.show();
    second.reject();
    second.show();
    EXPECT_EQ(&Kept::instance(), &second);
    second.close();
}

// The closed window is deleted once the main event loop runs, never while a deeper loop (a
// modal window opened by a slot or an opener that may still hold it) runs.
TEST(SessionWindow, AClosedWindowIsLetGoOnlyInTheMainEventLoop)
{
    cardio::ui::setMainLoopLevel(1);
    QPointer<Kept> closed = &Kept::instance();
    closed->show();
    closed->close();
    Kept::instance();
    bool keptInDeeperLoop = false;
    QEventLoop main;
    QTimer::singleShot(0, &main, [&] {
        QEventLoop modal;
        QTimer::singleShot(100, &modal, &QEventLoop::quit);
        modal.exec();
        keptInDeeperLoop = !closed.isNull();
        QTimer::singleShot(100, &main, &QEventLoop::quit);
    });
    main.exec();
    EXPECT_TRUE(keptInDeeperLoop);
    EXPECT_TRUE(closed.isNull());

    // One that its holder shows again is not deleted while it is shown.
    QPointer<Kept> shownAgain = &Kept::instance();
    shownAgain->show();
    shownAgain->close();
    Kept::instance();
    shownAgain->show();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    cardio::ui::setMainLoopLevel(0);
    ASSERT_FALSE(shownAgain.isNull());
    shownAgain->close();
    Kept::instance().close();
}

} // namespace
