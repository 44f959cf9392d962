#include "platform/database/Connection.h"
#include "platform/ThreadRefused.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/Procedure.h"
#include "platform/database/ServerRows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUrlQuery>
#include <QSqlDriver>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cardio::db {

// ---- connection string --------------------------------------------------------------

QString ConnectionOptions::connectionString() const
{
    if (backend == Backend::SQLite)
        return QStringLiteral("Backend=sqlite;Folder=%1").arg(folder);
    return QStringLiteral("Backend=postgres;Host=%1;Port=%2;Database=%3;User=%4")
        .arg(host).arg(port).arg(database, user);
}

ConnectionOptions ConnectionOptions::fromConnectionString(const QString& text)
{
    ConnectionOptions options;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1);
        if (key == QLatin1String("backend"))
            options.backend = value.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0
                ? Backend::PostgreSQL : Backend::SQLite;
        else if (key == QLatin1String("folder")) options.folder = value;
        else if (key == QLatin1String("host")) options.host = value;
        else if (key == QLatin1String("port")) options.port = value.toInt();
        else if (key == QLatin1String("database")) options.database = value;
        else if (key == QLatin1String("user")) options.user = value;
    }
    return options;
}

// ---- procedures ---------------------------------------------------------------------

ProcedureRegistry& ProcedureRegistry::instance()
{
    static ProcedureRegistry registry;
    return registry;
}

void ProcedureRegistry::add(const QString& qualifiedName, Procedure procedure)
{
    const QString key = procedureKey(qualifiedName);
    std::lock_guard lock(m_mutex);
    m_procedures.insert(key, std::move(procedure));
}

std::optional<Procedure> ProcedureRegistry::find(const QString& name) const
{
    const QString key = procedureKey(name);
    std::lock_guard lock(m_mutex);
    const auto it = m_procedures.constFind(key);
    return it == m_procedures.cend() ? std::nullopt : std::optional<Procedure>(it.value());
}

// ---- connection ---------------------------------------------------------------------

// How long an embedded statement waits for another program's lock before it gives up, unless
// its connection is told otherwise.
constexpr int kBusyTimeoutMs = int(kLockWait.count());
// How long a connection's own thread waits for its server cancel to reach the server: a
// moment on a working network; past it the network is down and the next statement fails anyway.
constexpr std::chrono::milliseconds kServerCancelWait{2000};
// How long a network that passes nothing keeps a statement or a connect to the server waiting.
// The system probes a connection that has been quiet for a while and gives it up once neither
// its probes nor what it sent have been answered for this long. A server still at work on a
// long statement answers the probes (its system does), so that statement runs on.
constexpr std::chrono::seconds kNetworkSilence{6};
// How long the server keeps a session of this program that sits inside a transaction without
// a word from it. The program sends a transaction's statements one after the other and waits
// for nobody inside one, so only a session whose workstation is gone sits that long, holding
// its locks and turns meanwhile.
constexpr std::chrono::seconds kIdleInTransactionLimit{20};
// How often the server looks, while it works on a session's statement or waits on a lock for
// it, whether the session's workstation is still connected: a session whose connection is gone
// ends then, and lets go of its locks and turns, instead of at the statement's end.
constexpr std::chrono::milliseconds kClientCheckInterval{1000};

// The connect options that bound every wait of a server connection on the network, on both
// sides: the server too gives a session up once its workstation's network is gone, whether the
// session is idle or at work on a statement, and lets go of what it held. Every statement's
// wait for a lock gives up as the embedded database's does. Every server knows these; a server
// turns the whole connection away for one it refuses, so those some refuse are asked for later.
static QString serverConnectOptions(std::chrono::milliseconds lockWait)
{
    const auto seconds = kNetworkSilence.count();
    const QString serverSide = QStringLiteral("-c tcp_keepalives_idle=%1 -c tcp_keepalives_interval=1 -c tcp_keepalives_count=%1 "
                                              "-c tcp_user_timeout=%2 -c idle_in_transaction_session_timeout=%3 -c lock_timeout=%4")
                                   .arg(seconds / 2)
                                   .arg(seconds * 1000)
                                   .arg(std::chrono::milliseconds(kIdleInTransactionLimit).count())
                                   .arg(lockWait.count());
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=1;keepalives_count=%2;"
                          "tcp_user_timeout=%3;options='%4'")
        .arg(seconds)
        .arg(seconds / 2)
        .arg(seconds * 1000)
        .arg(serverSide);
}

ServerNotAnswering ServerNotAnswering::network(const QString& driverText, const QString& statement)
{
    const QString why = driverText.section(QLatin1Char('\n'), 0, 0).trimmed();
    return ServerNotAnswering(QStringLiteral("The database server does not answer, so the command was ended; "
                                             "try it again once the network is back (%1).")
                                  .arg(why),
                              QStringLiteral("The database server does not answer (%1)").arg(why), statement);
}

ServerNotAnswering ServerNotAnswering::notWithin(std::chrono::milliseconds timeout, const QString& statement)
{
    const QString cause = QStringLiteral("The database server did not answer within %1 seconds").arg(double(timeout.count()) / 1000.0);
    return ServerNotAnswering(cause + QStringLiteral(", so the command was ended; please try it again in a moment."), cause, statement);
}

static bool toldOfSilence(const QString& driverText)
{
    char buffer[256];
    return driverText.contains(QString::fromLocal8Bit(strerror_r(ETIMEDOUT, buffer, sizeof buffer)));
}

// The database's own text of a failure, without the server's CONTEXT lines (where in its
// work it was: "while updating tuple (0,36) in relation ..."), which tell a user nothing.
static QString errorText(const QSqlError& error)
{
    const QString database = error.databaseText().trimmed();
    QStringList lines = (database.isEmpty() ? error.text().trimmed() : database).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("CONTEXT:")); });
    const QString text = lines.join(QLatin1Char('\n')).trimmed();
    return text.isEmpty() ? QStringLiteral("The database gave no reason for the failure.") : text;
}

// SQLite's "busy" and "locked", the server's "lock not available": another connection holds
// a lock past the wait this program allows.
static bool isLockedByAnother(Backend backend, const QSqlError& error)
{
    if (backend == Backend::PostgreSQL)
        return error.nativeErrorCode() == QLatin1String("55P03");
    const int code = error.nativeErrorCode().toInt();
    return code % 256 == 5 || code % 256 == 6;
}

// The server ended the session itself, which had sat inside a transaction past its limit (its
// workstation held up that long): the transaction went with it.
static bool endedForIdling(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("25P03");
}

// The server ended the session: for its own limit, or at its administrator's command or its
// own stop. The driver may not have seen the connection close yet.
static bool endsSession(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return endedForIdling(error) || code == QLatin1String("57P01") || code == QLatin1String("57P02");
}

static QString endedForIdlingText()
{
    return QStringLiteral("The database server ended this workstation's session, which had waited inside an unfinished save for "
                          "more than %1 seconds, so nothing of that save was stored; please try it again.")
        .arg(kIdleInTransactionLimit.count());
}

static QString closedByServerText()
{
    return QStringLiteral("The database server closed this workstation's connection (it was stopped or restarted), so the command "
                          "was ended and nothing of an unfinished save was stored; please try it again in a moment.");
}

// The program's name of the table a statement writes ("Cardio..tbX"): the hospital database
// that its schema holds, or the department's own when it names none.
static QString writtenTable(Backend backend, const QString& statement)
{
    static const QRegularExpression written(QStringLiteral(R"(^\s*(?:UPDATE|INSERT\s+INTO)\s+(?:(\w+)\.)?(\w+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = written.match(statement);
    if (!match.hasMatch())
        return {};
    QString database = hospitalDatabaseNames().constFirst();
    for (const QString& name : hospitalDatabaseNames())
        if (schemaFor(backend, name).compare(match.captured(1), Qt::CaseInsensitive) == 0)
            database = name;
    return QStringLiteral("%1%2..%3").arg(database.left(1), database.mid(1).toLower(), match.captured(2));
}

// A write into a column that the database computes itself: one of the program's that the
// hospital made a generated column (SQLite's "cannot UPDATE generated column"; the server's
// detail "Column "x" is a generated column.", under 428C9 from PostgreSQL 14 on and 42601
// before). The sentence names the table and the column as the statement writes them; empty
// for another failure, an identity column's among them.
QString generatedColumnWritten(Backend backend, const QSqlError& error, const QString& statement)
{
    static const QRegularExpression embedded(QStringLiteral(R"re(cannot (?:UPDATE|INSERT into) generated column "([^"]+)")re"));
    static const QRegularExpression server(QStringLiteral(R"re(^DETAIL:\s+Column "([^"]+)" is a generated column\.)re"),
                                           QRegularExpression::MultilineOption);
    const QString text = errorText(error);
    const QRegularExpressionMatch column = (backend == Backend::SQLite ? embedded : server).match(text);
    const QString table = writtenTable(backend, statement);
    if (!column.hasMatch() || table.isEmpty())
        return {};
    const auto written = QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(QRegularExpression::escape(column.captured(1))),
                                            QRegularExpression::CaseInsensitiveOption)
                             .match(statement);
    const QString name = written.hasMatch() ? written.captured(1) : column.captured(1);
    return QStringLiteral("%1 holds %2 as a column the database computes (the hospital made it a generated column), which this "
                          "program writes as a column of its own, so nothing was saved. Let the database's owner make %2 a column "
                          "of its own again.")
        .arg(table, name);
}

static DatabaseError statementError(Backend backend, const QSqlError& error, const QString& statement)
{
    if (const QString generated = generatedColumnWritten(backend, error, statement); !generated.isEmpty())
        return DatabaseError(generated, statement);
    if (isLockedByAnother(backend, error))
        return DatabaseError(QStringLiteral("Another workstation or program is using the database and holds it locked, "
                                            "so nothing was written. Please try again in a moment."),
                             statement);
    return DatabaseError(errorText(error), statement);
}

// Typed text keeps tabs and line breaks; other control characters (a NUL cuts a statement
// short on the server) never reach the database.
static QString withoutControlCharacters(QString text)
{
    text.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            || c.unicode() == 0x7f;
    });
    return text;
}

static QVariant bindable(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return canonicalDateTime(value);
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString:
        return withoutControlCharacters(value.toString());
    default:
        return value;
    }
}

Connection::Connection(ConnectionOptions options) : m_options(std::move(options))
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("cardio-%1").arg(++counter);
}

// Every connection opened and still alive, oldest first: the suite components that are
// handed a connection string find the program's connection here.
static std::mutex& openConnectionsMutex()
{
    static std::mutex mutex;
    return mutex;
}

static std::vector<std::weak_ptr<Connection>>& openConnections()
{
    static std::vector<std::weak_ptr<Connection>> list;
    return list;
}

// Their cancel handles, for a thread that cuts them off: a connection is only ever freed by the
// thread that opened it.
std::vector<std::weak_ptr<Connection::CancelHandle>>& Connection::cancelHandles()
{
    static std::vector<std::weak_ptr<Connection::CancelHandle>> list;
    return list;
}

std::shared_ptr<Connection> Connection::open(const ConnectionOptions& options, const std::stop_token& stop)
{
    std::shared_ptr<Connection> connection(new Connection(options));
    connection->m_cancel = std::make_shared<CancelHandle>();
    connection->setCommandTimeout(options.commandTimeout);
    // Opening waits for other connections' locks too.
    const std::stop_callback cancel(stop, [&connection] { connection->cancelStatement(); });
    if (options.backend == Backend::SQLite)
        connection->openSqlite();
    else
        connection->openPostgres();
    std::lock_guard lock(openConnectionsMutex());
    auto& list = openConnections();
    std::erase_if(list, [](const std::weak_ptr<Connection>& c) { return c.expired(); });
    list.push_back(connection);
    auto& handles = cancelHandles();
    std::erase_if(handles, [](const std::weak_ptr<CancelHandle>& h) { return h.expired(); });
    handles.push_back(connection->m_cancel);
    return connection;
}

std::shared_ptr<Connection> Connection::findOpen(const QString& connectionString)
{
    std::lock_guard lock(openConnectionsMutex());
    for (const std::weak_ptr<Connection>& entry : openConnections()) {
        std::shared_ptr<Connection> connection = entry.lock();
        if (connection && connection->connectionString() == connectionString)
            return connection;
    }
    return nullptr;
}

// The backend's handle that cancels this connection's running statement from another thread.
// SQLite's interrupt does not end a wait for another connection's lock: the connection waits
// through a handler of its own, which a cancel ends. The server's cancel is a request over a
// network connection of its own, which may wait on a network that passes nothing for as long
// as it is down (minutes when the packets are dropped): it goes from a thread of its own, and
// whoever asked it waits for none of it. A server connection is cut off through a copy of its
// socket of the handle's own, which stays the connection's whatever the driver does with its own.
struct Connection::CancelHandle {
    const std::thread::id owner = std::this_thread::get_id();
    std::mutex mutex;
    sqlite3* embedded = nullptr;
    std::shared_ptr<PGcancel> server;   // kept by a cancel under way too, after the handle lets go
    int serverSocket = -1;
    std::atomic<bool> cancelled = false;   // since the statement began
    std::atomic<bool> cutOff = false;
    std::atomic<bool> shutDownNow = false;   // since the connection was opened
    std::atomic<int> lockWaitMs = kBusyTimeoutMs;
    // One server cancel under way at a time: one that waits on the network is all the others
    // would be. Shared with the thread that sends it, which may outlive the connection.
    struct ServerCancel {
        std::mutex mutex;
        std::condition_variable ended;
        bool underWay = false;
    };
    std::shared_ptr<ServerCancel> serverCancel = std::make_shared<ServerCancel>();

    // As SQLite's own busy time-out, in short sleeps; false gives up the wait.
    static int waitForLock(void* handle, int tries)
    {
        constexpr int sleepMs = 5;
        const auto& self = *static_cast<const CancelHandle*>(handle);
        if (self.cancelled || tries * sleepMs >= self.lockWaitMs)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        return !self.cancelled;
    }

    ~CancelHandle() { set(nullptr, nullptr); }

    void set(sqlite3* database, PGcancel* cancel, int socket = -1)
    {
        const std::lock_guard lock(mutex);
        embedded = database;
        server = cancel ? std::shared_ptr<PGcancel>(cancel, &PQfreeCancel) : nullptr;
        if (serverSocket >= 0)
            ::close(serverSocket);
        serverSocket = socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        shutDownNow = false;
    }
    // What waits on the server connection ends at once, as the server had closed it, and the
    // connection opens again for the next statement; after cut() it never does.
    void shutDown()
    {
        const std::lock_guard lock(mutex);
        shutDownHeld();
    }
    // Called with the mutex held.
    void shutDownHeld()
    {
        if (serverSocket >= 0)
            ::shutdown(serverSocket, SHUT_RDWR);
        shutDownNow = true;
        serverCancel->ended.notify_all();
    }
    void cut()
    {
        cutOff = true;
        shutDown();
    }
    void cancel()
    {
        cancelled = true;
        const std::lock_guard lock(mutex);
        if (embedded)
            sqlite3_interrupt(embedded);
        if (!server)
            return;
        const std::lock_guard underWay(serverCancel->mutex);
        if (serverCancel->underWay)
            return;
        serverCancel->underWay = true;
        try {
            std::thread([server = server, state = serverCancel] {
                char error[256];
                PQcancel(server.get(), error, int(sizeof error));
                {
                    const std::lock_guard ended(state->mutex);
                    state->underWay = false;
                }
                state->ended.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            // No thread could be made for it: the connection is shut down here instead, which
            // ends the wait on it at once, and the server ends the statement once it finds its
            // client gone. The next statement opens the connection again.
            serverCancel->underWay = false;
            shutDownHeld();
        }
    }
    // The connection's own thread waits, at most a bound, for a cancel under way to reach the
    // server before its next statement: a cancel that came late would end that one instead.
    // The server ignores a cancel that finds the connection idle, and one for a connection shut
    // down reaches none of its successor's statements.
    void awaitServerCancel()
    {
        std::unique_lock lock(serverCancel->mutex);
        serverCancel->ended.wait_for(lock, kServerCancelWait, [this] { return !serverCancel->underWay || shutDownNow || cutOff; });
    }
};

// Ends a server statement that its caller has waited on past the connection's command timeout,
// then and there: it sends the server's cancel (from a thread of its own, as every cancel goes),
// which ends the statement on the server, and shuts the connection down as a server that closed
// it would, so that the caller waits on neither, whether the server is busy or the network
// passes nothing; the next statement opens the connection again. Its own thread waits on nothing
// but its clock, so the bound holds whatever the network does. A statement's begin wakes it only
// when it waits for no time or a later one: a statement that ends or hears an answer leaves it
// to look again when its time comes.
class Connection::CommandWatch {
public:
    CommandWatch(std::shared_ptr<CancelHandle> handle, std::chrono::milliseconds timeout)
        : m_handle(std::move(handle)), m_timeout(timeout), m_thread([this](const std::stop_token& stop) { watch(stop); })
    {
    }

    void setTimeout(std::chrono::milliseconds timeout)
    {
        const std::lock_guard lock(m_mutex);
        m_timeout = timeout;
    }
    // The outermost of nested waits starts the clock.
    void begin()
    {
        const std::lock_guard lock(m_mutex);
        if (m_waits++ > 0)
            return;
        m_ranOut = false;
        if (m_timeout.count() <= 0) {
            m_stage = Stage::Idle;
            return;
        }
        m_stage = Stage::Waiting;
        m_due = Clock::now() + m_timeout;
        if (m_due < m_wakeAt)
            m_changed.notify_all();
    }
    // An answer came: the clock starts again.
    void renew()
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage == Stage::Waiting)
            m_due = Clock::now() + m_timeout;
    }
    void end()
    {
        const std::lock_guard lock(m_mutex);
        if (--m_waits > 0)
            return;
        m_stage = Stage::Idle;
    }
    // The statement waited on now ran out of time.
    bool ranOut() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ranOut;
    }

private:
    using Clock = std::chrono::steady_clock;
    enum class Stage { Idle, Waiting, ShutDown };

    void watch(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested()) {
            if (m_stage == Stage::Idle || m_stage == Stage::ShutDown) {
                m_changed.wait(lock, stop, [this] { return m_stage == Stage::Waiting; });
                continue;
            }
            if (Clock::now() < m_due) {
                const Clock::time_point due = m_due;
                m_wakeAt = due;
                m_changed.wait_until(lock, stop, due, [&] { return m_due < due; });
                m_wakeAt = Clock::time_point::max();
                continue;
            }
            m_ranOut = true;
            m_stage = Stage::ShutDown;
            m_handle->cancel();
            m_handle->shutDown();
        }
    }

    const std::shared_ptr<CancelHandle> m_handle;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::chrono::milliseconds m_timeout;
    int m_waits = 0;
    Stage m_stage = Stage::Idle;
    Clock::time_point m_due;
    Clock::time_point m_wakeAt = Clock::time_point::max();   // while the thread waits for a time
    bool m_ranOut = false;
    std::jthread m_thread;   // last: it starts once the rest is ready
};

// A statement its caller waits on, from its sending to its last row, under the command watch.
class Connection::Awaited {
public:
    explicit Awaited(const Connection& connection) : m_watch(connection.m_watch.get())
    {
        if (m_watch)
            m_watch->begin();
    }
    ~Awaited()
    {
        if (m_watch)
            m_watch->end();
    }
    Awaited(const Awaited&) = delete;
    Awaited& operator=(const Awaited&) = delete;

private:
    CommandWatch* m_watch;
};

void Connection::setCommandTimeout(std::chrono::milliseconds timeout)
{
    m_options.commandTimeout = timeout;
    if (m_watch)
        m_watch->setTimeout(timeout);
    else if (backend() == Backend::PostgreSQL && timeout.count() > 0) {
        try {
            m_watch = std::make_unique<CommandWatch>(m_cancel, timeout);
        } catch (const std::system_error& refused) {
            throw DatabaseError(threads::refusedThread(QStringLiteral("The connection to the database server cannot watch its commands"), refused));
        }
    }
}

bool Connection::ranOutOfTime() const
{
    return m_watch && m_watch->ranOut();
}

// Taken from the driver once the connection is open (again).
void Connection::keepCancelHandle()
{
    m_cancel->lockWaitMs = int(m_options.lockWait.count());
    const QVariant driver = handle().driver()->handle();
    if (backend() == Backend::SQLite && qstrcmp(driver.typeName(), "sqlite3*") == 0) {
        sqlite3* database = *static_cast<sqlite3* const*>(driver.constData());
        m_embedded = database;
        sqlite3_busy_handler(database, &CancelHandle::waitForLock, m_cancel.get());
        m_cancel->set(database, nullptr);
    }
    else if (backend() == Backend::PostgreSQL && qstrcmp(driver.typeName(), "pg_conn*") == 0) {
        m_server = *static_cast<PGconn* const*>(driver.constData());
        m_endedByServer = false;
        m_cancel->set(nullptr, PQgetCancel(m_server), PQsocket(m_server));
    }
}

void Connection::cancelStatement() { m_cancel->cancel(); }

void Connection::cutOffOtherThreads()
{
    std::lock_guard lock(openConnectionsMutex());
    for (const std::weak_ptr<CancelHandle>& entry : cancelHandles())
        if (const std::shared_ptr<CancelHandle> handle = entry.lock(); handle && handle->owner != std::this_thread::get_id())
            handle->cut();
}

// Every outermost transaction open now, with the thread that began it.
namespace {

struct OpenTransaction {
    const Connection* connection;
    std::thread::id thread;
};

std::mutex& openTransactionsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Qt's shared list of connections is looked up, added to and taken from one thread at a time:
// its own lock, contended, waits in state that the thread sanitizer cannot follow. Nothing
// under this lock waits on a database (a connection closes before it leaves the list).
std::mutex& connectionListMutex()
{
    static std::mutex mutex;
    return mutex;
}

QSqlDatabase addToConnectionList(const QString& driver, const QString& name)
{
    std::lock_guard lock(connectionListMutex());
    return QSqlDatabase::addDatabase(driver, name);
}

std::vector<OpenTransaction>& openTransactions()
{
    static std::vector<OpenTransaction> list;
    return list;
}

} // namespace

void Connection::setTransactionOpen(bool open)
{
    std::lock_guard lock(openTransactionsMutex());
    auto& list = openTransactions();
    std::erase_if(list, [this](const OpenTransaction& t) { return t.connection == this; });
    if (open)
        list.push_back({this, std::this_thread::get_id()});
}

QStringList Connection::transactionsOpenOnThisThread()
{
    std::lock_guard lock(openTransactionsMutex());
    QStringList open;
    for (const OpenTransaction& t : openTransactions())
        if (t.thread == std::this_thread::get_id())
            open << t.connection->connectionString();
    return open;
}

Connection::~Connection()
{
    // No statement is cancelled through a handle that closes.
    m_cancel->set(nullptr, nullptr);
    endSession();
}

// The session's statements end with it. The driver goes first, so that the statements kept
// here are dropped without a word to the database: after their connection has closed, or once
// it is lost, freeing each of them would only fail and say so on the terminal. The driver
// closes before it leaves Qt's list of connections, which is locked while one leaves it: the
// other threads' connections then never wait on a close.
void Connection::endSession()
{
    m_server = nullptr;
    m_embedded = nullptr;
    {
        QSqlDatabase db = handle();
        if (db.isOpen() && m_depth > 0)
            db.rollback();
        db.close();
    }
    m_cancel->set(nullptr, nullptr);
    setTransactionOpen(false);
    {
        std::lock_guard lock(connectionListMutex());
        QSqlDatabase::removeDatabase(m_name);
    }
    m_prepared.clear();
    m_plain.reset();
}

QSqlDatabase Connection::handle() const
{
    std::lock_guard lock(connectionListMutex());
    return QSqlDatabase::database(m_name, false);
}

namespace {

// The embedded files hold patients' data: the folder and the files made here are their
// user's alone (0700, 0600); SQLite gives its journals the permissions of their database.
bool createPrivateFolder(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void createPrivateFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DatabaseError(QStringLiteral("The embedded database %1 cannot be created: %2").arg(path, file.errorString()));
}

} // namespace

// SQLite's "corrupt" and "not a database": a file is damaged past its header.
static bool reportsDamage(Backend backend, const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt();
    return backend == Backend::SQLite && (code % 256 == 11 || code % 256 == 26);
}

// A file of the folder that an opening could not read, named as damaged where SQLite says so.
static DatabaseError notOpened(const QString& file, const QSqlError& error)
{
    const QString told = reportsDamage(Backend::SQLite, error) ? QStringLiteral("The embedded database %1 is damaged: %2")
                                                                : QStringLiteral("The embedded database %1 cannot be opened: %2");
    return DatabaseError(told.arg(file, errorText(error)));
}

void Connection::openSqlite()
{
    const QDir folder(m_options.folder);
    if (m_options.folder.isEmpty())
        throw DatabaseError(QStringLiteral("No folder is set for the embedded database."));
    if (!folder.exists()) {
        if (!m_options.createIfMissing || !createPrivateFolder(folder.absolutePath()))
            throw DatabaseError(QStringLiteral("The embedded database folder %1 does not exist.").arg(folder.absolutePath()));
    }
    auto fileOf = [&](const QString& name) { return embeddedFile(folder.absolutePath(), name); };
    // Every file there before this opening is checked before SQLite reads it, so that a
    // damaged one is named and never taken for a new, empty database; a new one is made
    // readable by its owner only.
    for (const QString& name : hospitalDatabaseNames()) {
        if (QFileInfo::exists(fileOf(name)))
            checkEmbeddedFile(fileOf(name));
        else if (m_options.createIfMissing)
            createPrivateFile(fileOf(name));
        else
            throw DatabaseError(QStringLiteral("The embedded database %1 is missing.").arg(fileOf(name)));
    }

    QSqlDatabase db = addToConnectionList(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(fileOf(QStringLiteral("CARDIO")));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        throw DatabaseError(QStringLiteral("Cannot open the embedded database: %1").arg(errorText(db.lastError())));
    keepCancelHandle();
    // An ATTACH reads the list of tables of every file not read yet: the department's own is
    // read first, so that its damage is never told under the name of the file attached.
    if (QSqlQuery tables(db); !tables.exec(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master")))
        throw notOpened(fileOf(QStringLiteral("CARDIO")), tables.lastError());
    for (const QString& name : hospitalDatabaseNames()) {
        if (name == QLatin1String("CARDIO"))
            continue;
        QSqlQuery attach(db);
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schemaFor(Backend::SQLite, name)));
        attach.addBindValue(fileOf(name));
        if (!attach.exec())
            throw notOpened(fileOf(name), attach.lastError());
    }
    // The header checks above are all an opening pays for: a damaged page inside a file
    // shows up when a statement reads it, and the whole check runs then (see fail()).
    removeStaleMasterJournals();
    // Its busy time-out replaced the handler.
    keepCancelHandle();
}

namespace {

// What SQLite's page check finds in `file`, attached to `db` as `schema`: empty when it is whole.
QString pageDamage(const QSqlDatabase& db, const QString& schema, const QString& file)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA %1.quick_check(1)").arg(schema)))
        return QStringLiteral("The embedded database %1 is damaged: %2").arg(file, errorText(check.lastError()));
    if (check.next() && check.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("The embedded database %1 is damaged: %2").arg(file, check.value(0).toString());
    return QString();
}

// `file` opened alone under a connection of its own, and its pages read.
QString pageDamageAlone(const QString& file)
{
    const QString name = QStringLiteral("cardio-check-") + file;
    QString damage;
    {
        QSqlDatabase db = addToConnectionList(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        damage = db.open() ? pageDamage(db, QStringLiteral("main"), file) : notOpened(file, db.lastError()).message();
        db.close();
    }
    std::lock_guard lock(connectionListMutex());
    QSqlDatabase::removeDatabase(name);
    return damage;
}

} // namespace

QStringList Connection::damagedFiles()
{
    QStringList damaged;
    if (backend() != Backend::SQLite)
        return damaged;
    for (const QString& name : hospitalDatabaseNames())
        if (const QString damage = pageDamage(handle(), schemaFor(Backend::SQLite, name), embeddedFile(m_options.folder, name));
            !damage.isEmpty())
            damaged << damage;
    return damaged;
}

QStringList Connection::damagedFilesOf(const QString& folder)
{
    if (!QDir(folder).exists())
        return {QStringLiteral("The embedded database folder %1 does not exist.").arg(folder)};
    QStringList damaged;
    for (const QString& name : hospitalDatabaseNames()) {
        const QString file = embeddedFile(folder, name);
        if (!QFileInfo::exists(file)) {
            damaged << QStringLiteral("The embedded database %1 is missing.").arg(file);
            continue;
        }
        try {
            checkEmbeddedFile(file);
        } catch (const DatabaseError& refused) {
            damaged << refused.message();
            continue;
        }
        if (const QString damage = pageDamageAlone(file); !damage.isEmpty())
            damaged << damage;
    }
    return damaged;
}

// A crash in the middle of a save that spans several files can leave its master journal
// behind. Once every file's own journal is played back and no other program holds a lock
// on any of them, no save can still need one.
void Connection::removeStaleMasterJournals()
{
    const QDir folder(m_options.folder);
    const QStringList stale = folder.entryList({QStringLiteral("cardio.db-mj*")}, QDir::Files);
    if (stale.isEmpty())
        return;
    QSqlQuery query(handle());
    query.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    if (query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        for (const QString& name : stale)
            QFile::remove(folder.absoluteFilePath(name));
        query.exec(QStringLiteral("ROLLBACK"));
    }
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
}

void Connection::openPostgres()
{
    QSqlDatabase db = addToConnectionList(QStringLiteral("QPSQL"), m_name);
    db.setHostName(m_options.host);
    db.setPort(m_options.port);
    db.setDatabaseName(m_options.database);
    db.setUserName(m_options.user);
    db.setPassword(m_options.password);
    db.setConnectOptions(serverConnectOptions(m_options.lockWait));
    // NUMERIC values arrive as their exact text; the record set reads them.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    connectPostgres();
}

void Connection::connectPostgres()
{
    QSqlDatabase db = handle();
    QElapsedTimer waited;
    waited.start();
    if (!db.open()) {
        const QString text = errorText(db.lastError());
        // The driver counts its wait for a connect in whole seconds.
        if (toldOfSilence(text) || waited.elapsed() >= std::chrono::milliseconds(kNetworkSilence).count() - 1000)
            throw ServerNotAnswering::network(text);
        throw DatabaseError(QStringLiteral("Cannot connect to the database server %1:%2: %3")
                                .arg(m_options.host).arg(m_options.port).arg(text));
    }
    keepCancelHandle();
    askForSettingsTheServerMayRefuse();
    // The server converts times through the session zone: make it the program's own.
    openRecordset(QStringLiteral("SELECT set_config('TimeZone', ?, false)"),
                  {QString::fromUtf8(QTimeZone::systemTimeZoneId())});
    setDefaultDatabase(m_defaultDatabase);
}

// The session's settings that not every server offers, each with its value: the check of the
// workstation's connection is unknown before PostgreSQL 14 and refused where the server's
// system cannot make it (Windows).
static const std::pair<const char*, qint64> kSettingsTheServerMayRefuse[] = {
    {"client_connection_check_interval", kClientCheckInterval.count()},
};

// Each asked for on its own, once the connection is made and outside any transaction: a
// setting the server refuses leaves the session working without it.
void Connection::askForSettingsTheServerMayRefuse()
{
    for (const auto& [name, value] : kSettingsTheServerMayRefuse) {
        try {
            openRecordset(QStringLiteral("SELECT set_config(?, ?, false)"), {QString::fromLatin1(name), QString::number(value)});
        } catch (const ServerNotAnswering&) {
            throw;
        } catch (const DatabaseError&) {
            // The server's refusal is an answer; a connection lost meanwhile is not one.
            if (serverLost())
                throw;
        }
    }
}

// A server restart or a network drop leaves the connection dead. Between transactions it
// is opened again; inside one the server has already rolled the transaction back, and the
// failure goes to the caller, whose next action finds the connection dead here.
bool Connection::reopenIfLost()
{
    if (backend() != Backend::PostgreSQL || m_depth > 0 || m_committing || m_reopening || m_cancel->cutOff)
        return false;
    if (QSqlQuery probe(handle()); !serverLost() && probe.exec(QStringLiteral("SELECT 1")))
        return false;
    m_reopening = true;
    endSession();
    try {
        openPostgres();
    } catch (const ServerNotAnswering&) {
        m_reopening = false;
        throw;
    } catch (const DatabaseError&) {
        // The server that took this connection before turns it away now: it was stopped.
        m_reopening = false;
        throw ConnectionClosed(closedByServerText());
    } catch (...) {
        m_reopening = false;
        throw;
    }
    m_reopening = false;
    return true;
}

// A server connection found lost by an earlier statement (the network passed nothing) opens
// again before the next one, which has not gone out yet: whatever it is, it can run then.
void Connection::reopenIfGivenUp()
{
    if (serverLost())
        reopenIfLost();
}

void Connection::setDefaultDatabase(const QString& database)
{
    if (!isHospitalDatabase(database))
        throw DatabaseError(QStringLiteral("Database '%1' does not exist.").arg(database));
    m_defaultDatabase = database.toUpper();
    // A server statement keeps the tables it was prepared with.
    m_prepared.clear();
    if (backend() == Backend::PostgreSQL)
        openRecordset(QStringLiteral("SELECT set_config('search_path', ?, false)"),
                      {schemaFor(backend(), database) + QStringLiteral(", public")});
}

// A statement that failed on a lost connection runs again on the reopened one only when
// nothing of it can have been committed: a read, or the start or end of a transaction
// that the server has already undone.
static bool canRunAgain(const QString& statement)
{
    static const QRegularExpression harmless(QStringLiteral(R"(^\s*(SELECT|BEGIN|ROLLBACK)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return harmless.match(statement).hasMatch();
}

QSqlQuery& Connection::runQuery(const QString& sql, const QVariantList& params)
{
    const QString text = rewrite(sql);
    reopenIfGivenUp();
    try {
        return runOnce(text, params);
    } catch (const ServerNotAnswering&) {
        throw;
    } catch (const DatabaseError& error) {
        if (!reopenIfLost())
            throw;
        if (!canRunAgain(text)) {
            const QString reopened = QStringLiteral("The connection to the database server was lost and has been opened again; "
                                                    "the last action may not have been saved. Please check it and try again.");
            // The server's closing needs no second sentence; another failure is named.
            throw ConnectionClosed(error.message() == closedByServerText() ? reopened
                                                                            : reopened + QStringLiteral(" (%1)").arg(error.message()),
                                   text);
        }
        return runOnce(text, params);
    }
}

// A statement that may change a table's make-up: prepared statements are made again after it.
static bool changesSchema(const QString& statement)
{
    static const QRegularExpression ddl(QStringLiteral(R"(^\s*(CREATE|ALTER|DROP)\b)"), QRegularExpression::CaseInsensitiveOption);
    return ddl.match(statement).hasMatch();
}

QSqlQuery& Connection::runOnce(const QString& text, const QVariantList& params)
{
    // A cancel asked before this statement was for an earlier one.
    m_cancel->cancelled = false;
    // Statements without values run as they are: PostgreSQL cannot prepare DDL.
    if (params.isEmpty()) {
        if (changesSchema(text))
            m_prepared.clear();
        if (!m_plain)
            m_plain = std::make_shared<QSqlQuery>(handle());
        m_plain->setForwardOnly(true);
        if (!m_plain->exec(text))
            fail(m_plain->lastError(), text);
        StatementWatch::tell(text);
        return *m_plain;
    }
    QSqlQuery& query = prepared(text);
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, bindable(params[i]));
    if (!query.exec())
        fail(query.lastError(), text);
    StatementWatch::tell(text);
    return query;
}

// How many prepared statements a connection keeps; beyond it they are made afresh.
constexpr qsizetype kPreparedLimit = 500;

// A statement with values is prepared once per connection and run again with new values:
// on the server each later use is one round trip instead of three.
QSqlQuery& Connection::prepared(const QString& text)
{
    if (const auto it = m_prepared.constFind(text); it != m_prepared.cend())
        return *it.value();
    if (m_prepared.size() >= kPreparedLimit)
        m_prepared.clear();
    auto query = std::make_shared<QSqlQuery>(handle());
    query->setForwardOnly(true);
    if (!query->prepare(text))
        fail(query->lastError(), text);
    m_prepared.insert(text, query);
    return *query;
}

void Connection::fail(const QSqlError& error, const QString& text)
{
    if (reportsDamage(backend(), error)) {
        const QStringList damaged = damagedFiles();
        if (!damaged.isEmpty())
            throw DatabaseError(damaged.join(QLatin1Char('\n')), text);
    }
    if (ranOutOfTime() || lostToSilence(error)) {
        const ServerNotAnswering failure = ranOutOfTime() ? ServerNotAnswering::notWithin(commandTimeout(), text)
                                                          : ServerNotAnswering::network(errorText(error), text);
        markFailed(failure.message());
        throw failure;
    }
    // Nothing more goes to that session: a rollback of its transaction would reach a new one,
    // which has none, and the server would warn of that.
    m_endedByServer = m_endedByServer || endsSession(error);
    // A connection the server closed (its stop, its restart, its administrator) is told in one
    // sentence: the driver's text speaks of a server that "terminated abnormally".
    if (isLockedByAnother(backend(), error))
        m_lockMet = true;
    // Only a server connection is closed under a statement.
    if (endedForIdling(error) || serverLost()) {
        const ConnectionClosed closed(endedForIdling(error) ? endedForIdlingText() : closedByServerText(), text);
        markFailed(closed.message());
        throw closed;
    }
    const DatabaseError failure = statementError(backend(), error, text);
    // The server undoes a whole transaction on any failing statement in it.
    if (backend() == Backend::PostgreSQL)
        markFailed(failure.message());
    throw failure;
}

// A statement is finished as soon as its rows are read, so that it holds no lock and can run again.
RecordSet Connection::openRecordset(const QString& sql, const QVariantList& params)
{
    return openFirstRows(sql, params, -1);
}

// A statement's first rows, in the order it gives them. A database plans a statement for all
// of its rows (it may sort them all before the first comes out) unless told that only the
// first are wanted. The multi-argument arg() leaves a "%1" inside the statement alone.
static QString firstRowsOf(const QString& sql, int maxRows)
{
    QString statement = sql.trimmed();
    while (statement.endsWith(QLatin1Char(';')))
        statement = statement.chopped(1).trimmed();
    return QStringLiteral("SELECT * FROM (\n%1\n) AS first_rows LIMIT %2").arg(statement, QString::number(maxRows));
}

RecordSet Connection::openFirstRows(const QString& sql, const QVariantList& params, int maxRows)
{
    const Awaited awaited(*this);
    QSqlQuery& query = runQuery(maxRows >= 0 ? firstRowsOf(sql, maxRows) : sql, params);
    RecordSet rows = RecordSet::fromQuery(query, maxRows);
    query.finish();
    return rows;
}

// An embedded statement gives each row as it steps to it. The server's driver runs a statement
// with values as a prepared one, whose rows the server computes whole before the first: there
// the statement goes to the server with its values as parameters, read a row at a time.
RecordSet Connection::streamRows(const QString& sql, const QVariantList& params, const std::stop_token& stop,
                                 const RecordSet::RowsRead& rowsRead)
{
    if (backend() == Backend::SQLite) {
        QSqlQuery& query = runQuery(sql, params);
        RecordSet rows = RecordSet::fromQuery(query, -1, stop, rowsRead);
        // A row that fails ends the rows as their end would.
        if (!stop.stop_requested() && query.lastError().isValid())
            fail(query.lastError(), rewrite(sql));
        query.finish();
        failIfStoppedInsideTransaction(stop);
        return rows;
    }
    const QString text = rewrite(sql);
    const Awaited awaited(*this);
    reopenIfGivenUp();
    QVariantList values;
    for (const QVariant& param : params)
        values << bindable(param);
    // A cancel asked while the rows are read (by the reader, or by another thread through the
    // stop) reaches the server before this connection sends anything more.
    const auto cancelHere = [this] {
        cancelStatement();
        m_cancel->awaitServerCancel();
    };
    struct CancelReached {
        CancelHandle& handle;
        ~CancelReached()
        {
            if (handle.cancelled)
                handle.awaitServerCancel();
        }
    } cancelReached{*m_cancel};
    // Each row that comes is an answer: the command timeout starts again.
    const RecordSet::RowsRead answered = [this, &rowsRead](const RecordSet& soFar) {
        m_watch->renew();
        if (rowsRead)
            rowsRead(soFar);
    };
    auto read = [&](QSqlError& failure) {
        m_cancel->cancelled = false;
        return streamServerRows(serverConnection(), text, values, m_depth > 0, stop, cancelHere, m_watch ? answered : rowsRead,
                                failure);
    };
    QSqlError failure;
    RecordSet rows = read(failure);
    if (failure.isValid() && rows.isEmpty() && !stop.stop_requested() && canRunAgain(text) && !ranOutOfTime()
        && !lostToSilence(failure) && reopenIfLost())
        rows = read(failure);
    if (failure.isValid())
        fail(failure, text);
    failIfStoppedInsideTransaction(stop);
    return rows;
}

// Stopped inside a caller's transaction, a reading leaves the caller's work short of its rows,
// and on the server its cancel ends the transaction too: the caller is told, and the
// transaction can only roll back.
void Connection::failIfStoppedInsideTransaction(const std::stop_token& stop)
{
    if (m_depth == 0 || !stop.stop_requested())
        return;
    const QString reason = QStringLiteral("The reading of the rows was stopped before its end, inside a transaction.");
    markFailed(reason);
    throw DatabaseError(reason);
}

int Connection::embeddedChanges() const
{
    return m_embedded ? sqlite3_total_changes(m_embedded) : 0;
}

bool Connection::serverLost() const
{
    if (backend() != Backend::PostgreSQL)
        return false;
    return !m_server || m_endedByServer || PQstatus(m_server) == CONNECTION_BAD;
}

bool Connection::lostToSilence(const QSqlError& error) const
{
    return serverLost() && toldOfSilence(errorText(error));
}

PGconn* Connection::serverConnection() const
{
    if (!m_server)
        throw DatabaseError(QStringLiteral("The connection to the database server is not open."));
    return m_server;
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    const Awaited awaited(*this);
    QSqlQuery& query = runQuery(sql, params);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    RecordSet rows = openRecordset(sql, params);
    return rows.isEmpty() ? QVariant() : rows.value(0);
}

void Connection::run(const QString& sql)
{
    const Awaited awaited(*this);
    runQuery(sql, {}).finish();
}

RecordSet Connection::callProcedure(const QString& name, const QVariantList& args)
{
    const std::optional<Procedure> procedure = ProcedureRegistry::instance().find(name);
    if (!procedure)
        throw DatabaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    if (m_depth > 0)
        return callInsideCaller(*procedure, args);
    if (backend() == Backend::SQLite) {
        if (std::optional<RecordSet> result = callWithoutWriteLock(*procedure, args))
            return *std::move(result);
    }
    return callAlone(*procedure, args);
}

RecordSet Connection::callAlone(const Procedure& procedure, const QVariantList& args)
{
    Transaction transaction(*this);
    RecordSet result = procedure(*this, args);
    transaction.commit();
    return result;
}

// On the embedded backend a call first runs in a deferred transaction: reads take only a
// read lock, so a poll neither waits for nor holds up a writer. A write takes the write
// lock then; when another connection holds it, SQLite refuses at once rather than wait
// while this transaction reads, and the call is undone and made again (empty result)
// holding the write lock from its start. What it read stays true until it commits.
std::optional<RecordSet> Connection::callWithoutWriteLock(const Procedure& procedure, const QVariantList& args)
{
    m_lockMet = false;
    std::optional<RecordSet> result;
    {
        Transaction transaction(*this, QStringLiteral("BEGIN DEFERRED"));
        try {
            result = procedure(*this, args);
        } catch (const DatabaseError&) {
            if (!m_lockMet)
                throw;
        }
        if (m_lockMet)
            return std::nullopt;
        transaction.commit();
    }
    return result;
}

// Inside a caller's transaction no savepoint is taken: a failure makes the caller's
// transaction one that can only roll back, so nothing of a half-run procedure is kept.
RecordSet Connection::callInsideCaller(const Procedure& procedure, const QVariantList& args)
{
    try {
        return procedure(*this, args);
    } catch (const std::exception& e) {
        markFailed(QString::fromUtf8(e.what()));
        throw;
    }
}

void Connection::markFailed(const QString& reason)
{
    if (m_depth == 0 || (m_failedDepth > 0 && m_failedDepth <= m_depth))
        return;
    m_failedDepth = m_depth;
    m_failure = reason;
}

void Connection::beginTransaction()
{
    begin(backend() == Backend::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

void Connection::begin(const QString& statement)
{
    if (m_depth == 0) {
        run(statement);
        setTransactionOpen(true);
        m_failedDepth = 0;
        m_transactionNow = QDateTime();
        m_writtenId.reset();
        m_changesAtBegin = embeddedChanges();
        m_turns.clear();
    } else {
        run(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    }
    ++m_depth;
}

void Connection::commitTransaction()
{
    if (m_depth == 0)
        throw DatabaseError(QStringLiteral("No transaction is active."));
    if (m_failedDepth > 0) {
        const QString reason = m_failure;
        rollbackTransaction();
        throw DatabaseError(QStringLiteral("Nothing of this work was saved, because a step of it failed: %1").arg(reason));
    }
    if (m_depth > 1) {
        --m_depth;
        run(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_depth));
        // The savepoint's turns pass to the level around it.
        for (int& depth : m_turns)
            depth = std::min(depth, m_depth);
        return;
    }
    const std::optional<qint64> transactionId = writtenTransactionId();
    --m_depth;
    setTransactionOpen(false);
    m_committing = true;
    try {
        run(QStringLiteral("COMMIT"));
    } catch (const DatabaseError&) {
        m_committing = false;
        // The command timeout cut the connection too: the commit is as unknown as a lost one.
        if (transactionId && serverLost())
            throw ranOutOfTime() ? CommitOutcomeUnknown(*transactionId, CommitOutcomeUnknown::Cause::NoAnswerInTime, commandTimeout())
                                 : CommitOutcomeUnknown(*transactionId);
        // A commit refused (a lock held by another program) leaves the transaction open
        // on SQLite: undo it, so that nothing of it is written later.
        try {
            rollBackOutermost();
        } catch (const DatabaseError&) {
        }
        throw;
    }
    m_committing = false;
}

// The server's id of the outermost transaction, asked once it has written (a save asks before
// it draws its numbers, so that its commit does not wait on the question), or given it now
// (`giveOne`); none for a transaction that wrote nothing and was given none. The embedded
// database numbers no transactions: its transaction's id is a random number, which names it on
// the station's list of saves alone. A failure undoes the transaction.
std::optional<qint64> Connection::writtenTransactionId(bool giveOne)
{
    if (m_writtenId)
        return m_writtenId;
    if (backend() == Backend::SQLite) {
        if (giveOne || embeddedChanges() != m_changesAtBegin)
            m_writtenId = qint64(QRandomGenerator::system()->generate64() >> 2) + 1;
        return m_writtenId;
    }
    try {
        const QVariant id = scalar(giveOne ? QStringLiteral("SELECT txid_current()") : QStringLiteral("SELECT txid_current_if_assigned()"));
        if (!id.isNull())
            m_writtenId = id.toLongLong();
        return m_writtenId;
    } catch (const DatabaseError&) {
        try {
            rollbackTransaction();
        } catch (const DatabaseError&) {
        }
        throw;
    }
}

// The server keeps every transaction's outcome; one still running (its session not yet ended
// on the server) has none yet.
CommitOutcome Connection::commitOutcome(qint64 transactionId)
{
    if (backend() != Backend::PostgreSQL)
        throw std::logic_error("the embedded database knows its commits' outcome");
    const QString status = scalar(QStringLiteral("SELECT txid_status(?)"), {transactionId}).toString();
    if (status == QLatin1String("committed"))
        return CommitOutcome::Committed;
    if (status == QLatin1String("aborted"))
        return CommitOutcome::RolledBack;
    return CommitOutcome::NotKnown;
}

void Connection::rollbackTransaction()
{
    if (m_depth == 0)
        throw DatabaseError(QStringLiteral("No transaction is active."));
    --m_depth;
    // The work undone here takes its failure with it.
    if (m_failedDepth > m_depth)
        m_failedDepth = 0;
    if (m_depth == 0) {
        setTransactionOpen(false);
        rollBackOutermost();
    } else {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(m_depth));
        run(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_depth));
        // The server let go of the turns taken inside the savepoint.
        m_turns.removeIf([this](QHash<QString, int>::iterator turn) { return turn.value() > m_depth; });
    }
}

// A server connection lost meanwhile took its transaction with it: there is nothing to undo,
// and opening the connection again for it could wait on the network once more.
void Connection::rollBackOutermost()
{
    if (!serverLost())
        run(QStringLiteral("ROLLBACK"));
}

// The first half of this program's advisory lock keys, which keeps them apart from others'.
constexpr int kTurnLockClass = 0x43524431;

void Connection::setLockWait(std::chrono::milliseconds wait)
{
    m_options.lockWait = wait;
    m_cancel->lockWaitMs = int(wait.count());
    if (backend() != Backend::PostgreSQL)
        return;
    // The next connect too, should the connection be opened again.
    QSqlDatabase db = handle();
    db.setConnectOptions(serverConnectOptions(wait));
    openRecordset(QStringLiteral("SELECT set_config('lock_timeout', ?, false)"), {QString::number(wait.count())});
}

void Connection::waitForTurn(const QString& row, std::optional<std::chrono::milliseconds> longest)
{
    if (m_depth == 0)
        throw std::logic_error("a turn is taken inside a transaction only: " + row.toStdString());
    if (backend() != Backend::PostgreSQL || m_turns.contains(row))
        return;
    // The wait gives up as the embedded lock's does; every other lock wait takes the session's,
    // which the session holds from its connect (and setLockWait()): a wait of its own length
    // sends no setting, since every statement inside the turn is one more that other
    // workstations wait for.
    const auto wait = longest.value_or(m_options.lockWait);
    const bool ownWait = wait != m_options.lockWait;
    if (ownWait)
        openRecordset(QStringLiteral("SELECT set_config('lock_timeout', ?, true)"), {QString::number(wait.count())});
    openRecordset(QStringLiteral("SELECT 1 FROM (SELECT pg_advisory_xact_lock(%1, hashtext(?))) turn").arg(kTurnLockClass), {row});
    if (ownWait)
        openRecordset(QStringLiteral("SELECT set_config('lock_timeout', ?, true)"), {QString::number(m_options.lockWait.count())});
    m_turns.insert(row, m_depth);
}

// Inside a transaction the time is read once: every row of one save carries the same time
// (the server's own time stands still within a transaction too).
QString Connection::moneyTotal(const QString& expression) const
{
    if (backend() == Backend::PostgreSQL)
        return QStringLiteral("CAST(ROUND(SUM(%1), 2) AS TEXT)").arg(expression);
    const QString cents = QStringLiteral("SUM(CAST(ROUND((%1) * 100) AS INTEGER))").arg(expression);
    return QStringLiteral("(CASE WHEN %1 < 0 THEN '-' ELSE '' END || (abs(%1) / 100) || '.' || substr('0' || (abs(%1) % 100), -2))")
        .arg(cents);
}

QDateTime Connection::serverNow()
{
    if (m_depth > 0 && m_transactionNow.isValid())
        return m_transactionNow;
    const QDateTime now = parseDateTime(scalar(backend() == Backend::SQLite
                                                   ? QStringLiteral("SELECT datetime('now', 'localtime')")
                                                   : QStringLiteral("SELECT LOCALTIMESTAMP(0)")));
    if (m_depth > 0)
        m_transactionNow = now;
    return now;
}

QString Connection::databaseIdentity()
{
    if (backend() == Backend::PostgreSQL)
        return scalar(QStringLiteral("SELECT CAST(s.system_identifier AS VARCHAR(30)) || '.' || CAST(d.oid AS VARCHAR(20)) "
                                     "FROM pg_control_system() s, pg_database d WHERE d.datname = current_database()"))
            .toString();
    const QString read = QStringLiteral("SELECT MIN(DatabaseID) FROM Cardio..tbDatabaseIdentity");
    QString identity = scalar(read).toString();
    if (identity.isEmpty()) {
        // Two programs making it at once make one: the insert and its check are one statement.
        execute(QStringLiteral("INSERT INTO Cardio..tbDatabaseIdentity (DatabaseID) SELECT ? "
                               "WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbDatabaseIdentity)"),
                {QStringLiteral("embedded.") + QString::number(QRandomGenerator::system()->generate64(), 16)});
        identity = scalar(read).toString();
    }
    return identity;
}

namespace {

StatementWatch*& statementWatchHere()
{
    static thread_local StatementWatch* watch = nullptr;
    return watch;
}

} // namespace

StatementWatch::StatementWatch(std::function<void(const QString&)> ran) : m_ran(std::move(ran)), m_previous(statementWatchHere())
{
    statementWatchHere() = this;
}

StatementWatch::~StatementWatch()
{
    statementWatchHere() = m_previous;
}

void StatementWatch::tell(const QString& statement)
{
    if (StatementWatch* watch = statementWatchHere())
        watch->m_ran(statement);
}

bool Connection::hasTable(const QString& database, const QString& table) const
{
    const QString schema = schemaFor(backend(), database);
    const Awaited awaited(*this);
    QSqlQuery query(handle());
    if (backend() == Backend::SQLite) {
        query.prepare(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND lower(name) = lower(?)").arg(schema));
        query.addBindValue(table);
    } else {
        query.prepare(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND table_name = lower(?)"));
        query.addBindValue(schema);
        query.addBindValue(table);
    }
    if (!query.exec())
        throw DatabaseError(errorText(query.lastError()));
    return query.next();
}

QStringList Connection::columnsOf(const QString& database, const QString& table)
{
    const QString schema = schemaFor(backend(), database);
    QStringList columns;
    if (backend() == Backend::SQLite) {
        RecordSet rows = openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table));
        for (; !rows.eof(); rows.moveNext())
            columns << rows.text(QStringLiteral("name"));
    } else {
        RecordSet rows = openRecordset(
            QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? AND table_name = lower(?) ORDER BY ordinal_position"),
            {schema, table});
        for (; !rows.eof(); rows.moveNext())
            columns << rows.text(0);
    }
    return columns;
}

Transaction::Transaction(Connection& connection, const QString& beginStatement) : m_connection(connection)
{
    m_connection.begin(beginStatement);
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_connection.rollbackTransaction();
    } catch (const DatabaseError&) {
        // The connection is already failing; the original error is on its way to the caller.
    }
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commitTransaction();
}

std::optional<qint64> Transaction::writtenId()
{
    if (m_done || m_connection.transactionDepth() != 1)
        return std::nullopt;
    return m_connection.writtenTransactionId();
}

std::optional<qint64> Transaction::idForWriting()
{
    if (m_done || m_connection.transactionDepth() != 1)
        return std::nullopt;
    return m_connection.writtenTransactionId(true);
}

bool createServerDatabase(const ConnectionOptions& options)
{
    ConnectionOptions server = options;
    server.database = QStringLiteral("postgres");
    const std::shared_ptr<Connection> connection = Connection::open(server);
    if (connection->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {options.database}).toInt() > 0)
        return false;
    QString name = options.database;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    try {
        connection->execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
    } catch (const DatabaseError& e) {
        throw DatabaseError(QStringLiteral("The database %1 does not exist on %2:%3, and %4 may not make it: %5\n"
                                           "Make it once as a user who may, e.g. createdb -h %2 -p %3 -U postgres -O %4 %1")
                                .arg(options.database, options.host)
                                .arg(options.port)
                                .arg(options.user, QString::fromUtf8(e.what())));
    }
    return true;
}

} // namespace cardio::db
