#pragma once
#include "platform/database/ConnectionOptions.h"

#include <QObject>
#include <QThread>
#include <QVariant>
#include <functional>

namespace cardio::db { class Connection; }

namespace cardio::app {

class PollWorker;

// Runs a poller's query on a thread of its own with a connection of its own, so that the
// user never waits for it. A poll still running is not started again; its answer comes back
// to the poller's thread by a queued signal. A poll whose thread the system refused runs
// nothing, and says so at its first start.
class BackgroundPoll : public QObject {
    Q_OBJECT
public:
    // What a poll asks of the database; it runs on the poll's thread.
    using Query = std::function<QVariant(db::Connection&)>;

    explicit BackgroundPoll(const QString& name, QObject* parent = nullptr);
    // Waits for a poll still running; its answer is dropped.
    ~BackgroundPoll() override;

    // Starts the query on a connection with these options (opened on the first poll and
    // again when they change); false, starting nothing, while the last poll still runs or
    // where the poll has no thread.
    bool start(const db::ConnectionOptions& options, Query query);
    bool running() const { return m_running; }

signals:
    // The query's answer; a null variant when it failed (the database's text is dropped:
    // the next poll tries again).
    void answered(const QVariant& answer);
    // Once, at the first start of a poll whose thread the system refused: the system's reason.
    void cannotRun(const QString& reason);

private:
    QThread m_thread;
    PollWorker* m_worker;   // lives on m_thread and owns the connection there
    bool m_running = false;
    bool m_toldCannotRun = false;
};

} // namespace cardio::app
