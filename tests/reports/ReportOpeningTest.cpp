// Opening the report viewer on a report whose statements take a while.
#include "reports/ReportTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace cardio;

namespace {

// A year's requests: 24 on each day of 2024 (a tenth of them revoked), of three exams.
class OpeningViewer : public test::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        conn().beginTransaction();
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
            run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, ItemID, TransDate, Amount) VALUES (?, 'H1', 'X', ?, 0)"),
                {day.toString(QStringLiteral("yyyyMMdd")), QDateTime(day, QTime(9, 0))});
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24) "
                           "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, ItemID, TransDate, Amount, requeststatus) "
                           "SELECT m.RequestNum || '-' || CAST(i AS VARCHAR(3)), 'H1', CASE i % 3 WHEN 0 THEN 'ECG' WHEN 1 THEN 'ECHO' ELSE 'HOLTER' END, "
                           "m.TransDate, i, CASE WHEN i % 10 = 0 THEN 'R' END FROM Cardio..tbHrtMaster m CROSS JOIN n"));
        run(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE ItemID = 'X'"));
        conn().commitTransaction();
    }
    // `parameters` are the lines of a [parameters] section.
    QString writeTemplate(const QString& statement, const QByteArray& parameters = {})
    {
        const QString path = folder.filePath(QStringLiteral("Sorted.rpt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("[report]\npaper = letter\n\n" + (parameters.isEmpty() ? QByteArray() : "[parameters]\n" + parameters + "\n\n")
                   + "[dataset Rows]\n" + statement.toUtf8()
                   + "\n\n[layout]\n<table border=\"1\">{{#Rows}}<tr><td>{{A}}</td><td>{{B}}</td></tr>{{/Rows}}</table>\n");
        return path;
    }
    QTemporaryDir folder;
};

// The window answers while a report opens, however long its statements take before their first
// row: no turn of its event loop takes longer than the bound until the whole report is shown.
TEST_F(OpeningViewer, TheWindowAnswersWhileTheReportIsRead)
{
    const struct {
        const char* name;
        QString path;
        QVariantList values;
        QString lastRow;   // the whole report's last row
        bool slow;         // read on the window's thread, it holds it for seconds
    } cases[] = {
        {"a year's census", QStringLiteral(CARDIO_SOURCE_DIR "/Reports/Report_MonthlyCensus.RPT"),
         {QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("U")},
         QStringLiteral("TOTAL | 8052 | 98,820.00"), false},
        // Sorted by a count over every request, its first row comes only once every row is counted.
        {"a statement that sorts before its first row",
         writeTemplate(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4500) "
                                      "SELECT i AS A, (SELECT COUNT(*) FROM Cardio..tbHrtMaster m WHERE m.Amount > i % 30) AS B "
                                      "FROM n ORDER BY B, A")),
         {}, QStringLiteral("4500 | 8784"), true},
    };
    for (const auto& c : cases) {
        modRedurIzadi::OpenReport(c.path, c.values);
        ASSERT_TRUE(gblReport) << c.name;
        QElapsedTimer rendering;
        rendering.start();
        gblReport->render();
        const qint64 renderTook = rendering.elapsed();
        if (c.slow)
            ASSERT_GT(renderTook, test::kHeldByTheWork) << c.name << ": the report must take longer to read than the window may be held";
        QStringList wholeRows;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->awaitsFirstPage() && !viewer->crViewer1->isPreview(); }, 60000)) << c.name;
            wholeRows = test::gridText(*viewer->crViewer1->reportSource());
        });
        const test::StallMeter meter;
        modRedurIzadi::ShowReport(false, QStringLiteral("Opening"), false);
        const qint64 longest = meter.longest();
        ASSERT_EQ(viewers.shown().size(), 1) << c.name;
        EXPECT_LE(longest, test::windowAnswersWithin(renderTook)) << c.name << ": the window did not answer for " << longest << " ms where the report took "
                                                       << renderTook << " ms to read";
        ASSERT_FALSE(wholeRows.isEmpty()) << c.name;
        EXPECT_EQ(wholeRows.last(), c.lastRow) << c.name;
    }
}

// A statement's rows held back past a row until the test lets them go, so that the first page
// can be told apart from a page laid out once every row is read; it also counts how often the
// statement ran. On SQLite every connection opened from now on has the function held_row(i),
// which waits at row `heldAfter` + 1; on PostgreSQL the rows past it wait for an advisory lock
// that the test's connection holds, and a sequence counts the runs.
class HeldRows {
public:
    static constexpr int heldAfter = 500;
    static constexpr int rows = 2000;

    explicit HeldRows(db::Connection& holder) : m_holder(holder)
    {
        if (holder.backend() == db::Backend::SQLite) {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&addFunction));
            std::lock_guard lock(gate().mutex);
            gate().released = false;
            gate().runs = 0;
        } else {
            holder.execute(QStringLiteral("CREATE SEQUENCE held_rows_runs"));
            holder.scalar(QStringLiteral("SELECT CAST(pg_advisory_lock(7301) AS TEXT)"));
        }
        m_held = true;
    }
    ~HeldRows()
    {
        release();
        if (m_holder.backend() == db::Backend::SQLite)
            sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&addFunction));
    }
    // The statement gives as many rows as the report's value Last.
    QString statement() const
    {
        const QString text = QStringLiteral("'row ' || CAST(i AS VARCHAR(10)) || ' of a listing, wide enough to fill a buffer or two'");
        if (m_holder.backend() == db::Backend::SQLite)
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(:Last AS INTEGER)) "
                                  "SELECT i AS A, %1 AS B, held_row(i) AS C FROM n").arg(text);
        return QStringLiteral("SELECT i AS A, %1 AS B, CASE WHEN i = 1 THEN nextval('held_rows_runs') "
                              "WHEN i > %2 THEN length(CAST(pg_advisory_lock_shared(7301) AS TEXT)) ELSE 0 END AS C "
                              "FROM generate_series(1, CAST(:Last AS INTEGER)) AS g(i)").arg(text).arg(heldAfter);
    }
    void release()
    {
        if (!m_held)
            return;
        m_held = false;
        if (m_holder.backend() == db::Backend::SQLite) {
            std::lock_guard lock(gate().mutex);
            gate().released = true;
            gate().changed.notify_all();
        } else {
            m_holder.scalar(QStringLiteral("SELECT CAST(pg_advisory_unlock(7301) AS TEXT)"));
        }
    }
    int runs() const
    {
        if (m_holder.backend() == db::Backend::SQLite) {
            std::lock_guard lock(gate().mutex);
            return gate().runs;
        }
        return m_holder.scalar(QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM held_rows_runs")).toInt();
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int runs = 0;
    };
    static Gate& gate()
    {
        static Gate shared;
        return shared;
    }
    static void heldRow(sqlite3_context* context, int, sqlite3_value** values)
    {
        const sqlite3_int64 row = sqlite3_value_int64(values[0]);
        std::unique_lock lock(gate().mutex);
        if (row == 1)
            ++gate().runs;
        // Never held for good: a test that fails lets the statement go on after a while.
        if (row == heldAfter + 1)
            gate().changed.wait_for(lock, std::chrono::seconds(60), [] { return gate().released; });
        sqlite3_result_int64(context, row);
    }
    static int addFunction(sqlite3* database, char**, const sqlite3_api_routines*)
    {
        return sqlite3_create_function(database, "held_row", 1, SQLITE_UTF8, nullptr, &heldRow, nullptr, nullptr);
    }

    db::Connection& m_holder;
    bool m_held = false;
};

// A long report shows its first page while its statement still has rows to give, and the
// statement runs once: the first page is not laid out from a run of its own, nor once every
// row is read. The statement has a value bound, as every report's has.
TEST_F(OpeningViewer, TheFirstPageShowsWhileTheStatementStillHasRowsToGive)
{
    HeldRows held(conn());
    modRedurIzadi::OpenReport(writeTemplate(held.statement(), "Last = number"), {HeldRows::rows});
    ASSERT_TRUE(gblReport);
    bool shownWhileHeld = false;
    QStringList firstPageRows;
    QStringList wholeRows;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        shownWhileHeld = QTest::qWaitFor([viewer] { return viewer->crViewer1->isPreview(); }, 20000);
        if (shownWhileHeld)
            firstPageRows = test::gridText(*viewer->crViewer1->reportSource());
        held.release();
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->awaitsFirstPage() && !viewer->crViewer1->isPreview(); }, 60000));
        wholeRows = test::gridText(*viewer->crViewer1->reportSource());
    }, test::ViewerRecorder::Acts::AtShow);
    modRedurIzadi::ShowReport(false, QStringLiteral("Held"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(shownWhileHeld) << "the first page waited for the rows held back";
    ASSERT_FALSE(firstPageRows.isEmpty());
    EXPECT_TRUE(firstPageRows.first().startsWith(QStringLiteral("1 | row 1 of a listing"))) << firstPageRows.first().toStdString();
    ASSERT_EQ(wholeRows.size(), HeldRows::rows);
    EXPECT_TRUE(wholeRows.last().startsWith(QStringLiteral("2000 | row 2000 of a listing"))) << wholeRows.last().toStdString();
    EXPECT_EQ(held.runs(), 1) << "the statement ran more than once";
}

} // namespace
