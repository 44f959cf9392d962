#pragma once
#include "platform/database/ConnectionOptions.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Procedure.h"
#include "platform/database/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QSqlError;
class QSqlQuery;
struct pg_conn;
struct sqlite3;

namespace cardio::db {

// The program's sentence for a statement that wrote into a column the database computes (one of
// the program's that the hospital made generated), naming the table and the column; empty for
// another failure.
QString generatedColumnWritten(Backend backend, const QSqlError& error, const QString& statement);

// What became of a transaction whose commit was not confirmed (CommitOutcomeUnknown).
enum class CommitOutcome { Committed, RolledBack, NotKnown };

// Tells of each statement that a connection of this thread has run, as it went to the database
// (its names rewritten), while it stands: how a test counts a save's statements or stops a
// program at one of them. Watches made later stand in for the earlier until they go.
class StatementWatch {
public:
    explicit StatementWatch(std::function<void(const QString& statement)> ran);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;
    static void tell(const QString& statement);

private:
    std::function<void(const QString&)> m_ran;
    StatementWatch* m_previous;
};

// One open connection to the hospital's databases. Statements are written with the
// system's qualified names and bound parameters; the connection rewrites the names for
// its backend and binds dates in the one stored form. Every failure throws DatabaseError.
// A connection belongs to the thread that opened it.
class Connection {
public:
    // A stop asked of the token while it opens cancels the opening (DatabaseError).
    static std::shared_ptr<Connection> open(const ConnectionOptions& options, const std::stop_token& stop = {});
    // The oldest connection still open whose connectionString() is the given text;
    // null when there is none.
    static std::shared_ptr<Connection> findOpen(const QString& connectionString);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Backend backend() const { return m_options.backend; }
    const ConnectionOptions& options() const { return m_options; }
    QString connectionString() const { return m_options.connectionString(); }

    RecordSet openRecordset(const QString& sql, const QVariantList& params = {});
    // The first rows of a statement, at most `maxRows` (all when negative): read forward and
    // left there; the database is told that only they are wanted.
    RecordSet openFirstRows(const QString& sql, const QVariantList& params, int maxRows);
    // Every row of a statement, each read as the database gives it while the statement goes on
    // (the server too sends each row as it has it): `rowsRead` is told of each row as it comes.
    // A stop asked of the token cancels the statement and ends the reading with the rows read
    // so far; inside a transaction it fails (DatabaseError), and the transaction can then only
    // roll back.
    RecordSet streamRows(const QString& sql, const QVariantList& params, const std::stop_token& stop,
                         const RecordSet::RowsRead& rowsRead);
    int execute(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, or a null variant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Runs a registered stored procedure, all of it or nothing: on its own in a transaction
    // of its own; inside a caller's transaction a failure of it leaves that transaction
    // able only to roll back (its commit fails and writes nothing).
    RecordSet callProcedure(const QString& name, const QVariantList& args = {});

    // Transactions nest: the outermost begins and commits, inner ones are savepoints.
    // The embedded backend takes the write lock at the outermost begin. A server connection
    // lost while the outermost commit waits for its answer leaves that commit made or not:
    // commitTransaction() then throws CommitOutcomeUnknown with the transaction's id (a
    // transaction that wrote nothing just fails), which commitOutcome() asks about once the
    // connection is back (it opens it again). The embedded backend answers every commit, but
    // a program killed before it heard the answer knows nothing of it either.
    void beginTransaction();
    void commitTransaction();
    CommitOutcome commitOutcome(qint64 transactionId);
    void rollbackTransaction();
    int transactionDepth() const { return m_depth; }
    // The connections whose transaction the calling thread holds open now, by their connection
    // strings. Nothing may wait for a person meanwhile: other workstations wait on its rows.
    static QStringList transactionsOpenOnThisThread();

    // Inside a transaction, waits on PostgreSQL for this transaction's turn at a row that
    // every workstation updates (a counter) and holds it to the end: the waiters are served
    // in the order they came, where the row lock alone lets newcomers overtake those already
    // waiting. Asked again for the same row, it returns at once. Nothing to wait for on the
    // embedded backend, whose transactions take one write lock. Outside a transaction it
    // throws std::logic_error; a wait longer than `longest` (the connection's lock wait when
    // not given) fails as a lock held by another does (DatabaseError), and the transaction
    // can then only roll back.
    void waitForTurn(const QString& row, std::optional<std::chrono::milliseconds> longest = std::nullopt);

    // How long each statement waits for another's lock (ConnectionOptions::lockWait).
    void setLockWait(std::chrono::milliseconds wait);

    QDateTime serverNow();

    // The database's own identity, which a copy made into a new cluster, or a database made
    // again, does not share: the server's is its cluster's system identifier and the database's
    // oid; the embedded database's is a random one kept in it, made at its first asking.
    QString databaseIdentity();

    // How long a server statement that its caller waits on waits for the server's answer
    // (kNoCommandTimeout: as long as it takes). One that has none by then is ended then and
    // there: the server's cancel goes out, the connection is cut off, to be opened again by the
    // next statement, and it fails with the sentence that the server did not answer within the
    // time (ServerNotAnswering::notWithin), which blames no network. A reading of rows as they
    // come waits that long for each row.
    std::chrono::milliseconds commandTimeout() const { return m_options.commandTimeout; }
    void setCommandTimeout(std::chrono::milliseconds timeout);

    // The server connection is gone (lost, or given up on a network that passed nothing) and is
    // opened again by the next statement; never on the embedded backend.
    bool lost() const { return serverLost(); }

    // Cancels the statement that this connection runs now, from any thread, by the backend's
    // own interrupt or cancel request: the statement fails at once. Between statements it does
    // nothing.
    void cancelStatement();

    // Cuts off the server connections that threads other than the calling one opened, as a
    // server that closed them would: what one of them waits on ends at once (a network that
    // passes nothing would keep it waiting, and answer no cancel), and none of them opens again.
    // For the program's end, when nothing the other threads still read is wanted.
    static void cutOffOtherThreads();

    // The SQL of the exact total of a money expression, as decimal text with two decimals
    // ("1234.50", null without rows): SQLite would add the amounts in binary floating point,
    // so it adds whole cents.
    QString moneyTotal(const QString& expression) const;

    QString defaultDatabase() const { return m_defaultDatabase; }
    void setDefaultDatabase(const QString& database);

    QString rewrite(const QString& sql) const { return rewriteNames(backend(), sql); }
    QSqlDatabase handle() const;
    bool hasTable(const QString& database, const QString& table) const;
    QStringList columnsOf(const QString& database, const QString& table);

    // Reads every page of every embedded file and names each damaged one, one text per
    // file; empty when all are whole, and always on the server, which keeps its own files.
    QStringList damagedFiles();
    // The same for the files of an embedded folder, each opened and read on its own, so that
    // one file's damage hides no other's; a file missing, or one that an opening would refuse,
    // is named too.
    static QStringList damagedFilesOf(const QString& folder);

private:
    explicit Connection(ConnectionOptions options);
    void openSqlite();
    void removeStaleMasterJournals();
    void openPostgres();
    void connectPostgres();
    void askForSettingsTheServerMayRefuse();
    bool reopenIfLost();
    void reopenIfGivenUp();
    void endSession();
    void run(const QString& sql);
    QSqlQuery& runQuery(const QString& sql, const QVariantList& params);
    QSqlQuery& runOnce(const QString& text, const QVariantList& params);
    QSqlQuery& prepared(const QString& text);
    friend class Transaction;
    void begin(const QString& statement);
    [[noreturn]] void fail(const QSqlError& error, const QString& text);
    RecordSet callAlone(const Procedure& procedure, const QVariantList& args);
    std::optional<RecordSet> callWithoutWriteLock(const Procedure& procedure, const QVariantList& args);
    RecordSet callInsideCaller(const Procedure& procedure, const QVariantList& args);
    void markFailed(const QString& reason);
    void rollBackOutermost();
    std::optional<qint64> writtenTransactionId(bool giveOne = false);
    bool serverLost() const;
    bool lostToSilence(const QSqlError& error) const;
    bool ranOutOfTime() const;
    void failIfStoppedInsideTransaction(const std::stop_token& stop);
    void setTransactionOpen(bool open);
    void keepCancelHandle();
    pg_conn* serverConnection() const;   // the server driver's own handle
    int embeddedChanges() const;         // the rows the embedded connection changed since it opened

    ConnectionOptions m_options;
    QString m_name;
    QString m_defaultDatabase = QStringLiteral("CARDIO");
    int m_depth = 0;
    bool m_reopening = false;
    bool m_committing = false;    // the outermost COMMIT waits for its answer
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;   // statements with values, by their text
    std::shared_ptr<QSqlQuery> m_plain;                      // statements without values
    QDateTime m_transactionNow;                              // the server's time, read once per transaction
    std::optional<qint64> m_writtenId;                       // the transaction's id, once it has one
    int m_changesAtBegin = 0;                                // embedded: the rows changed before the transaction
    QHash<QString, int> m_turns;                             // rows whose turn this transaction holds, by depth taken
    bool m_lockMet = false;       // a statement met another connection's lock
    int m_failedDepth = 0;        // the shallowest level whose work failed and was not undone; 0: none
    QString m_failure;            // the text of that failure
    struct CancelHandle;          // what another thread cancels a running statement through
    std::shared_ptr<CancelHandle> m_cancel;
    class CommandWatch;           // ends a statement past the command timeout
    std::unique_ptr<CommandWatch> m_watch;
    class Awaited;                // a statement the caller waits on, for the watch
    // The server driver's own handle while it is open, kept so that the check before each
    // statement takes no lock of Qt's shared list of connections.
    pg_conn* m_server = nullptr;
    sqlite3* m_embedded = nullptr;   // the embedded driver's own handle while it is open
    bool m_endedByServer = false;   // the server ended the session itself (its own limit)
    static std::vector<std::weak_ptr<CancelHandle>>& cancelHandles();   // every open connection's
};

// Rolls back on destruction unless committed: a failure leaves nothing half-written.
class Transaction {
public:
    explicit Transaction(Connection& connection) : m_connection(connection) { m_connection.beginTransaction(); }
    ~Transaction();
    void commit();
    // The id of this transaction once it has written a row, asked of the server once (the
    // embedded database numbers none: its is a random number, given once); none inside another
    // transaction and before. A failure undoes the transaction.
    std::optional<qint64> writtenId();
    // The same, given now when it has written nothing yet: a save that is to write (its numbers
    // drawn) is named before its first row.
    std::optional<qint64> idForWriting();
    Connection& connection() const { return m_connection; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    friend class Connection;
    Transaction(Connection& connection, const QString& beginStatement);

    Connection& m_connection;
    bool m_done = false;
};

// Makes the server database that the options name when the server holds none of that name,
// as the options' user, connected to the server's own database "postgres". True when it made
// one. A user the server does not let make databases is told so, with the one command that
// makes it.
bool createServerDatabase(const ConnectionOptions& options);

} // namespace cardio::db
