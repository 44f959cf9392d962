#include "platform/reportengine/LayoutThreads.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/ThreadHandOff.h"
#include "platform/database/Connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <new>
#include <vector>

namespace cardio::report {

namespace {

class Pool;
Pool& pool();

// The threads of one generation serve work until the last hold goes; then they end and the
// next work starts the next generation.
class Pool {
public:
    // Qt's clean-up of a thread that laid text out needs the application: a thread ending
    // after it has gone crashes the program as it exits. The threads end as it goes, and the
    // rows one of them still reads, which a network that passes nothing would keep it waiting
    // for, are cut off first.
    Pool()
    {
        qAddPostRoutine([] {
            db::Connection::cutOffOtherThreads();
            pool().endThreads();
        });
    }

    ~Pool() { endThreads(); }

    // Ends the threads once their work is done; work given later starts threads anew.
    void endThreads()
    {
        std::vector<std::unique_ptr<QThread>> ending;
        {
            const std::lock_guard lock(m_mutex);
            ++m_generation;
            m_current.clear();
            ending.swap(m_threads);
        }
        m_changed.notify_all();
        for (const auto& thread : ending)
            thread->wait();
        // What the ended threads last did (a notice on m_changed among it) is over by now.
        threads::received(this);
    }

    void take()
    {
        const std::lock_guard lock(m_mutex);
        ++m_holds;
    }

    void letGo()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (--m_holds > 0)
                return;
            ++m_generation;
            m_current.clear();
            m_busy = 0;
        }
        m_changed.notify_all();
    }

    // Work for one thread only waits for that thread (when it is one of them), never starts
    // another. False when a new thread was needed and could not be started.
    bool run(std::function<void()> work, LayoutThreads::Hold hold, QThread* on = nullptr)
    {
        {
            const std::lock_guard lock(m_mutex);
            reapEnded();
            const bool serving = std::find(m_current.cbegin(), m_current.cend(), on) != m_current.cend();
            if (!serving && m_busy + anyThreadsWork() >= int(m_current.size()) && !start())
                return false;
            m_queue.push_back({std::move(work), std::move(hold), serving ? on : nullptr});
        }
        m_changed.notify_all();
        return true;
    }

    void setStartAllowed(std::function<bool()> allowed)
    {
        const std::lock_guard lock(m_mutex);
        m_startAllowed = std::move(allowed);
    }

private:
    // Called with the mutex held. False when the system could not start the thread, or has no
    // memory left for it: a thread that runs out of memory as it starts ends the program.
    bool start()
    {
        if ((m_startAllowed && !m_startAllowed()) || !memoryFits(memoryPerThread()))
            return false;
        const int generation = m_generation;
        // Its places are taken first: a thread that runs must not be dropped for want of them.
        m_current.reserve(m_current.size() + 1);
        m_threads.reserve(m_threads.size() + 1);
        auto up = std::make_shared<std::latch>(1);
        std::unique_ptr<QThread> thread(QThread::create([this, generation, up] {
            up->count_down();
            serve(generation);
        }));
        // Named, so that the threads can be told apart from the process's others.
        thread->setObjectName(QStringLiteral("report layout"));
        thread->start();
        // One that the system could not make is neither running nor finished.
        if (!thread->isRunning() && !thread->isFinished())
            return false;
        // Once it runs, its stack and heap count in the memory left that the next start reads.
        up->wait();
        m_current.push_back(thread.get());
        m_threads.push_back(std::move(thread));
        return true;
    }

    void reapEnded()
    {
        std::erase_if(m_threads, [](const std::unique_ptr<QThread>& thread) { return thread->isFinished(); });
    }

    int anyThreadsWork() const
    {
        return int(std::count_if(m_queue.cbegin(), m_queue.cend(), [](const Work& work) { return !work.on; }));
    }

    // The first work waiting that this thread may do.
    auto nextFor(const QThread* thread)
    {
        return std::find_if(m_queue.begin(), m_queue.end(), [thread](const Work& work) { return !work.on || work.on == thread; });
    }

    void serve(int generation)
    {
        const QThread* self = QThread::currentThread();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_generation != generation || nextFor(self) != m_queue.end(); });
            if (m_generation != generation) {
                // What waits for this thread goes to any other.
                for (Work& work : m_queue)
                    if (work.on == self)
                        work.on = nullptr;
                threads::published(this);
                return;
            }
            const auto next = nextFor(self);
            Work work = std::move(*next);
            m_queue.erase(next);
            ++m_busy;
            lock.unlock();
            work.run();
            lock.lock();
            --m_busy;
            // Its hold goes once it no longer counts as busy: the last one ends the generation.
            lock.unlock();
            work = {};
            lock.lock();
        }
    }

    struct Work {
        std::function<void()> run;
        LayoutThreads::Hold hold;
        const QThread* on = nullptr;   // the one thread to do it; any when none
    };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Work> m_queue;
    std::vector<std::unique_ptr<QThread>> m_threads;
    int m_holds = 0;
    int m_generation = 0;
    std::vector<const QThread*> m_current;   // the threads of this generation
    int m_busy = 0;      // of them, running work
    std::function<bool()> m_startAllowed;   // a test's refusal of a start
};

Pool& pool()
{
    static Pool threads;
    return threads;
}

} // namespace

LayoutThreads::Hold LayoutThreads::hold()
{
    Pool& threads = pool();
    threads.take();
    return Hold(&threads, [](void* threads) { static_cast<Pool*>(threads)->letGo(); });
}

bool LayoutThreads::run(std::function<void()> work)
{
    try {
        return pool().run(std::move(work), hold());
    } catch (const std::bad_alloc&) {
        return false;   // no memory for its place in the queue or for a thread
    }
}

void LayoutThreads::release(std::unique_ptr<QObject> object, QThread* madeOn)
{
    // One whose timers are still to run here was laid out here just now, and is small: it goes
    // here, where they can be stopped.
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!object || (dispatcher && !dispatcher->registeredTimers(object.get()).isEmpty()))
        return;
    // It takes no more events, so that any thread may delete it.
    object->moveToThread(nullptr);
    auto freed = std::make_shared<std::unique_ptr<QObject>>(std::move(object));
    const bool apart = pool().run([freed] {
        freed->reset();
        giveBackFreedMemory();
    }, hold(), madeOn);
    // Without a thread for it, it is freed here.
    if (!apart)
        freed->reset();
}

void LayoutThreads::setStartAllowed(std::function<bool()> allowed)
{
    pool().setStartAllowed(std::move(allowed));
}

} // namespace cardio::report
