// The viewer's pages, however many: every page is reached by the scroll bar, the keys, a page
// asked for and the group tree, at every zoom and size.
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportView.h"
#include "support/FailingWarnings.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMap>
#include <QPageSize>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <limits>

#include <gtest/gtest.h>

using namespace cardio;

namespace {

// Page i of the synthetic report shows a band of a colour that names it and that nothing
// else on the desk shows (blue 1), with its number written in a blue no band has.
QString bandColour(int page) { return QColor(page >> 8, page & 0xff, 1).name(); }
int pageOfColour(QRgb colour) { return qBlue(colour) == 1 ? qRed(colour) << 8 | qGreen(colour) : -1; }

// A report of `pages` pages: under the heading "Rows", a table of a tall row a page, then
// "Totals" on a page of its own.
std::unique_ptr<report::ReportDocument> manyPages(int pages)
{
    const QString lines = QStringLiteral("<br>").repeated(48);
    QString html = QStringLiteral("<h1>Rows</h1><table>");
    html.reserve(pages * 240);
    for (int page = 0; page < pages - 1; ++page)
        html += QStringLiteral("<tr><td bgcolor=\"%1\"><font color=\"#0000c8\">Page %2%3</font></td></tr>").arg(bandColour(page)).arg(page + 1).arg(lines);
    html += QStringLiteral("</table><h1 style=\"page-break-before:always\">Totals</h1><table><tr><td bgcolor=\"%1\">%2 pages%3</td></tr></table>")
                .arg(bandColour(pages - 1))
                .arg(pages)
                .arg(lines);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return std::make_unique<report::ReportDocument>(html, letter);
}

// The pages whose band shows in the view, from the top down.
QList<int> pagesInSight(QAbstractScrollArea* area)
{
    const QImage shot = area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QMap<int, int> pixels;
    for (int y = 0; y < shot.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); x += 2)
            if (const int page = pageOfColour(line[x]); page >= 0)
                ++pixels[page];
    }
    QList<int> pages;
    for (auto it = pixels.cbegin(); it != pixels.cend(); ++it)
        if (it.value() >= 100)
            pages << it.key();
    return pages;
}

// The scroll area that shows the pages (the group tree is one too).
QAbstractScrollArea* pageArea(report::ReportView& view)
{
    for (QAbstractScrollArea* area : view.findChildren<QAbstractScrollArea*>())
        if (!qobject_cast<QAbstractItemView*>(area))
            return area;
    return nullptr;
}

// 40,000 pages: at every zoom the viewer offers, down to 50%, the pages stand taller than the
// tallest widget (16,777,215 pixels).
class ManyPages : public testing::Test {
protected:
    static constexpr int kPages = 40000;
    static constexpr int kLast = kPages - 1;

    static void SetUpTestSuite() { s_document = manyPages(kPages); }
    static void TearDownTestSuite() { s_document.reset(); }
    void SetUp() override
    {
        ASSERT_EQ(s_document->pages(), kPages);
        view.setGroupTreeEnabled(true);
        view.setGroupTreeShown(true);
        view.setReportSource(std::move(s_document));
        view.resize(1920, 1080);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        area = pageArea(view);
        ASSERT_TRUE(area);
        zooms = view.findChild<QComboBox*>(QStringLiteral("cboZoom"));
        ASSERT_TRUE(zooms);
    }
    void TearDown() override { s_document = view.takeReportSource(); }

    // Picks a zoom from the list as the user does.
    void pickZoom(int index)
    {
        zooms->setCurrentIndex(index);
        emit zooms->activated(index);
        QApplication::processEvents();
    }
    void press(Qt::Key key)
    {
        area->setFocus();
        QTest::keyClick(area, key);
    }
    // A turn of the mouse wheel over the pages: up for a positive angle.
    void turnWheel(int angle)
    {
        const QPointF at(area->viewport()->width() / 2, area->viewport()->height() / 2);
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    }
    void clickGroup(QTreeWidgetItem* item)
    {
        auto* tree = view.findChild<QTreeWidget*>(QStringLiteral("groupTree"));
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
    // The pages in sight, for a failure's message.
    static QString shown(const QList<int>& pages) { return pages.isEmpty() ? QStringLiteral("no page") : QStringLiteral("pages %1 to %2").arg(pages.first()).arg(pages.last()); }

    static inline std::unique_ptr<report::ReportDocument> s_document;
    // Qt's warning that a widget was asked to be taller than it can be fails the test.
    test::FailingWarnings sizeWarnings{{QStringLiteral("largest allowed size")}};
    report::ReportView view;
    QAbstractScrollArea* area = nullptr;
    QComboBox* zooms = nullptr;
};

TEST_F(ManyPages, EveryPageIsReachedAtEveryZoomAndWindowSize)
{
    for (const QSize size : {QSize(1920, 1080), QSize(1000, 700)}) {
        view.resize(size);
        QApplication::processEvents();
        for (int zoom = 0; zoom < zooms->count(); ++zoom) {
            pickZoom(zoom);
            const std::string where = QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(zooms->itemText(zoom)).toStdString();
            QScrollBar* bar = area->verticalScrollBar();

            // The scroll bar at its end shows the last page down to its foot.
            bar->setValue(bar->maximum());
            const QList<int> atEnd = pagesInSight(area);
            ASSERT_FALSE(atEnd.isEmpty()) << where;
            EXPECT_EQ(atEnd.last(), kLast) << where << ": " << shown(atEnd).toStdString();
            const QImage foot = area->viewport()->grab(QRect(0, area->viewport()->height() - 8, area->viewport()->width(), 8)).toImage();
            EXPECT_EQ(foot.pixelColor(foot.width() / 2, 4), QColor(128, 128, 128)) << where << ": the desk does not show below the last page";

            press(Qt::Key_Home);
            EXPECT_EQ(pagesInSight(area).value(0, -1), 0) << where << ": Home";
            press(Qt::Key_End);
            EXPECT_EQ(pagesInSight(area), atEnd) << where << ": End";
            const int end = bar->value();
            for (const auto& [back, on] : {std::pair(Qt::Key_PageUp, Qt::Key_PageDown), std::pair(Qt::Key_Up, Qt::Key_Down)}) {
                press(back);
                EXPECT_LT(bar->value(), end) << where << ": " << QKeySequence(back).toString().toStdString();
                press(on);
                EXPECT_EQ(pagesInSight(area), atEnd) << where << ": " << QKeySequence(on).toString().toStdString();
            }
            turnWheel(120);
            EXPECT_LT(bar->value(), end) << where << ": the wheel turned up";
            turnWheel(-120);
            EXPECT_EQ(pagesInSight(area), atEnd) << where << ": the wheel turned down";

            // A page asked for shows at the top, or as near it as the end of the report allows.
            for (const int page : {kLast, kLast - 1, kLast - 2, kPages / 2, 1}) {
                view.showPage(page);
                const QList<int> seen = pagesInSight(area);
                EXPECT_TRUE(seen.contains(page)) << where << ": page " << page << ", " << shown(seen).toStdString();
                EXPECT_EQ(seen.value(0, -1), std::min(page, atEnd.first())) << where << ": page " << page;
            }

            // The group tree's last group, the totals, shows the last page; its first the first.
            auto* tree = view.findChild<QTreeWidget*>(QStringLiteral("groupTree"));
            ASSERT_EQ(tree->topLevelItemCount(), 2) << where;
            clickGroup(tree->topLevelItem(1));
            EXPECT_EQ(pagesInSight(area), atEnd) << where << ": the totals' group";
            clickGroup(tree->topLevelItem(0));
            EXPECT_EQ(pagesInSight(area).value(0, -1), 0) << where << ": the first group";
        }
    }
}

// A new size refits the page-width and whole-page zooms and keeps the page in sight where it
// was, the last page too.
TEST_F(ManyPages, ResizingKeepsThePageInSight)
{
    for (int zoom = 0; zoom < zooms->count(); ++zoom) {
        pickZoom(zoom);
        for (const int page : {kPages / 2, kLast}) {
            view.resize(1920, 1080);
            QApplication::processEvents();
            view.showPage(page);
            const int before = pagesInSight(area).value(0, -1);
            view.resize(1000, 700);
            QApplication::processEvents();
            EXPECT_EQ(pagesInSight(area).value(0, -1), before) << zooms->itemText(zoom).toStdString() << ", page " << page;
            EXPECT_TRUE(pagesInSight(area).contains(page)) << zooms->itemText(zoom).toStdString() << ", page " << page;
        }
    }
}

// A laid-out report of the daily report's shape: a heading, a table of seven columns, about 50
// rows a page, and a closing total.
std::unique_ptr<report::ReportDocument> dailyShaped(int rows)
{
    QString html = QStringLiteral("<h2>DAILY TRANSACTION REPORT</h2><table><thead><tr><th>Request</th><th>Patient</th><th>Date</th>"
                                  "<th>Exam</th><th>Amount</th><th>Class</th><th>User</th></tr></thead>");
    for (int row = 0; row < rows; ++row)
        html += QStringLiteral("<tr><td>R%1</td><td>PATIENT, NAME</td><td>03/01/2024</td><td>ECG 12 LEADS</td><td>1,234.50</td>"
                               "<td>HS</td><td>CLERK</td></tr>")
                    .arg(row, 6, 10, QLatin1Char('0'));
    html += QStringLiteral("</table><h2>Totals</h2><p>%1 requests</p>").arg(rows);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return std::make_unique<report::ReportDocument>(html, letter);
}

// The whole report handed to the view once it is laid out holds the window's thread no longer
// for many pages than for a few: nothing in the hand-over goes through every row (a long
// report's rows took a fifth of a second). The fastest of three hand-overs of each is timed, in
// microseconds; the figures are the benchmark's.
TEST(ReportViewHandOver, TakesNoLongerForManyPagesThanForFew)
{
    std::unique_ptr<report::ReportDocument> documents[] = {dailyShaped(1000), dailyShaped(100000)};
    report::ReportView view;
    view.setGroupTreeEnabled(true);
    view.setGroupTreeShown(true);
    view.resize(1920, 1080);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    qint64 fastest[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer handOver;
            handOver.start();
            view.setReportSource(std::move(documents[i]));
            fastest[i] = std::min(fastest[i], handOver.nsecsElapsed() / 1000);
            documents[i] = view.takeReportSource();
        }
    ASSERT_GT(documents[1]->pages(), 50 * documents[0]->pages());
    EXPECT_LT(fastest[1], 4 * fastest[0] + 5000) << "microseconds, at " << documents[0]->pages() << " and " << documents[1]->pages() << " pages";
}

} // namespace
