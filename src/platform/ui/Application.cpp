#include "platform/ui/Application.h"

#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace cardio::ui {

namespace {

Application::CaughtWatch& caughtWatch()
{
    static Application::CaughtWatch watch;
    return watch;
}

void caught(const QString& text)
{
    // Messages are shown on the program's own thread; a thread's event loop hands them over.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { caught(text); }, Qt::QueuedConnection);
        return;
    }
    showFailedCommand(text);
    if (caughtWatch())
        caughtWatch()(text);
}

// Qt paints a large area in stripes on the threads of its global pool, which it makes when it
// needs them and lets go after a while idle. One that cannot be made, once memory runs out (a
// long report read under an address-space limit), leaves its stripe undone and the window
// waiting for it for good. The pool's threads are made here, while there is memory, and kept;
// a few are enough for the stripes of a window.
constexpr int kPaintingThreads = 4;

// The threads of this process as the system counts them.
int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Whether the system lets this process make one thread more, the place left free again once
// told: a thread's place is the system's again only once the thread is gone from the process's
// list, a moment after its end.
bool aThreadCanStart()
{
    pid_t probe = 0;
    try {
        std::thread([&probe] { probe = gettid(); }).join();
    } catch (const std::system_error&) {
        return false;
    }
    const QString listed = QStringLiteral("/proc/self/task/%1").arg(probe);
    while (QFileInfo::exists(listed))
        std::this_thread::yield();
    return true;
}

// The platform makes a thread of its own on the first show of a window (Qt's connection to the
// desktop bus, for accessibility), and where the system refuses it, the show waits for it for
// good. It is made here, before the program's own threads can take its place, and only where
// there is room for it. False where there is none: no window could be shown.
bool makePlatformThreads()
{
    if (!aThreadCanStart())
        return false;
    QAccessible::isActive();
    return true;
}

// Makes the pool's threads one at a time, each kept busy until all are made so that none takes
// a second task. Where the system refuses one (the process at its limit of threads), the pool
// keeps those it got and is let make no more. Qt leaves a refused thread's task undone and counts
// that thread as running for good: released, it no longer holds a place of the pool's work.
Application::PaintingThreads makePaintingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int wanted = std::min(pool.maxThreadCount(), kPaintingThreads);
    struct Meeting {
        std::mutex mutex;
        std::condition_variable changed;
        bool allMade = false;
        int running = 0;
    };
    const auto meeting = std::make_shared<Meeting>();
    Application::PaintingThreads threads;
    int& made = threads.made;
    while (made < wanted) {
        const int before = threadsOfThisProcess();
        pool.start([meeting] {
            std::unique_lock lock(meeting->mutex);
            meeting->changed.wait(lock, [&] { return meeting->allMade; });
            --meeting->running;
            meeting->changed.notify_all();
        });
        threads.refused = threadsOfThisProcess() == before;
        if (threads.refused) {
            pool.releaseThread();
            break;
        }
        ++made;
    }
    pool.setMaxThreadCount(std::max(made, 1));
    std::unique_lock lock(meeting->mutex);
    meeting->running = made;
    meeting->allMade = true;
    meeting->changed.notify_all();
    meeting->changed.wait(lock, [&] { return meeting->running == 0; });
    return threads;
}

// The platform's threads first, then the painting threads in what is left.
Application::PaintingThreads makeStartThreads()
{
    if (!makePlatformThreads())
        return {};
    return makePaintingThreads();
}

// A modal window's loop (QDialog::exec) starts once its window is shown, and ends as the window
// is hidden. A window hidden in its own opening (a close of its load, or one that came in while a
// message of its load waited) is hidden before its loop starts, and Qt ignores every later hide of
// a hidden window: the loop would run on for good, no window shown. Watched through the delivery
// of its show, such a window has its loop ended as the loop starts.
class OpeningWatch {
public:
    OpeningWatch(QObject* receiver, const QEvent* event)
        : m_window(event->type() == QEvent::Show && receiver->isWidgetType() ? qobject_cast<QDialog*>(receiver) : nullptr),
          m_openerLevel(m_window ? QThread::currentThread()->loopLevel() : 0)
    {
    }
    ~OpeningWatch()
    {
        if (!m_window || !m_window->isHidden())
            return;
        const int loopLevel = m_openerLevel + 1;
        QDialog* window = m_window;
        QMetaObject::invokeMethod(window, [window, loopLevel] {
            // Still hidden, its loop running (exec keeps the window modal until it returns).
            if (window->isHidden() && window->testAttribute(Qt::WA_ShowModal) && QThread::currentThread()->loopLevel() == loopLevel) {
                window->setAttribute(Qt::WA_WState_Hidden, false);
                window->hide();
            }
        }, Qt::QueuedConnection);
    }
    OpeningWatch(const OpeningWatch&) = delete;
    OpeningWatch& operator=(const OpeningWatch&) = delete;

private:
    const QPointer<QDialog> m_window;   // a window its show deletes is gone
    const int m_openerLevel;
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv), m_painting(makeStartThreads())
{
    enterFollowsDeclarations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const OpeningWatch opening(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        caught(QString::fromUtf8(e.what()));
    } catch (...) {
        caught(QStringLiteral("An unknown error ended the command."));
    }
    return false;
}

Application::CaughtWatch Application::setCaughtWatch(CaughtWatch watch)
{
    return std::exchange(caughtWatch(), std::move(watch));
}

} // namespace cardio::ui
