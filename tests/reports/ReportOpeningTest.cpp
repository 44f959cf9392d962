// Opening the report viewer on a report whose statements take a while.
#include "reports/ReportTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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
    QString writeTemplate(const QString& statement)
    {
        const QString path = folder.filePath(QStringLiteral("Sorted.rpt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("[report]\npaper = letter\n\n[dataset Rows]\n" + statement.toUtf8()
                   + "\n\n[layout]\n<table border=\"1\">{{#Rows}}<tr><td>{{A}}</td><td>{{B}}</td></tr>{{/Rows}}</table>\n");
        return path;
    }
    QTemporaryDir folder;
};

// The window answers while a report opens, however long its statements take before their first
// row: no turn of its event loop takes more than 100 ms until the whole report is shown, and
// each statement runs once.
TEST_F(OpeningViewer, TheWindowAnswersWhileTheReportIsRead)
{
    const struct {
        const char* name;
        QString path;
        QVariantList values;
        QString lastRow;   // the whole report's last row
    } cases[] = {
        {"a year's census", QStringLiteral(CARDIO_SOURCE_DIR "/Reports/Report_MonthlyCensus.RPT"),
         {QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("U")},
         QStringLiteral("TOTAL | 8052 | 98,820.00")},
        // Sorted by a count over every request, its first row comes only once every row is counted.
        {"a statement that sorts before its first row",
         writeTemplate(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                                      "SELECT i AS A, (SELECT COUNT(*) FROM Cardio..tbHrtMaster m WHERE m.Amount > i % 30) AS B "
                                      "FROM n ORDER BY B, A")),
         {}, QStringLiteral("600 | 8784")},
    };
    for (const auto& c : cases) {
        modRedurIzadi::OpenReport(c.path, c.values);
        ASSERT_TRUE(gblReport) << c.name;
        QStringList wholeRows;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->awaitsFirstPage() && !viewer->crViewer1->isPreview(); }, 60000)) << c.name;
            wholeRows = test::gridText(*viewer->crViewer1->reportSource());
        });
        const test::StallMeter meter;
        modRedurIzadi::ShowReport(false, QStringLiteral("Opening"), false);
        const qint64 longest = meter.longest();
        ASSERT_EQ(viewers.shown().size(), 1) << c.name;
        EXPECT_LE(longest, 100) << c.name << ": the window did not answer for " << longest << " ms";
        ASSERT_FALSE(wholeRows.isEmpty()) << c.name;
        EXPECT_EQ(wholeRows.last(), c.lastRow) << c.name;
    }
}

} // namespace
