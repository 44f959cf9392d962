#include "platform/database/NameRewriter.h"
#include "platform/database/Procedure.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/ThreadStartsRefused.h"
#include "support/DroppingNetwork.h"
#include "support/LostCommit.h"
#include "support/StandardError.h"
#include "support/TcpProxy.h"
#include "platform/settings/ProgramSettings.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QThread>
#include <QTimeZone>
#include <condition_variable>
#include <pthread.h>
#include <functional>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>

using namespace cardio;
using cardio::db::DatabaseError;

namespace {

class ConnectionTest : public test::DatabaseTest {
protected:
    void addRequest(const QString& number, const QVariant& transDate)
    {
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES (?, ?, ?, ?)"),
                       {number, QStringLiteral("H1"), transDate, QStringLiteral("1234.56")});
    }
    int requestCount() { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio.dbo.tbHrtMaster")).toInt(); }
    // The scratch server's options, reached through the proxy.
    db::ConnectionOptions throughProxy(const test::TcpProxy& proxy)
    {
        db::ConnectionOptions options = scratch().options();
        options.host = QStringLiteral("127.0.0.1");
        options.port = proxy.port();
        return options;
    }
};

TEST_F(ConnectionTest, QualifiedAndUnqualifiedNamesReachTheDepartmentDatabase)
{
    addRequest(QStringLiteral("R1"), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT HospNum FROM tbHrtMaster WHERE RequestNum = ?"), {QStringLiteral("R1")}).toString(),
              QStringLiteral("H1"));
    db::RecordSet rows = conn().openRecordset(QStringLiteral("SELECT requestnum, AMOUNT FROM Cardio..tbHrtMaster"));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.text(QStringLiteral("RequestNum")), QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(rows.value(QStringLiteral("Amount")).toDouble(), 1234.56);
}

TEST_F(ConnectionTest, DatesBindInOneFormAndCompareAcrossForms)
{
    addRequest(QStringLiteral("R1"), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    addRequest(QStringLiteral("R2"), db::canonicalDateTime(QStringLiteral("12/02/2026 14:05")));
    addRequest(QStringLiteral("R3"), QDate(2026, 12, 3));
    const QString between = QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE TransDate >= ? AND TransDate < ? ORDER BY RequestNum");
    db::RecordSet rows = conn().openRecordset(between, {QDate(2026, 12, 1), QDateTime(QDate(2026, 12, 2), QTime(23, 59))});
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.text(0), QStringLiteral("R1"));
    rows.moveNext();
    EXPECT_EQ(rows.text(0), QStringLiteral("R2"));
    db::RecordSet r2 = conn().openRecordset(QStringLiteral("SELECT TransDate FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"));
    EXPECT_EQ(r2.dateTime(QStringLiteral("TransDate")), QDateTime(QDate(2026, 12, 2), QTime(14, 5)));
}

TEST_F(ConnectionTest, QuotesAndSemicolonsInValuesStayData)
{
    const QString hostile = QStringLiteral("x';DROP TABLE t;--");
    addRequest(hostile, QDate(2026, 1, 1));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {hostile}).toString(), hostile);
    EXPECT_EQ(requestCount(), 1);
}

// The first rows of a statement are its rows in its order, whatever its shape, and they come
// without the rows after them: the database is not left to work out every row first.
TEST_F(ConnectionTest, TheFirstRowsOfAStatementComeInItsOrderWithoutTheRest)
{
    conn().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                  "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                                  "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), '%2', ?, i FROM n"),
                   {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    const struct Case {
        const char* shape;
        const char* statement;
        const char* firstRow;
    } cases[] = {
        {"ordered", "SELECT RequestNum, Amount FROM Cardio..tbHrtMaster ORDER BY Amount DESC", "S102000 | 2000"},
        {"ending in a semicolon", "SELECT RequestNum, Amount FROM Cardio..tbHrtMaster ORDER BY RequestNum; ", "S100001 | 1"},
        {"with a place marker in a text", "SELECT RequestNum, HospNum FROM Cardio..tbHrtMaster WHERE HospNum = '%2' ORDER BY RequestNum DESC",
         "S102000 | %2"},
        {"a common table expression", "WITH t AS (SELECT RequestNum, Amount FROM Cardio..tbHrtMaster WHERE Amount > 1990) "
                                      "SELECT RequestNum, Amount FROM t ORDER BY Amount",
         "S101991 | 1991"},
        {"ending in a comment", "SELECT RequestNum, Amount FROM Cardio..tbHrtMaster ORDER BY Amount -- smallest first", "S100001 | 1"},
    };
    for (const Case& c : cases) {
        const db::RecordSet first = conn().openFirstRows(QString::fromLatin1(c.statement), {}, 3);
        ASSERT_EQ(first.rowCount(), 3) << c.shape;
        const QVariantList& row = first.rows()[0];
        EXPECT_EQ(row[0].toString() + QStringLiteral(" | ") + row[1].toString(), QString::fromLatin1(c.firstRow)) << c.shape;
    }

    // The best of a few runs each: on the server the first rows of a sorted statement whose
    // every row takes work come in a small part of the time all its rows take. The embedded
    // database works every row out before it sorts them, either way.
    if (conn().backend() != db::Backend::PostgreSQL)
        return;
    const QString sorted = QStringLiteral("SELECT m.RequestNum, (SELECT COUNT(*) FROM Cardio..tbHrtMaster x WHERE x.Amount > m.Amount) AS Above "
                                          "FROM Cardio..tbHrtMaster m ORDER BY m.RequestNum");
    auto bestOf = [&](int maxRows) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            conn().openFirstRows(sorted, {}, maxRows);
            best = std::min(best, timer.nsecsElapsed());
        }
        return best;
    };
    const qint64 all = bestOf(-1);
    const qint64 first = bestOf(65);
    EXPECT_LT(first * 5, all) << "the first 65 rows took " << first / 1000 << " us, all 2,000 " << all / 1000 << " us";
}

// A statement read row by row as the database gives it (its values bound as every statement's
// are) gives the same columns as one read whole, each value of the same type and value, nulls
// included: integers, counts, amounts and their exact total, text, times, dates, truths.
TEST_F(ConnectionTest, StreamedRowsEqualTheRowsReadWhole)
{
    addRequest(QStringLiteral("R1"), QDateTime(QDate(2026, 12, 1), QTime(9, 30, 15)));
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES ('R2', NULL, NULL, NULL)"));
    const QString statement =
        QStringLiteral("SELECT m.RequestNum, m.HospNum, m.Amount, m.Amount * 1.5 AS Half, CAST(m.Amount AS DOUBLE PRECISION) AS Approx, "
                       "m.TransDate, CAST(m.TransDate AS DATE) AS Day, LENGTH(m.HospNum) AS Letters, "
                       "(SELECT COUNT(*) FROM Cardio..tbHrtMaster) AS Requests, (SELECT %1 FROM Cardio..tbHrtMaster) AS Total, "
                       "m.Amount > CAST(? AS INTEGER) AS Dear, m.HospNum = ? AS Same, m.TransDate >= ? AS Since, ? AS Absent, ? AS Stamp "
                       "FROM Cardio..tbHrtMaster m ORDER BY m.RequestNum")
            .arg(conn().moneyTotal(QStringLiteral("Amount")));
    const QVariantList values{1000, QStringLiteral("H1"), QDate(2026, 11, 30), QVariant(), QDateTime(QDate(2026, 12, 2), QTime(8, 0))};
    const db::RecordSet whole = conn().openRecordset(statement, values);
    ASSERT_EQ(whole.rowCount(), 2);
    // Outside a transaction the server reads it through a cursor; inside one, as it comes.
    for (const bool insideTransaction : {false, true}) {
        const std::string road = insideTransaction ? "inside a transaction" : "outside a transaction";
        if (insideTransaction)
            conn().beginTransaction();
        int told = 0;
        const db::RecordSet streamed = conn().streamRows(statement, values, {}, [&](const db::RecordSet& soFar) { told = soFar.rowCount(); });
        if (insideTransaction)
            conn().rollbackTransaction();
        EXPECT_EQ(told, 2) << road;
        ASSERT_EQ(streamed.columns(), whole.columns()) << road;
        ASSERT_EQ(streamed.rowCount(), whole.rowCount()) << road;
        for (int row = 0; row < whole.rowCount(); ++row) {
            for (int column = 0; column < whole.columns().size(); ++column) {
                const QVariant& expected = whole.rows()[size_t(row)][column];
                const QVariant& got = streamed.rows()[size_t(row)][column];
                const std::string where = road + ": " + whole.columns()[column].toStdString() + " of row " + std::to_string(row + 1);
                EXPECT_EQ(got.metaType(), expected.metaType()) << where << ": " << got.metaType().name() << " for " << expected.metaType().name();
                EXPECT_EQ(got.isNull(), expected.isNull()) << where;
                EXPECT_EQ(got, expected) << where;
                // The text tells a time's zone too: a local time and the same time in UTC are equal.
                EXPECT_EQ(got.toString().toStdString(), expected.toString().toStdString()) << where;
            }
        }
    }
}

// A streamed statement that is stopped part way gives the rows read until then; one that fails
// part way (an overflow past a row, which the server cannot work out before) throws, and so
// does one whose reader throws. Either way the connection runs the next statements, with
// values and without.
TEST_F(ConnectionTest, AStreamedStatementStoppedOrFailingLeavesTheConnectionReady)
{
    const QString statement = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                             "SELECT CASE WHEN i > CAST(? AS INTEGER) THEN abs(-9223372036854775807 - 1 + (i - i)) ELSE i END AS I FROM n");
    std::stop_source stop;
    const db::RecordSet stopped = conn().streamRows(statement, {200000, 200000}, stop.get_token(), [&](const db::RecordSet& soFar) {
        if (soFar.rowCount() == 10)
            stop.request_stop();
    });
    EXPECT_EQ(stopped.rowCount(), 10);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT CAST(? AS INTEGER) + 1"), {41}).toInt(), 42);

    // What is told of a row may itself end the reading.
    EXPECT_THROW(conn().streamRows(statement, {200000, 200000}, {}, [](const db::RecordSet& soFar) {
        if (soFar.rowCount() == 10)
            throw std::runtime_error("the layout stopped");
    }), std::runtime_error);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT CAST(? AS INTEGER) + 2"), {40}).toInt(), 42);

    int told = 0;
    try {
        conn().streamRows(statement, {1000, 500}, {}, [&](const db::RecordSet& soFar) { told = soFar.rowCount(); });
        ADD_FAILURE() << "a row out of range gave no failure";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_GE(told, 1) << "no row came before the failing one";
    EXPECT_LE(told, 500);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    EXPECT_EQ(conn().openRecordset(statement, {20, 20}).rowCount(), 20);
}

// The cancel of a stopped read goes out on a thread of its own; it reaches the server before
// the connection sends its next statement, so it never ends that one instead. The statement
// after each stop takes long enough for a late cancel to land in it.
TEST_F(ConnectionTest, AStoppedReadsCancelNeverEndsTheNextStatement)
{
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                        "SELECT i AS I FROM n");
    const QString counted = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                           "SELECT COUNT(*) FROM n");
    for (int round = 0; round < 30; ++round) {
        std::stop_source stop;
        conn().streamRows(rows, {200000}, stop.get_token(), [&](const db::RecordSet& soFar) {
            if (soFar.rowCount() == 10)
                stop.request_stop();
        });
        ASSERT_EQ(conn().scalar(counted, {100000}).toInt(), 100000) << "round " << round;
    }
}

// A cancel that cannot start a thread of its own is done without one, at once: from a stop
// (a report viewer closed while its rows are read) and, on the server, from the command
// timeout's watch. The read ends within seconds, the program goes on (it ended in
// std::terminate) and the connection runs the next statement.
TEST_F(ConnectionTest, ACancelThatCannotStartAThreadIsDoneWithoutOne)
{
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                        "SELECT i AS I FROM n");
    const bool server = test::testBackend() == db::Backend::PostgreSQL;
    std::shared_ptr<db::Connection> watched;
    if (server) {
        db::ConnectionOptions options = scratch().options();
        options.commandTimeout = std::chrono::seconds(1);
        watched = db::Connection::open(options);
    }
    {
        const test::ThreadStartsRefused refused;
        ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "threads still start";
        QElapsedTimer took;
        took.start();
        std::stop_source stop;
        const std::stop_callback cancel(stop.get_token(), [this] { conn().cancelStatement(); });
        try {
            conn().streamRows(rows, {100000000}, stop.get_token(), [&](const db::RecordSet& soFar) {
                if (soFar.rowCount() == 10)
                    stop.request_stop();
            });
        } catch (const DatabaseError&) {
            // A read cut off fails.
        }
        EXPECT_LT(took.elapsed(), 20000) << "ms the stopped read took";
        if (server) {
            took.restart();
            EXPECT_THROW(watched->execute(QStringLiteral("SELECT pg_sleep(60)")), DatabaseError);
            EXPECT_LT(took.elapsed(), 20000) << "ms the statement past its command timeout took";
        }
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT CAST(? AS INTEGER) + 1"), {41}).toInt(), 42);
    if (server)
        EXPECT_EQ(watched->scalar(QStringLiteral("SELECT CAST(? AS INTEGER) + 2"), {40}).toInt(), 42);
}

// A thread the system refuses is told in the program's sentence, which names what cannot be done
// and the system's reason: the upgrade's at the start, and a server connection's command watch.
TEST_F(ConnectionTest, AThreadTheSystemRefusesIsToldInTheProgramsSentence)
{
    const bool server = test::testBackend() == db::Backend::PostgreSQL;
    const db::ConnectionOptions options = scratch().options();
    struct Case {
        const char* cannot;
        bool serverOnly;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"The database cannot be opened", false, [&] { hospitaldb::upgradeOnItsOwnThread(options, {}); }},
        {"The connection to the database server cannot watch its commands", true,
         [&] {
             db::ConnectionOptions watched = options;
             watched.commandTimeout = std::chrono::seconds(30);
             db::Connection::open(watched);
         }},
    };
    for (const Case& c : cases) {
        if (c.serverOnly && !server)
            continue;
        SCOPED_TRACE(c.cannot);
        QString told;
        {
            const test::ThreadStartsRefused refused;
            try {
                c.start();
            } catch (const DatabaseError& e) {
                told = QString::fromUtf8(e.what());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "told only: " << e.what();
            }
        }
        EXPECT_TRUE(told.startsWith(QString::fromLatin1(c.cannot) + QStringLiteral(": this workstation lets the program make no more threads (")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromLocal8Bit(std::system_error(EAGAIN, std::generic_category()).what())))
            << "the system's reason: " << told.toStdString();
    }
}

// A streamed read stopped inside a caller's transaction leaves the caller's work without all
// its rows, and on the server its cancel ends the caller's transaction: the read fails, and so
// does the commit after it, writing nothing. The connection then runs the next statements.
TEST_F(ConnectionTest, AStreamedReadStoppedInsideATransactionFailsAndItsCommitWritesNothing)
{
    const QString statement = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                             "SELECT i AS I FROM n");
    conn().beginTransaction();
    addRequest(QStringLiteral("R1"), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    std::stop_source stop;
    EXPECT_THROW(conn().streamRows(statement, {200000}, stop.get_token(), [&](const db::RecordSet& soFar) {
        if (soFar.rowCount() == 10)
            stop.request_stop();
    }), DatabaseError);
    EXPECT_THROW(conn().commitTransaction(), DatabaseError);
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(requestCount(), 0);
    addRequest(QStringLiteral("R2"), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    EXPECT_EQ(requestCount(), 1);
    // A reading that ends before its stop fails nothing.
    conn().beginTransaction();
    std::stop_source late;
    EXPECT_EQ(conn().streamRows(statement, {20}, late.get_token(), {}).rowCount(), 20);
    conn().commitTransaction();
}

TEST_F(ConnectionTest, FailingStatementCarriesTheDatabaseText)
{
    try {
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbNoSuchTable (x) VALUES (1)"));
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tbnosuchtable"), Qt::CaseInsensitive)) << e.what();
    }
}

TEST_F(ConnectionTest, NestedTransactionsRollBackOnlyTheirOwnWork)
{
    conn().beginTransaction();
    addRequest(QStringLiteral("KEEP"), QDate(2026, 1, 1));
    conn().beginTransaction();
    addRequest(QStringLiteral("DROP"), QDate(2026, 1, 1));
    conn().rollbackTransaction();
    conn().commitTransaction();
    EXPECT_EQ(requestCount(), 1);
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_THROW(conn().commitTransaction(), DatabaseError);
}

TEST_F(ConnectionTest, TransactionLeftWithoutCommitWritesNothing)
{
    try {
        db::Transaction transaction(conn());
        addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
        addRequest(QStringLiteral("R1"), QDate(2026, 1, 1)); // duplicate key
        transaction.commit();
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_F(ConnectionTest, ProcedureIsAllOrNothing)
{
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_TestHalfWay"), [](db::Connection& c, const QVariantList& args) {
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {args.value(0)});
        if (args.value(1).toBool())
            throw DatabaseError(QStringLiteral("stopped half-way"));
        return db::RecordSet();
    });
    conn().callProcedure(QStringLiteral("cardio.dbo.SP_TESTHALFWAY"), {QStringLiteral("R1"), false});
    EXPECT_THROW(conn().callProcedure(QStringLiteral("Cardio..sp_TestHalfWay"), {QStringLiteral("R2"), true}), DatabaseError);
    EXPECT_EQ(requestCount(), 1);
    EXPECT_THROW(conn().callProcedure(QStringLiteral("Cardio..sp_NotThere")), DatabaseError);
}

// A procedure that counts the requests and then writes one numbered after them, stopping
// half-way when asked: reads before writes, as most saves do.
static void addCountingProcedure()
{
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_TestCountThenAdd"), [](db::Connection& c, const QVariantList& args) {
        const int count = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt();
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {QStringLiteral("N%1").arg(count + 1)});
        if (args.value(0).toBool())
            throw DatabaseError(QStringLiteral("stopped half-way"));
        return db::RecordSet();
    });
}

TEST_F(ConnectionTest, ProcedureFailingInsideACallersTransactionLeavesNothingToCommit)
{
    addCountingProcedure();
    db::Transaction transaction(conn());
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    EXPECT_THROW(conn().callProcedure(QStringLiteral("Cardio..sp_TestCountThenAdd"), {true}), DatabaseError);
    // A caller that goes on after the failure cannot commit half of its work.
    try {
        transaction.commit();
        FAIL() << "committed after a failed step";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("stopped half-way"))) << e.what();
    }
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(requestCount(), 0);

    // Undoing the savepoint that held the failure lets the rest be saved.
    conn().beginTransaction();
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    conn().beginTransaction();
    EXPECT_THROW(conn().callProcedure(QStringLiteral("Cardio..sp_TestCountThenAdd"), {true}), DatabaseError);
    conn().rollbackTransaction();
    conn().callProcedure(QStringLiteral("Cardio..sp_TestCountThenAdd"), {false});
    conn().commitTransaction();
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ConnectionTest, StatementFailingInsideATransactionIsNeverReportedAsSaved)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded backend undoes only the failing statement";
    db::Transaction transaction(conn());
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    EXPECT_THROW(addRequest(QStringLiteral("R1"), QDate(2026, 1, 1)), DatabaseError);
    EXPECT_THROW(transaction.commit(), DatabaseError);
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(ConnectionTest, ReadingProcedureAnswersWhileAnotherConnectionHoldsTheWriteLock)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "server readers never wait for writers";
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_TestCount"), [](db::Connection& c, const QVariantList&) {
        return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS Total FROM Cardio..tbHrtMaster"));
    });
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    conn().execute(QStringLiteral("PRAGMA busy_timeout = 100"));
    auto other = openAnother();
    other->beginTransaction();
    other->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('R2')"));
    EXPECT_EQ(conn().callProcedure(QStringLiteral("Cardio..sp_TestCount")).value(QStringLiteral("Total")).toInt(), 1);
    other->commitTransaction();
    EXPECT_EQ(conn().callProcedure(QStringLiteral("Cardio..sp_TestCount")).value(QStringLiteral("Total")).toInt(), 2);
}

TEST_F(ConnectionTest, ProcedureWritingAfterItsReadsWaitsForAnotherWriterAndSeesItsWork)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "server procedures draw their numbers atomically";
    addCountingProcedure();
    conn().beginTransaction();
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    std::string error;
    std::thread workstation([&, options = conn().options()] {
        try {
            auto own = db::Connection::open(options);
            own->callProcedure(QStringLiteral("Cardio..sp_TestCountThenAdd"), {false});
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    QThread::msleep(300);
    conn().commitTransaction();
    workstation.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = 'N2'")).toInt(), 1);
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ConnectionTest, ServerTimeIsTheProgramsLocalTime)
{
    const QDateTime server = conn().serverNow();
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(std::abs(server.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(ConnectionTest, ServerTimeIsReadOnceInATransaction)
{
    db::Transaction transaction(conn());
    const QDateTime first = conn().serverNow();
    QThread::msleep(1100);
    EXPECT_EQ(conn().serverNow(), first);
    transaction.commit();
    EXPECT_GT(conn().serverNow(), first);
}

TEST_F(ConnectionTest, StatementsWithValuesArePreparedOnceAndFollowTableChanges)
{
    const QString select = QStringLiteral("SELECT * FROM Cardio..tbHrtCounters WHERE CounterName = ?");
    for (int i = 0; i < 3; ++i)
        conn().openRecordset(select, {QStringLiteral("none")});
    if (test::testBackend() == db::Backend::PostgreSQL)
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE lower(statement) LIKE ?"),
                                {QStringLiteral("%tbhrtcounters where%")}).toInt(), 1);
    conn().execute(QStringLiteral("ALTER TABLE Cardio..tbHrtCounters ADD COLUMN Remark VARCHAR(10)"));
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue, Remark) VALUES ('x', 1, 'NEW')"));
    const db::RecordSet row = conn().openRecordset(select, {QStringLiteral("x")});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.text(QStringLiteral("Remark")), QStringLiteral("NEW"));
}

TEST_F(ConnectionTest, CountersNeverRepeatAcrossConnections)
{
    auto other = openAnother();
    QSet<qint64> seen;
    for (int i = 0; i < 5; ++i) {
        seen.insert(hospitaldb::nextNumber(conn(), QStringLiteral("test")));
        seen.insert(hospitaldb::nextNumber(*other, QStringLiteral("test")));
    }
    EXPECT_EQ(seen.size(), 10);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 10);
}

TEST_F(ConnectionTest, TurnAtACounterIsHeldToTheEndOfItsTransaction)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded backend's transactions take one write lock";
    auto other = openAnother();
    const QVariant pid = conn().scalar(QStringLiteral("SELECT pg_backend_pid()"));
    const auto turnsHeld = [&] {
        return other->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND pid = ?"), {pid}).toInt();
    };
    conn().beginTransaction();
    conn().waitForTurn(QStringLiteral("a"));
    EXPECT_EQ(turnsHeld(), 1);
    conn().beginTransaction();
    conn().waitForTurn(QStringLiteral("b"));
    EXPECT_EQ(turnsHeld(), 2);
    conn().rollbackTransaction();
    EXPECT_EQ(turnsHeld(), 1) << "the undone savepoint gives its turn up";
    conn().waitForTurn(QStringLiteral("b"));
    EXPECT_EQ(turnsHeld(), 2) << "and the turn is taken again when asked for";
    conn().beginTransaction();
    conn().waitForTurn(QStringLiteral("c"));
    conn().commitTransaction();
    conn().rollbackTransaction();
    EXPECT_EQ(turnsHeld(), 0);

    conn().beginTransaction();
    conn().waitForTurn(QStringLiteral("c"));
    EXPECT_EQ(turnsHeld(), 1) << "a new transaction takes its turns anew";
    conn().commitTransaction();
    EXPECT_EQ(turnsHeld(), 0);

    // A number drawn inside a save holds its counter's turn; drawn alone it is one statement.
    EXPECT_EQ(hospitaldb::nextNumber(conn(), QStringLiteral("test")), 1);
    conn().beginTransaction();
    EXPECT_EQ(hospitaldb::nextNumber(conn(), QStringLiteral("test")), 2);
    EXPECT_EQ(turnsHeld(), 1);
    conn().commitTransaction();
    EXPECT_EQ(turnsHeld(), 0);
}

// A turn outside a transaction would be held by nothing: the caller's mistake, never a silent no-op.
TEST_F(ConnectionTest, ATurnOutsideATransactionIsAnError)
{
    EXPECT_THROW(conn().waitForTurn(QStringLiteral("request R1")), std::logic_error);
    conn().beginTransaction();
    EXPECT_NO_THROW(conn().waitForTurn(QStringLiteral("request R1")));
    conn().commitTransaction();
    EXPECT_THROW(conn().waitForTurn(QStringLiteral("request R1")), std::logic_error) << "the transaction's end ends its turns";
}

// A save that meets another workstation's hold gives up after the lock wait, on either backend
// with the same refusal, and writes nothing: the embedded write lock, the server's turn.
TEST_F(ConnectionTest, AWaitForAnotherWorkstationsHoldGivesUpAfterTheLockWaitWithOneMessage)
{
    const bool server = test::testBackend() == db::Backend::PostgreSQL;
    auto holder = openAnother();
    if (server)
        conn().execute(QStringLiteral("SET statement_timeout = '60s'"));   // a wait without end fails the test instead
    holder->beginTransaction();
    holder->waitForTurn(QStringLiteral("request R1"));
    QElapsedTimer clock;
    clock.start();
    try {
        db::Transaction transaction(conn());
        conn().waitForTurn(QStringLiteral("request R1"));
        addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
        transaction.commit();
        FAIL() << "saved through another workstation's hold";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Another workstation or program is using the database and holds it locked, "
                                                          "so nothing was written. Please try again in a moment.")))
            << e.what();
    }
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, db::kLockWait.count() - 500);
    EXPECT_LT(waited, 3 * db::kLockWait.count()) << "the wait outlasted the lock wait";
    holder->rollbackTransaction();
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(requestCount(), 0);
    // Once the holder is done the same save goes through.
    db::Transaction transaction(conn());
    conn().waitForTurn(QStringLiteral("request R1"));
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    transaction.commit();
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(ConnectionTest, MissingOrDamagedEmbeddedDatabaseIsAClearError)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "embedded files only";
    db::ConnectionOptions options = scratch().options();
    options.createIfMissing = false;
    options.folder = scratch().folder() + QStringLiteral("/nowhere");
    EXPECT_THROW(db::Connection::open(options), DatabaseError);

    m_connection.reset();
    QFile damaged(scratch().folder() + QStringLiteral("/billing.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    options.folder = scratch().folder();
    try {
        db::Connection::open(options);
        FAIL() << "a damaged file opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("billing.db"))) << e.what();
    }
}

TEST_F(ConnectionTest, TypedControlCharactersOtherThanTabsAndLineBreaksNeverReachTheDatabase)
{
    const QString typed = QStringLiteral("A") + QChar(0) + QStringLiteral("B\x01\x1b\x7f\tC\r\nD");
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Remarks) VALUES (?, ?)"), {QStringLiteral("R1"), typed});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Remarks FROM Cardio..tbHrtMaster WHERE Remarks = ?"), {typed}).toString(),
              QStringLiteral("AB\tC\r\nD"));
}

TEST_F(ConnectionTest, SaveMeetingAnotherProgramsLockSaysSoAndWritesNothing)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "the server waits for its own locks";
    conn().execute(QStringLiteral("PRAGMA busy_timeout = 100"));
    auto other = openAnother();
    auto save = [&](const QString& number) {
        db::Transaction transaction(conn());
        addRequest(number, QDate(2026, 1, 1));
        transaction.commit();
    };
    auto expectLockMessage = [&](const QString& number) {
        try {
            save(number);
            FAIL() << "saved through another program's lock";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Another workstation or program is using the database"))) << e.what();
        }
        EXPECT_EQ(conn().transactionDepth(), 0);
    };
    other->beginTransaction();   // holds the write lock from the start
    expectLockMessage(QStringLiteral("R1"));
    other->rollbackTransaction();
    other->execute(QStringLiteral("BEGIN"));   // a reader keeps the save from committing
    other->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster"));
    expectLockMessage(QStringLiteral("R2"));
    other->execute(QStringLiteral("ROLLBACK"));
    save(QStringLiteral("R3"));
    EXPECT_EQ(requestCount(), 1);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster")).toString(), QStringLiteral("R3"));
}

TEST_F(ConnectionTest, LostServerConnectionIsReopenedForTheNextAction)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    test::TcpProxy proxy(scratch().options().port);
    const db::ConnectionOptions options = throughProxy(proxy);
    auto workstation = db::Connection::open(options);
    auto save = [&](const QString& number) {
        db::Transaction transaction(*workstation);
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
        transaction.commit();
    };
    save(QStringLiteral("R1"));
    proxy.cut();
    save(QStringLiteral("R2"));
    EXPECT_EQ(requestCount(), 2);

    // Cut half-way through a save: the database's own text, nothing of it kept.
    try {
        db::Transaction transaction(*workstation);
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {QStringLiteral("R3")});
        proxy.cut();
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {QStringLiteral("R4")});
        transaction.commit();
        FAIL() << "saved through a cut connection";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().trimmed().isEmpty());
    }
    EXPECT_EQ(workstation->transactionDepth(), 0);
    save(QStringLiteral("R5"));
    proxy.cut();
    EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 3);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum IN ('R3', 'R4')")).toInt(), 0);
}

// A server that does not know an option the program asks for (one older than 14, one on a
// system without the check) still serves the program: the connection opens, keeps the options
// every server knows, and its refusal leaves no transaction undone, on its opening and on its
// reopening after a cut. A server that knows the option has it.
TEST_F(ConnectionTest, AServerThatRefusesTheConnectionCheckStillServesTheProgram)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    struct Case {
        const char* server;
        bool renamesTheCheck;   // the relay, so that the server knows it by no name
        QString checkEvery;   // the session's setting, in milliseconds; 0 for never
    };
    // The test server itself has the check from 14 on.
    const QString asked = test::serverVersion(conn()) >= 140000 ? QStringLiteral("1000") : QStringLiteral("0");
    for (const Case& c : {Case{"the test server as it is", false, asked}, Case{"one that does not know the check", true, QStringLiteral("0")}}) {
        SCOPED_TRACE(c.server);
        conn().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        test::TcpProxy relay(scratch().options().port);
        if (c.renamesTheCheck)
            relay.renameInClientText(test::kConnectionCheckOption, test::kOptionNoServerKnows);
        db::ConnectionOptions options = throughProxy(relay);
        options.lockWait = std::chrono::milliseconds(4321);
        std::shared_ptr<db::Connection> workstation;
        try {
            workstation = db::Connection::open(options);
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << "the server turned the connection away: " << e.what();
            continue;
        }
        // Named by a pattern: the relay renames the option's whole name in whatever it passes. A
        // setting the server does not have reads 0.
        const auto setting = [&](const char* name) {
            return workstation->scalar(QStringLiteral("SELECT COALESCE(MAX(setting), '0') FROM pg_settings WHERE name LIKE ?"),
                                       {QString::fromLatin1(name)})
                .toString();
        };
        const auto save = [&](const QString& number) {
            db::Transaction transaction(*workstation);
            workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
            transaction.commit();
        };
        for (const QString& opening : {QStringLiteral("opened"), QStringLiteral("reopened")}) {
            SCOPED_TRACE(opening.toStdString());
            save(opening);
            EXPECT_EQ(workstation->transactionDepth(), 0);
            EXPECT_EQ(setting("client_connection_check_%"), c.checkEvery);
            EXPECT_EQ(setting("lock_timeout"), QStringLiteral("4321"));
            EXPECT_EQ(setting("TimeZone").toUtf8(), QTimeZone::systemTimeZoneId());
            relay.cut();
        }
        EXPECT_EQ(requestCount(), 2);
    }
}

// Lets the network pass again if the test is still waiting on it after a while, so that a
// statement that waits on the network for as long as it is down ends and the test fails.
class PassesAgainAfter {
public:
    PassesAgainAfter(std::function<void()> passAgain, std::chrono::seconds wait)
        : m_thread([this, passAgain = std::move(passAgain), wait] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, wait, [this] { return m_done; }))
                  passAgain();
          })
    {
    }
    ~PassesAgainAfter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

constexpr auto kAnswerWithin = std::chrono::seconds(15);
const QString kNoAnswer = QStringLiteral("The database server does not answer");
// What a statement that the command timeout of 2 s ended says, on a busy server or a silent peer.
const std::string kNotWithinTwoSeconds =
    "The database server did not answer within 2 seconds, so the command was ended; please try it again in a moment.";

// A commit whose answer is lost (by a connection reset, or by a network that drops what the
// server sends from the commit on), or that is lost itself, is neither called done nor undone:
// the layer says its outcome is not known and, once the connection is back, the server tells
// what became of it. A transaction that wrote nothing just fails.
TEST_F(ConnectionTest, ACommitWithoutItsAnswerIsNotKnownUntilTheServerTellsItsOutcome)
{
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        const auto workstation = db::Connection::open(options);
        const QString number = QStringLiteral("R%1").arg(int(lost.way));
        road.loseNextCommit();
        std::optional<qint64> transactionId;
        QElapsedTimer waited;
        waited.start();
        try {
            db::Transaction transaction(*workstation);
            workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
            transaction.commit();
            ADD_FAILURE() << "a commit without its answer was called done";
        } catch (const db::CommitOutcomeUnknown& e) {
            transactionId = e.transactionId();
            EXPECT_TRUE(e.message().contains(QStringLiteral("not known yet"))) << e.what();
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << "a commit without its answer was called failed: " << e.what();
        }
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kAnswerWithin).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        road.passAgain();
        ASSERT_TRUE(transactionId);
        // A session the server has not yet seen end holds its transaction open meanwhile.
        db::CommitOutcome outcome = db::CommitOutcome::NotKnown;
        for (waited.restart(); outcome == db::CommitOutcome::NotKnown && waited.elapsed() < 5000; QThread::msleep(50))
            outcome = workstation->commitOutcome(*transactionId);
        EXPECT_EQ(outcome, lost.committed() ? db::CommitOutcome::Committed : db::CommitOutcome::RolledBack);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {number}).toInt(),
                  lost.committed() ? 1 : 0);

        // Nothing written, nothing to find out.
        road.loseNextCommit();
        try {
            db::Transaction transaction(*workstation);
            workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster"));
            transaction.commit();
        } catch (const db::CommitOutcomeUnknown&) {
            ADD_FAILURE() << "a transaction that wrote nothing has an outcome to find out";
        } catch (const DatabaseError&) {
        }
        road.passAgain();
        EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    });
}

// The server tells a transaction rolled back, and one still open (its session not yet ended)
// as not known.
TEST_F(ConnectionTest, TheServerTellsATransactionsOutcomeByItsId)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const auto other = db::Connection::open(scratch().options());
    const auto idOfWriting = [](db::Connection& c) {
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('R1')"));
        return c.scalar(QStringLiteral("SELECT txid_current()")).toLongLong();
    };
    conn().beginTransaction();
    const qint64 undone = idOfWriting(conn());
    conn().rollbackTransaction();
    EXPECT_EQ(other->commitOutcome(undone), db::CommitOutcome::RolledBack);

    conn().beginTransaction();
    const qint64 open = idOfWriting(conn());
    EXPECT_EQ(other->commitOutcome(open), db::CommitOutcome::NotKnown);
    conn().commitTransaction();
    EXPECT_EQ(other->commitOutcome(open), db::CommitOutcome::Committed);
}

// A network that passes nothing ends what waits on it within seconds, with the one message,
// whichever road a statement takes to the server (the driver's, with or without values, in a
// transaction or not; the rows of a report read as they come), whether the network was down
// before the statement or went down while the server worked on it. Once the network passes
// again, the next statement works on the connection opened again, and a save made then is
// written once.
TEST_F(ConnectionTest, ANetworkThatPassesNothingEndsEveryStatementWithinSecondsAndTheNextWorksOnceItIsBack)
{
    db::ConnectionOptions options = scratch().options();
    std::string whyNot;
    const auto network = test::droppingNetworkTo(options, whyNot);
    if (!network)
        GTEST_SKIP() << whyNot;
    const auto workstation = db::Connection::open(options);
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                        "SELECT i AS I FROM n");
    int saved = 0;
    const struct {
        const char* name;
        std::function<void()> statement;
        bool dropsWhileServerWorks = false;
    } cases[] = {
        {"a check of the user's rights, in a transaction of its own",
         [&] {
             db::Transaction transaction(*workstation);
             workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {QStringLiteral("X")});
             transaction.commit();
         }},
        {"a save",
         [&] {
             db::Transaction transaction(*workstation);
             workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"),
                                  {QStringLiteral("N%1").arg(++saved)});
             transaction.commit();
         }},
        {"a statement without values", [&] { workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")); }},
        {"a report's rows read as they come",
         [&] { EXPECT_EQ(workstation->streamRows(rows, {5000}, {}, {}).rowCount(), 5000); }},
        {"a statement the server works on when the network goes down",
         [&] { workstation->scalar(QStringLiteral("SELECT CAST(? AS INTEGER) FROM (SELECT pg_sleep(1)) slept"), {1}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer waited;
        waited.start();
        {
            const PassesAgainAfter passes([&] { network->passAgain(); }, kAnswerWithin + std::chrono::seconds(5));
            std::thread dropping;
            if (c.dropsWhileServerWorks)
                dropping = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    network->drop();
                });
            else
                network->drop();
            try {
                c.statement();
                ADD_FAILURE() << "the statement went through a network that passes nothing";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(e.message().startsWith(kNoAnswer)) << e.what();
            }
            if (dropping.joinable())
                dropping.join();
        }
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kAnswerWithin).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        network->passAgain();
        EXPECT_NO_THROW(c.statement());
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'N%'")).toInt(), 1);
}

// A save that holds the slip-number turn (drawn last, held to its commit) when its network goes
// silent ends as any statement does: its next statement, or its commit's first, fails with the
// network's sentence well within twice the network's bound of six seconds, and nothing of the
// save is written. Once the network passes again the next save draws its slip.
TEST_F(ConnectionTest, ASaveHoldingTheSlipTurnEndsWithinTheNetworksBoundWhenItsNetworkGoesSilent)
{
    db::ConnectionOptions options = scratch().options();
    std::string whyNot;
    const auto network = test::droppingNetworkTo(options, whyNot);
    if (!network)
        GTEST_SKIP() << whyNot;
    constexpr auto kEndsWithin = std::chrono::seconds(12);
    const auto workstation = db::Connection::open(options);
    const auto slipCount = [&] { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = 'SLIP'")).toInt(); };
    const struct {
        const char* name;
        bool atTheCommit;
    } cases[] = {{"the save's next statement", false}, {"the save's commit", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer waited;
        {
            const PassesAgainAfter passes([&] { network->passAgain(); }, kAnswerWithin + std::chrono::seconds(5));
            try {
                db::Transaction transaction(*workstation);
                workstation->callProcedure(QStringLiteral("Cardio..sp_hrtgetrefnum"));
                if (c.atTheCommit)
                    workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('SLIP')"));
                network->drop();
                waited.start();
                if (!c.atTheCommit)
                    workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('SLIP')"));
                transaction.commit();
                ADD_FAILURE() << "the save went through a network that passes nothing";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(e.message().startsWith(kNoAnswer)) << e.what();
            }
        }
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kEndsWithin).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        network->passAgain();
        // The relay stands between the server and the silence: the server's own keepalives,
        // which end the abandoned session on a network without one, are the relay's cut here.
        network->relay().cut();
        EXPECT_EQ(slipCount(), 0);
    }
    db::Transaction transaction(*workstation);
    EXPECT_FALSE(workstation->callProcedure(QStringLiteral("Cardio..sp_hrtgetrefnum")).isEmpty());
    transaction.commit();
}

// A workstation whose connection the server finds gone (its keepalives ended it, a cable
// pulled) while its statement still waits on the server, for another's row lock, lets go of the
// slip-number turn it holds within moments: another workstation drawing a slip waits for the
// gone one's statement to end on the server no longer than that.
TEST_F(ConnectionTest, AWorkstationWhoseNetworkIsGoneWhileItsStatementWaitsLetsGoOfTheSlipTurnAtOnce)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    if (test::serverVersion(conn()) < 140000)
        GTEST_SKIP() << "a server before 14 has no check of a gone workstation's connection";
    constexpr auto kLetGoWithin = std::chrono::seconds(4);
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('HELD')"));
    const auto lockHolder = openAnother();
    lockHolder->beginTransaction();
    lockHolder->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X' WHERE RequestNum = 'HELD'"));
    test::TcpProxy relay(scratch().options().port);
    std::jthread gone([options = throughProxy(relay)] {
        try {
            const auto workstation = db::Connection::open(options);
            db::Transaction transaction(*workstation);
            workstation->callProcedure(QStringLiteral("Cardio..sp_hrtgetrefnum"));
            workstation->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'Y' WHERE RequestNum = 'HELD'"));
            transaction.commit();
        } catch (const DatabaseError&) {
        }
    });
    const QString waitsForTheRow = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                                  "AND wait_event_type = 'Lock'");
    QElapsedTimer waited;
    for (waited.start(); conn().scalar(waitsForTheRow).toInt() == 0 && waited.elapsed() < 5000;)
        QThread::msleep(20);
    EXPECT_EQ(conn().scalar(waitsForTheRow).toInt(), 1) << "the workstation never waited for the row";
    relay.cut();
    const auto other = openAnother();
    waited.restart();
    {
        db::Transaction transaction(*other);
        EXPECT_FALSE(other->callProcedure(QStringLiteral("Cardio..sp_hrtgetrefnum")).isEmpty());
        transaction.commit();
    }
    EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kLetGoWithin).count());
    lockHolder->rollbackTransaction();
}

// A connection opened while the network passes nothing gives up within seconds, with the one
// message; one opened once it passes again works.
TEST_F(ConnectionTest, AConnectionOpenedWhileTheNetworkPassesNothingGivesUpWithinSeconds)
{
    db::ConnectionOptions options = scratch().options();
    std::string whyNot;
    const auto network = test::droppingNetworkTo(options, whyNot);
    if (!network)
        GTEST_SKIP() << whyNot;
    network->drop();
    QElapsedTimer waited;
    waited.start();
    {
        const PassesAgainAfter passes([&] { network->passAgain(); }, kAnswerWithin + std::chrono::seconds(5));
        try {
            db::Connection::open(options);
            ADD_FAILURE() << "connected through a network that passes nothing";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(kNoAnswer)) << e.what();
        }
    }
    EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kAnswerWithin).count());
    network->passAgain();
    EXPECT_EQ(db::Connection::open(options)->scalar(QStringLiteral("SELECT 7")).toInt(), 7);
}

// The bound is on a network that passes nothing, never on the time a statement takes: one that
// the server works on for longer than the bound runs to its end.
TEST_F(ConnectionTest, AStatementTheServerWorksOnLongerThanTheNetworksBoundRunsToItsEnd)
{
    db::ConnectionOptions options = scratch().options();
    std::string whyNot;
    const auto network = test::droppingNetworkTo(options, whyNot);
    if (!network)
        GTEST_SKIP() << whyNot;
    // Both roads at once, each on a connection of its own.
    const double longerThanTheBound = 9;
    std::thread report([&] {
        const QString rows = QStringLiteral("SELECT i AS I FROM (SELECT pg_sleep(?)) slept, generate_series(1, 3) i");
        EXPECT_EQ(db::Connection::open(options)->streamRows(rows, {longerThanTheBound}, {}, {}).rowCount(), 3);
    });
    const auto workstation = db::Connection::open(options);
    EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT CAST(? AS INTEGER) FROM (SELECT pg_sleep(?)) slept"), {7, longerThanTheBound}).toInt(), 7);
    report.join();
}

// A server that takes what it is sent and never answers (a relay that passes nothing on, a
// server host whose database is stopped) ends every statement a window waits on at the
// connection's command timeout, with the one sentence that the server did not answer within the
// time, whichever road the statement takes, whether the server stopped answering before the
// statement or while it worked on it. The next command works once the server answers again, and
// a save that ran out of time wrote nothing.
TEST_F(ConnectionTest, AServerThatNeverAnswersEndsEveryStatementWithinTheCommandTimeoutAndTheNextWorksOnceItAnswers)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    test::TcpProxy relay(scratch().options().port);
    db::ConnectionOptions options = throughProxy(relay);
    options.commandTimeout = std::chrono::seconds(2);
    const auto workstation = db::Connection::open(options);
    const auto pause = [&] { relay.hold(); };
    const auto save = [&](const QString& number) {
        db::Transaction transaction(*workstation);
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
        transaction.commit();
    };
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                                        "SELECT i AS I FROM n");
    const QString slept = QStringLiteral("SELECT CAST(? AS INTEGER) FROM (SELECT pg_sleep(CAST(? AS FLOAT))) slept");
    const struct {
        const char* name;
        std::function<void()> statement;
    } cases[] = {
        {"the begin of a save",
         [&] {
             pause();
             save(QStringLiteral("X1"));
         }},
        {"a save's row, the transaction begun",
         [&] {
             db::Transaction transaction(*workstation);
             pause();
             workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {QStringLiteral("X2")});
             transaction.commit();
         }},
        {"a statement without values",
         [&] {
             pause();
             workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster"));
         }},
        {"a report's rows read as they come",
         [&] {
             pause();
             workstation->streamRows(rows, {5000}, {}, {});
         }},
        {"a statement the server works on when it stops answering",
         [&] {
             const std::jthread later([&] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 pause();
             });
             workstation->scalar(slept, {1, 1.0});
         }},
    };
    int next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer waited;
        waited.start();
        {
            const PassesAgainAfter passes([&] { relay.start(); }, kAnswerWithin + std::chrono::seconds(5));
            try {
                c.statement();
                ADD_FAILURE() << "answered by a server that does not answer";
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.message().toStdString(), kNotWithinTwoSeconds);
            }
        }
        // Ended at the timeout, not a wait for the cancel's answer after it.
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(options.commandTimeout + std::chrono::seconds(1)).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        relay.start();
        EXPECT_NO_THROW(save(QStringLiteral("N%1").arg(++next)));
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'N%'")).toInt(), next);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'X%'")).toInt(), 0);
}

// The command timeout bounds each wait for an answer, never the work: statements that each
// answer within it run one after the other in one transaction for longer than it, and rows read
// as they come run on for as long as each comes within it.
TEST_F(ConnectionTest, StatementsThatAnswerWithinTheCommandTimeoutRunOnPastIt)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    db::ConnectionOptions options = scratch().options();
    options.commandTimeout = std::chrono::seconds(2);
    const auto workstation = db::Connection::open(options);
    db::Transaction transaction(*workstation);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT CAST(? AS INTEGER) FROM (SELECT pg_sleep(1.2)) slept"), {i}).toInt(), i);
    // Rows long enough that the server sends each as it has it, rather than a buffer's worth.
    const QString rows = QStringLiteral("SELECT i AS I, repeat('x', 20000) AS Pad FROM generate_series(1, 6) i, "
                                        "LATERAL (SELECT pg_sleep(0.5 + 0 * i)) slept");
    EXPECT_EQ(workstation->streamRows(rows, {}, {}, {}).rowCount(), 6);
    transaction.commit();
}

// A server that works on a statement past the command timeout, on a network that passes
// everything, is busy, not gone: its cancel ends the statement, whichever road it takes, with the
// sentence that the server did not answer within the time, which names no network; a save whose
// statement ran out of time wrote nothing, and the next statement works.
TEST_F(ConnectionTest, AStatementPastTheCommandTimeoutOnAWorkingServerSaysTheServerDidNotAnswerWithinTheTime)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    db::ConnectionOptions options = scratch().options();
    options.commandTimeout = std::chrono::seconds(2);
    const auto workstation = db::Connection::open(options);
    const QString slept = QStringLiteral("SELECT CAST(? AS INTEGER) FROM (SELECT pg_sleep(20)) slept");
    const struct {
        const char* name;
        std::function<void()> statement;
    } cases[] = {
        {"a statement alone", [&] { workstation->scalar(slept, {1}); }},
        {"a save's row",
         [&] {
             db::Transaction transaction(*workstation);
             workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) SELECT 'B1' FROM (SELECT pg_sleep(20)) slept"));
             transaction.commit();
         }},
        {"a report's rows read as they come",
         [&] { workstation->streamRows(QStringLiteral("SELECT i AS I FROM (SELECT pg_sleep(20)) slept, generate_series(1, 3) i"), {}, {}, {}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer waited;
        waited.start();
        try {
            c.statement();
            ADD_FAILURE() << "a statement past the command timeout ran to its end";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message().toStdString(), kNotWithinTwoSeconds);
        }
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(options.commandTimeout + std::chrono::seconds(1)).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);
}

// A commit that the command timeout ended, on a server busy with the commit itself (a deferred
// check that works past the time) or behind a road that takes it and never answers, is neither
// called done nor the network's loss: it says that the server did not answer within the time,
// its outcome is not known, and the server tells it once asked again.
TEST_F(ConnectionTest, ACommitTheCommandTimeoutEndedSaysTheServerDidNotAnswerWithinTheTimeAndStaysNotKnown)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    conn().execute(QStringLiteral("CREATE TABLE cardio.slow_commit (n INTEGER)"));
    conn().execute(QStringLiteral("CREATE FUNCTION cardio.slow_commit_check() RETURNS trigger LANGUAGE plpgsql AS "
                                  "$$ BEGIN PERFORM pg_sleep(20); RETURN NULL; END $$"));
    conn().execute(QStringLiteral("CREATE CONSTRAINT TRIGGER slow_commit_check AFTER INSERT ON cardio.slow_commit "
                                  "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION cardio.slow_commit_check()"));
    test::TcpProxy relay(scratch().options().port);
    db::ConnectionOptions options = throughProxy(relay);
    options.commandTimeout = std::chrono::seconds(2);
    const auto workstation = db::Connection::open(options);
    const struct {
        const char* name;
        const char* table;
        bool answerLost;   // the commit reaches the server, and nothing it sends from then on comes back
    } cases[] = {{"a server busy with the commit", "cardio.slow_commit", false},
                 {"a road that takes the commit and never answers", "Cardio..tbHrtMaster", true}};
    int next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromLatin1(c.table);
        const QString value = table.contains(QLatin1String("slow")) ? QString::number(++next) : QStringLiteral("T%1").arg(++next);
        std::optional<qint64> transactionId;
        QElapsedTimer waited;
        {
            const PassesAgainAfter passes([&] { relay.start(); }, kAnswerWithin + std::chrono::seconds(5));
            try {
                db::Transaction transaction(*workstation);
                workstation->execute(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(table), {value});
                if (c.answerLost)
                    relay.loseAnswersAfter("COMMIT", {}, [] {});
                waited.start();
                transaction.commit();
                ADD_FAILURE() << "a commit past the command timeout was called done";
            } catch (const db::CommitOutcomeUnknown& e) {
                transactionId = e.transactionId();
                EXPECT_EQ(e.cause(), db::CommitOutcomeUnknown::Cause::NoAnswerInTime);
                EXPECT_EQ(e.message().toStdString(), "The database server did not answer the save within 2 seconds, so the command "
                                                     "was ended; it is not known yet whether the save was stored.");
                EXPECT_EQ(e.why().toStdString(), "within 2 seconds");
            } catch (const DatabaseError& e) {
                ADD_FAILURE() << "a commit past the command timeout was called failed: " << e.what();
            }
        }
        EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(options.commandTimeout + std::chrono::seconds(1)).count());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        relay.start();
        ASSERT_TRUE(transactionId);
        // The cancel ended the busy commit; the other the server made.
        db::CommitOutcome outcome = db::CommitOutcome::NotKnown;
        for (waited.restart(); outcome == db::CommitOutcome::NotKnown && waited.elapsed() < 10000; QThread::msleep(50))
            outcome = workstation->commitOutcome(*transactionId);
        EXPECT_EQ(outcome, c.answerLost ? db::CommitOutcome::Committed : db::CommitOutcome::RolledBack);
        EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }
}

// A server that closed the workstation's connection (stopped behind the station's road, or
// restarted) is told in one sentence of the program's, never in the driver's words, whichever
// statement meets it: inside a save, where nothing of it is stored, or outside one, where the
// connection is opened again when the server takes it, and told once more while it does not.
TEST_F(ConnectionTest, AConnectionTheServerClosedIsToldInTheProgramsWords)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    const std::string closed = "The database server closed this workstation's connection (it was stopped or restarted), so the "
                               "command was ended and nothing of an unfinished save was stored; please try it again in a moment.";
    const std::string reopened = "The connection to the database server was lost and has been opened again; the last action may "
                                 "not have been saved. Please check it and try again.";
    test::TcpProxy relay(scratch().options().port);
    const auto workstation = db::Connection::open(throughProxy(relay));
    const QString insert = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)");
    const struct {
        const char* name;
        bool stopped;   // the server stays stopped; else it takes the connection again at once
        std::function<void(const std::function<void()>&)> statement;   // runs its argument where the server goes
        const std::string& told;
    } cases[] = {
        {"a save's row, the server stopped",
         true,
         [&](const std::function<void()>& goes) {
             db::Transaction transaction(*workstation);
             workstation->execute(insert, {QStringLiteral("C1")});
             goes();
             workstation->execute(insert, {QStringLiteral("C2")});
             transaction.commit();
         },
         closed},
        {"a save's read, the server restarted",
         false,
         [&](const std::function<void()>& goes) {
             db::Transaction transaction(*workstation);
             workstation->execute(insert, {QStringLiteral("C3")});
             goes();
             workstation->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {QStringLiteral("C3")});
             transaction.commit();
         },
         closed},
        {"a report's rows inside a save, the server restarted",
         false,
         [&](const std::function<void()>& goes) {
             db::Transaction transaction(*workstation);
             workstation->execute(insert, {QStringLiteral("C4")});
             goes();
             workstation->streamRows(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE RequestNum <> ?"), {QString()}, {}, {});
             transaction.commit();
         },
         closed},
        {"a statement alone, the server stopped",
         true,
         [&](const std::function<void()>& goes) {
             goes();
             workstation->execute(insert, {QStringLiteral("C5")});
         },
         closed},
        {"a statement alone, the server restarted",
         false,
         [&](const std::function<void()>& goes) {
             goes();
             workstation->execute(insert, {QStringLiteral("C6")});
         },
         reopened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.statement([&] { c.stopped ? relay.stop() : relay.cut(); });
            ADD_FAILURE() << "answered on a connection the server closed";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message().toStdString(), c.told);
        }
        EXPECT_EQ(workstation->transactionDepth(), 0);
        relay.start();
        EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'C%'")).toInt(), 0);
}

// A failed write as the database tells it (the server's SQLSTATE, its text with the detail line,
// as the driver gives them), and whether it is the write into a generated column.
struct ServerFailure {
    const char* seen;
    db::Backend backend;
    QString code;
    QString text;
    bool generated;
};

// The program's sentence names the table and the column for a write into a generated column as
// each server version words it (PostgreSQL 13 answers 42601, later ones 428C9) and as SQLite
// does; an identity column, another syntax error or another column's refusal is told as it is.
TEST(GeneratedColumnWritten, EveryServersWordingOfAWriteIntoAGeneratedColumnIsTheProgramsSentence)
{
    const QString detail = QStringLiteral("\nDETAIL:  Column \"others\" is a generated column.\n(%1)");
    const QList<ServerFailure> failures{
        {"an insert on PostgreSQL 13", db::Backend::PostgreSQL, QStringLiteral("42601"),
         QStringLiteral("ERROR:  cannot insert into column \"others\"") + detail.arg(QStringLiteral("42601")), true},
        {"an update on PostgreSQL 13", db::Backend::PostgreSQL, QStringLiteral("42601"),
         QStringLiteral("ERROR:  column \"others\" can only be updated to DEFAULT") + detail.arg(QStringLiteral("42601")), true},
        {"an insert on PostgreSQL 15", db::Backend::PostgreSQL, QStringLiteral("428C9"),
         QStringLiteral("ERROR:  cannot insert a non-DEFAULT value into column \"others\"") + detail.arg(QStringLiteral("428C9")), true},
        {"an update on PostgreSQL 15", db::Backend::PostgreSQL, QStringLiteral("428C9"),
         QStringLiteral("ERROR:  column \"others\" can only be updated to DEFAULT") + detail.arg(QStringLiteral("428C9")), true},
        {"SQLite", db::Backend::SQLite, QStringLiteral("1"), QStringLiteral("cannot INSERT into generated column \"Others\""), true},
        {"an identity column on PostgreSQL 15", db::Backend::PostgreSQL, QStringLiteral("428C9"),
         QStringLiteral("ERROR:  cannot insert a non-DEFAULT value into column \"others\"\n"
                        "DETAIL:  Column \"others\" is an identity column defined as GENERATED ALWAYS.\n"
                        "HINT:  Use OVERRIDING SYSTEM VALUE to override.\n(428C9)"),
         false},
        {"an identity column on PostgreSQL 13", db::Backend::PostgreSQL, QStringLiteral("428C9"),
         QStringLiteral("ERROR:  cannot insert into column \"others\"\n"
                        "DETAIL:  Column \"others\" is an identity column defined as GENERATED ALWAYS.\n(428C9)"),
         false},
        {"another syntax error", db::Backend::PostgreSQL, QStringLiteral("42601"),
         QStringLiteral("ERROR:  syntax error at or near \"others\"\n(42601)"), false},
        {"a column too long", db::Backend::PostgreSQL, QStringLiteral("22001"),
         QStringLiteral("ERROR:  value too long for type character varying(20)\n(22001)"), false},
    };
    const QString statement = QStringLiteral("INSERT INTO cardio.tbHrt_CarotidExam (RequestNum, Others) VALUES ($1, $2)");
    const std::string sentence =
        "Cardio..tbHrt_CarotidExam holds Others as a column the database computes (the hospital made it a generated column), "
        "which this program writes as a column of its own, so nothing was saved. Let the database's owner make Others a column "
        "of its own again.";
    for (const ServerFailure& failure : failures) {
        SCOPED_TRACE(failure.seen);
        const QSqlError error(QStringLiteral("QPSQL: Unable to create query"), failure.text, QSqlError::StatementError, failure.code);
        EXPECT_EQ(db::generatedColumnWritten(failure.backend, error, statement).toStdString(), failure.generated ? sentence : "");
    }
}

// Bulk work (making, filling and upgrading databases, as cardio-admin and the benchmarks do) runs
// without the command timeout, whatever the options it came from set, on a connection of its own
// and on the program's opening of the databases, which upgrades them first: its statements go
// through whole tables for as long as they take.
TEST_F(ConnectionTest, BulkWorkRunsPastTheCommandTimeout)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    db::ConnectionOptions options = scratch().options();
    options.commandTimeout = std::chrono::seconds(1);
    const struct {
        const char* name;
        std::function<std::shared_ptr<db::Connection>()> open;
    } cases[] = {
        {"a connection", [&] { return db::Connection::open(options.forBulkWork()); }},
        {"the program's opening", [&] { return hospitaldb::openProgramDatabase(options.forBulkWork()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bulk = c.open();
        EXPECT_EQ(bulk->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) SELECT 'F' || i FROM generate_series(1, 3) i, "
                                               "LATERAL (SELECT pg_sleep(1 + 0 * i)) slept")),
                  3);
        bulk->execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
    }
}

// A save behind a row that another session holds locked waits the lock wait and no longer, on
// either backend, says so with the one message and writes nothing; once the other session is
// done the same save goes through.
TEST_F(ConnectionTest, ASaveBehindAnotherSessionsRowLockGivesUpAfterTheLockWaitWithOneMessage)
{
    addRequest(QStringLiteral("R1"), QDate(2026, 1, 1));
    const QString update = QStringLiteral("UPDATE Cardio..tbHrtMaster SET Remarks = ? WHERE RequestNum = ?");
    if (test::testBackend() == db::Backend::PostgreSQL)
        conn().execute(QStringLiteral("SET statement_timeout = '60s'"));   // a wait without end fails the test instead
    auto holder = openAnother();
    holder->beginTransaction();
    holder->execute(update, {QStringLiteral("HOLDER"), QStringLiteral("R1")});
    const auto save = [&] {
        db::Transaction transaction(conn());
        conn().execute(update, {QStringLiteral("SAVED"), QStringLiteral("R1")});
        transaction.commit();
    };
    QElapsedTimer clock;
    clock.start();
    try {
        save();
        ADD_FAILURE() << "saved through another session's lock";
    } catch (const DatabaseError& e) {
        // In the program's words alone: no "CONTEXT: while updating tuple ..." of the server's.
        EXPECT_EQ(e.message().toStdString(), "Another workstation or program is using the database and holds it locked, "
                                             "so nothing was written. Please try again in a moment.");
    }
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, db::kLockWait.count() - 500);
    EXPECT_LT(waited, 3 * db::kLockWait.count()) << "the wait outlasted the lock wait";
    EXPECT_EQ(conn().transactionDepth(), 0);
    holder->rollbackTransaction();
    const QString remarks = QStringLiteral("SELECT COALESCE(Remarks, '') FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'");
    EXPECT_EQ(conn().scalar(remarks).toString(), QString());
    save();
    EXPECT_EQ(conn().scalar(remarks).toString(), QStringLiteral("SAVED"));
}

// A workstation whose network goes while its save holds the turn at a counter holds up the
// others for seconds only: the server ends the session the workstation can no longer reach and
// lets go of its turn, and another workstation's charge, tried again as its message invites,
// goes through. Once its network is back, the first works again and nothing of its abandoned
// save is written.
TEST_F(ConnectionTest, AWorkstationWhoseNetworkGoesWhileItHoldsATurnHoldsUpTheOthersForSecondsOnly)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server sessions only";
    test::TcpProxy relay(scratch().options().port);
    const auto gone = db::Connection::open(throughProxy(relay));
    const QString turn = QStringLiteral("slip number");
    const auto charge = [&](db::Connection& workstation, const QString& number) {
        db::Transaction transaction(workstation);
        workstation.waitForTurn(turn);
        workstation.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
        transaction.commit();
    };
    gone->beginTransaction();
    gone->waitForTurn(turn);
    gone->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {QStringLiteral("G1")});
    relay.hold();
    // Far below the server's own keepalive (two hours), which alone ended the session before.
    constexpr qint64 kHeldUpAtMost = 60000;
    QElapsedTimer clock;
    clock.start();
    bool charged = false;
    while (!charged && clock.elapsed() < kHeldUpAtMost) {
        try {
            charge(conn(), QStringLiteral("C1"));
            charged = true;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Another workstation or program is using the database"))) << e.what();
        }
    }
    EXPECT_TRUE(charged) << "held up by the abandoned session for " << clock.elapsed() << " ms";
    relay.start();
    EXPECT_THROW(gone->commitTransaction(), DatabaseError) << "the server ended that session";
    EXPECT_EQ(gone->transactionDepth(), 0);
    charge(*gone, QStringLiteral("G2"));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = 'G1'")).toInt(), 0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum IN ('C1', 'G2')")).toInt(), 2);
}

// The lines the program writes to the terminal (Qt's warnings among them) while it lives.
class TerminalLines {
public:
    TerminalLines() : m_previous(qInstallMessageHandler(&keep)) { s_open = this; }
    ~TerminalLines()
    {
        qInstallMessageHandler(m_previous);
        s_open = nullptr;
    }
    QStringList containing(const QString& text) const
    {
        const std::lock_guard lock(m_mutex);
        return m_lines.filter(text);
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& line)
    {
        const std::lock_guard lock(s_open->m_mutex);
        s_open->m_lines << line;
    }
    static inline TerminalLines* s_open = nullptr;
    QtMessageHandler m_previous;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// A server session that ends, by the connection's close or by a lost network, takes its
// prepared statements with it: none of them is freed through a connection that is gone.
TEST_F(ConnectionTest, StatementsEndWithTheirSessionWithoutAWordOnTheTerminal)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server sessions only";
    test::TcpProxy proxy(scratch().options().port);
    const db::ConnectionOptions options = throughProxy(proxy);
    const auto prepareSome = [](db::Connection& workstation) {
        for (const char* number : {"S1", "S2"})
            workstation.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {QString::fromLatin1(number)});
        workstation.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE HospNum = ?"), {QStringLiteral("H1")});
    };
    const struct {
        const char* name;
        std::function<void(db::Connection&)> endSession;
    } cases[] = {
        {"closed by the program", [](db::Connection&) {}},
        {"lost and opened again for the next statement",
         [&](db::Connection& workstation) {
             proxy.cut();
             EXPECT_EQ(workstation.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                          {QStringLiteral("S1")}).toInt(), 0);
             prepareSome(workstation);
         }},
        {"ended by the server before the close",
         [&](db::Connection& workstation) {
             const QVariant pid = workstation.scalar(QStringLiteral("SELECT pg_backend_pid()"));
             conn().scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalLines terminal;
        {
            auto workstation = db::Connection::open(options);
            prepareSome(*workstation);
            c.endSession(*workstation);
        }
        EXPECT_EQ(terminal.containing(QStringLiteral("Unable to free statement")).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// The server ends a session that sat inside a transaction past its limit without a word from
// its workstation (one held up that long, its network back afterwards): the transaction's next
// statement tells it in the program's words, with nothing of the server's own text and no
// warning on the terminal; nothing of that save is stored, and the next save goes through.
TEST_F(ConnectionTest, ASessionTheServerEndedForWaitingInsideATransactionIsToldInTheProgramsWords)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server sessions only";
    const TerminalLines terminal;
    test::StandardError standardError;
    const auto workstation = db::Connection::open(scratch().options());
    // The server's limit, shortened for this session.
    workstation->execute(QStringLiteral("SET idle_in_transaction_session_timeout = '300ms'"));
    const auto save = [&](const QString& number, std::chrono::milliseconds heldUp) {
        db::Transaction transaction(*workstation);
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number});
        std::this_thread::sleep_for(heldUp);
        workstation->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {number + QStringLiteral("B")});
        transaction.commit();
    };
    try {
        save(QStringLiteral("I1"), std::chrono::milliseconds(1500));
        ADD_FAILURE() << "saved in a session the server had ended";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message().toStdString(), "The database server ended this workstation's session, which had waited inside an "
                                             "unfinished save for more than 20 seconds, so nothing of that save was stored; "
                                             "please try it again.");
    }
    EXPECT_EQ(workstation->transactionDepth(), 0);
    save(QStringLiteral("I2"), std::chrono::milliseconds(0));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'I1%'")).toInt(), 0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum LIKE 'I2%'")).toInt(), 2);
    EXPECT_EQ(terminal.containing(QStringLiteral("WARNING")).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(standardError.written().toStdString(), "");
}

// Patients' data and the cipher key are the workstation user's alone.
TEST_F(ConnectionTest, EmbeddedFilesAndSettingsAreReadableByTheirOwnerOnly)
{
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(settings::settingsFile()) & (ownerOnly | others), ownerOnly);
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "embedded files only";
    db::ConnectionOptions options = scratch().options();
    options.folder = scratch().folder() + QStringLiteral("/fresh/data");
    auto fresh = db::Connection::open(options);
    fresh->execute(QStringLiteral("CREATE TABLE Billing..tbProbe (Id INTEGER)"));
    EXPECT_EQ(QFile::permissions(options.folder) & others, QFileDevice::Permissions());
    const QFileInfoList files = QDir(options.folder).entryInfoList(QDir::Files);
    EXPECT_EQ(files.size(), db::hospitalDatabaseNames().size());
    for (const QFileInfo& file : files)
        EXPECT_EQ(file.permissions() & (ownerOnly | others), ownerOnly) << file.fileName().toStdString();
}

TEST_F(ConnectionTest, UnreachableServerIsAClearError)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::PostgreSQL;
    options.host = QStringLiteral("127.0.0.1");
    options.port = 1; // nothing listens there
    options.database = QStringLiteral("cardio");
    options.user = QStringLiteral("nobody");
    try {
        db::Connection::open(options);
        FAIL() << "connected to nothing";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot connect to the database server 127.0.0.1:1"))) << e.what();
    }
}

} // namespace
