#include "platform/reportengine/LayoutThreads.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/reportengine/ReportView.h"
#include "reports/ExportReaders.h"
#include "reports/ReportTest.h"
#include <QScrollBar>
#include <QAbstractScrollArea>
#include "support/ModalDriver.h"
#include "support/ProcessReading.h"
#include "support/SmallDisk.h"
#include "support/StandardError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace cardio;

namespace {

// Three requests of March 2024 in a two-page listing, opened as the current report.
class ReportViewer : public test::ReportTest {
protected:
    // A child run's side: the report shown as the menu shows it, then what it told and whether
    // the whole report was shown, for the parent to read.
    void showAndTellWhetherWhole()
    {
        bool whole = false;
        {
            test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
                static_cast<void>(QTest::qWaitFor(
                    [&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview() || !prompts.texts().isEmpty(); }, 300000));
                whole = viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview();
            }, test::ViewerRecorder::Acts::AtShow);
            modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        }
        for (const QString& text : prompts.texts())
            std::cout << "told: " << text.toStdString() << std::endl;
        std::cout << (whole ? "whole report shown" : "no whole report") << std::endl;
    }
    void SetUp() override
    {
        ReportTest::SetUp();
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)"),
            {QStringLiteral("H1"), QStringLiteral("PEÑA"), QStringLiteral("{ANA}")});
        const QVariantList requests[] = {
            {QStringLiteral("R001"), QDateTime(QDate(2024, 3, 1), QTime(8, 0)), 1500.5},
            {QStringLiteral("R002"), QDateTime(QDate(2024, 3, 2), QTime(8, 0)), 20},
        };
        for (const QVariantList& r : requests)
            run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES (?, 'H1', ?, ?)"), r);
    }
    // Requests S100001 on, of 10.00 each, on the 5th of March.
    void addRequests(int count)
    {
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                           "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), 'H1', ?, 10 FROM n"),
            {count, QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    }
    void openListing()
    {
        modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Requests.rpt")),
                                  {QDate(2024, 3, 1), QDate(2024, 4, 1), QStringLiteral("March requests")});
        ASSERT_TRUE(gblReport);
    }
    static QList<QWidget*> openViewers()
    {
        QList<QWidget*> open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<frmReportViewer*>(window) && window->isVisible())
                open << window;
        return open;
    }
    QTemporaryDir folder;
};

TEST_F(ReportViewer, OpensMaximizedAtPageWidthWithTheGroupTreeAsAsked)
{
    for (const bool groupTree : {true, false}) {
        openListing();
        bool checked = false;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            EXPECT_TRUE(viewer->isMaximized());
            EXPECT_EQ(viewer->crViewer1->zoom(), 1);
            EXPECT_EQ(viewer->crViewer1->pageCount(), 2);
            auto* tree = test::child<QTreeWidget>(viewer, QStringLiteral("groupTree"));
            EXPECT_EQ(tree->isVisible(), groupTree);
            EXPECT_EQ(tree->isEnabled(), groupTree);
            ASSERT_EQ(tree->topLevelItemCount(), 2);
            EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("March requests"));
            EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Summary"));
            EXPECT_EQ(tree->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 1);
            checked = true;
        });
        modRedurIzadi::ShowReport(groupTree, QStringLiteral("March"), false);
        ASSERT_EQ(viewers.shown().size(), 1);
        EXPECT_EQ(viewers.shown()[0].caption, QStringLiteral("March"));
        EXPECT_TRUE(checked);
        EXPECT_FALSE(gblReport) << "closing releases the current report";
    }
}

TEST_F(ReportViewer, MoreTogglesThePanelOfPictureButtonsWithTheirLabels)
{
    openListing();
    test::ViewerRecorder viewers([](frmReportViewer* viewer) {
        EXPECT_EQ(viewer->cmdMore->text(), QStringLiteral("&More"));
        EXPECT_EQ(viewer->cmdPrint->text(), QStringLiteral("&Print"));
        EXPECT_FALSE(viewer->pctMore->isVisible());
        viewer->cmdMore->click();
        EXPECT_TRUE(viewer->pctMore->isVisible());
        const std::pair<QToolButton*, const char*> buttons[] = {
            {viewer->imgPrint, "Print report without closing the report window"},
            {viewer->imgExcel, "Export Report to Microsoft Excel Document"},
            {viewer->imgRTF, "Export Report to Rich Text Format"},
        };
        const QList<QLabel*> labels = viewer->pctMore->findChildren<QLabel*>();
        for (const auto& [button, text] : buttons) {
            EXPECT_TRUE(button->isVisible());
            EXPECT_FALSE(button->icon().isNull());
            const auto label = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == button; });
            ASSERT_NE(label, labels.end()) << text;
            EXPECT_EQ((*label)->text(), QString::fromLatin1(text));
            EXPECT_EQ((*label)->geometry().center().y(), button->geometry().center().y()) << "beside its button: " << text;
        }
        viewer->cmdMore->click();
        EXPECT_FALSE(viewer->pctMore->isVisible());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    EXPECT_EQ(viewers.shown().size(), 1);
}

TEST_F(ReportViewer, ThePictureButtonPrintsAndStaysOpenWhilePrintPrintsAndCloses)
{
    openListing();
    test::ViewerRecorder viewers([this](frmReportViewer* viewer) {
        viewer->imgPrint->click();
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(prompts.printed().size(), 1);
        EXPECT_TRUE(prompts.fileFilters().isEmpty()) << "printing exports nothing";
        viewer->cmdPrint->click();
        EXPECT_FALSE(viewer->isVisible());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(prompts.printed().size(), 2);
    for (const QString& printed : prompts.printed()) {
        EXPECT_TRUE(printed.contains(QStringLiteral("R001")));
        EXPECT_TRUE(printed.contains(QStringLiteral("1,520.50")));
    }
}

// Acts on every viewer as it appears, before its first page is drawn.
class OnShow : public QObject {
public:
    explicit OnShow(std::function<void(frmReportViewer*)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~OnShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* viewer = qobject_cast<frmReportViewer*>(watched); viewer && event->type() == QEvent::Show)
            m_act(viewer);
        return false;
    }

private:
    std::function<void(frmReportViewer*)> m_act;
};

// A long listing shows its first page before the rest is laid out; the whole report follows,
// laid out from the same rows, and is what a print or export pressed before then takes.
class LongReportViewer : public ReportViewer {
protected:
    void SetUp() override
    {
        ReportViewer::SetUp();
        conn().beginTransaction();
        for (int i = 3; i <= lastRequest; ++i)
            run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES (?, 'H1', ?, 10)"),
                {QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), QDateTime(QDate(2024, 3, 3), QTime(8, 0))});
        conn().commitTransaction();
        openListing();
    }
    static bool showsRequest(const QStringList& rows, int number)
    {
        const QString request = QStringLiteral("R%1 |").arg(number, 3, 10, QLatin1Char('0'));
        return std::any_of(rows.cbegin(), rows.cend(), [&](const QString& row) { return row.startsWith(request); });
    }
    static constexpr int lastRequest = 400;
};

TEST_F(LongReportViewer, ShowsTheFirstPageThenTheWholeReport)
{
    int wholePages = 0;
    QStringList wholeRows;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 20000));
        wholePages = viewer->crViewer1->pageCount();
        wholeRows = test::gridText(*viewer->crViewer1->reportSource());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    const QStringList firstRows = viewers.shown()[0].rows;
    EXPECT_TRUE(showsRequest(firstRows, 1));
    EXPECT_FALSE(showsRequest(firstRows, lastRequest)) << "the first page waited for every row";
    EXPECT_TRUE(showsRequest(wholeRows, 1));
    EXPECT_TRUE(showsRequest(wholeRows, lastRequest));
    EXPECT_TRUE(wholeRows.contains(QStringLiteral("400 requests, total 5,500.50")));
    EXPECT_GT(wholePages, 10);
}

// The whole report laid out on a thread of its own is drawn by the window once it is shown,
// however long after: its text paints as ink on white paper, page after page as the user
// scrolls (the fonts of its layout belong to that thread).
TEST_F(LongReportViewer, TheWholeReportLaidOutApartIsDrawnPageAfterPage)
{
    int paper = 0;
    int ink = 0;
    int pages = 0;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        viewer->resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 20000));
        QTest::qWait(50);   // a layout thread that ended once it was done would be gone by now
        pages = viewer->crViewer1->pageCount();
        auto* scroll = viewer->findChild<QAbstractScrollArea*>(QStringLiteral("pageArea"));
        for (int page = 0; page < 3; ++page) {
            viewer->crViewer1->showPage(page * (pages - 1) / 2);
            const QImage shot = scroll->viewport()->grab().toImage();
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2) {
                    const QColor c = shot.pixelColor(x, y);
                    paper += c == Qt::white;
                    ink += c.lightness() < 80;
                }
        }
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_GT(pages, 10);
    EXPECT_GT(paper, 3 * 1000 * 600 / 4 / 40);
    EXPECT_GT(ink, 3 * 50);
}

// The whole report takes its first page's place where the user scrolled to on that page: the
// view does not jump back to the top when the rest arrives.
TEST_F(ReportViewer, TheWholeReportShowsWhereTheUserScrolledOnTheFirstPage)
{
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                       "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                       "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), 'H1', ?, 10 FROM n"),
        {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    openListing();
    int scrolledTo = -1;
    int shownAt = -1;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        viewer->showNormal();
        viewer->resize(1000, 500);
        QTest::qWait(100);   // the window settles at its size before the user scrolls
        auto* bar = viewer->findChild<QAbstractScrollArea*>(QStringLiteral("pageArea"))->verticalScrollBar();
        ASSERT_TRUE(viewer->crViewer1->isPreview()) << "the whole report came before the user could scroll";
        ASSERT_GT(bar->maximum(), 200);
        bar->setValue(bar->maximum() / 2);
        scrolledTo = bar->value();
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 60000));
        shownAt = bar->value();
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(shownAt, scrolledTo);
}

// The first page is laid out from the first rows of each statement as written: a statement
// that ends in a semicolon stays one statement, and a row past those the page needs (here the
// 501st raises an overflow) is not waited for once the reading stops at the first page.
TEST_F(LongReportViewer, TheFirstPageReadsTheFirstRowsOfTheStatementAsWritten)
{
    const struct Case {
        const char* name;
        const char* statement;
    } cases[] = {
        {"ending in a semicolon", "SELECT RequestNum FROM Cardio..tbHrtMaster ORDER BY RequestNum;"},
        {"failing past its 500th row",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
         "SELECT CASE WHEN i > 500 THEN abs(-9223372036854775807 - 1) ELSE 'R' || i END AS RequestNum FROM n"},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("FirstRows.rpt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[report]\npaper = letter\n\n[dataset Rows]\n") + c.statement
                   + "\n\n[layout]\n<table>{{#Rows}}<tr><td>{{RequestNum}}</td></tr>{{/Rows}}</table>\n");
        file.close();
        modRedurIzadi::OpenReport(path, {});
        ASSERT_TRUE(gblReport) << c.name;
        std::stop_source stop;
        std::unique_ptr<report::ReportDocument> firstPage;
        const report::Report::LayOut layOut = gblReport->renderLater([&](std::unique_ptr<report::ReportDocument> page) {
            firstPage = std::move(page);
            stop.request_stop();
        });
        std::unique_ptr<report::ReportDocument> whole;
        EXPECT_NO_THROW(whole = layOut(stop.get_token())) << c.name;
        EXPECT_FALSE(whole) << c.name << ": the reading went on past the first page";
        ASSERT_TRUE(firstPage) << c.name << ": no first page was handed on";
        EXPECT_GE(firstPage->pages(), 2) << c.name;
    }
}

// A first page laid out from only some rows never shows a total of those rows as the
// report's: here every row and the count fit on the first page, and a page break after it
// makes the preview of 64 rows two pages long.
TEST_F(ReportViewer, TheFirstPageShowsNoTotalOfTheRowsItHasNotRead)
{
    const QString path = folder.filePath(QStringLiteral("ShortWithTotal.rpt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[report]\npaper = letter\n\n[dataset Rows]\n"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) SELECT i AS N FROM n\n\n"
               "[totals]\nLines = count Rows\nSum = sum Rows.N\n\n"
               "[layout]\n<table>{{#Rows}}<tr><td style=\"font-size:4pt\">{{N}}</td></tr>{{/Rows}}</table>\n"
               "<p>{{Lines}} rows adding up to {{Sum}}.</p>\n<p style=\"page-break-before: always\">Signed</p>\n");
    file.close();
    modRedurIzadi::OpenReport(path, {});
    ASSERT_TRUE(gblReport);
    const QString whole = gblReport->render()->toPlainText();
    ASSERT_TRUE(whole.contains(QStringLiteral("100 rows adding up to 5050."))) << whole.toStdString();
    QString firstPage;
    const auto layOut = gblReport->renderLater([&firstPage](std::unique_ptr<report::ReportDocument> page) { firstPage = page->toPlainText(); });
    ASSERT_TRUE(layOut({}));
    ASSERT_FALSE(firstPage.isEmpty()) << "the report was whole on its first page";
    static const QRegularExpression total(QStringLiteral(R"((\d+) rows adding up to (\d+))"));
    const QRegularExpressionMatch shown = total.match(firstPage);
    if (shown.hasMatch())
        EXPECT_EQ(shown.captured(0).toStdString(), "100 rows adding up to 5050") << "the first page shows a total of only the rows it read";
}

// Printed or exported as the window appears, before its first page is drawn, the report is
// printed or written whole once it is laid out.
TEST_F(LongReportViewer, PrintingOrExportingBeforeTheRestIsShownTakesTheWholeReport)
{
    const QString sheet = folder.filePath(QStringLiteral("long.xlsx"));
    prompts.fileName(sheet);
    const struct {
        const char* name;
        QToolButton* frmReportViewer::*button;
    } actions[] = {{"print", &frmReportViewer::imgPrint}, {"export", &frmReportViewer::imgExcel}};
    for (const auto& action : actions) {
        bool pressedEarly = false;
        OnShow clicker([&](frmReportViewer* viewer) {
            pressedEarly = viewer->awaitsFirstPage() || viewer->crViewer1->isPreview();
            (viewer->*action.button)->click();
        });
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer->crViewer1->isPreview() && !(viewer->*action.button)->isDown(); }, 20000))
                << action.name;
        });
        openListing();
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        EXPECT_TRUE(pressedEarly) << action.name;
    }
    ASSERT_EQ(prompts.printed().size(), 1);
    EXPECT_TRUE(prompts.printed()[0].contains(QStringLiteral("R400")));
    EXPECT_TRUE(prompts.printed()[0].contains(QStringLiteral("400 requests, total 5,500.50")));
    const auto rows = test::readWorkbook(sheet);
    EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(), [](const auto& row) { return !row.isEmpty() && row.first().text == QStringLiteral("R400"); }));
}

// The longest time the viewer's event loop was held until it showed the whole report.
qint64 longestStallUntilWhole(frmReportViewer* viewer)
{
    const test::StallMeter meter;
    const bool whole = QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000);
    EXPECT_TRUE(whole) << "the whole report was never shown";
    return meter.longest();
}

// Print pressed at the first page of a long report waits for the rest without holding the
// window: the button stays down meanwhile, then every row is printed.
TEST_F(ReportViewer, PrintPressedAtTheFirstPageWaitsWithoutHoldingTheWindowThenPrintsEveryRow)
{
    addRequests(20000);
    openListing();
    qint64 longestGap = 0;
    bool waitedDown = false;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        const test::StallMeter meter;
        QTimer::singleShot(0, viewer->imgPrint, [viewer] { viewer->imgPrint->click(); });
        EXPECT_TRUE(QTest::qWaitFor([&] {
            waitedDown = waitedDown || (viewer->imgPrint->isDown() && viewer->cursor().shape() == Qt::BusyCursor);
            return !prompts.printed().isEmpty();
        }, 120000)) << "nothing was printed";
        longestGap = meter.longest();
        EXPECT_FALSE(viewer->imgPrint->isDown());
        EXPECT_TRUE(viewer->isVisible());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(waitedDown) << "the button did not show that it waits";
    EXPECT_LE(longestGap, test::kWindowAnswersWithin) << "the window did not answer for " << longestGap << " ms";
    ASSERT_EQ(prompts.printed().size(), 1);
    EXPECT_TRUE(prompts.printed()[0].contains(QStringLiteral("S120000")));
    EXPECT_TRUE(prompts.printed()[0].contains(QStringLiteral("20002 requests, total 201,520.50")));
}

// While a long report prints, the window shows the pages printed, and Esc stops the print
// (the window stays open) or the close box stops it and closes the window: after the page under
// way, within the bound, and nothing is printed.
TEST_F(ReportViewer, EscOrTheCloseBoxStopsAPrintUnderWay)
{
    addRequests(20000);
    const struct Case {
        const char* name;
        std::function<void(frmReportViewer*)> stop;
        bool closes;
    } cases[] = {
        {"Esc", [](frmReportViewer* viewer) { QTest::keyClick(viewer, Qt::Key_Escape); }, false},
        {"the close box", [](frmReportViewer* viewer) { viewer->close(); }, true},
    };
    for (const Case& c : cases) {
        QString progress;
        int printedAtStop = -1;
        int shownAtStop = -1;
        int lastPrinted = -1;
        int pages = -1;
        qint64 stopTook = -1;
        bool stayedOpen = false;
        prompts.clear();
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            const QPointer<frmReportViewer> shown(viewer);
            ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000)) << c.name;
            pages = viewer->crViewer1->pageCount();
            QObject::connect(viewer->prgPrint, &QProgressBar::valueChanged, [&](int printed) { lastPrinted = printed; });
            QElapsedTimer stopping;
            QTimer stopper;
            stopper.setInterval(5);
            QObject::connect(&stopper, &QTimer::timeout, [&] {
                if (printedAtStop >= 0 || !prompts.printing() || !shown->prgPrint->isVisible() || shown->prgPrint->value() < 2)
                    return;
                progress = shown->prgPrint->text();
                shownAtStop = shown->prgPrint->value();
                printedAtStop = ui::PrintWatch::current()->printed();
                stopping.start();
                c.stop(shown);
            });
            stopper.start();
            viewer->cmdMore->click();
            QCoreApplication::processEvents();   // the panel is laid out, its buttons given their size
            QTest::mouseClick(viewer->imgPrint, Qt::LeftButton);
            stopTook = stopping.isValid() ? stopping.elapsed() : -1;
            EXPECT_GT(pages, 100) << c.name;
            EXPECT_EQ(progress, QStringLiteral("Printing page %1 of %2").arg(shownAtStop).arg(pages)) << c.name;
            if (c.closes)
                EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 5000)) << c.name;
            QTest::qWait(20);
            stayedOpen = shown && shown->isVisible();
            if (stayedOpen)
                EXPECT_FALSE(shown->prgPrint->isVisible()) << c.name;
        });
        openListing();
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        ASSERT_EQ(viewers.shown().size(), 1) << c.name;
        ASSERT_GE(printedAtStop, 2) << c.name << ": the print was never stopped";
        EXPECT_LE(lastPrinted - printedAtStop, 1) << c.name << ": the print went on for " << lastPrinted - printedAtStop << " pages";
        EXPECT_LE(stopTook, test::kWindowAnswersWithin) << c.name << ": the print took " << stopTook << " ms to stop";
        EXPECT_EQ(stayedOpen, !c.closes) << c.name;
        // Stopped by Esc, the window says where the print stopped; closed, it says nothing.
        const QStringList told = c.closes ? QStringList()
                                          : QStringList{QStringLiteral("The print was stopped after %1 of %2 pages. No page was printed.").arg(lastPrinted).arg(pages)};
        EXPECT_EQ(prompts.texts(), told) << c.name;
    }
    EXPECT_TRUE(prompts.printed().isEmpty());
    EXPECT_EQ(prompts.stoppedPrints(), 2);
}

// Esc gives up the wait: the window stays open, and nothing is printed once the report is
// laid out.
TEST_F(ReportViewer, EscGivesUpWaitingToPrint)
{
    addRequests(20000);
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        viewer->imgPrint->click();
        ASSERT_TRUE(viewer->crViewer1->isPreview()) << "the layout was done before the wait could be given up";
        ASSERT_TRUE(viewer->imgPrint->isDown());
        QTest::keyClick(viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer->imgPrint->isDown());
        EXPECT_NE(viewer->cursor().shape(), Qt::BusyCursor);
        EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000));
        QTest::qWait(20);
        EXPECT_TRUE(viewer->isVisible());
    });
    openListing();
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(prompts.printed().isEmpty());
}

// Every press of a print or export button while the layout is under way is done once it ends,
// in the order pressed; a double click is one press.
TEST_F(ReportViewer, EveryPressWhileTheReportIsLaidOutIsDoneOnceItEnds)
{
    addRequests(20000);
    const QString sheet = folder.filePath(QStringLiteral("pressed.xlsx"));
    const struct Case {
        const char* name;
        std::function<void(frmReportViewer*)> press;
        int prints;
        bool sheetWritten;
        bool closes;
        bool sheetChosenAfterTheLayout = false;   // its Save As still open when the layout ends
    } cases[] = {
        // As the window system gives it: press, release, press, double click, release.
        {"a double click on the printer picture",
         [](frmReportViewer* v) {
             QTest::mouseDClick(v->windowHandle(), Qt::LeftButton, {}, v->imgPrint->mapTo(v, v->imgPrint->rect().center()));
         },
         1, false, false},
        {"the picture, then Print",
         [](frmReportViewer* v) {
             QTest::mouseClick(v->imgPrint, Qt::LeftButton);
             QTest::mouseClick(v->cmdPrint, Qt::LeftButton);
         },
         2, false, true},
        {"Print, then the spreadsheet",
         [](frmReportViewer* v) {
             QTest::mouseClick(v->cmdPrint, Qt::LeftButton);
             QTest::mouseClick(v->imgExcel, Qt::LeftButton);
         },
         1, true, true},
        {"Print, then the spreadsheet, its file chosen once the layout has ended",
         [](frmReportViewer* v) {
             QTest::mouseClick(v->cmdPrint, Qt::LeftButton);
             QTest::mouseClick(v->imgExcel, Qt::LeftButton);
         },
         1, true, true, true},
    };
    for (const Case& c : cases) {
        QFile::remove(sheet);
        prompts.fileName(sheet);
        const qsizetype printedBefore = prompts.printed().size();
        bool pressedWhileLaidOut = false;
        bool stayedOpen = false;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            const QPointer<frmReportViewer> shown(viewer);
            viewer->cmdMore->click();
            QCoreApplication::processEvents();   // the panel is laid out, its buttons given their size
            if (c.sheetChosenAfterTheLayout)
                prompts.whileChoosingFile([&] {
                    pressedWhileLaidOut = shown->crViewer1->isPreview();
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->crViewer1->isPreview(); }, 120000)) << c.name;
                    QTest::qWait(50);
                });
            c.press(viewer);
            pressedWhileLaidOut = pressedWhileLaidOut || viewer->crViewer1->isPreview();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || (!shown->crViewer1->isPreview() && !shown->imgPrint->isDown()); }, 120000))
                << c.name;
            QTest::qWait(50);
            stayedOpen = shown && shown->isVisible();
        });
        openListing();
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        ASSERT_EQ(viewers.shown().size(), 1) << c.name;
        EXPECT_TRUE(pressedWhileLaidOut) << c.name << ": the layout was done before the presses";
        EXPECT_EQ(prompts.printed().size() - printedBefore, c.prints) << c.name;
        EXPECT_EQ(QFileInfo::exists(sheet), c.sheetWritten) << c.name;
        EXPECT_EQ(stayedOpen, !c.closes) << c.name;
        for (qsizetype i = printedBefore; i < prompts.printed().size(); ++i)
            EXPECT_TRUE(prompts.printed()[i].contains(QStringLiteral("20002 requests, total 201,520.50"))) << c.name;
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// A layout thread that the system cannot start is told, or its work done without it: with no
// thread at all the viewer says so at once and opens no window (it showed nothing and said
// nothing, and a Print pressed then waited for good; then it opened an empty viewer after the
// sentence); without threads for a long table's parts the report's own thread lays the table
// out. A Print pressed meanwhile ends, printing what was laid out.
TEST_F(ReportViewer, ALayoutThreadThatCannotStartIsToldOrDoneWithout)
{
    addRequests(20000);
    const QString notStarted = QStringLiteral("This report was not opened: this workstation could not start the work that lays it out, as its "
                                              "memory or its threads are used up. Close other programs, then open it again.");
    const struct {
        const char* name;
        int startsAllowed;
        bool opens;   // and prints
    } cases[] = {
        {"no thread starts", 0, false},
        {"the report's own thread only, none for its parts", 1, true},
        {"two threads", 2, true},
    };
    for (const auto& c : cases) {
        // Idle threads would take the work without a start.
        ASSERT_TRUE(QTest::qWaitFor([] { return !test::layoutThreadsRun(); }, 60000)) << c.name;
        std::atomic<int> starts = 0;
        report::LayoutThreads::setStartAllowed([&starts, allowed = c.startsAllowed] { return starts++ < allowed; });
        const qsizetype printedBefore = prompts.printed().size();
        const qsizetype toldBefore = prompts.texts().size();
        bool ended = false;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            const QPointer<frmReportViewer> shown(viewer);
            viewer->cmdPrint->click();
            ended = QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 120000);
        }, test::ViewerRecorder::Acts::AtShow);
        openListing();
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        report::LayoutThreads::setStartAllowed({});
        EXPECT_EQ(viewers.shown().size(), c.opens ? 1 : 0) << c.name;
        if (c.opens)
            EXPECT_TRUE(ended) << c.name << ": the Print pressed never ended";
        EXPECT_FALSE(gblReport) << c.name << ": the report is released";
        const QStringList told = prompts.texts().mid(toldBefore);
        EXPECT_EQ(told, c.opens ? QStringList() : QStringList{notStarted}) << c.name;
        EXPECT_EQ(prompts.printed().size() - printedBefore, c.opens ? 1 : 0) << c.name;
        if (c.opens && prompts.printed().size() > printedBefore) {
            const QString printed = prompts.printed().last();
            EXPECT_TRUE(printed.contains(QStringLiteral("S120000")) && printed.contains(QStringLiteral("20002 requests, total 201,520.50"))) << c.name;
        }
    }
}

// While a report of 40,000 rows is laid out after its first page, the window keeps answering:
// no turn of its event loop takes longer than the bound, which the layout on it would (a
// machine of many cores lays out half as many rows within the bound). The pages it ends with
// are those of the whole report laid out at once.
TEST_F(ReportViewer, ALongReportLaysOutWithoutHoldingTheWindow)
{
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                       "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                       "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), 'H1', ?, 10 FROM n"),
        {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    openListing();
    QElapsedTimer rendering;
    rendering.start();
    const std::unique_ptr<report::ReportDocument> whole = gblReport->render();
    const qint64 renderTook = rendering.elapsed();
    ASSERT_GT(renderTook, test::kHeldByTheWork) << "the fixture's report must take longer to lay out than the window may be held";
    const QStringList wholeRows = test::gridText(*whole);

    qint64 longestGap = 0;
    int shownPages = 0;
    QStringList shownRows;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        longestGap = longestStallUntilWhole(viewer);
        shownPages = viewer->crViewer1->pageCount();
        shownRows = test::gridText(*viewer->crViewer1->reportSource());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_LE(longestGap, test::windowAnswersWithin(renderTook)) << "the window did not answer for " << longestGap << " ms where the layout took " << renderTook << " ms";
    EXPECT_EQ(shownPages, whole->pages());
    EXPECT_TRUE(shownRows == wholeRows) << shownRows.size() << " rows shown of " << wholeRows.size();
}

// The rows of a long report are read apart from the window too: a statement whose every row
// takes a while holds no turn of the window's event loop beyond its first page's rows.
TEST_F(ReportViewer, TheRowsOfALongReportAreReadWithoutHoldingTheWindow)
{
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                       "INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) "
                       "SELECT 'S' || CAST(100000 + i AS VARCHAR(10)), 'H1', ?, i FROM n"),
        {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    const QString statement = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                             "SELECT i AS N, (SELECT COUNT(*) FROM Cardio..tbHrtMaster m WHERE m.Amount > i) AS Above FROM n");
    const QString path = folder.filePath(QStringLiteral("SlowRows.rpt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[report]\npaper = letter\n\n[dataset Rows]\n" + statement.toUtf8()
               + "\n\n[layout]\n<table>{{#Rows}}<tr><td>{{N}}</td><td>{{Above}}</td></tr>{{/Rows}}</table>\n");
    file.close();
    QElapsedTimer reading;
    reading.start();
    const int rows = conn().openRecordset(statement).rowCount();
    const qint64 readTook = reading.elapsed();
    ASSERT_EQ(rows, 3000);
    ASSERT_GT(readTook, test::kHeldByTheWork) << "the fixture's statement must take longer to read than the window may be held";

    modRedurIzadi::OpenReport(path, {});
    ASSERT_TRUE(gblReport);
    qint64 longestGap = 0;
    QStringList shownRows;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        longestGap = longestStallUntilWhole(viewer);
        shownRows = test::gridText(*viewer->crViewer1->reportSource());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("Slow"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_LE(longestGap, test::windowAnswersWithin(readTook)) << "the window did not answer for " << longestGap << " ms while the rows took " << readTook << " ms to read";
    ASSERT_EQ(shownRows.size(), 3000);
    EXPECT_EQ(shownRows.last(), QStringLiteral("3000 | 17000"));
}

// A closed viewer frees its whole report off the window's thread, which a long one would hold
// for a second.
TEST_F(LongReportViewer, ClosingFreesTheWholeReportOffTheWindowsThread)
{
    std::atomic<QThread*> freedOn = nullptr;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 20000));
        // Without a receiver the slot runs on the thread that frees the report.
        QObject::connect(viewer->crViewer1->reportSource(), &QObject::destroyed, [&] { freedOn = QThread::currentThread(); });
        viewer->close();
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return freedOn != nullptr; }, 5000)) << "the report was never freed";
    EXPECT_NE(freedOn.load(), QThread::currentThread());
}

// Opened inside a transaction, the whole report shows the rows the transaction wrote, which no
// other connection sees before the commit.
TEST_F(LongReportViewer, InsideATransactionTheWholeReportShowsWhatItWrote)
{
    db::Connection& user = *gblCurrentUser->SQLConnection();
    user.beginTransaction();
    user.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES ('R999', 'H1', ?, 10)"),
                 {QDateTime(QDate(2024, 3, 4), QTime(8, 0))});
    QStringList wholeRows;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 20000));
        wholeRows = test::gridText(*viewer->crViewer1->reportSource());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    user.rollbackTransaction();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(showsRequest(wholeRows, 999)) << wholeRows.size() << " rows shown";
}

// A report that would need more memory than the workstation has left is refused before it is
// laid out, in the viewer and in a direct print alike, with a sentence that says so; one that fits
// shows as ever.
TEST_F(ReportViewer, AReportTooLargeForTheMemoryLeftIsRefusedWithASentence)
{
    addRequests(2000);
    const struct {
        const char* name;
        qint64 left;
        bool directPrint;
        bool refused;
    } cases[] = {
        {"a megabyte left", 1024 * 1024, false, true},
        {"a megabyte left, printed at once", 1024 * 1024, true, true},
        {"a gigabyte left", 1024 * 1024 * 1024, false, false},
    };
    for (const auto& c : cases) {
        report::setMemoryReading([&c] { return report::MemoryRoom{c.left, std::nullopt}; });
        openListing();
        const qsizetype printedBefore = prompts.printed().size();
        const qsizetype toldBefore = prompts.texts().size();
        bool whole = false;
        if (c.directPrint) {
            modRedurIzadi::ShowReport(false, QStringLiteral("March"), true);
            for (QWidget* window : openViewers())
                window->close();
        } else {
            test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
                // What it waited for is read below: the whole report, or a refusal.
                static_cast<void>(QTest::qWaitFor(
                    [&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview() || prompts.texts().size() > toldBefore; }, 20000));
                whole = viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview();
            }, test::ViewerRecorder::Acts::AtShow);
            modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        }
        report::setMemoryReading({});
        const QStringList told = prompts.texts().mid(toldBefore);
        const QStringList refusals = told.filter(QStringLiteral("This report has 2,002 rows, which need about "));
        EXPECT_EQ(refusals.size(), c.refused ? 1 : 0) << c.name << ": " << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told.filter(QStringLiteral("not yet available")).isEmpty()) << c.name;
        if (c.refused) {
            EXPECT_TRUE(refusals.value(0).contains(QStringLiteral("and this workstation has only 1 MB left, so it was not opened"))) << c.name;
            EXPECT_EQ(prompts.printed().size(), printedBefore) << c.name << ": printed";
        }
        if (!c.directPrint)
            EXPECT_EQ(whole, !c.refused) << c.name;
    }
}

// The resident memory left is the least of what the system and the process's control groups
// (either version, each group above the process's own too) leave: read here off a machine laid
// out in a folder of files.
TEST(ReportMemory, TheMemoryLeftIsTheLeastOfWhatTheSystemAndTheControlGroupsLeave)
{
    constexpr qint64 mb = 1024 * 1024;
    const struct {
        const char* name;
        QStringList groups;                    // /proc/self/cgroup
        QList<QPair<QString, QByteArray>> files;   // under /sys/fs/cgroup
        std::optional<qint64> left;
    } cases[] = {
        {"the system's MemAvailable only", {QStringLiteral("0::/user")}, {}, 4096 * mb},
        {"a group's memory.max, less memory.current",
         {QStringLiteral("0::/user/app")},
         {{QStringLiteral("cgroup.controllers"), "memory"},
          {QStringLiteral("user/app/memory.max"), "1073741824\n"},
          {QStringLiteral("user/app/memory.current"), "805306368\n"}},
         256 * mb},
        {"a group above with less left, its own without a limit",
         {QStringLiteral("0::/user/app")},
         {{QStringLiteral("cgroup.controllers"), "memory"},
          {QStringLiteral("user/app/memory.max"), "max\n"},
          {QStringLiteral("user/app/memory.current"), "100\n"},
          {QStringLiteral("user/memory.max"), "536870912\n"},
          {QStringLiteral("user/memory.current"), "402653184\n"}},
         128 * mb},
        {"the first version's memory group, beside the second unified",
         {QStringLiteral("4:memory:/jobs/a"), QStringLiteral("0::/")},
         {{QStringLiteral("memory/jobs/a/memory.limit_in_bytes"), "2147483648\n"},
          {QStringLiteral("memory/jobs/a/memory.usage_in_bytes"), "1610612736\n"},
          {QStringLiteral("memory/memory.limit_in_bytes"), "9223372036854771712\n"},
          {QStringLiteral("memory/memory.usage_in_bytes"), "4715540480\n"}},
         512 * mb},
        {"a group of a namespace of its own, its limit at the top",
         {QStringLiteral("0::/elsewhere")},
         {{QStringLiteral("cgroup.controllers"), "memory"},
          {QStringLiteral("memory.max"), "1073741824\n"},
          {QStringLiteral("memory.current"), "1073741824\n"}},
         0},
    };
    for (const auto& c : cases) {
        QTemporaryDir machine;
        auto write = [&](const QString& path, const QByteArray& text) {
            QDir().mkpath(QFileInfo(machine.filePath(path)).path());
            QFile file(machine.filePath(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(QStringLiteral("proc/meminfo"), "MemTotal:       8388608 kB\nMemFree:  1000 kB\nMemAvailable:    4194304 kB\n");
        write(QStringLiteral("proc/self/cgroup"), c.groups.join(QLatin1Char('\n')).toUtf8() + '\n');
        for (const auto& [path, text] : c.files)
            write(QStringLiteral("sys/fs/cgroup/") + path, text);
        report::setSystemFolder(machine.path());
        const std::optional<qint64> left = report::memoryRoom().resident;
        report::setSystemFolder({});
        EXPECT_EQ(left, c.left) << c.name;
    }
}

// The program's side of the test below, run by it as a process of its own: the viewer opens a
// report of as many rows as told under an address-space limit of the megabytes told above what
// the process takes, and the process prints what the viewer told ("told: ...") and whether it
// showed the whole report. The limit is set as the viewer opens ("opening"), or as the report is
// weighed before its layout ("weighing", the address space left told as those megabytes), or
// then with the weighing told that gigabytes are left ("past the estimate"), so that the layout
// runs into the limit as it would past a wrong estimate. Without a limit, the weighing is told
// that those megabytes of resident memory are left ("weighing resident"), or nothing, and the
// process prints the most resident memory it took beyond what it held as the report was weighed
// ("measured").
constexpr char kUnderLimit[] = "CARDIO_REPORT_UNDER_ADDRESS_LIMIT";   // "rows megabytes when"
TEST_F(ReportViewer, ProgramSideOfAReportUnderAnAddressSpaceLimit)
{
    const QStringList told = qEnvironmentVariable(kUnderLimit).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (told.size() < 3)
        GTEST_SKIP() << "the program's side of the test below, which runs it";
    addRequests(told[0].toInt());
    openListing();
    constexpr qint64 mb = 1024 * 1024;
    const qint64 room = told[1].toLongLong() * mb;
    const QString when = told.mid(2).join(QLatin1Char(' '));
    auto limitAddressSpace = [room] {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(test::residentMegabytes("VmSize:") * mb) + rlim_t(room);
        return setrlimit(RLIMIT_AS, &limit) == 0;
    };
    std::atomic<double> residentWeighed = -1;
    if (when == QLatin1String("opening"))
        ASSERT_TRUE(limitAddressSpace());
    else if (when == QLatin1String("measured"))
        report::setMemoryReading([&] {
            residentWeighed = test::residentMegabytes();
            test::resetPeakMemory();
            return report::MemoryRoom{};
        });
    else if (when == QLatin1String("weighing resident"))
        report::setMemoryReading([room] { return report::MemoryRoom{room, std::nullopt}; });
    else
        report::setMemoryReading([=, weighed = false]() mutable {
            if (!std::exchange(weighed, true) && !limitAddressSpace())
                std::cout << "no limit set" << std::endl;
            return report::MemoryRoom{std::nullopt, when == QLatin1String("weighing") ? room : 8192 * mb};
        });
    showAndTellWhetherWhole();
    if (residentWeighed >= 0)
        std::cout << "most MB: " << test::residentMegabytes("VmHWM:") - residentWeighed << " resident" << std::endl;
}

// What the program's side told, run with the limit given.
struct UnderLimit {
    bool ended = false;
    int exitCode = -1;
    QString said;
    QStringList told;
    bool whole = false;
    double residentMost = -1;   // MB, measured
};
// The processors this process may run on.
std::vector<int> allowedProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> processors;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                processors.push_back(cpu);
    return processors;
}

// Run on `cores` of the processors this one may run on (all of them when none are told), as on
// a machine of so many cores: the layout starts as many threads.
UnderLimit runUnderLimit(const QString& limit, int cores = 0)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kUnderLimit), limit);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (cores > 0) {
        cpu_set_t some;
        CPU_ZERO(&some);
        const std::vector<int> processors = allowedProcessors();
        for (size_t i = 0; i < processors.size() && i < size_t(cores); ++i)
            CPU_SET(processors[i], &some);
        program.setChildProcessModifier([some] { sched_setaffinity(0, sizeof(some), &some); });
    }
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReportViewer.ProgramSideOfAReportUnderAnAddressSpaceLimit")});
    UnderLimit run;
    run.ended = program.waitForFinished(360000);
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.said = QString::fromUtf8(program.readAll());
    for (const QString& line : run.said.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("told: ")))
            run.told << line.mid(6);
    run.whole = run.said.contains(QStringLiteral("whole report shown"));
    static const QRegularExpression most(QStringLiteral("most MB: ([0-9.]+) resident"));
    if (const QRegularExpressionMatch figure = most.match(run.said); figure.hasMatch())
        run.residentMost = figure.captured(1).toDouble();
    return run;
}

// The sentence that refuses the listing of so many requests (and its two rows beside them) before
// its layout.
QString refusalOf(int requests)
{
    return QStringLiteral("This report has %1 rows, which need about ").arg(QLocale(QLocale::English).toString(requests + 2));
}

// The listing's estimate, told by its refusal with no room left at all: of address space
// ("weighing") or of resident memory ("weighing resident").
qint64 estimateTold(int requests, const char* when, int cores = 0)
{
    const UnderLimit weighed = runUnderLimit(QStringLiteral("%1 1 %2").arg(requests).arg(QString::fromLatin1(when)), cores);
    EXPECT_EQ(weighed.told.size(), 1) << when << ": " << weighed.said.toStdString();
    const QString sentence = weighed.told.value(0);
    EXPECT_TRUE(sentence.startsWith(refusalOf(requests))) << when << ": " << sentence.toStdString();
    EXPECT_TRUE(sentence.contains(QStringLiteral("and this workstation has only 1 MB left, so it was not opened"))) << sentence.toStdString();
    return sentence.mid(refusalOf(requests).size()).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toLongLong();
}

// The program's side ended as it should: with the whole report shown and nothing told, or (a
// sentence given) with that sentence alone and no whole report.
void expectEndedWith(const UnderLimit& run, const std::string& name, const QString& sentence)
{
    EXPECT_TRUE(run.ended) << name << ": the program did not end";
    EXPECT_EQ(run.exitCode, 0) << name << (run.ended && run.exitCode == -1 ? ": the program ended by a signal: " : ": the program did not end as it should: ")
                               << run.said.toStdString();
    if (sentence.isEmpty()) {
        EXPECT_TRUE(run.whole) << name << ": " << run.said.toStdString();
        EXPECT_TRUE(run.told.isEmpty()) << name << ": " << run.told.join(QLatin1Char('\n')).toStdString();
        return;
    }
    ASSERT_EQ(run.told.size(), 1) << name << ": " << run.said.toStdString();
    EXPECT_TRUE(run.told[0].startsWith(sentence)) << name << ": " << run.told[0].toStdString();
    EXPECT_FALSE(run.whole) << name;
}

const QString kRanOut = QStringLiteral("This report needs more memory than ");

// A report that needs more memory than the process's address-space limit (`ulimit -v`) leaves is
// refused before it is laid out, with the sentence that says how much it needs and how much is
// left, though the system has gigabytes free. The estimate covers what the layout takes, its
// threads and its stages' claims included: a limit just above it shows the whole report, and one
// at three quarters of it runs out, so that it lies at most a third above what the layout needs.
// The estimate of resident memory, weighed against what the system and the control groups leave,
// lies at most a third above what the layout takes at its most. A layout that runs into the
// limit all the same (the estimate told that gigabytes are left) says that the report needs more
// memory than is left, wherever in the layout the limit lies; the program never crashes (it did
// in Qt's text document, a little above the estimate) and never says the report is not available.
TEST_F(ReportViewer, AReportPastTheProcesssMemoryLimitIsRefusedAndOneThatRunsOutSaysSo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
    const qint64 estimate = estimateTold(100000, "weighing");
    const qint64 residentEstimate = estimateTold(100000, "weighing resident");
    ASSERT_GT(estimate, 0);
    ASSERT_GT(residentEstimate, 0);
    // The resident estimate lies at most a third above what the layout takes at its most, so that
    // a report that fits is never refused (1,200 bytes a cell refused one at twice what it took).
    // The address space's lies below the least limit that shows the whole report, and a third
    // above it at most: a limit at three quarters of it runs out (below).
    // The most it takes is the larger of two runs: on a loaded machine the parts under way side by
    // side, and so one run's peak, may fall short of it.
    double residentMost = 0;
    for (int run = 0; run < 2; ++run) {
        const UnderLimit measured = runUnderLimit(QStringLiteral("100000 0 measured"));
        ASSERT_TRUE(measured.whole) << measured.said.toStdString();
        ASSERT_GT(measured.residentMost, 0) << measured.said.toStdString();
        residentMost = std::max(residentMost, measured.residentMost);
    }
    EXPECT_LE(double(residentEstimate), residentMost * 4 / 3) << "MB resident, measured " << residentMost;

    const struct {
        const char* name;
        qint64 megabytes;
        const char* when;
        QString sentence;   // none: the whole report shown
    } cases[] = {
        {"the limit at the viewer's opening, below the estimate", estimate / 2, "opening", refusalOf(100000)},
        {"the limit just above the estimate", estimate + 16, "weighing", {}},
        {"the layout past a wrong estimate, a quarter of the way", estimate / 4, "past the estimate", kRanOut},
        {"the layout past a wrong estimate, half of the way", estimate / 2, "past the estimate", kRanOut},
        {"the layout past a wrong estimate, near its end", estimate * 3 / 4, "past the estimate", kRanOut},
    };
    for (const auto& c : cases)
        expectEndedWith(runUnderLimit(QStringLiteral("100000 %1 %2").arg(c.megabytes).arg(QString::fromLatin1(c.when))), c.name, c.sentence);
}

// The program's side ended with the whole report shown and nothing told, or with the sentence
// given alone, and not by a signal.
void expectWholeOrEndedWith(const UnderLimit& run, const std::string& name, const QString& sentence)
{
    expectEndedWith(run, name, run.whole ? QString() : sentence);
}

// The megabytes of a sweep from `from` to `to`, a megabyte apart: all of them, or a sample of
// `count` spread evenly across it from a point drawn anew each run.
QList<qint64> sweep(qint64 from, qint64 to, bool whole, int count)
{
    const qint64 step = whole ? 1 : std::max<qint64>(1, (to - from + 1) / count);
    QList<qint64> limits;
    for (qint64 megabytes = from + (whole ? 0 : QRandomGenerator::global()->bounded(step)); megabytes <= to; megabytes += step)
        limits << megabytes;
    return limits;
}

// A layout that runs into the address-space limit past a wrong estimate ends with the whole
// report or says that the report needs more memory, however long the report, however many
// threads lay it out and wherever their heaps run out: the listing of 5,000, 10,000, 20,000 and
// 100,000 requests on one, two, four, nine and fifteen cores (as many of them as this machine
// has), under limits a megabyte apart from where the layout's first claims refuse it to past
// where its part threads start, and for the longest under limits about a quarter of its
// estimate and at half of it, where it always runs out. The program never ends by a signal: it
// did on nine cores, in Qt's text document on a thread whose heap could grow no more, and below
// about 100 MB in Qt's import of the report's text, laid out whole on the report's own thread
// when no thread for its parts could start. A run of the suite takes a sample of each sweep;
// CARDIO_TEST_FULL_SWEEP=1 takes every megabyte of them (about half an hour on nine cores).
TEST_F(ReportViewer, ALayoutPastAWrongMemoryEstimateSaysSoOnEveryCoreCount)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
    const bool fullSweep = qEnvironmentVariableIntValue("CARDIO_TEST_FULL_SWEEP") == 1;
    constexpr int kSampled = 6;   // limits of each sweep in a sample
    constexpr qint64 kSweepFrom = 30;
    constexpr qint64 kSweepTo = 140;
    const int available = int(allowedProcessors().size());
    for (const int cores : {1, 2, 4, 9, 15}) {
        if (cores > available)
            break;
        for (const int requests : {5000, 10000, 20000, 100000}) {
            const std::string listing = std::to_string(cores) + " cores, " + std::to_string(requests) + " requests, ";
            for (const qint64 megabytes : sweep(kSweepFrom, kSweepTo, fullSweep, kSampled)) {
                const UnderLimit run = runUnderLimit(QStringLiteral("%1 %2 past the estimate").arg(requests).arg(megabytes), cores);
                expectWholeOrEndedWith(run, listing + std::to_string(megabytes) + " MB", kRanOut);
            }
        }
        const qint64 estimate = estimateTold(100000, "weighing", cores);
        ASSERT_GT(estimate, 0) << cores << " cores";
        QList<qint64> limits{estimate / 2};
        for (qint64 megabytes = estimate / 4 - 2; megabytes <= estimate / 4 + 2; ++megabytes)
            limits << megabytes;
        for (const qint64 megabytes : std::as_const(limits)) {
            const UnderLimit run = runUnderLimit(QStringLiteral("100000 %1 past the estimate").arg(megabytes), cores);
            expectEndedWith(run, std::to_string(cores) + " cores, " + std::to_string(megabytes) + " MB", kRanOut);
        }
    }
}

// The program's side of the test below, run by it as a process of its own: on a thread of its
// own heap, as a layout thread, a stage claims more than the heap's first step holds under an
// address-space limit that leaves room for it; then the rest of the address space is taken, as
// other threads' stages would meanwhile, and the stage takes what it claimed in blocks as small
// as a text document's. The process prints how many of them it got ("stage took N of M").
constexpr char kClaimUnderLimit[] = "CARDIO_STAGE_CLAIMED_UNDER_ADDRESS_LIMIT";
TEST(ReportMemory, ProgramSideOfAStageClaimedUnderAnAddressSpaceLimit)
{
    if (!qEnvironmentVariableIsSet(kClaimUnderLimit))
        GTEST_SKIP() << "the program's side of the test below, which runs it";
    constexpr qint64 mb = 1024 * 1024;
    constexpr qint64 stage = 96 * mb;
    constexpr size_t small = 2000;
    std::thread([&] {
        std::free(std::malloc(small));   // the thread's heap, made by its first allocation
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(test::residentMegabytes("VmSize:") * mb) + rlim_t(stage + report::kMemoryReserve + 48 * mb);
        ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
        const report::MemoryClaim claim(stage);
        std::vector<std::pair<void*, size_t>> others;
        for (size_t size : {size_t(mb), size_t(4096)})
            for (void* taken = nullptr; (taken = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) != MAP_FAILED;)
                others.emplace_back(taken, size);
        std::vector<void*> blocks;
        const qint64 wanted = (stage - 8 * mb) / qint64(small);
        for (qint64 b = 0; b < wanted; ++b)
            if (void* block = std::malloc(small))
                blocks.push_back(block);
        std::cout << "stage took " << blocks.size() << " of " << wanted << std::endl;
        for (void* block : blocks)
            std::free(block);
        for (const auto& [taken, size] : others)
            munmap(taken, size);
    }).join();
}

// A stage's claim under an address-space limit keeps the room it found in its thread's heap
// until the stage ends: the stage gets all it claimed though the rest of the address space is
// taken meanwhile. Before, the heap's new step the claim had tried went back to the system as
// the claim let go of it, another thread's stage took that room, and the stage's allocations
// failed in the middle of Qt's layout, which ended the program by a signal.
TEST(ReportMemory, AStageClaimedUnderAnAddressSpaceLimitKeepsTheRoomItsHeapFound)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kClaimUnderLimit), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReportMemory.ProgramSideOfAStageClaimedUnderAnAddressSpaceLimit")});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString said = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    static const QRegularExpression took(QStringLiteral("stage took ([0-9]+) of ([0-9]+)"));
    const QRegularExpressionMatch figures = took.match(said);
    ASSERT_TRUE(figures.hasMatch()) << said.toStdString();
    EXPECT_EQ(figures.captured(1).toLongLong(), figures.captured(2).toLongLong()) << "blocks of the stage's claim";
}

// A short report is weighed by what its layout takes of address space, each part thread's heap
// counted as far as its parts fill it: the listing of 10,000 requests, refused with the sentence
// where no room is left, is shown whole under a limit just above its estimate, and some limit
// between three quarters of the estimate and the estimate runs out, so that it lies at most a
// third above what the layout needs (before, it was over twice that on one and on two cores).
// Below that need the layout may still end whole on fewer threads (one starts only where its
// stack and heap fit), so the limits are tried a few megabytes apart; each run ends with the
// whole report or the sentence that the report needs more memory.
TEST_F(ReportViewer, AShortReportUnderAnAddressSpaceLimitIsWeighedByWhatItsLayoutNeeds)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
    constexpr int requests = 10000;
    const qint64 estimate = estimateTold(requests, "weighing");
    ASSERT_GT(estimate, 0);
    auto runAt = [&](qint64 megabytes, const char* when) {
        return runUnderLimit(QStringLiteral("%1 %2 %3").arg(requests).arg(megabytes).arg(QString::fromLatin1(when)));
    };
    expectEndedWith(runAt(estimate + 16, "weighing"), "the limit just above the estimate", {});

    constexpr qint64 step = 8;
    std::optional<qint64> ranOutAt;
    for (qint64 megabytes = estimate - step; megabytes >= estimate * 3 / 4 && !ranOutAt; megabytes -= step) {
        const UnderLimit run = runAt(megabytes, "past the estimate");
        const std::string name = "the layout under " + std::to_string(megabytes) + " MB";
        expectEndedWith(run, name, run.whole ? QString() : kRanOut);
        if (!run.whole)
            ranOutAt = megabytes;
    }
    EXPECT_TRUE(ranOutAt) << "the whole report was shown under every limit from three quarters of the estimate of " << estimate
                          << " MB up";
}

// Each export and print of a report laid out is weighed before it starts: with too little memory
// left it is refused with the sentence that says how much it needs and how much is left, and
// when the memory runs out while it is under way it is stopped with the sentence that says so.
// Either way a file under its name keeps what it held, and a printer is sent nothing.
TEST_F(ReportViewer, AnExportOrAPrintWithoutTheMemoryForItIsRefusedOrStoppedWithASentence)
{
    addRequests(600);
    constexpr qint64 mb = 1024 * 1024;
    const struct {
        const char* kind;   // "xlsx", "rtf", "pdf", "file" (a print to a PDF file), "printer"
        bool underWay;      // the memory runs out once it has begun, rather than before
        const char* sentence;
    } cases[] = {
        {"xlsx", false, "This export needs about "},
        {"rtf", false, "This export needs about "},
        {"pdf", false, "This export needs about "},
        {"file", false, "This print needs about "},
        {"printer", false, "This print needs about "},
        {"xlsx", true, "This export needs more memory than this workstation has left, so it was stopped and no file was written"},
        {"rtf", true, "This export needs more memory than this workstation has left, so it was stopped and no file was written"},
        {"pdf", true, "This export needs more memory than this workstation has left, so it was stopped and no file was written"},
        {"file", true, "This print needs more memory than this workstation has left, so it was stopped"},
        {"printer", true, "This print needs more memory than this workstation has left, so it was stopped"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.kind) + (c.underWay ? ", under way" : ", before it starts");
        const QString kind = QString::fromLatin1(c.kind);
        const QString file = folder.filePath(QStringLiteral("march.") + kind);
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("before");
        before.close();
        openListing();
        QStringList told;
        qsizetype printedBefore = 0;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview(); }, 20000)) << name;
            prompts.clear();
            printedBefore = prompts.printed().size();
            if (c.underWay) {
                // Weighed as fitting; then the system has less left than the reserve.
                report::setMemoryReading([] { return report::MemoryRoom{}; });
                report::setMemoryAvailable(16 * mb);
            } else {
                report::setMemoryReading([] { return report::MemoryRoom{1024 * 1024, std::nullopt}; });
            }
            if (kind == QLatin1String("xlsx") || kind == QLatin1String("rtf")) {
                prompts.fileName(file);
                (kind == QLatin1String("xlsx") ? viewer->imgExcel : viewer->imgRTF)->click();
            } else if (kind == QLatin1String("pdf")) {
                try {
                    report::exportPdf(*viewer->crViewer1->reportSource(), file);
                } catch (const report::ReportError& e) {
                    ui::Prompts::show(e.text());
                }
            } else {
                if (kind == QLatin1String("file"))
                    prompts.printTo(file);
                viewer->imgPrint->click();
            }
            report::setMemoryAvailable(std::nullopt);
            report::setMemoryReading({});
            told = prompts.texts();
        });
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        ASSERT_EQ(told.size(), 1) << name << ": " << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told[0].startsWith(QString::fromLatin1(c.sentence))) << name << ": " << told[0].toStdString();
        if (!c.underWay)
            EXPECT_TRUE(told[0].contains(QStringLiteral(" MB of memory beside the report, and this workstation has only 1 MB left, so ")))
                << name << ": " << told[0].toStdString();
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(after.readAll(), QByteArray("before")) << name;
        EXPECT_EQ(prompts.printed().size(), printedBefore) << name << ": printed";
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".part")).isEmpty()) << name;
    }
}

// A memory control group for a child process, made where this machine lets the tests make one
// (the second version of control groups, or the first's memory hierarchy), of the limit given
// (none: 0), and taken away with it.
class MemoryGroup {
public:
    explicit MemoryGroup(qint64 bytes)
    {
        for (const QString& place : processGroups()) {
            const QString folder = place + QStringLiteral("/cardio-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++groupsMade);
            if (!QDir().mkpath(folder))
                continue;
            const bool second = QFileInfo::exists(folder + QStringLiteral("/memory.max"));
            // No swap to move the program's memory to: the limit is the memory it has.
            const bool limited = bytes == 0
                                 || (second ? write(folder + QStringLiteral("/memory.max"), bytes) && write(folder + QStringLiteral("/memory.swap.max"), 0)
                                            : write(folder + QStringLiteral("/memory.limit_in_bytes"), bytes)
                                                  && (!QFileInfo::exists(folder + QStringLiteral("/memory.memsw.limit_in_bytes"))
                                                      || write(folder + QStringLiteral("/memory.memsw.limit_in_bytes"), bytes)));
            if (limited) {
                m_folder = folder;
                return;
            }
            QDir().rmdir(folder);
        }
    }
    ~MemoryGroup()
    {
        if (!m_folder.isEmpty())
            QDir().rmdir(m_folder);
    }
    MemoryGroup(const MemoryGroup&) = delete;
    MemoryGroup& operator=(const MemoryGroup&) = delete;
    bool made() const { return !m_folder.isEmpty(); }
    // Puts the calling process in the group (from a child before it runs the program).
    void join() const
    {
        const QByteArray pid = QByteArray::number(::getpid());
        const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/cgroup.procs")).constData(), O_WRONLY);
        if (fd >= 0) {
            static_cast<void>(::write(fd, pid.constData(), size_t(pid.size())));
            ::close(fd);
        }
    }
    // The memory the calling process's group holds now, in megabytes as the system counts it
    // against the group's limit; -1 where it holds the memory of no group but the system's.
    static double usedMegabytes()
    {
        for (const QString& place : processGroups())
            for (const char* used : {"/memory.current", "/memory.usage_in_bytes"})
                if (QFile file(place + QLatin1String(used)); place.contains(QStringLiteral("/cardio-test-")) && file.open(QIODevice::ReadOnly))
                    return file.readAll().trimmed().toDouble() / (1024 * 1024);
        return -1;
    }

private:
    // The groups the process is in, on each version where they hold the memory controller.
    static QStringList processGroups()
    {
        QStringList places;
        QFile groups(QStringLiteral("/proc/self/cgroup"));
        if (!groups.open(QIODevice::ReadOnly))
            return places;
        for (const QByteArray& line : groups.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() < 3)
                continue;
            const QString group = QString::fromUtf8(fields[2]).remove(QRegularExpression(QStringLiteral("/$")));
            if (fields[0] == "0" && fields[1].isEmpty() && QFileInfo::exists(QStringLiteral("/sys/fs/cgroup/cgroup.controllers")))
                places << QStringLiteral("/sys/fs/cgroup") + group;
            else if (fields[1].split(',').contains("memory"))
                places << QStringLiteral("/sys/fs/cgroup/memory") + group;
        }
        return places;
    }
    static bool write(const QString& path, qint64 value)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(value)) > 0 && file.flush();
    }
    static inline int groupsMade = 0;
    QString m_folder;
};

// The program's side of the test below, run by it as a process of its own: the viewer shows the
// listing of 100,000 requests and the report is exported to each file told in turn ("xlsx",
// "rtf", "pdf", "print", a print to a PDF file), each under a name that held "before". The
// process prints its resident memory as the report was weighed ("weighed MB", and its control
// group's, "group weighed MB"), at its most by
// the end of the layout ("laid out MB"), and for each export the most it took beyond what the
// program held as the export began ("export xlsx most MB"), what it told and whether the file
// was written. With "measured" first, the weighing is told that nothing limits the memory;
// otherwise the system's own limits hold.
constexpr char kExportsUnderLimit[] = "CARDIO_REPORT_EXPORTS_UNDER_LIMIT";   // "[measured] kind..."
TEST_F(ReportViewer, ProgramSideOfExportsUnderAMemoryLimit)
{
    QStringList kinds = qEnvironmentVariable(kExportsUnderLimit).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (kinds.isEmpty())
        GTEST_SKIP() << "the program's side of the test below, which runs it";
    if (kinds.first() == QLatin1String("measured")) {
        kinds.removeFirst();
        report::setMemoryReading([weighed = false]() mutable {
            if (!std::exchange(weighed, true))
                std::cout << "weighed MB: " << test::residentMegabytes() << "\ngroup weighed MB: " << MemoryGroup::usedMegabytes() << std::endl;
            return report::MemoryRoom{};
        });
    }
    addRequests(100000);
    openListing();
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        if (!QTest::qWaitFor([&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview() || !prompts.texts().isEmpty(); }, 300000)
            || !viewer->crViewer1->reportSource()) {
            for (const QString& text : prompts.texts())
                std::cout << "told: " << text.toStdString() << std::endl;
            return;
        }
        std::cout << "laid out MB: " << test::residentMegabytes("VmHWM:") << std::endl;
        for (const QString& kind : std::as_const(kinds)) {
            const QString file = folder.filePath(QStringLiteral("daily.") + kind);
            QFile before(file);
            if (!before.open(QIODevice::WriteOnly) || before.write("before") != 6)
                std::cout << "no file made before" << std::endl;
            before.close();
            prompts.clear();
            // What an export before it freed is given back: the next one is measured from there.
            report::giveBackFreedMemory();
            const double held = test::residentMegabytes();
            test::resetPeakMemory();
            if (kind == QLatin1String("xlsx") || kind == QLatin1String("rtf")) {
                prompts.fileName(file);
                (kind == QLatin1String("xlsx") ? viewer->imgExcel : viewer->imgRTF)->click();
            } else if (kind == QLatin1String("print")) {
                prompts.printTo(file);
                viewer->imgPrint->click();
            } else {
                try {
                    report::exportPdf(*viewer->crViewer1->reportSource(), file);
                } catch (const report::ReportError& e) {
                    ui::Prompts::show(e.text());
                }
            }
            std::cout << "export " << kind.toStdString() << " most MB: " << test::residentMegabytes("VmHWM:") - held << std::endl;
            for (const QString& text : prompts.texts())
                std::cout << "told: " << text.toStdString() << std::endl;
            QFile written(file);
            const bool whole = written.open(QIODevice::ReadOnly) && written.size() > 1000;
            std::cout << "export " << kind.toStdString() << (whole ? " written" : written.readAll() == "before" ? " left as before" : " broken")
                      << std::endl;
        }
    }, test::ViewerRecorder::Acts::AtShow);
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
}

struct ExportsRun {
    bool ended = false;
    bool killed = false;
    QString said;
    // The figure printed after the name; not a number where none was.
    double figure(const QString& name) const
    {
        const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral(": (-?[0-9.]+)$"),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = line.match(said);
        return found.hasMatch() ? found.captured(1).toDouble() : std::nan("");
    }
    QStringList told() const
    {
        QStringList lines;
        for (const QString& line : said.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("told: ")))
                lines << line.mid(6);
        return lines;
    }
};
ExportsRun runExports(const QString& kinds, const MemoryGroup* group = nullptr)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kExportsUnderLimit), kinds);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (group)
        program.setChildProcessModifier([group] { group->join(); });
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReportViewer.ProgramSideOfExportsUnderAMemoryLimit")});
    ExportsRun run;
    run.ended = program.waitForFinished(600000);
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.killed = program.exitStatus() != QProcess::NormalExit;
    run.said = QString::fromUtf8(program.readAll());
    return run;
}

// Each export and print of the listing of 100,000 requests holds no more of its rows at once
// than its file's writer needs: beyond the report laid out it takes a small part of what the
// layout took. Where the machine lets the tests make a memory control group, each runs in a
// group whose limit leaves the report's layout what it is weighed to need and a little more: the
// program ends, and the file is written whole or the export says there is not the memory for it
// and leaves the file as it was; the system never ends the program. Before, the spreadsheet's
// cells were all held until the workbook was packed, and took almost as much as the layout.
TEST_F(ReportViewer, EachExportOfALongReportFitsBesideItsLayoutOrSaysSo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers take memory of their own for each allocation";
#endif
    const QStringList kinds = {QStringLiteral("xlsx"), QStringLiteral("rtf"), QStringLiteral("pdf"), QStringLiteral("print")};
    const MemoryGroup unlimited(0);
    const ExportsRun measured = runExports(QStringLiteral("measured ") + kinds.join(QLatin1Char(' ')), unlimited.made() ? &unlimited : nullptr);
    ASSERT_TRUE(measured.ended && !measured.killed) << measured.said.toStdString();
    const double weighed = measured.figure(QStringLiteral("weighed MB"));
    const double laidOut = measured.figure(QStringLiteral("laid out MB"));
    ASSERT_GT(weighed, 0) << measured.said.toStdString();
    ASSERT_GT(laidOut, weighed) << measured.said.toStdString();
    EXPECT_TRUE(measured.told().isEmpty()) << measured.said.toStdString();
    for (const QString& kind : kinds) {
        const std::string name = kind.toStdString();
        EXPECT_TRUE(measured.said.contains(QStringLiteral("export %1 written").arg(kind))) << name << ": " << measured.said.toStdString();
        const double most = measured.figure(QStringLiteral("export %1 most MB").arg(kind));
        ASSERT_FALSE(std::isnan(most)) << name << ": " << measured.said.toStdString();
        EXPECT_LT(most, (laidOut - weighed) / 4) << name << ": MB beyond the report laid out, which took " << laidOut - weighed;
    }
    const double groupWeighed = measured.figure(QStringLiteral("group weighed MB"));
    if (!unlimited.made() || !(groupWeighed > 0))
        GTEST_SKIP() << "this machine lets the tests make no memory control group";

    // The layout's estimate, told by the refusal of a report with no room left at all.
    const UnderLimit refused = runUnderLimit(QStringLiteral("100000 1 weighing resident"));
    const QString refusal = QStringLiteral("This report has 100,002 rows, which need about ");
    ASSERT_TRUE(refused.told.value(0).startsWith(refusal)) << refused.said.toStdString();
    const qint64 estimate = refused.told[0].mid(refusal.size()).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toLongLong();
    ASSERT_GT(estimate, 0);
    constexpr qint64 mb = 1024 * 1024;
    for (const QString& kind : kinds) {
        const MemoryGroup group((qint64(groupWeighed) + estimate + 8) * mb);
        ASSERT_TRUE(group.made());
        const std::string name = kind.toStdString();
        const ExportsRun run = runExports(kind, &group);
        EXPECT_TRUE(run.ended) << name << ": the program did not end";
        EXPECT_FALSE(run.killed) << name << ": the system ended the program: " << run.said.toStdString();
        if (!run.said.contains(QStringLiteral("laid out MB"))) {
            ADD_FAILURE() << name << ": the report was not laid out: " << run.said.toStdString();
            continue;
        }
        const QStringList told = run.told();
        if (run.said.contains(QStringLiteral("export %1 written").arg(kind))) {
            EXPECT_TRUE(told.isEmpty()) << name << ": " << told.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        EXPECT_TRUE(run.said.contains(QStringLiteral("export %1 left as before").arg(kind))) << name << ": " << run.said.toStdString();
        ASSERT_EQ(told.size(), 1) << name << ": " << run.said.toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("This %1 needs ").arg(kind == QLatin1String("print") ? QStringLiteral("print") : QStringLiteral("export"))))
            << name << ": " << told[0].toStdString();
    }
}

// The program's side of the test below, run by it as a process of its own: so many requests,
// each with a note of so many characters, read by the viewer under an address-space limit of the
// megabytes told above what the process takes as the viewer opens; the process prints what the
// viewer told ("told: ...") and whether it showed the whole report.
constexpr char kReadUnderLimit[] = "CARDIO_REPORT_READ_UNDER_ADDRESS_LIMIT";   // "rows width megabytes"
TEST_F(ReportViewer, ProgramSideOfARowReadUnderAnAddressSpaceLimit)
{
    const QStringList told = qEnvironmentVariable(kReadUnderLimit).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (told.size() < 3)
        GTEST_SKIP() << "the program's side of the test below, which runs it";
    run(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, Remarks) VALUES (1, ?)"), {QString(told[1].toInt(), QLatin1Char('W'))});
    addRequests(told[0].toInt());
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("WideRows.rpt")), {});
    ASSERT_TRUE(gblReport);
    constexpr qint64 mb = 1024 * 1024;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(test::residentMegabytes("VmSize:") * mb) + rlim_t(told[2].toLongLong() * mb);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    showAndTellWhetherWhole();
}

// Rows read under an address-space limit at every step from a few megabytes to past what the
// report needs, of short rows and of rows of 1,500 characters: the program ends every run as it
// should, and the viewer shows the whole report or says that there is not the memory for it,
// never anything else. Before, a read that ran out of memory left the window waiting for good on
// a stripe of its painting that Qt's thread pool could not start, or said that the report is not
// available (its reading connection could not get memory to open).
TEST_F(ReportViewer, ARowReadThatRunsOutOfMemoryEndsWithTheSentenceAtEveryLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
    const QStringList sentences = {
        QStringLiteral("This report has 40,002 rows, which need about "),
        QStringLiteral("This report needs more memory than this workstation has left, so it was not opened"),
        QStringLiteral("This report was not opened: this workstation could not start the work that lays it out"),
    };
    for (const int width : {10, 1500}) {
        for (int megabytes = 15; megabytes <= 285; megabytes += 30) {
            const QString step = QStringLiteral("%1 characters, %2 MB").arg(width).arg(megabytes);
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kReadUnderLimit), QStringLiteral("40000 %1 %2").arg(width).arg(megabytes));
            program.setProcessEnvironment(environment);
            program.setProcessChannelMode(QProcess::MergedChannels);
            program.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=ReportViewer.ProgramSideOfARowReadUnderAnAddressSpaceLimit")});
            const bool ended = program.waitForFinished(120000);
            if (!ended) {
                program.kill();
                program.waitForFinished();
            }
            const QString said = QString::fromUtf8(program.readAll());
            EXPECT_TRUE(ended) << step.toStdString() << ": the program did not end: " << said.toStdString();
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << step.toStdString() << ": " << said.toStdString();
            EXPECT_EQ(program.exitCode(), 0) << step.toStdString() << ": " << said.toStdString();
            QStringList told;
            for (const QString& line : said.split(QLatin1Char('\n')))
                if (line.startsWith(QStringLiteral("told: ")))
                    told << line.mid(6);
            if (said.contains(QStringLiteral("whole report shown"))) {
                EXPECT_TRUE(told.isEmpty()) << step.toStdString() << ": " << told.join(QLatin1Char('\n')).toStdString();
                continue;
            }
            ASSERT_EQ(told.size(), 1) << step.toStdString() << ": " << said.toStdString();
            EXPECT_TRUE(std::any_of(sentences.cbegin(), sentences.cend(), [&](const QString& s) { return told[0].startsWith(s); }))
                << step.toStdString() << ": " << told[0].toStdString();
        }
    }
}

// Rows read on a workstation that has less memory left than they take stop while the memory
// left keeps the reserve, with the sentence that the report needs more memory than is left: the
// program never takes more than the workstation has (it read them all, then weighed them), so
// that no allocation fails meanwhile on another thread, such as the window painting the first page.
TEST_F(ReportViewer, RowsReadStopWhileTheMemoryLeftKeepsTheReserve)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators make the resident memory meaningless";
#endif
    run(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, Remarks) VALUES (1, ?)"), {QString(1500, QLatin1Char('W'))});
    addRequests(40000);   // about 130 MB of rows
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("WideRows.rpt")), {});
    ASSERT_TRUE(gblReport);
    constexpr qint64 mb = 1024 * 1024;
    constexpr qint64 available = 64 * mb;
    const double before = test::residentMegabytes();
    test::resetPeakMemory();
    report::setMemoryAvailable(available);
    {
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            static_cast<void>(QTest::qWaitFor(
                [&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview() || !prompts.texts().isEmpty(); }, 120000));
        }, test::ViewerRecorder::Acts::AtShow);
        modRedurIzadi::ShowReport(false, QString(), false);
    }
    report::setMemoryAvailable(std::nullopt);
    const double most = test::residentMegabytes("VmHWM:") - before;
    ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("This report needs more memory than this workstation has left, so it was not opened")))
        << prompts.texts()[0].toStdString();
    EXPECT_LT(most, double(available / mb)) << "MB taken beyond what the program held";
}

// A workstation with just the memory the weighing asks for a long report (a third above what
// its layout takes at its most, at most: measured below) lays it out whole: its stages' claims
// take no more than the weighing saw room for (the first of them, 600 bytes a cell, refused one
// that the weighing admitted). With a little less, it is refused at once, before its layout.
TEST_F(ReportViewer, AWorkstationWithTheMemoryTheWeighingAsksLaysTheReportOutWhole)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators make the resident memory meaningless";
#endif
    constexpr int rows = 100000;
    addRequests(rows);
    constexpr qint64 mb = 1024 * 1024;
    // The listing's one data set: the rows added and the fixture's two, of four columns.
    const qint64 estimate = report::ReportDocument::memoryNeed(rows + 2, 4 * qint64(rows + 2), rows + 2).resident;
    const struct {
        const char* name;
        qint64 available;
        bool whole;
    } cases[] = {
        {"the estimate and a few MB", estimate + 4 * mb, true},
        {"a few MB short of the estimate", estimate - 4 * mb, false},
    };
    for (const auto& c : cases) {
        report::setMemoryReading([&c, weighed = false]() mutable {
            // The machine's memory is what is left as the report is weighed.
            if (!std::exchange(weighed, true))
                report::setMemoryAvailable(c.available);
            return report::MemoryRoom{c.available, std::nullopt};
        });
        openListing();
        const qsizetype toldBefore = prompts.texts().size();
        bool whole = false;
        {
            test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
                static_cast<void>(QTest::qWaitFor(
                    [&] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview() || prompts.texts().size() > toldBefore; },
                    300000));
                whole = viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview();
            }, test::ViewerRecorder::Acts::AtShow);
            modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        }
        report::setMemoryReading({});
        report::setMemoryAvailable(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([] { return !test::layoutThreadsRun(); }, 60000)) << c.name << ": the report was never freed";
        const QStringList told = prompts.texts().mid(toldBefore);
        EXPECT_EQ(whole, c.whole) << c.name << ": " << told.join(QLatin1Char('\n')).toStdString();
        if (c.whole) {
            EXPECT_TRUE(told.isEmpty()) << c.name << ": " << told.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(told.size(), 1) << c.name;
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("This report has 100,002 rows, which need about "))) << c.name << ": " << told[0].toStdString();
        }
    }
}

using test::layoutThreadsRun;
using test::residentMegabytes;

// A long report keeps little more than its text while it is shown, and the viewer gives its memory
// back when it closes: opened twice, the program ends each time within 100 MB of where it began
// (a viewer kept 16 KB a row and most of it once closed, and climbed higher at each opening). The
// figures are the benchmark's. The sanitizers' own allocators make the resident memory meaningless.
TEST_F(ReportViewer, ALongReportTakesLittleMemoryAndGivesItBackWhenTheViewerCloses)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep freed memory for themselves";
#endif
    constexpr int rows = 40000;
    addRequests(rows);
    const double before = residentMegabytes();
    for (int opening = 1; opening <= 2; ++opening) {
        openListing();
        double shown = -1;
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            if (QTest::qWaitFor([viewer] { return viewer->crViewer1->reportSource() && !viewer->crViewer1->isPreview(); }, 120000))
                shown = residentMegabytes();
        });
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        ASSERT_GT(shown, 0) << "opening " << opening << ": the whole report was never shown";
        EXPECT_LT(shown - before, rows * 6.0 / 1024) << "opening " << opening << ": MB held while shown, from " << before << " MB";
        EXPECT_TRUE(QTest::qWaitFor([] { return !layoutThreadsRun(); }, 60000)) << "the report was never freed";
        const double closed = residentMegabytes();
        EXPECT_LT(closed, before + 100) << "opening " << opening << ": MB after the close, from " << before << " MB, " << shown << " MB shown";
    }
}

TEST_F(ReportViewer, DirectPrintPrintsAtOnceAndShowsNoReport)
{
    openListing();
    {
        test::ViewerRecorder viewers(test::ViewerRecorder::LeaveOpen{});
        modRedurIzadi::ShowReport(false, QString(), true);
        ASSERT_EQ(viewers.shown().size(), 1);
        EXPECT_FALSE(viewers.shown()[0].hasReport);
    }
    ASSERT_EQ(prompts.printed().size(), 1);
    EXPECT_TRUE(prompts.printed()[0].contains(QStringLiteral("PEÑA, {ANA}")));
    EXPECT_TRUE(prompts.asked().isEmpty());

    // The print returned at once; its small titled window stays, blocking no other window.
    const QList<QWidget*> shown = openViewers();
    ASSERT_EQ(shown.size(), 1);
    auto* printed = qobject_cast<frmReportViewer*>(shown[0]);
    EXPECT_EQ(printed->windowTitle(), QStringLiteral("VIEW REPORT"));
    EXPECT_FALSE(printed->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(printed->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_LT(printed->width(), 600);
    EXPECT_EQ(printed->findChild<QLabel*>(QStringLiteral("lblPrinted"))->text(), QStringLiteral("The report was sent to the printer."));

    // The next direct print takes its place; a report opened meanwhile outlives its closing.
    openListing();
    modRedurIzadi::ShowReport(false, QString(), true);
    QApplication::processEvents();
    ASSERT_EQ(openViewers().size(), 1);
    EXPECT_FALSE(gblReport) << "the printed report is released";
    openListing();
    openViewers()[0]->close();
    EXPECT_TRUE(gblReport) << "closing the printed window released a report opened after it";
    QApplication::processEvents();
}

// A direct print whose layout does not fit the memory left says why, prints nothing, and its
// small window says that the report was not printed.
TEST_F(ReportViewer, ADirectPrintThatCannotBeLaidOutSaysItWasNotPrinted)
{
    openListing();
    report::setMemoryAvailable(1024 * 1024);
    {
        test::ViewerRecorder viewers(test::ViewerRecorder::LeaveOpen{});
        modRedurIzadi::ShowReport(false, QString(), true);
    }
    report::setMemoryAvailable(std::nullopt);
    EXPECT_TRUE(prompts.printed().isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("memory"))) << prompts.texts()[0].toStdString();
    const QList<QWidget*> shown = openViewers();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->findChild<QLabel*>(QStringLiteral("lblPrinted"))->text(), QStringLiteral("The report was not printed."));
    shown[0]->close();
    QApplication::processEvents();
}

// The table row of a request, as found in an export.
template <typename Row, typename Text>
std::optional<QStringList> rowStartingWith(const QList<Row>& rows, const QString& first, Text text)
{
    for (const Row& row : rows)
        if (!row.isEmpty() && text(row.first()) == first) {
            QStringList cells;
            for (const auto& cell : row)
                cells << text(cell);
            return cells;
        }
    return std::nullopt;
}

// A long report is exported as it is printed: the window answers all along (no turn of its
// event loop longer than the bound, where the export on its thread held it for seconds) and
// shows the rows written; Esc stops the export, says so and leaves no file.
TEST_F(ReportViewer, ALongExportAnswersAllAlongAndEscStopsIt)
{
    addRequests(100000);
    const struct Case {
        const char* name;
        QToolButton* frmReportViewer::*button;
        const char* file;
        bool stopped;
    } cases[] = {
        {"the spreadsheet", &frmReportViewer::imgExcel, "long.xlsx", false},
        {"the rich text", &frmReportViewer::imgRTF, "long.rtf", false},
        {"the spreadsheet stopped", &frmReportViewer::imgExcel, "stopped.xlsx", true},
        {"the rich text stopped", &frmReportViewer::imgRTF, "stopped.rtf", true},
    };
    struct Seen {
        qint64 longestStall = -1;
        QString progress;
        int rows = -1;
        int rowsAtStop = -1;
        QStringList told;
    };
    QList<Seen> seen;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 600000));
        viewer->cmdMore->click();
        QCoreApplication::processEvents();   // the panel is laid out, its buttons given their size
        for (const Case& c : cases) {
            Seen now;
            prompts.clear();
            prompts.fileName(folder.filePath(QString::fromLatin1(c.file)));
            QTimer watcher;
            watcher.setInterval(5);
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                if (!viewer->prgPrint->isVisible() || viewer->prgPrint->value() < 2000)
                    return;
                now.progress = viewer->prgPrint->text();
                now.rows = viewer->prgPrint->maximum();
                if (c.stopped && now.rowsAtStop < 0) {
                    now.rowsAtStop = viewer->prgPrint->value();
                    QTest::keyClick(viewer, Qt::Key_Escape);
                }
            });
            watcher.start();
            // What the export before left to paint is painted before this one.
            QTest::qWait(50);
            const test::StallMeter meter;
            QTest::mouseClick(viewer->*c.button, Qt::LeftButton);
            now.longestStall = meter.longest();
            now.told = prompts.texts();
            EXPECT_TRUE(viewer->isVisible()) << c.name;
            EXPECT_FALSE(viewer->prgPrint->isVisible()) << c.name;
            seen << now;
        }
    });
    openListing();
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const Case& c = cases[i];
        const Seen& s = seen[i];
        EXPECT_LE(s.longestStall, test::kWindowAnswersWithin) << c.name << ": the window did not answer for " << s.longestStall << " ms";
        EXPECT_GT(s.rows, 100000) << c.name;
        EXPECT_TRUE(s.progress.startsWith(QStringLiteral("Exporting row ")) && s.progress.endsWith(QStringLiteral(" of %1").arg(s.rows)))
            << c.name << ": " << s.progress.toStdString();
        EXPECT_EQ(QFileInfo::exists(folder.filePath(QString::fromLatin1(c.file))), !c.stopped) << c.name;
        if (c.stopped) {
            ASSERT_EQ(s.told.size(), 1) << c.name;
            const QRegularExpression stoppedAt(QStringLiteral("^The export was stopped after (\\d+) of %1 rows\\. No file was written\\.$").arg(s.rows));
            const QRegularExpressionMatch match = stoppedAt.match(s.told[0]);
            ASSERT_TRUE(match.hasMatch()) << c.name << ": " << s.told[0].toStdString();
            EXPECT_LE(match.captured(1).toInt() - s.rowsAtStop, 5000) << c.name << ": the export went on after Esc";
        } else {
            EXPECT_TRUE(s.told.isEmpty()) << c.name;
        }
    }
    // What was written whole holds the report's last row and its summary.
    EXPECT_EQ(rowStartingWith(test::readWorkbook(folder.filePath(QStringLiteral("long.xlsx"))), QStringLiteral("S200000"),
                              [](const test::SheetCell& cell) { return cell.text; }).value_or(QStringList()).size(), 4);
    EXPECT_EQ(rowStartingWith(test::readRichText(folder.filePath(QStringLiteral("long.rtf"))), QStringLiteral("100002 requests, total 1,001,520.50"),
                              [](const test::RtfCell& cell) { return cell.text().trimmed(); }),
              QStringList{QStringLiteral("100002 requests, total 1,001,520.50")});
}

namespace {

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The temporary files of exports still being written in a folder.
QStringList partsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
}

} // namespace

// An export over a file of the chosen name, stopped by Esc at every point (before its first row,
// among its rows, while its file is written, after it ended), leaves what its message says: the
// new file when it says nothing, the old one as it was when it says it was stopped; never a
// temporary file; and the window answers all along.
TEST_F(ReportViewer, AnExportOverAFileStoppedAtAnyPointLeavesWhatItsMessageSays)
{
    addRequests(30000);
    enum class Esc { Never, BeforeTheFirstRow, AmongTheRows, WhileTheFileIsWritten, AfterItEnded };
    const struct Case {
        const char* name;
        QToolButton* frmReportViewer::*button;
        QByteArray newFileStarts;
        Esc esc;
    } cases[] = {
        {"the spreadsheet", &frmReportViewer::imgExcel, "PK", Esc::Never},
        {"the spreadsheet, Esc before its first row", &frmReportViewer::imgExcel, "PK", Esc::BeforeTheFirstRow},
        {"the spreadsheet, Esc among its rows", &frmReportViewer::imgExcel, "PK", Esc::AmongTheRows},
        {"the spreadsheet, Esc while its file is written", &frmReportViewer::imgExcel, "PK", Esc::WhileTheFileIsWritten},
        {"the rich text", &frmReportViewer::imgRTF, "{\\rtf1", Esc::Never},
        {"the rich text, Esc before its first row", &frmReportViewer::imgRTF, "{\\rtf1", Esc::BeforeTheFirstRow},
        {"the rich text, Esc among its rows", &frmReportViewer::imgRTF, "{\\rtf1", Esc::AmongTheRows},
        {"the rich text, Esc while its file is written", &frmReportViewer::imgRTF, "{\\rtf1", Esc::WhileTheFileIsWritten},
        {"the rich text, Esc after it ended", &frmReportViewer::imgRTF, "{\\rtf1", Esc::AfterItEnded},
    };
    const QString path = folder.filePath(QStringLiteral("march.export"));
    const QByteArray old = "the file that was there";
    int escapedWhileWritten = 0;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 600000));
        viewer->cmdMore->click();
        QCoreApplication::processEvents();   // the panel is laid out, its buttons given their size
        for (const Case& c : cases) {
            QFile::remove(path);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
            file.close();
            prompts.clear();
            prompts.fileName(path);
            bool escaped = false;
            auto pressEsc = [&] {
                if (!escaped)
                    QTest::keyClick(viewer, Qt::Key_Escape);
                escaped = true;
            };
            if (c.esc == Esc::BeforeTheFirstRow)
                prompts.whileChoosingFile([&] {
                    escaped = true;
                    QCoreApplication::postEvent(viewer, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                });
            QTimer watcher;
            watcher.setInterval(1);
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                if (!viewer->prgPrint->isVisible())
                    return;
                const int shown = viewer->prgPrint->value();
                if (c.esc == Esc::AmongTheRows && shown > 1 && shown < viewer->prgPrint->maximum())
                    pressEsc();
                // Every row made, or its file under way: the file is being written.
                const bool writing = shown == viewer->prgPrint->maximum() || !partsIn(folder.path()).isEmpty();
                if (c.esc == Esc::WhileTheFileIsWritten && writing) {
                    escapedWhileWritten += !escaped;
                    pressEsc();
                }
            });
            watcher.start();
            QTest::qWait(50);   // what the export before left to paint is painted before this one
            const test::StallMeter meter;
            QTest::mouseClick(viewer->*c.button, Qt::LeftButton);
            const qint64 longestStall = meter.longest();
            watcher.stop();
            if (c.esc == Esc::AfterItEnded)
                pressEsc();
            EXPECT_LE(longestStall, test::kWindowAnswersWithin) << c.name << ": the window did not answer for " << longestStall << " ms";
            // A file written faster than a turn of the window may be whole before Esc can land.
            if (c.esc != Esc::WhileTheFileIsWritten)
                EXPECT_EQ(escaped, c.esc != Esc::Never) << c.name;
            // A write given up goes on apart until it ends, and takes its temporary file with it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return partsIn(folder.path()).isEmpty(); }, 30000)) << c.name;
            const QByteArray left = fileContent(path);
            const QStringList told = prompts.texts();
            const bool stoppedEarly = c.esc == Esc::BeforeTheFirstRow || c.esc == Esc::AmongTheRows;
            const bool written = c.esc == Esc::Never || c.esc == Esc::AfterItEnded;
            if (!told.isEmpty() || stoppedEarly) {
                ASSERT_EQ(told.size(), 1) << c.name;
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^The export was stopped after \\d+ of \\d+ rows\\. No file was written\\.$")).match(told[0]).hasMatch())
                    << c.name << ": " << told[0].toStdString();
                EXPECT_EQ(left, old) << c.name << ": said \"" << told[0].toStdString() << "\" and left " << left.left(40).toStdString();
            } else {
                EXPECT_TRUE(left.startsWith(c.newFileStarts)) << c.name << ": said nothing and left " << left.left(40).toStdString();
            }
            if (written)
                EXPECT_TRUE(told.isEmpty()) << c.name;
        }
    });
    openListing();
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    ASSERT_EQ(viewers.shown().size(), 1);
    // The spreadsheet's file takes a while to pack: Esc landed while it was written.
    EXPECT_GE(escapedWhileWritten, 1);
}

// An export to a name that stops answering once written to (a pipe nobody reads, as a network
// folder that hangs) never holds the window, Esc during its end included: the workbook is
// written beside it and takes its name whole, or is given up at once.
TEST_F(ReportViewer, AnExportToANameThatStopsAnsweringNeverHoldsTheWindow)
{
    const QString path = folder.filePath(QStringLiteral("stuck.xlsx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Unless the export has ended by then, the pipe is read after a while, so that a hang ends.
    std::atomic<bool> ended = false;
    std::thread reader([path, &ended] {
        QElapsedTimer waited;
        waited.start();
        while (!ended && waited.elapsed() < 3000)
            QThread::msleep(10);
        if (ended)
            return;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        char buffer[4096];
        bool read = false;
        while (fd >= 0 && !ended && waited.elapsed() < 20000) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got == 0 && read)
                break;
            read = read || got > 0;
            if (got <= 0)
                QThread::msleep(1);
        }
        if (fd >= 0)
            ::close(fd);
    });
    qint64 longestStall = -1;
    qint64 took = -1;
    prompts.fileName(path);
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        QTimer watcher;
        watcher.setInterval(1);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (viewer->prgPrint->isVisible() && viewer->prgPrint->value() == viewer->prgPrint->maximum())
                QTest::keyClick(viewer, Qt::Key_Escape);
        });
        watcher.start();
        const test::StallMeter meter;
        QElapsedTimer clicked;
        clicked.start();
        viewer->imgExcel->click();
        took = clicked.elapsed();
        longestStall = meter.longest();
        ended = true;
    });
    openListing();
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    reader.join();
    EXPECT_LE(took, test::kWindowAnswersWithin) << "the export took " << took << " ms";
    EXPECT_LE(longestStall, test::kWindowAnswersWithin) << "the window did not answer for " << longestStall << " ms";
    // What is under the name is what the message says.
    const QFileInfo left(path);
    if (prompts.texts().isEmpty()) {
        EXPECT_TRUE(left.isFile());
        EXPECT_TRUE(fileContent(path).startsWith("PK"));
    } else {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^The export was stopped after \\d+ of \\d+ rows\\. No file was written\\.$")).match(prompts.texts()[0]).hasMatch())
            << prompts.texts()[0].toStdString();
        EXPECT_FALSE(left.isFile()) << "the pipe is left as it was";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return partsIn(folder.path()).isEmpty(); }, 10000));
}

// An export or a print to a file on a full disk says so in one sentence and leaves the file
// that was there as it was, and no temporary file.

// A disk full before the write or filling up part of the way: each export and the print to a
// file says why its file was not written, leaves the old one, and no library's own error line.
TEST_F(ReportViewer, AnExportOrAPrintToAFullDiskSaysSoAndLeavesTheOldFile)
{
    addRequests(2000);
    const struct Case {
        const char* name;
        const char* file;
        std::function<void(frmReportViewer*)> start;
        bool prints;   // its file is the printer's, not one a Save As chose
    } cases[] = {
        {"the spreadsheet", "march.xlsx", [](frmReportViewer* v) { v->imgExcel->click(); }, false},
        {"the rich text", "march.rtf", [](frmReportViewer* v) { v->imgRTF->click(); }, false},
        {"the print to a file", "march.pdf", [](frmReportViewer* v) { v->imgPrint->click(); }, true},
    };
    for (const int kilobytesLeft : {0, 8}) {
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + ", " + std::to_string(kilobytesLeft) + " KB left";
            test::SmallDisk disk(128);
            if (!disk.mounted())
                GTEST_SKIP() << "no file system can be mounted here";
            const QString path = disk.filePath(QString::fromLatin1(c.file));
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            disk.fill(kilobytesLeft);
            prompts.clear();
            if (c.prints)
                prompts.printTo(path);
            else
                prompts.fileName(path);
            openListing();
            test::StandardError errors;
            test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
                ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000));
                c.start(viewer);
            });
            modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
            const QByteArray printed = errors.written();
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The file %1 could not be written: No space left on device.").arg(path)}) << name;
            EXPECT_EQ(fileContent(path), QByteArray("old")) << name;
            EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("filler"), QString::fromLatin1(c.file)})) << name;
            EXPECT_FALSE(printed.contains("[ERROR]")) << name << ": " << printed.toStdString();
        }
    }
}

// A print to "Print to File (PDF)" stopped by Esc leaves no file, or the one that was there as
// it was, and says so; printed whole, the file holds every page.
TEST_F(ReportViewer, APrintToAFileStoppedByEscLeavesNoFileOrTheOldOneAndSaysSo)
{
    addRequests(20000);
    for (const bool oldFile : {false, true}) {
        const QString path = folder.filePath(QStringLiteral("march.pdf"));
        QFile::remove(path);
        if (oldFile) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        int pages = -1;
        prompts.clear();
        test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
            ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000));
            pages = viewer->crViewer1->pageCount();
            QTimer stopper;
            stopper.setInterval(5);
            QObject::connect(&stopper, &QTimer::timeout, [&] {
                if (viewer->prgPrint->isVisible() && viewer->prgPrint->value() >= 2 && !ui::PrintWatch::current()->stopped())
                    QTest::keyClick(viewer, Qt::Key_Escape);
            });
            stopper.start();
            prompts.printTo(path);
            viewer->imgPrint->click();
        });
        openListing();
        modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
        ASSERT_EQ(prompts.texts().size(), 1) << oldFile;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^The print was stopped after \\d+ of %1 pages\\. No file was written\\.$").arg(pages)).match(prompts.texts()[0]).hasMatch())
            << prompts.texts()[0].toStdString();
        EXPECT_EQ(QFile::exists(path), oldFile);
        if (oldFile)
            EXPECT_EQ(fileContent(path), QByteArray("old"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return partsIn(folder.path()).isEmpty(); }, 10000));
    }
    // Not stopped, the file holds every page.
    const QString whole = folder.filePath(QStringLiteral("whole.pdf"));
    prompts.clear();
    prompts.printTo(whole);
    int pages = -1;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        ASSERT_TRUE(QTest::qWaitFor([viewer] { return !viewer->crViewer1->isPreview(); }, 120000));
        pages = viewer->crViewer1->pageCount();
        viewer->imgPrint->click();
    });
    openListing();
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);
    EXPECT_TRUE(prompts.texts().isEmpty());
    const QString pdf = QString::fromLatin1(fileContent(whole));
    EXPECT_GT(pages, 10);
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), pages);
}

TEST_F(ReportViewer, ExportsWriteTheValuesInTheirRowsAndColumnsAndTheWindowStaysOpen)
{
    const QString xls = folder.filePath(QStringLiteral("march.xlsx"));
    const QString rtf = folder.filePath(QStringLiteral("march.rtf"));
    prompts.fileName(xls);
    prompts.fileName(rtf);
    prompts.fileName(QString());                                       // the dialog cancelled
    prompts.fileName(folder.filePath(QStringLiteral("missing/x.xlsx"))); // a file that cannot be written
    openListing();
    test::ViewerRecorder viewers([](frmReportViewer* viewer) {
        viewer->imgExcel->click();
        viewer->imgRTF->click();
        viewer->imgRTF->click();
        viewer->imgExcel->click();
        EXPECT_TRUE(viewer->isVisible());
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March"), false);

    EXPECT_EQ(prompts.fileFilters(), (QStringList{QStringLiteral("Microsof Excel (*.xlsx)"), QStringLiteral("Rich Text Format (*.rtf)"),
                                                  QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("Microsof Excel (*.xlsx)")}));
    // A file that cannot be written says so in one sentence.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The file %1 could not be written: No such file or directory.")
                                               .arg(folder.filePath(QStringLiteral("missing/x.xlsx")))});
    EXPECT_TRUE(prompts.printed().isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{QStringLiteral("march.rtf"), QStringLiteral("march.xlsx")}));

    const auto sheet = test::readWorkbook(xls);
    auto cellText = [](const test::SheetCell& c) { return c.text; };
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(sheet[0].value(0).text, QStringLiteral("DEMO HEART CENTER\n12 Example Avenue, Demo City"));
    EXPECT_EQ(rowStartingWith(sheet, QStringLiteral("Request"), cellText),
              (QStringList{QStringLiteral("Request"), QStringLiteral("Patient"), QStringLiteral("Date"), QStringLiteral("Amount")}));
    EXPECT_EQ(rowStartingWith(sheet, QStringLiteral("R001"), cellText),
              (QStringList{QStringLiteral("R001"), QStringLiteral("PEÑA, {ANA}"), QStringLiteral("45352.33333333334"), QStringLiteral("1500.5")}));
    EXPECT_EQ(rowStartingWith(sheet, QStringLiteral("R002"), cellText),
              (QStringList{QStringLiteral("R002"), QStringLiteral("PEÑA, {ANA}"), QStringLiteral("45353.33333333334"), QStringLiteral("20")}));
    for (const auto& row : sheet)
        if (!row.isEmpty() && row.first().text == QLatin1String("R001")) {
            EXPECT_FALSE(row[0].number) << "a request number stays text";
            EXPECT_TRUE(row[3].number) << "an amount is a number";
        }

    const auto document = test::readRichText(rtf);
    auto same = [](const test::RtfCell& c) { return c.text().trimmed(); };
    ASSERT_FALSE(document.isEmpty());
    EXPECT_EQ(document[0].value(0).text(), QStringLiteral("DEMO HEART CENTER\n12 Example Avenue, Demo City"));
    EXPECT_EQ(rowStartingWith(document, QStringLiteral("R001"), same),
              (QStringList{QStringLiteral("R001"), QStringLiteral("PEÑA, {ANA}"), QStringLiteral("03/01/2024"), QStringLiteral("1,500.50")}));
    EXPECT_EQ(rowStartingWith(document, QStringLiteral("2 requests, total 1,520.50"), same),
              QStringList{QStringLiteral("2 requests, total 1,520.50")});
}

TEST_F(ReportViewer, ShowsTheRenderedPagesFittedToTheWindowsWidth)
{
    openListing();
    QImage shot;
    int sideways = -1;
    test::ViewerRecorder viewers([&](frmReportViewer* viewer) {
        viewer->resize(1000, 700);
        QTest::qWait(300);   // the window system, the layout and the page-width zoom follow the new size
        shot = viewer->grab().toImage();
        sideways = viewer->findChild<QAbstractScrollArea*>(QStringLiteral("pageArea"))->horizontalScrollBar()->maximum();
    });
    modRedurIzadi::ShowReport(false, QStringLiteral("March requests"), false);
    ASSERT_FALSE(shot.isNull());
    // White paper with dark text on the grey desk.
    int paper = 0;
    int ink = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            paper += c == Qt::white;
            ink += c.lightness() < 80;
        }
    EXPECT_GT(paper, shot.width() * shot.height() / 40);
    EXPECT_GT(ink, 50);
    EXPECT_EQ(sideways, 0) << "at page width the page fits the window after a resize";
    if (const QString path = qEnvironmentVariable("CARDIO_VIEWER_SCREENSHOT"); !path.isEmpty())
        EXPECT_TRUE(shot.save(path));
}

} // namespace
