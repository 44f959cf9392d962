#include "platform/ui/Application.h"
#include "support/ScriptedPrompts.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A call that lets its exception through, twice in one modal window (the second one used to
// end the program): each is shown as a guarded command shows its failure, the running test is
// told through the watch, and the window's loop goes on until the window itself closes. The
// calls are queued, so that what they throw reaches the application's delivery of their events
// without crossing a Qt handler that holds what it made for the event (an input event's points).
TEST(ApplicationTest, WhatReachesEventDeliveryIsShownAndTheWindowsLoopGoesOn)
{
    cardio::test::ScriptedPrompts prompts;
    QStringList caught;
    const auto previousWatch = cardio::ui::Application::setCaughtWatch([&caught](const QString& text) { caught << text; });
    QDialog window;
    bool openAfterwards = false;
    QTimer::singleShot(0, &window, [&] {
        QMetaObject::invokeMethod(&window, [] { throw std::runtime_error("server closed the connection"); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&window, [] { throw 7; }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&window, [&] {
            openAfterwards = window.isVisible();
            window.accept();
        }, Qt::QueuedConnection);
    });
    const int result = window.exec();
    cardio::ui::Application::setCaughtWatch(previousWatch);

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(openAfterwards);
    const QStringList texts{QStringLiteral("server closed the connection"), QStringLiteral("An unknown error ended the command.")};
    EXPECT_EQ(caught, texts);
    EXPECT_EQ(prompts.texts(), texts);
    for (const cardio::ui::Message& shown : prompts.asked())
        EXPECT_EQ(shown.icon, cardio::ui::Icon::Critical);
}

// A thread's event loop hands what reaches it to the program's thread, which shows it.
TEST(ApplicationTest, WhatReachesAThreadsEventDeliveryIsShownOnTheProgramsThread)
{
    cardio::test::ScriptedPrompts prompts;
    QStringList caught;
    const auto previousWatch = cardio::ui::Application::setCaughtWatch([&caught](const QString& text) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        caught << text;
    });
    QThread worker;
    QObject onWorker;
    onWorker.moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(&onWorker, [] { throw std::runtime_error("the poll's statement failed"); }, Qt::QueuedConnection);
    QDeadlineTimer deadline(10000);
    while (caught.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.quit();
    worker.wait();
    cardio::ui::Application::setCaughtWatch(previousWatch);

    EXPECT_EQ(caught, QStringList{QStringLiteral("the poll's statement failed")});
    EXPECT_EQ(prompts.texts(), caught);
}

} // namespace

// A modal window that closes as it opens or while it is open, whichever way.
class ClosingWindow : public QDialog {
public:
    enum class Close { InItsOpening, WhileItsOpeningWaits, HiddenFromOutside, ClosedFromOutside };
    explicit ClosingWindow(Close how) : m_how(how) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (m_how == Close::InItsOpening)
            reject();
        if (m_how == Close::WhileItsOpeningWaits) {
            // A message of its load: a loop of its own, in which a close that waited comes in.
            QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
            QEventLoop message;
            QTimer::singleShot(50, &message, &QEventLoop::quit);
            message.exec();
        }
        if (m_how == Close::HiddenFromOutside)
            QTimer::singleShot(50, this, [this] { hide(); });
        if (m_how == Close::ClosedFromOutside)
            QTimer::singleShot(50, this, [this] { close(); });
    }

private:
    Close m_how;
};

// However a modal window closes, in its opening or while its loop runs, the loop ends with it:
// a loop that outlived its window left the program answering no key or click, no window shown.
TEST(ApplicationTest, AModalWindowsLoopEndsWithItsWindowHoweverItCloses)
{
    using Close = ClosingWindow::Close;
    const std::pair<Close, const char*> cases[] = {
        {Close::InItsOpening, "closed in its opening"},
        {Close::WhileItsOpeningWaits, "closed while its opening waits on a message"},
        {Close::HiddenFromOutside, "hidden from outside"},
        {Close::ClosedFromOutside, "closed from outside"},
    };
    for (const auto& [how, named] : cases) {
        SCOPED_TRACE(named);
        ClosingWindow window(how);
        // Ends a loop left running so that the test goes on to say so.
        bool outlived = false;
        QTimer::singleShot(10000, &window, [&] {
            outlived = window.isHidden();
            window.setAttribute(Qt::WA_WState_Hidden, false);
            window.hide();
        });
        EXPECT_EQ(window.exec(), QDialog::Rejected);
        EXPECT_FALSE(outlived) << "the window's loop ran on without it";
        EXPECT_TRUE(window.isHidden());
    }
}
