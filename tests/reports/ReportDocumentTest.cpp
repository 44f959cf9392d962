// How a report laid out once is cut into pages (page breaks, rows taller than a page) and painted.
#include "platform/reportengine/LongTable.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportExport.h"
#include "reports/ExportReaders.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>

#include <gtest/gtest.h>

using namespace cardio;

namespace {

QPageLayout letter() { return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point); }

// The page that shows the first paragraph holding a text; -1 when none does.
int pageOfText(const report::ReportDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(text))
            return document.pageOf(document.documentLayout()->blockBoundingRect(block).top());
    return -1;
}

TEST(ReportDocumentPages, APageBreakBeforeOrAfterStartsANewPageButNeverABlankFirstPage)
{
    struct Case {
        const char* html;
        int pageOfB;
        int pages;
    };
    const Case cases[] = {
        {.html = "<p>A</p><p style=\"page-break-before: always\">B</p>", .pageOfB = 1, .pages = 2},
        {.html = "<p style=\"page-break-after: always\">A</p><p>B</p>", .pageOfB = 1, .pages = 2},
        {.html = "<p style=\"page-break-before: always\">A</p><p>B</p>", .pageOfB = 0, .pages = 1},
        {.html = "<p>A</p><table style=\"page-break-before: always\"><tr><td>B</td></tr></table>", .pageOfB = 1, .pages = 2},
        {.html = "<table style=\"page-break-after: always\"><tr><td>A</td></tr></table><p>B</p>", .pageOfB = 1, .pages = 2},
        {.html = "<p>A</p><p>B</p>", .pageOfB = 0, .pages = 1},
    };
    for (const Case& c : cases) {
        const report::ReportDocument document(QString::fromLatin1(c.html), letter());
        EXPECT_EQ(pageOfText(document, QStringLiteral("B")), c.pageOfB) << c.html;
        EXPECT_EQ(document.pages(), c.pages) << c.html;
    }
}

// A row taller than a page runs on between its lines: every line is printed, and whole,
// the rows around it stay whole, and the table's header shows on every page.
TEST(ReportDocumentPages, ARowTallerThanAPageRunsOnBetweenItsLinesUnderTheHeader)
{
    QString tall;
    for (int i = 1; i <= 150; ++i)
        tall += QStringLiteral("line %1<br/>").arg(i, 3, 10, QLatin1Char('0'));
    const QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Heading</th></tr>"
                                        "<tr><td>opening row</td></tr><tr><td>%1</td></tr><tr><td>closing row</td></tr></table>")
                             .arg(tall);
    const report::ReportDocument document(html, letter());
    ASSERT_GE(document.pages(), 3);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            EXPECT_EQ(document.pageOf(top + line.y()), document.pageOf(top + line.y() + line.height() - 0.5))
                << "the line \"" << block.text().mid(line.textStart(), line.textLength()).toStdString() << "\" is cut";
        }
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tall.pdf"));
    report::exportPdf(document, pdf);
    const QString text = test::readPdfText(pdf);
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), document.pages());
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_EQ(pages[p].count(QStringLiteral("Heading")), 1) << "page " << p + 1;
    for (int i = 1; i <= 150; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("line %1").arg(i, 3, 10, QLatin1Char('0')))) << "line " << i;
    EXPECT_TRUE(pages.first().contains(QStringLiteral("opening row")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("closing row")));
}


// The text of a document painted into an image at 150 dots an inch, from `top` for
// `height` pixels of the document, either by the document or by its layout alone.
QImage painted(const report::ReportDocument& document, double top, double height, bool byLayout)
{
    const double scale = 150.0 / 96.0;
    QImage image(QSize(int(document.paperSize().width() * scale), int(height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(0, -top);
    const QRectF clip(0, top, document.paperSize().width(), height);
    if (byLayout) {
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
    } else {
        document.drawText(painter, clip);
    }
    return image;
}

// The pixels of two images that differ by more than a shade.
int differentPixels(const QImage& a, const QImage& b)
{
    if (a == b)
        return 0;
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(lineA[x]) - qGray(lineB[x])) > 24)
                ++different;
    }
    return different;
}

// The document paints its tables' rows itself, for speed; every slice of it must look as the
// layout paints it: borders, paddings, alignment, bold headers, backgrounds, spans, and the
// text around the tables, for tables it paints and tables it leaves to the layout.
TEST(ReportDocumentPainting, EverySliceLooksAsTheLayoutPaintsIt)
{
    QString rows;
    for (int i = 0; i < 40; ++i)
        rows += QStringLiteral("<tr><td>03/%1/2015</td><td>R%2</td><td>SANTOS, MARIA %3</td><td align=\"right\">%4.50</td></tr>")
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000 + i)
                    .arg(i % 7 == 0 ? QStringLiteral("with a name long enough to wrap onto a second line of its cell") : QString())
                    .arg(i * 137);
    const QString heading = QStringLiteral("<p align=\"center\"><span style=\"font-size:14pt; font-weight:bold\">HOSPITAL</span><br/>Street</p>"
                                           "<h2 align=\"center\">REPORT</h2>");
    const QString tables[] = {
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
                       "<tr><th>Date</th><th>Request</th><th>Patient</th><th align=\"right\">Amount</th></tr>%1</table>"),
        QStringLiteral("<table width=\"100%\">%1</table>"),
        QStringLiteral("<table border=\"2\" cellspacing=\"3\" cellpadding=\"5\" align=\"center\">"
                       "<tr><td colspan=\"2\" bgcolor=\"#dddddd\">Spanned</td><td>C</td><td>D</td></tr>%1</table>"),
        QStringLiteral("<table border=\"1\" align=\"center\" width=\"70%\" style=\"margin-left: 7px\">%1</table>"),
        QStringLiteral("<table border=\"1\" width=\"100%\"><tr><td><ul><li>a list</li></ul></td><td>B</td><td>C</td><td>D</td></tr>%1</table>"),
    };
    for (const QString& table : tables) {
        const QString html = heading + table.arg(rows) + QStringLiteral("<p><b>40 requests</b></p>") + table.arg(rows.left(400));
        const report::ReportDocument document(html, letter());
        const double height = document.documentLayout()->documentSize().height();
        for (double top = 0; top < height; top += 366.6) {
            const int different = differentPixels(painted(document, top, 400, false), painted(document, top, 400, true));
            EXPECT_LE(different, 0) << "from " << top << " in " << table.left(60).toStdString();
        }
    }
}

// Painting the last rows of a long table and the text below it takes about as long as painting
// rows in the middle. Given a clip that starts at a table's very bottom, the layout walks every
// cell of the table: the last page of a long report took as long to paint as dozens of others.
TEST(ReportDocumentPainting, TheTextBelowALongTablePaintsWithoutWalkingItsRows)
{
    QString rows;
    for (int i = 0; i < 4000; ++i)
        rows += QStringLiteral("<tr><td>03/01/2015</td><td>R%1</td><td>SANTOS, MARIA</td><td align=\"right\">1.50</td></tr>").arg(i);
    const report::ReportDocument document(QStringLiteral("<p>Above</p><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                                         "<tr><th>Date</th><th>No.</th><th>Patient</th><th>Amount</th></tr>%1</table><p>Below</p>")
                                              .arg(rows),
                                          letter());
    const double height = document.documentLayout()->documentSize().height();
    // The fastest of a few paints of a band 60 pixels high, in nanoseconds.
    auto fastest = [&document](double top) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 5; ++i) {
            QImage image(QSize(int(document.paperSize().width()), 60), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(0, -top);
            QElapsedTimer timer;
            timer.start();
            document.drawText(painter, QRectF(0, top, document.paperSize().width(), 60));
            best = std::min(best, timer.nsecsElapsed());
        }
        return best;
    };
    const qint64 middle = fastest(height / 2);
    const qint64 last = fastest(height - 60);
    EXPECT_LT(last, 5 * middle + 2'000'000) << "rows in the middle: " << middle << " ns; the last rows and the text below: " << last << " ns";
}

// A long report costs the same per row however long it is: laid out, its numbers and dates
// placed and written to a PDF, ten times the rows take about ten times as long. Both sizes are
// timed in the same run, so a loaded machine slows them alike.
TEST(ReportDocumentPainting, APdfOfTenTimesTheRowsTakesAboutTenTimesAsLong)
{
    auto pdfMilliseconds = [](int rowCount) {
        QString rows;
        QStringList kinds;
        for (int i = 0; i < rowCount; ++i) {
            rows += QStringLiteral("<tr><td><span title=\"%1%2\">03/01/2015</span></td><td>R%3</td><td>SANTOS, MARIA</td>"
                                   "<td align=\"right\"><span title=\"%1%4\">1.50</span></td></tr>")
                        .arg(report::TypedValueTip)
                        .arg(kinds.size() % 2)
                        .arg(i)
                        .arg((kinds.size() + 1) % 2);
            kinds << QStringLiteral("d|MM/dd/yyyy|2015-03-01") << QStringLiteral("n|#,##0.00|1.5");
        }
        const QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                            "<tr><th>Date</th><th>No.</th><th>Patient</th><th>Amount</th></tr>%1</table><p>Below</p>")
                                 .arg(rows);
        QTemporaryDir out;
        QElapsedTimer timer;
        timer.start();
        const report::ReportDocument document(html, letter(), kinds);
        report::exportPdf(document, out.filePath(QStringLiteral("report.pdf")));
        const QTextCursor lastAmount = document.find(QStringLiteral("1.50"), document.characterCount(), QTextDocument::FindBackward);
        EXPECT_EQ(document.typedValueAt(lastAmount.selectionStart()), kinds.last()) << "the last row's amount is placed";
        return std::max<qint64>(1, timer.elapsed());
    };
    // A rate that grows with the rows gives a hundred times or more; a busy machine, which
    // slows the longer run more, gives at most about twice the ten.
    const qint64 thousand = std::min({pdfMilliseconds(1000), pdfMilliseconds(1000), pdfMilliseconds(1000)});
    const qint64 tenThousand = pdfMilliseconds(10000);
    EXPECT_LE(tenThousand, 25 * thousand) << "1,000 rows: " << thousand << " ms; 10,000 rows: " << tenThousand << " ms";
}


// A report of a long table between a heading and a closing text: rows of names of many widths,
// some long enough to wrap, with a row across the columns now and then.
QString longReport(int rowCount, const QString& closing = QStringLiteral("<h2>Closing</h2><p><b>%1 requests</b></p>"))
{
    QString rows;
    for (int i = 0; i < rowCount; ++i) {
        if (i % 400 == 399)
            rows += QStringLiteral("<tr><td colspan=\"3\" bgcolor=\"#dddddd\"><b>Station %1</b></td><td align=\"right\">%2.00</td></tr>").arg(i / 400).arg(i * 3);
        rows += QStringLiteral("<tr><td>03/%1/2015</td><td>R%2</td><td>%3, %4</td><td align=\"right\">%5.50</td></tr>")
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000 + i)
                    .arg(QString(QLatin1Char('A' + i % 26)).repeated(3 + (i * 7919) % 17))
                    .arg(i % 613 == 0 ? QStringLiteral("MARIA with a name long enough to wrap onto a second line of its cell") : QStringLiteral("MARIA"))
                    .arg((i * 7919) % 100000);
    }
    return QStringLiteral("<p align=\"center\"><b>HOSPITAL</b><br/>Street</p><h2 align=\"center\">REPORT</h2>"
                          "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
                          "<tr><th>Date</th><th>Request</th><th>Patient</th><th align=\"right\">Amount</th></tr>%1</table>")
               .arg(rows)
           + closing.arg(rowCount);
}

QImage pageImage(const report::ReportDocument& document, int page)
{
    QImage image(document.paperSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawPage(painter, page);
    return image;
}

QTextBlock blockWith(const QTextDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text() == text)
            return block;
    return {};
}

// A long table is laid out in parts, each on a thread of its own: the report must look just as
// laid out whole, page by page, with every column as wide and the text below the table where
// the whole layout puts it, whether a part lays out the document it was measured in or imports
// its rows again.
TEST(ReportDocumentParts, ALongTableLaidOutInPartsLooksAsLaidOutWhole)
{
    const QString html = longReport(3000);
    const report::ReportDocument whole(html, letter(), {}, {}, 1);
    const struct {
        int parts;
        qsizetype rowsKeptMeasured;
    } splits[] = {{2, report::ReportDocument::kRowsKeptMeasured}, {7, report::ReportDocument::kRowsKeptMeasured}, {7, 1000}, {3, 0}};
    for (const auto& split : splits) {
        const report::ReportDocument cut(html, letter(), {}, {}, split.parts, split.rowsKeptMeasured);
        const std::string name = std::to_string(split.parts) + " parts, the first " + std::to_string(split.rowsKeptMeasured) + " rows kept measured";
        ASSERT_EQ(cut.pages(), whole.pages()) << name;
        for (int page = 0; page < whole.pages(); ++page)
            ASSERT_EQ(differentPixels(pageImage(cut, page), pageImage(whole, page)), 0) << "page " << page + 1 << ", " << name;
        const QTextBlock closing = blockWith(cut, QStringLiteral("Closing"));
        ASSERT_TRUE(closing.isValid());
        EXPECT_DOUBLE_EQ(cut.topOf(closing), whole.topOf(blockWith(whole, QStringLiteral("Closing")))) << name;
        EXPECT_EQ(report::documentGrid(cut)[3].columnEdges, report::documentGrid(whole)[3].columnEdges) << name;
    }
    // Where the report's own layout puts the text, had it laid the text out whole.
    const report::ReportDocument cut(html, letter(), {}, {}, 7);
    const QTextBlock closing = blockWith(cut, QStringLiteral("Closing"));
    EXPECT_DOUBLE_EQ(cut.topOf(closing), cut.documentLayout()->blockBoundingRect(closing).top());
}

// What follows a long table laid out in parts shows on its pages as it does laid out whole:
// the table's header rows head only the pages its rows run on to, never a page of the text
// after it, nor a later table's, which shows its own header.
TEST(ReportDocumentParts, ThePagesAfterALongTableLaidOutInPartsLookAsLaidOutWhole)
{
    QString paragraphs;
    for (int i = 0; i < 80; ++i)
        paragraphs += QStringLiteral("<p>Closing paragraph %1, which runs on below the table.</p>").arg(i);
    QString otherRows;
    for (int i = 0; i < 120; ++i)
        otherRows += QStringLiteral("<tr><td>Station %1</td><td align=\"right\">%2.00</td></tr>").arg(i).arg(i * 7);
    const QString otherTable = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Station</th><th>Total</th></tr>%1</table>")
                                   .arg(otherRows);
    const struct {
        const char* name;
        QString closing;
    } endings[] = {
        {"a page break after the table", "<h2 style=\"page-break-before: always\">Summary</h2><p><b>%1 requests</b></p>"},
        {"text flowing on after the table", "<h2>Summary</h2>" + paragraphs + "<p><b>%1 requests</b></p>"},
        {"a second table after the table", "<h2>Summary</h2><p><b>%1 requests</b></p>" + otherTable},
    };
    for (const auto& ending : endings) {
        const QString html = longReport(800, ending.closing);
        const report::ReportDocument whole(html, letter(), {}, {}, 1);
        for (int parts : {2, 5}) {
            const report::ReportDocument cut(html, letter(), {}, {}, parts);
            ASSERT_EQ(cut.pages(), whole.pages()) << ending.name << ", " << parts << " parts";
            for (int page = 0; page < whole.pages(); ++page)
                EXPECT_EQ(differentPixels(pageImage(cut, page), pageImage(whole, page)), 0)
                    << ending.name << ": page " << page + 1 << " of " << whole.pages() << ", " << parts << " parts";
        }
    }
}

// The PDF of a long table laid out in parts is the PDF of it laid out whole, page for page in
// its text and its pixels, the summary after a page break and the text that flows on after it
// included; every row is printed once, on the page the document shows it on.
TEST(ReportDocumentParts, APdfOfALongTableLaidOutInPartsIsThePdfOfItLaidOutWhole)
{
    QString paragraphs;
    for (int i = 0; i < 60; ++i)
        paragraphs += QStringLiteral("<p>Closing paragraph %1, which runs on below the summary.</p>").arg(i);
    const int rowCount = 900;
    const QString html = longReport(rowCount, "<h2 style=\"page-break-before: always\">Summary</h2><p><b>%1 requests</b></p>" + paragraphs);
    QTemporaryDir out;
    auto pdfOf = [&](const report::ReportDocument& document, const QString& name) {
        const QString path = out.filePath(name);
        report::exportPdf(document, path);
        return path;
    };
    const report::ReportDocument whole(html, letter(), {}, {}, 1);
    const report::ReportDocument cut(html, letter(), {}, {}, 3);
    const QString wholePdf = pdfOf(whole, QStringLiteral("whole.pdf"));
    const QString cutPdf = pdfOf(cut, QStringLiteral("cut.pdf"));

    const QStringList wholeText = test::readPdfText(wholePdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const QStringList cutText = test::readPdfText(cutPdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(cutText.size(), whole.pages());
    ASSERT_EQ(cutText.size(), cut.pages());
    // Rendered at the document's own 96 pixels an inch, as the page images above are compared.
    const QList<QImage> wholePages = test::readPdfPages(wholePdf, 96);
    const QList<QImage> cutPages = test::readPdfPages(cutPdf, 96);
    ASSERT_EQ(cutPages.size(), wholePages.size());
    for (int page = 0; page < cutText.size(); ++page) {
        EXPECT_EQ(cutText[page], wholeText[page]) << "the text of page " << page + 1;
        EXPECT_EQ(differentPixels(cutPages[page], wholePages[page]), 0) << "the pixels of page " << page + 1;
    }
    EXPECT_TRUE(cutText.last().contains(QStringLiteral("Closing paragraph 59")));
    EXPECT_EQ(cutText.filter(QStringLiteral("Summary")).size(), 1);

    // Each request's page in the PDF, against the page its paragraph is on in the document.
    static const QRegularExpression request(QStringLiteral("\\bR(\\d+)\\b"));
    QHash<int, QList<int>> printedOn;
    for (int page = 0; page < cutText.size(); ++page)
        for (const QRegularExpressionMatch& match : request.globalMatch(cutText[page]))
            printedOn[match.captured(1).toInt()] << page;
    int checked = 0;
    for (QTextBlock block = cut.begin(); block.isValid(); block = block.next()) {
        const QRegularExpressionMatch match = request.match(block.text());
        if (!match.hasMatch())
            continue;
        const int number = match.captured(1).toInt();
        EXPECT_EQ(printedOn.value(number), QList<int>{cut.pageOf(cut.topOf(block))}) << "request R" << number;
        ++checked;
    }
    EXPECT_EQ(checked, rowCount);
    EXPECT_EQ(printedOn.size(), rowCount);
}

// Where the text of two documents first differs, a paragraph, a run of text or a table's cell at
// a time, with their formats; empty when none does. A table's own number in its document is
// left out: it is the document's.
QString firstDifference(const QTextDocument& a, const QTextDocument& b)
{
    auto withoutObject = [](QTextFormat format) {
        format.clearProperty(QTextFormat::ObjectIndex);
        return format;
    };
    QTextBlock x = a.begin();
    QTextBlock y = b.begin();
    for (; x.isValid() && y.isValid(); x = x.next(), y = y.next()) {
        const QString at = QStringLiteral("the paragraph at %1 (\"%2\")").arg(x.position()).arg(x.text().left(40));
        if (x.position() != y.position() || x.text() != y.text())
            return at + QStringLiteral(": its text or place");
        if (x.blockFormat() != y.blockFormat() || withoutObject(x.charFormat()) != withoutObject(y.charFormat()))
            return at + QStringLiteral(": its format");
        auto runX = x.begin();
        auto runY = y.begin();
        for (; !runX.atEnd() && !runY.atEnd(); ++runX, ++runY)
            if (runX.fragment().text() != runY.fragment().text() || runX.fragment().charFormat() != runY.fragment().charFormat())
                return at + QStringLiteral(": the run \"%1\"").arg(runX.fragment().text());
        if (runX.atEnd() != runY.atEnd())
            return at + QStringLiteral(": its runs");
        const auto* tableX = qobject_cast<QTextTable*>(x.document()->frameAt(x.position()));
        const auto* tableY = qobject_cast<QTextTable*>(y.document()->frameAt(y.position()));
        if (bool(tableX) != bool(tableY))
            return at + QStringLiteral(": in a table in one only");
        if (tableX) {
            const QTextTableCell cellX = tableX->cellAt(x.position());
            const QTextTableCell cellY = tableY->cellAt(y.position());
            if (cellX.row() != cellY.row() || cellX.column() != cellY.column() || cellX.columnSpan() != cellY.columnSpan()
                || withoutObject(cellX.format()) != withoutObject(cellY.format()))
                return at + QStringLiteral(": its cell");
            if (tableX->format() != tableY->format() || tableX->rows() != tableY->rows())
                return at + QStringLiteral(": its table");
        }
    }
    return x.isValid() || y.isValid() ? QStringLiteral("one has more paragraphs") : QString();
}

// A report laid out in parts takes its own text from the parts rather than importing its HTML
// again: that text must be the one the HTML imports, paragraph for paragraph and format for
// format, whatever the table's cells hold, and where the parts cannot give it (a list in a cell)
// the HTML is imported after all.
TEST(ReportDocumentParts, TheTextTakenFromThePartsIsTheTextTheHtmlImports)
{
    auto report = [](const QString& row, const QString& header = QStringLiteral("<tr><th>A</th><th>B</th></tr>"),
                     const QString& before = QString()) {
        QString rows;
        for (int i = 0; i < 1200; ++i)
            rows += QString(row).replace(QStringLiteral("%n"), QString::number(i));
        return before + QStringLiteral("<h2>Listing</h2><table border=\"1\" cellpadding=\"3\">") + header + rows
               + QStringLiteral("</table><p><b>Closing</b> text</p>");
    };
    const struct {
        const char* name;
        QString html;
    } cases[] = {
        {"rows across columns, backgrounds, wrapped names", longReport(2500)},
        {"numbers and dates marked as typed values",
         report(R"(<tr><td><span title="cardio-value:0">10/03/2019</span></td><td align="right"><span title="cardio-value:1">%n.00</span></td></tr>)")},
        {"paragraphs and line breaks in a cell", report("<tr><td><p>first %n</p><p align=\"right\">second</p></td><td>a<br/>b</td></tr>")},
        {"colours, sizes, links and empty cells",
         report(R"(<tr><td bgcolor="#eeeeee"><font color="red" size="5">R%n</font> <a href="x">link</a></td><td></td></tr>)")},
        {"no header row", report("<tr><td>%n</td><td><i>b</i></td></tr>", QString())},
        {"a table above the long one", report("<tr><td>%n</td><td>b</td></tr>", QStringLiteral("<tr><th>A</th><th>B</th></tr>"),
                                                QStringLiteral("<table border=\"1\"><tr><td>above</td></tr></table>"))},
        {"a list in a cell", report("<tr><td><ul><li>%n</li><li>two</li></ul></td><td>b</td></tr>")},
        {"nothing but the table", longReport(2500).section(QStringLiteral("REPORT</h2>"), 1).section(QStringLiteral("</table>"), 0, 0) + "</table>"},
    };
    for (const auto& c : cases) {
        const report::ReportDocument whole(c.html, letter(), {}, {}, 1);
        for (int parts : {2, 5}) {
            const report::ReportDocument cut(c.html, letter(), {}, {}, parts);
            EXPECT_EQ(firstDifference(cut, whole).toStdString(), "") << c.name << ", " << parts << " parts";
            EXPECT_TRUE(cut.toHtml() == whole.toHtml()) << "the HTML of " << c.name << ", " << parts << " parts";
            EXPECT_EQ(cut.pages(), whole.pages()) << c.name << ", " << parts << " parts";
        }
    }
}

// Laid out in parts side by side, a long report takes less time than Qt takes to lay its text
// out as one document.
TEST(ReportDocumentParts, ALongReportIsLaidOutInLessTimeThanOneDocumentOfIt)
{
    if (QThread::idealThreadCount() < 8)
        GTEST_SKIP() << "parts are laid out side by side on eight threads or more";
    const QString html = longReport(8000);
    auto fastest = [](auto layOut) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer timer;
            timer.start();
            layOut();
            best = std::min(best, timer.elapsed());
        }
        return best;
    };
    const qint64 oneDocument = fastest([&] {
        QTextDocument document;
        document.setPageSize(QSizeF(816, -1));
        document.setHtml(html);
        document.documentLayout()->documentSize();
    });
    const qint64 report = fastest([&] { report::ReportDocument document(html, letter()); });
    EXPECT_LT(report, oneDocument) << "one document: " << oneDocument << " ms; the report: " << report << " ms";
}

// Only a plain table of rows is cut: rows of its own, nothing between them, no cell across
// rows, no table or image in a cell, nothing above it that could style it.
TEST(ReportDocumentParts, TheLongestPlainTableIsCutIntoItsRows)
{
    const QString row = QStringLiteral("<tr><td>a</td><td>b</td></tr>");
    const QString nested = QStringLiteral("<tr><td><table><tr><td>x</td></tr><tr><td>y</td></tr></table></td><td>b</td></tr>");
    const QString image = QStringLiteral("<tr><td><img src=\"x.png\" width=\"300\"></td><td>b</td></tr>");
    const struct {
        QString html;
        qsizetype rows;   // -1: not cut
        QString before;
    } cases[] = {
        {"<p>A</p><table border=\"1\"><thead><tr><th>H</th></tr></thead>" + row.repeated(3) + "</table><p>B</p>", 3, "<p>A</p>"},
        {"<table>" + row + "</table><table>" + row.repeated(4) + "</table>", 4, "<table>" + row + "</table>"},
        {"<table>" + row.repeated(3) + "</table><table>" + nested.repeated(4) + "</table>", 3, ""},
        {"<table>" + row.repeated(3) + image + "</table>", -1, ""},
        {"<table>" + row.repeated(3) + "text</table>", -1, ""},
        {"<table><tbody>" + row.repeated(3) + "</tbody></table>", -1, ""},
        {"<table>" + row.repeated(2) + "<tr><td rowspan=\"2\">a</td></tr>" + row + "</table>", -1, ""},
        {"<div style=\"font-size:20pt\"><table>" + row.repeated(3) + "</table></div>", -1, ""},
        {"<table>" + row.repeated(2) + "</table>", -1, ""},
    };
    for (const auto& c : cases) {
        const std::optional<report::LongTable> table = report::findLongTable(c.html, 3);
        if (c.rows < 0) {
            EXPECT_FALSE(table) << c.html.toStdString();
            continue;
        }
        ASSERT_TRUE(table) << c.html.toStdString();
        EXPECT_EQ(table->rows.size(), c.rows) << c.html.toStdString();
        EXPECT_EQ(table->before, c.before) << c.html.toStdString();
        EXPECT_EQ(table->before + table->open + table->header + table->rows.join(QString()) + "</table>" + table->after, c.html)
            << "the parts put together are the HTML: " << c.html.toStdString();
    }
}

} // namespace
