#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"
#include "support/TestDatabase.h"

#include <QTextDocument>

using namespace cardio;

namespace {

// The amounts of one day's requests, printed by the program's daily report, which adds the rows.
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

    // The rows of the printed report that hold text, cells joined by " | ".
    QStringList printed(const QString& name, const QVariantList& values)
    {
        report::Report report(report::ReportTemplate::load(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/") + name));
        report.logOn(connection(), QStringLiteral("CARDIO"));
        for (int i = 0; i < values.size(); ++i)
            report.setParameterValue(i, values[i]);
        QTextDocument document;
        document.setHtml(report.renderHtml());
        QStringList rows;
        for (const report::GridRow& row : report::documentGrid(document)) {
            QStringList cells;
            for (const report::GridCell& cell : row.cells)
                cells << cell.text;
            rows << cells.join(QStringLiteral(" | "));
        }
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

    }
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

} // namespace
