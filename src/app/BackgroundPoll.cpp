/*
 * Runs a caller's query on a worker thread and returns its answer through two queued calls:
 * start() posts to the worker, which posts back to this object's thread. m_running is set and
 * cleared on that thread alone, so it needs no lock as long as start() is called there.
 */
#include "app/BackgroundPoll.h"
#include "platform/ThreadHandOff.h"
#include "platform/database/Connection.h"

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace cardio::app {

// The poll's own connection, made, used and closed on the poll's thread only.
class PollWorker : public QObject {
public:
    QVariant ask(const db::ConnectionOptions& options, const BackgroundPoll::Query& query)
    {
        try {
            // If opening throws, m_connection keeps its old value, and the next poll compares and
            // tries again.
            if (!m_connection || m_connection->connectionString() != options.connectionString())
                m_connection = db::Connection::open(options);
            return query(*m_connection);
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    std::shared_ptr<db::Connection> m_connection;
};

BackgroundPoll::BackgroundPoll(const QString& name, QObject* parent) : QObject(parent), m_worker(new PollWorker)
{
    setObjectName(name);
    m_thread.setObjectName(name);
    m_worker->moveToThread(&m_thread);
    // Deletes the worker, and with it the connection, on the thread that used them.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

BackgroundPoll::~BackgroundPoll()
{
    if (!m_thread.isRunning()) {
        delete m_worker;   // a thread refused never finishes to delete it
        return;
    }
    m_thread.quit();
    m_thread.wait();
}

bool BackgroundPoll::start(const db::ConnectionOptions& options, Query query)
{
    if (m_running)
        return false;
    if (!m_thread.isRunning()) {
        if (!std::exchange(m_toldCannotRun, true))
            emit cannotRun(QString::fromStdString(std::generic_category().message(EAGAIN)));
        return false;
    }
    m_running = true;
    QMetaObject::invokeMethod(m_worker, threads::HandedOver([this, options, query = std::move(query)] {
        const QVariant answer = m_worker->ask(options, query);
        // Qt discards calls queued for a destroyed object, so no answer arrives after the
        // destructor.
        QMetaObject::invokeMethod(this, threads::HandedOver([this, answer] {
            m_running = false;
            emit answered(answer);
        }), Qt::QueuedConnection);
    }), Qt::QueuedConnection);
    return true;
}

} // namespace cardio::app
