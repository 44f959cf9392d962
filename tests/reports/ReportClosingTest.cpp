// Closing the report viewer while its report is still read or laid out.
#include "reports/ReportTest.h"
#include "support/TcpProxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <gtest/gtest.h>

using namespace cardio;

namespace {

// The layout threads running in this process (other threads come and go with Qt).
int layoutThreads()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "report layout")
            ++count;
    }
    return count;
}

// 20,000 requests, and a report of one statement in a table of two columns.
class ClosingViewer : public test::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                           "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), 'H1', ?, i FROM n"),
            {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    }
    void openReport(const QString& statement)
    {
        const QString path = folder.filePath(QStringLiteral("Closing.rpt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[report]\npaper = letter\n\n[dataset Rows]\n" + statement.toUtf8()
                   + "\n\n[layout]\n<table border=\"1\"><tr><th>A</th><th>B</th></tr>{{#Rows}}<tr><td>{{A}}</td><td>{{B}}</td></tr>{{/Rows}}</table>\n");
        file.close();
        modRedurIzadi::OpenReport(path, {});
        ASSERT_TRUE(gblReport);
    }
    // Another workstation holds a lock that keeps every reader of the requests waiting.
    void lockRequests(db::Connection& other)
    {
        if (other.backend() == db::Backend::SQLite) {
            QSqlQuery lock(other.handle());
            ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            return;
        }
        other.beginTransaction();
        other.execute(QStringLiteral("LOCK TABLE Cardio..tbHrtMaster IN ACCESS EXCLUSIVE MODE"));
    }
    static void unlock(db::Connection& other)
    {
        if (other.backend() == db::Backend::SQLite)
            QSqlQuery(other.handle()).exec(QStringLiteral("ROLLBACK"));
        else
            other.rollbackTransaction();
    }
    QTemporaryDir folder;
};

// Closed while a statement that takes seconds is read, while another workstation's lock keeps
// it waiting, or while the rows are laid out, the viewer answers at once: the statement is
// cancelled, the layout stops, and no thread of it runs on.
TEST_F(ClosingViewer, CloseAnswersAtOnceAndLeavesNoThread)
{
    const QString listing = QStringLiteral("SELECT RequestNum AS A, Amount AS B FROM Cardio..tbHrtMaster ORDER BY RequestNum");
    const struct {
        const char* name;
        QString statement;
        bool locked;
        int closeAfter;   // ms after the layout thread started
    } cases[] = {
        // Sorted, its first row comes only once every row is counted.
        {"a slow statement",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "SELECT i AS A, (SELECT COUNT(*) FROM Cardio..tbHrtMaster m WHERE m.Amount > i) AS B FROM n ORDER BY B, A",
         false, 300},
        {"another workstation's lock", listing, true, 300},
        {"the layout", listing, false, 0},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<db::Connection> other = db::Connection::open(conn().options());
        ASSERT_EQ(layoutThreads(), 0) << c.name;
        openReport(c.statement);
        bool laying = false;
        qint64 closeTook = -1;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            if (c.locked)
                lockRequests(*other);
            laying = QTest::qWaitFor([] { return layoutThreads() > 0; }, 10000);
            QTest::qWait(c.closeAfter);
            ASSERT_TRUE(viewer->awaitsFirstPage() || viewer->crViewer1->isPreview()) << c.name << ": the report was whole before it could be closed";
            QElapsedTimer closing;
            closing.start();
            viewer->close();
            closeTook = closing.elapsed();
        }, test::ViewerRecorder::Acts::AtShow);
        modRedurIzadi::ShowReport(false, QStringLiteral("Closing"), false);
        ASSERT_EQ(viewers.shown().size(), 1) << c.name;
        ASSERT_TRUE(laying) << c.name << ": the report was never laid out apart";
        EXPECT_LE(closeTook, test::kWindowAnswersWithin) << c.name << ": the close took " << closeTook << " ms";
        QElapsedTimer ending;
        ending.start();
        EXPECT_TRUE(QTest::qWaitFor([] { return layoutThreads() == 0; }, 5000)) << c.name << ": a layout thread runs on";
        EXPECT_LE(ending.elapsed(), c.closeAfter > 0 ? 3 * test::kWindowAnswersWithin : 3000) << c.name << ": the layout ran on for " << ending.elapsed() << " ms";
        if (c.locked)
            unlock(*other);
    }
}

// Closed while its rows come from a server that the network no longer reaches, the viewer
// closes at once: the server's cancel, which waits on that network too, is not waited for.
// Once the network is back, the cancel ends the statement and its layout thread.
TEST_F(ClosingViewer, CloseAnswersAtOnceWhileTheServerIsUnreachable)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    test::TcpProxy network(scratch().options().port);
    db::ConnectionOptions options = scratch().options();
    options.host = QStringLiteral("127.0.0.1");
    options.port = network.port();
    const std::shared_ptr<db::Connection> workstation = db::Connection::open(options);
    // Its first row comes only once every row is counted.
    openReport(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                              "SELECT i AS A, (SELECT COUNT(*) FROM Cardio..tbHrtMaster m WHERE m.Amount > i) AS B FROM n ORDER BY B, A"));
    gblReport->logOn(workstation, QStringLiteral("CARDIO"));
    qint64 closeTook = -1;
    std::jthread outage;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([] { return layoutThreads() > 0; }, 10000)) << "the report was never laid out apart";
        QTest::qWait(300);
        ASSERT_TRUE(viewer->awaitsFirstPage()) << "the report was whole before it could be closed";
        // The network is down for a few seconds, as long as a close that waits for it would take.
        network.hold();
        outage = std::jthread([&network] {
            std::this_thread::sleep_for(std::chrono::milliseconds(6 * test::kWindowAnswersWithin));
            network.start();
        });
        QElapsedTimer closing;
        closing.start();
        viewer->close();
        closeTook = closing.elapsed();
    }, test::ViewerRecorder::Acts::AtShow);
    modRedurIzadi::ShowReport(false, QStringLiteral("Closing"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_LE(closeTook, test::kWindowAnswersWithin) << "the close took " << closeTook << " ms";
    outage.join();
    EXPECT_TRUE(QTest::qWaitFor([] { return layoutThreads() == 0; }, 10000)) << "a layout thread runs on once the network is back";
}

} // namespace
