// The daily transaction report over tables that cross one page break or several: every
// line reaches the PDF and the viewer's pages, and the time taken grows with the rows.
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportView.h"
#include "reports/ExportReaders.h"
#include "support/TestDatabase.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <ctime>
#include <functional>

using namespace cardio;

namespace {

class DailyReportPages : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('E1', '12-LEAD ECG'), "
                                      "('E2', 'TWO-DIMENSIONAL ECHOCARDIOGRAPHY WITH DOPPLER AND COLOR FLOW MAPPING')"));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES "
                                      "('H1', 'DELA CRUZ', 'JUAN'), ('H2', 'SANTOS-VILLANUEVA', 'MARIA CONCEPCION')"));
    }
    // Requests of a day (the first of March 2024 unless told), each of 1,234.50; unless told
    // otherwise every seventh is an exam whose name and patient take several lines.
    void addRequests(int count, const QDate& day = QDate(2024, 3, 1), bool longRows = true)
    {
        const int first = int(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt()) + 1;
        conn().beginTransaction();
        for (int i = first; i < first + count; ++i)
            conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Idnum, HospNum, ItemID, UserID, TransDate, "
                                          "Amount, RevenueID) VALUES (?, ?, ?, ?, 'CLERK', ?, 1234.50, 'HS')"),
                           {QStringLiteral("R%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("A%1").arg(i),
                            longRows && i % 7 == 0 ? QStringLiteral("H2") : QStringLiteral("H1"),
                            longRows && i % 7 == 0 ? QStringLiteral("E2") : QStringLiteral("E1"),
                            QDateTime(day, QTime(8, 0)).addSecs(i)});
        conn().commitTransaction();
    }

    // The report of the first of March 2024 up to a day.
    std::unique_ptr<report::ReportDocument> render(const QDate& last = QDate(2024, 3, 1))
    {
        auto report = report::Report::open(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/Report_DailyTransaction.RPT"));
        report->logOn(connection(), QStringLiteral("CARDIO"));
        const QVariantList values{QStringLiteral("H"), QStringLiteral("A"), QDate(2024, 3, 1), last, QStringLiteral("HS")};
        for (int i = 0; i < values.size(); ++i)
            report->setParameterValue(i, values[i]);
        return report->render();
    }
};

QString closingLine(int count)
{
    const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1 requests, total %2").arg(count).arg(grouped.toString(count * 1234.5, 'f', 2));
}

TEST_F(DailyReportPages, TheClosingTotalIsPrintedAndShownWhateverTheRowCount)
{
    int added = 0;
    for (const int count : {10, 30, 45, 60, 90, 120, 150, 200}) {
        addRequests(count - added);
        added = count;
        std::unique_ptr<report::ReportDocument> document = render();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("daily.pdf"));
        report::exportPdf(*document, pdf);
        const QString text = test::readPdfText(pdf);
        EXPECT_TRUE(text.contains(closingLine(count))) << count << " rows: the total is missing from the PDF";
        EXPECT_TRUE(text.contains(QStringLiteral("R%1").arg(count, 6, 10, QLatin1Char('0')))) << count << " rows: the last row is missing";

        // The viewer draws the same laid-out document: the line has a height on a page it shows.
        report::ReportView view;
        view.setReportSource(std::move(document));
        const report::ReportDocument* shown = view.reportSource();
        QTextBlock line = shown->lastBlock();
        while (line.isValid() && line.text().trimmed().isEmpty())
            line = line.previous();
        ASSERT_EQ(line.text().trimmed(), closingLine(count)) << count << " rows";
        const QRectF box = shown->documentLayout()->blockBoundingRect(line);
        EXPECT_GT(line.layout()->lineCount(), 0) << count << " rows";
        EXPECT_GT(box.height(), 5) << count << " rows: the total is laid out with no height";
        EXPECT_EQ(shown->pageOf(box.top()), view.pageCount() - 1) << count << " rows: the total is not on the last page";
    }
}

// Around a page break the closing total lies at the foot of one page or the top of the next
// (one-line rows, 38 a page): its text is on exactly one page of the PDF, never once more
// clipped out of sight at the foot of the page before.
TEST_F(DailyReportPages, TheClosingTotalIsInThePdfTextOnceAtEveryRowCountAroundAPageBreak)
{
    addRequests(99, QDate(2024, 3, 1), false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("daily.pdf"));
    for (int count = 100; count <= 130; ++count) {
        addRequests(1, QDate(2024, 3, 1), false);
        report::exportPdf(*render(), pdf);
        const QString text = test::readPdfText(pdf);
        EXPECT_EQ(text.count(closingLine(count)), 1) << count << " rows";
    }
}

// In a word processor the header row repeats on every page and each column is as wide as
// the PDF makes it: an amount never breaks inside its number.
TEST_F(DailyReportPages, ARichTextFileRepeatsTheHeaderAndSizesColumnsByTheirContent)
{
    addRequests(3);
    conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Amount = 1234567.89 WHERE RequestNum = 'R000002'"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daily.rtf"));
    report::exportRichText(*render(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(file.readAll());

    static const QRegularExpression rowStart(QStringLiteral("\\\\trowd([^\n]*)\n"));
    static const QRegularExpression edge(QStringLiteral("\\\\cellx(\\d+)"));
    QList<QString> rows;
    for (auto it = rowStart.globalMatch(rtf); it.hasNext();)
        rows << it.next().captured(1);
    ASSERT_EQ(rows.size(), 4) << rtf.toStdString();   // the header and three requests
    QList<int> widths;
    int left = 0;
    for (auto it = edge.globalMatch(rows[0]); it.hasNext();) {
        const int right = it.next().captured(1).toInt();
        widths << right - left;
        left = right;
    }
    ASSERT_EQ(widths.size(), 7) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("\\trhdr"))) << "the header row does not repeat";
    for (int r = 1; r < rows.size(); ++r) {
        EXPECT_FALSE(rows[r].contains(QStringLiteral("\\trhdr"))) << "row " << r;
        EXPECT_EQ(rows[r].section(QStringLiteral("\\cellx"), 1), rows[0].section(QStringLiteral("\\cellx"), 1)) << "row " << r;
    }
    // The amount's text and the cell's margins each side, at 15 twips a pixel.
    static const QRegularExpression margin(QStringLiteral("\\\\trgaph(\\d+)"));
    const int gap = margin.match(rows[0]).captured(1).toInt();
    const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    EXPECT_GE(widths[6], int(metrics.horizontalAdvance(QStringLiteral("1,234,567.89")) * 15) + 2 * gap) << rows[0].toStdString();
    EXPECT_NE(widths[0], widths[3]) << "columns are spaced evenly, not by their content";
}

// Milliseconds of this thread's processor time: other programs on a loaded machine do not
// count, as they would in wall-clock time.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Rendering the report and writing it as a PDF, as printing it does; the pages it took.
double millisecondsToPdf(const std::function<std::unique_ptr<report::ReportDocument>()>& render, int& pages)
{
    QTemporaryDir dir;
    const double start = threadMilliseconds();
    const std::unique_ptr<report::ReportDocument> document = render();
    report::exportPdf(*document, dir.filePath(QStringLiteral("daily.pdf")));
    const double taken = threadMilliseconds() - start;
    pages = document->pages();
    return taken;
}

// Five times the rows may take five times as long, with room for what does not grow with
// them; a render whose time grows with the square of the rows takes 25 times as long.
TEST_F(DailyReportPages, RenderingTakesTimeInProportionToTheRows)
{
    addRequests(1000);
    addRequests(4000, QDate(2024, 3, 2));
    const auto oneDay = [this] { return render(); };
    const auto twoDays = [this] { return render(QDate(2024, 3, 2)); };
    int thousandPages = 0;
    int fiveThousandPages = 0;
    millisecondsToPdf(oneDay, thousandPages);   // warms the fonts and the statement cache
    // The sizes take turns, so that both meet the same load; the best of up to four turns counts.
    double thousand = 0;
    double fiveThousand = 0;
    for (int turn = 0; turn < 4 && (turn == 0 || fiveThousand >= 7 * thousand); ++turn) {
        const double one = millisecondsToPdf(oneDay, thousandPages);
        const double five = millisecondsToPdf(twoDays, fiveThousandPages);
        if (turn == 0 || five / one < fiveThousand / thousand) {
            thousand = one;
            fiveThousand = five;
        }
    }
    ASSERT_GT(fiveThousandPages, 4 * thousandPages) << "the larger report does not hold five times the rows";
    RecordProperty("pdf_1000_rows_ms", QString::number(thousand, 'f', 0).toStdString());
    RecordProperty("pdf_5000_rows_ms", QString::number(fiveThousand, 'f', 0).toStdString());
    EXPECT_LT(fiveThousand, 7 * thousand) << "1,000 rows: " << thousand << " ms, 5,000 rows: " << fiveThousand << " ms";
}

} // namespace
