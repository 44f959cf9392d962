#pragma once
#include <functional>
#include <memory>

class QObject;
class QThread;

namespace cardio::report {

// The threads that lay reports out apart from the window. The fonts a thread lays text out in
// live as long as that thread, so the threads live as long as any text: each text laid out on
// them keeps a hold on them, and so does each piece of work while it waits or runs. Once the
// last hold goes the threads end; work given after that starts threads anew.
class LayoutThreads {
public:
    using Hold = std::shared_ptr<void>;
    // Keeps the threads (and every text they laid out) alive while it lives.
    static Hold hold();
    // Runs work on one of the threads: an idle one, or a new one while every other is busy, so
    // that work waiting for other work never waits for a thread. False when a new one was needed
    // and the system could not start it (no memory or threads left): the work is then not done,
    // nor kept for later. The work must not throw.
    [[nodiscard]] static bool run(std::function<void()> work);
    // Deletes an object on one of the threads, where freeing a long report takes no time of
    // the window's, and gives the memory back to the system: on the thread it was made on when
    // that is one of them. Called on the object's thread.
    static void release(std::unique_ptr<QObject> object, QThread* madeOn = nullptr);
    // Puts a test's decision before each start of a thread: one it refuses is not started, as
    // when the system has no room for it. An empty one puts the system back.
    static void setStartAllowed(std::function<bool()> allowed);
};

} // namespace cardio::report
