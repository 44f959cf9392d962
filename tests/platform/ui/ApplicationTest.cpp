#include "platform/ui/Application.h"
#include "support/ScriptedPrompts.h"
#include "support/UnusedUser.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>

#include <unistd.h>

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

// ---- the start's threads under a limit of threads ------------------------------------------

namespace {

// Image work Qt hands to its global pool (a smooth scale, a conversion of a large image) and a
// task of its own, each done: the pool keeps the threads it made, however many it was refused.
void expectThePoolsWorkDone()
{
    QImage picture(3000, 3000, QImage::Format_ARGB32);
    picture.fill(Qt::darkRed);
    EXPECT_EQ(picture.scaled(1000, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).size(), QSize(1000, 1000));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB888).pixelColor(2999, 2999), QColor(Qt::darkRed));
    std::promise<int> answer;
    QThreadPool::globalInstance()->start([&answer] { answer.set_value(42); });
    EXPECT_EQ(answer.get_future().get(), 42);
}

} // namespace

// Run by the next case in a copy of this program whose start the system let make one painting
// thread and refused the next.
TEST(ApplicationTest, ThePoolsWorkAfterAStartUnderALimitOfThreads)
{
    if (qEnvironmentVariableIsEmpty("CARDIO_TEST_UNDER_THREAD_LIMIT"))
        GTEST_SKIP() << "run by ThePoolKeepsTheThreadsItHasAfterARefusedStart";
    const auto& app = static_cast<const cardio::ui::Application&>(*QCoreApplication::instance());
    EXPECT_EQ(app.paintingThreads(), 1);
    EXPECT_TRUE(app.paintingThreadRefused());
    QThreadPool& pool = *QThreadPool::globalInstance();
    EXPECT_EQ(pool.maxThreadCount(), 1);
    const QDeadlineTimer idle(5000);
    while (pool.activeThreadCount() != 0 && !idle.hasExpired())
        QThread::msleep(1);
    EXPECT_EQ(pool.activeThreadCount(), 0) << "threads counted as running in an idle pool";
    expectThePoolsWorkDone();
    // Qt's own end waits for the refused thread; the program's end does not.
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}


// The start of this program where the system lets it make one painting thread and refuses the
// next (a user of its own at its limit of processes): the refused thread no longer counts as
// running, the pool's most is the thread it has, and the work Qt hands to the pool is done.
TEST(ApplicationTest, ThePoolKeepsTheThreadsItHasAfterARefusedStart)
{
    if (!qEnvironmentVariableIsEmpty("CARDIO_TEST_UNDER_THREAD_LIMIT"))
        GTEST_SKIP() << "the copy under the limit";
    if (getuid() != 0)
        GTEST_SKIP() << "only root can start the program as a user of its own under a limit of processes";
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "on one core the start makes one painting thread and asks for no other";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    ASSERT_FALSE(setpriv.isEmpty() || prlimit.isEmpty()) << "setpriv and prlimit (util-linux) are missing";
    const uid_t user = cardio::test::unusedUser();
    ASSERT_NE(user, 0u) << "no free user id";
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CARDIO_TEST_UNDER_THREAD_LIMIT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.setWorkingDirectory(QDir::tempPath());
    // Room for the program's first thread and one more.
    copy.start(setpriv, {QStringLiteral("--reuid=%1").arg(user), QStringLiteral("--regid=%1").arg(user), QStringLiteral("--clear-groups"),
                         prlimit, QStringLiteral("--nproc=2"), QCoreApplication::applicationFilePath(),
                         QStringLiteral("--gtest_filter=ApplicationTest.ThePoolsWorkAfterAStartUnderALimitOfThreads")});
    ASSERT_TRUE(copy.waitForStarted(10000));
    const bool ended = copy.waitForFinished(60000);
    if (!ended) {
        copy.kill();
        copy.waitForFinished(10000);
    }
    const std::string told = copy.readAll().toStdString();
    ASSERT_TRUE(ended) << "the pool's work waited for good:\n" << told;
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << told;
    EXPECT_EQ(copy.exitCode(), 0) << told;
}

