#include "platform/ui/Application.h"

#include "platform/ui/Prompts.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <latch>
#include <memory>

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

void makePaintingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::min(pool.maxThreadCount(), kPaintingThreads));
    pool.setExpiryTimeout(-1);
    struct Meeting {
        explicit Meeting(int threads) : all(threads), left(threads) {}
        std::latch all;    // every thread made at once: none is taken twice
        std::latch left;
    };
    const int threads = pool.maxThreadCount();
    const auto meeting = std::make_shared<Meeting>(threads);
    for (int t = 0; t < threads; ++t)
        pool.start([meeting] {
            meeting->all.arrive_and_wait();
            meeting->left.count_down();
        });
    meeting->left.wait();
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { makePaintingThreads(); }

bool Application::notify(QObject* receiver, QEvent* event)
{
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
