#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportExport.h"
#include "support/TestDatabase.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTextDocument>
#include <thread>

using namespace cardio;

namespace {

// The amounts of one day's requests, printed by the program's daily report (the engine adds
// the rows) and its income report (the statement adds them, the engine adds the groups).
class PrintedMoneyTotals : public test::DatabaseTest {
protected:
    void saveRequests(const QStringList& amounts)
    {
        conn().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        for (qsizetype i = 0; i < amounts.size(); ++i)
            conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, TransDate, ItemID, Amount) VALUES (?, ?, ?, ?)"),
                           {QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')), QDateTime(kDay, QTime(9, 0)), QStringLiteral("ECG"),
                            amounts[i]});
    }

    static report::Report opened(const QString& name, const QVariantList& values, const std::shared_ptr<db::Connection>& connection)
    {
        report::Report report(report::ReportTemplate::load(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/") + name));
        report.logOn(connection, QStringLiteral("CARDIO"));
        for (int i = 0; i < values.size(); ++i)
            report.setParameterValue(i, values[i]);
        return report;
    }
    // The rows of a document that hold text, cells joined by " | ".
    static QStringList rowsOf(const QTextDocument& document)
    {
        QStringList rows;
        for (const report::GridRow& row : report::documentGrid(document)) {
            QStringList cells;
            for (const report::GridCell& cell : row.cells)
                cells << cell.text;
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // The rows of the printed report that hold text.
    QStringList printed(const QString& name, const QVariantList& values)
    {
        QTextDocument document;
        document.setHtml(opened(name, values, connection()).renderHtml());
        return rowsOf(document);
    }
    // The rows of the report laid out later on a thread of its own, as the viewer lays out a
    // long report; the document lives and dies on that thread.
    static QStringList laidOutApart(const report::Report& report)
    {
        QStringList rows;
        std::thread apart([&rows, layOut = report.renderLater()] {
            const std::unique_ptr<report::ReportDocument> document = layOut({});
            if (document)
                rows = rowsOf(*document);
        });
        apart.join();
        return rows;
    }

    inline static const QDate kDay{2024, 3, 5};
};

TEST_F(PrintedMoneyTotals, ShowEveryAmountAndTotalToTheCent)
{
    const struct {
        const char* what;
        QStringList amounts;
        QStringList shown;   // each request's amount as printed
        const char* total;
    } cases[] = {
        {"ten of the largest amount", QStringList(10, QStringLiteral("9999999999999.99")),
         QStringList(10, QStringLiteral("9,999,999,999,999.99")), "99,999,999,999,999.90"},
        {"ten of the lowest amount", QStringList(10, QStringLiteral("-9999999999999.99")),
         QStringList(10, QStringLiteral("-9,999,999,999,999.99")), "-99,999,999,999,999.90"},
        {"cents that a double misses", {"0.10", "0.20"}, {"0.10", "0.20"}, "0.30"},
        {"amounts that cancel", {"0.30", "-0.10", "-0.20"}, {"0.30", "-0.10", "-0.20"}, "0.00"},
        {"a negative total", {"-1234567.89", "0.01"}, {"-1,234,567.89", "0.01"}, "-1,234,567.88"},
        {"a round total of fourteen digits", {"9999999999999.99", "0.01"}, {"9,999,999,999,999.99", "0.01"}, "10,000,000,000,000.00"},
        {"a mix of cents", {"1500.50", "1250.25", "0.05", "99.99", "-0.01", "1000000.07"},
         {"1,500.50", "1,250.25", "0.05", "99.99", "-0.01", "1,000,000.07"}, "1,002,850.85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        saveRequests(c.amounts);
        const QString requests = QString::number(c.amounts.size());
        const QString total = QString::fromLatin1(c.total);

        const QStringList daily = printed(QStringLiteral("Cardio_ReportDailyReport.RPT"), {kDay, kDay});
        QStringList amounts;
        for (const QString& row : daily)
            if (row.contains(QStringLiteral(" | ECG | ")))
                amounts << row.section(QStringLiteral(" | "), -1);
        EXPECT_EQ(amounts, c.shown);
        EXPECT_TRUE(daily.contains(QStringLiteral("%1 requests, total %2").arg(requests, total))) << daily.join(QLatin1Char('\n')).toStdString();

        const QStringList income =
            printed(QStringLiteral("Cardio_IncomeReport.RPT"), {QStringLiteral("DEMO"), QStringLiteral("ADDRESS"), kDay, kDay});
        EXPECT_TRUE(income.contains(QStringLiteral("ECG | %1 | %2").arg(requests, total))) << income.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(income.contains(QStringLiteral("TOTAL | %1 | %2").arg(requests, total))) << income.join(QLatin1Char('\n')).toStdString();
    }
}

// A report laid out on a thread of its own reads its rows there, on a connection of that
// thread's own, and shows what the window's thread shows; inside a transaction of the report's
// connection it shows what the transaction wrote, which no other connection sees yet.
TEST_F(PrintedMoneyTotals, ALayoutApartShowsWhatTheWindowsThreadShows)
{
    saveRequests({QStringLiteral("1500.50"), QStringLiteral("20.00"), QStringLiteral("0.10")});
    const report::Report daily = opened(QStringLiteral("Cardio_ReportDailyReport.RPT"), {kDay, kDay}, connection());
    const QStringList shown = rowsOf(*daily.render());
    ASSERT_TRUE(shown.contains(QStringLiteral("3 requests, total 1,520.60"))) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(laidOutApart(daily), shown);

    conn().beginTransaction();
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, TransDate, ItemID, Amount) VALUES ('R99', ?, 'ECG', 5)"),
                   {QDateTime(kDay, QTime(10, 0))});
    const QStringList written = laidOutApart(daily);
    conn().rollbackTransaction();
    EXPECT_TRUE(written.contains(QStringLiteral("4 requests, total 1,525.60"))) << written.join(QLatin1Char('\n')).toStdString();
}

// Every money total of the program's templates is exact: a plain SUM of an amount would add
// binary floating point on SQLite.
TEST(ProgramTemplateTotals, SumMoneyWithMoneySum)
{
    const QRegularExpression floatingSum(QStringLiteral(R"((?<![A-Za-z_])SUM\s*\([^)]*(Amount|Balance|Price|Fee))"),
                                         QRegularExpression::CaseInsensitiveOption);
    int read = 0, dataSets = 0;
    for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_Tavoro", "Reports_VOKT"}) {
        QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const report::ReportTemplate loaded = report::ReportTemplate::load(path);
            for (const report::DataSet& set : loaded.dataSets()) {
                EXPECT_FALSE(floatingSum.match(set.sql).hasMatch()) << path.toStdString() << ": data set " << set.name.toStdString();
                ++dataSets;
            }
            ++read;
        }
    }
    EXPECT_GE(read, 8);
    EXPECT_GE(dataSets, read);
}

// A number format rounds the decimal digits as written, half away from zero, whatever their
// number: no binary neighbour below a half, no negative zero.
TEST_F(PrintedMoneyTotals, NumberFormatsRoundTheDecimalAsWritten)
{
    const struct {
        const char* value;
        const char* format;
        const char* shown;
    } cases[] = {
        {"2.675", "0.00", "2.68"},
        {"-2.675", "#,##0.00", "-2.68"},
        {"0.995", "0.00", "1.00"},
        {"999999.5", "#,##0", "1,000,000"},
        {"-0.004", "0.00", "0.00"},
        {"123456789012345678.91", "#,##0.00", "123,456,789,012,345,678.91"},
        {".5", "0", "1"},
        {"12", "#,##0.00", "12.00"},
        {"-1234.5", "0.00", "-1234.50"},
        {"12 cm", "0.00", "12 cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        report::Report report(report::ReportTemplate::parse(
            QStringLiteral("[parameters]\nValue = text\n[dataset Rows]\nSELECT :Value AS Shown\n[formats]\nRows.Shown = number %1\n"
                           "[layout]\n<p>{{#Rows}}[{{Shown}}]{{/Rows}}</p>\n")
                .arg(QString::fromLatin1(c.format))));
        report.logOn(connection(), QStringLiteral("CARDIO"));
        report.setParameterValue(0, QString::fromLatin1(c.value));
        const QString html = report.renderHtml();
        EXPECT_TRUE(html.contains(QStringLiteral("[%1]").arg(QString::fromLatin1(c.shown)))) << html.toStdString();
    }
}

// A template asks for an exact money total with MONEY_SUM(expression): the whole argument is
// taken, parentheses and literals included, and a literal that reads like a call stays text.
TEST_F(PrintedMoneyTotals, AMoneySumInATemplateIsExactAndAnUnformattedNumberHasNoExponent)
{
    saveRequests({QStringLiteral("9999999999999.99"), QStringLiteral("0.01"), QStringLiteral("5.00")});
    conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET ItemID = 'EKG' WHERE RequestNum = 'R02'"));
    report::Report sums(report::ReportTemplate::parse(QStringLiteral(
        "[dataset Rows]\n"
        "SELECT MONEY_SUM(CASE WHEN m.ItemID = 'ECG' THEN (m.Amount) ELSE 0 END) AS Ecg, 'MONEY_SUM(' AS Literal,\n"
        "       CAST(MAX(m.Amount) * 100 + 1 AS DOUBLE PRECISION) AS Largest\n"
        "  FROM Cardio..tbHrtMaster m\n"
        "[layout]\n{{#Rows}}[{{Ecg}}|{{Literal}}|{{Largest}}]{{/Rows}}\n")));
    sums.logOn(connection(), QStringLiteral("CARDIO"));
    EXPECT_TRUE(sums.renderHtml().contains(QStringLiteral("[10000000000000.00|MONEY_SUM(|1000000000000000]"))) << sums.renderHtml().toStdString();

    report::Report unclosed(report::ReportTemplate::parse(
        QStringLiteral("[dataset Rows]\nSELECT MONEY_SUM(m.Amount AS Total FROM Cardio..tbHrtMaster m\n[layout]\n{{#Rows}}{{Total}}{{/Rows}}\n")));
    unclosed.logOn(connection(), QStringLiteral("CARDIO"));
    try {
        unclosed.renderHtml();
        ADD_FAILURE() << "a call without its closing parenthesis was run";
    } catch (const report::ReportError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("MONEY_SUM( has no closing parenthesis"))) << e.what();
    }
}

} // namespace
