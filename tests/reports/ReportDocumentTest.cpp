// How a report laid out once is cut into pages: page breaks, rows taller than a page.
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportExport.h"
#include "reports/ExportReaders.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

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
        {"<p>A</p><p style=\"page-break-before: always\">B</p>", 1, 2},
        {"<p style=\"page-break-after: always\">A</p><p>B</p>", 1, 2},
        {"<p style=\"page-break-before: always\">A</p><p>B</p>", 0, 1},
        {"<p>A</p><table style=\"page-break-before: always\"><tr><td>B</td></tr></table>", 1, 2},
        {"<table style=\"page-break-after: always\"><tr><td>A</td></tr></table><p>B</p>", 1, 2},
        {"<p>A</p><p>B</p>", 0, 1},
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

} // namespace
