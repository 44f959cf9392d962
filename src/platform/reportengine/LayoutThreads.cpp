#include "platform/reportengine/LayoutThreads.h"
#include "platform/ThreadHandOff.h"
#include "platform/database/Connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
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
            m_serving = 0;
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
            m_serving = 0;
            m_busy = 0;
        }
        m_changed.notify_all();
    }

    void run(std::function<void()> work, LayoutThreads::Hold hold)
    {
        {
            const std::lock_guard lock(m_mutex);
            reapEnded();
            m_queue.push_back({std::move(work), std::move(hold)});
            if (m_busy + int(m_queue.size()) > m_serving)
                start();
        }
        m_changed.notify_one();
    }

private:
    // Called with the mutex held.
    void start()
    {
        const int generation = m_generation;
        ++m_serving;
        m_threads.emplace_back(QThread::create([this, generation] { serve(generation); }));
        // Named, so that the threads can be told apart from the process's others.
        m_threads.back()->setObjectName(QStringLiteral("report layout"));
        m_threads.back()->start();
    }

    void reapEnded()
    {
        std::erase_if(m_threads, [](const std::unique_ptr<QThread>& thread) { return thread->isFinished(); });
    }

    void serve(int generation)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_generation != generation || !m_queue.empty(); });
            if (m_generation != generation) {
                threads::published(this);
                return;
            }
            Work work = std::move(m_queue.front());
            m_queue.pop_front();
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
    };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Work> m_queue;
    std::vector<std::unique_ptr<QThread>> m_threads;
    int m_holds = 0;
    int m_generation = 0;
    int m_serving = 0;   // threads of this generation
    int m_busy = 0;      // of them, running work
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

void LayoutThreads::run(std::function<void()> work)
{
    pool().run(std::move(work), hold());
}

void LayoutThreads::release(std::unique_ptr<QObject> object)
{
    // One whose timers are still to run here was laid out here just now, and is small: it goes
    // here, where they can be stopped.
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!object || (dispatcher && !dispatcher->registeredTimers(object.get()).isEmpty()))
        return;
    // It takes no more events, so that any thread may delete it.
    object->moveToThread(nullptr);
    run([object = std::shared_ptr<QObject>(std::move(object))]() mutable { object.reset(); });
}

} // namespace cardio::report
