#pragma once
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportView.h"
#include "platform/reportengine/ReportExport.h"
#include "reports/ReportRoutines.h"
#include "reports/frmReportViewer.h"
#include "shared/LoggedInTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace cardio::test {

// The folder of the templates that only the tests use.
inline QString testTemplate(const QString& name)
{
    return QStringLiteral(CARDIO_TEST_TEMPLATES "/") + name;
}

// A report template rendered for one request number, as a result's Print shows it.
inline void renderForRequest(QTextDocument& printed, const QString& path, const std::shared_ptr<db::Connection>& connection,
                             const QString& request)
{
    report::Report report(report::ReportTemplate::load(path));
    report.logOn(connection, QStringLiteral("CARDIO"));
    report.setParameterValue(0, request);
    printed.setHtml(report.renderHtml());
}

// The rows of a rendered document that hold text, cells joined by " | ".
inline QStringList gridText(const QTextDocument& document)
{
    QStringList rows;
    for (const report::GridRow& row : report::documentGrid(document)) {
        QStringList cells;
        bool empty = true;
        for (const report::GridCell& cell : row.cells) {
            cells << cell.text;
            empty = empty && cell.text.isEmpty();
        }
        if (!empty)
            rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// The longest a turn of the window's event loop may take while a report is read, laid out or
// closed apart from it: far above the turns of two loaded cores under a sanitizer, far below
// the seconds that the same work on the window's thread holds it. A fixture's work takes at
// least kHeldByTheWork on the window's thread, twice the bound, so that only that fault exceeds
// it; the figures themselves are the benchmarks'.
constexpr qint64 kWindowAnswersWithin = 500;
constexpr qint64 kHeldByTheWork = 2 * kWindowAnswersWithin;
// The bound beside work measured in the same run: a build that runs the work slower (a
// sanitizer on two loaded cores) runs the window's turns slower too, so the bound grows with the
// work, staying a third of what the work on the window's thread would hold it.
inline qint64 windowAnswersWithin(qint64 heldByTheWork)
{
    return std::max(kWindowAnswersWithin, heldByTheWork / 3);
}

// The longest time the event loop was held while the meter lived: a timer that ticks as often
// as it can tells how long the loop was held between ticks.
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_ticker.start();
    }
    qint64 longest() const { return std::max(m_longest, m_sinceTick.elapsed()); }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

// What one viewer window showed.
struct ShownViewer {
    QString caption;
    bool maximized = false;
    bool hasReport = false;
    int openViewers = 0;   // viewer windows open at that moment, this one included
    QStringList rows;   // grid of the report shown
};

// Records every report viewer that opens, with the report it shows once its first page is
// there, and acts on it from its own event loop, then closes it; without an action the viewer
// is closed at once. Never lets a viewer wait for a person: a
// viewer not yet acted on when the recorder goes is closed, and had it an action to take, the
// test fails, since it ended before the action could check anything.
class ViewerRecorder : public QObject {
public:
    // When the action runs: once the report's first page is shown, or as the window appears,
    // while the report may still be read.
    enum class Acts { OnFirstPage, AtShow };
    explicit ViewerRecorder(std::function<void(frmReportViewer*)> action = {}, Acts acts = Acts::OnFirstPage)
        : m_action(std::move(action)), m_actsAtShow(acts == Acts::AtShow)
    {
        qApp->installEventFilter(this);
    }
    // Records the viewers and leaves them open, for a test that looks at them afterwards.
    struct LeaveOpen {};
    explicit ViewerRecorder(LeaveOpen) : m_leavesOpen(true) { qApp->installEventFilter(this); }
    ~ViewerRecorder() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<frmReportViewer>& viewer : std::as_const(m_waiting)) {
            if (!viewer)
                continue;
            if (m_action)
                ADD_FAILURE() << "the viewer \"" << viewer->windowTitle().toStdString() << "\" was never acted on";
            viewer->close();
        }
    }
    const QList<ShownViewer>& shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* viewer = qobject_cast<frmReportViewer*>(watched);
        if (viewer && event->type() == QEvent::Show) {
            ShownViewer seen;
            seen.caption = viewer->windowTitle();
            seen.maximized = viewer->windowState().testFlag(Qt::WindowMaximized);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<frmReportViewer*>(window) && window->isVisible())
                    ++seen.openViewers;
            m_shown << seen;
            if (m_leavesOpen) {
                recordReport(viewer, m_shown.back());
                return false;
            }
            m_waiting << viewer;
            // Queued on the recorder, so that it never runs once the recorder is gone.
            QTimer::singleShot(0, this, [this, shownViewer = QPointer<frmReportViewer>(viewer), shown = m_shown.size() - 1] {
                m_waiting.removeAll(shownViewer);
                if (!shownViewer)
                    return;
                // The report's first page comes a moment after the window.
                if (!m_actsAtShow && !QTest::qWaitFor([&] { return !shownViewer || !shownViewer->awaitsFirstPage(); }, 60000))
                    ADD_FAILURE() << "the viewer never showed the report's first page";
                if (!shownViewer)
                    return;
                recordReport(shownViewer, m_shown[shown]);
                if (m_action)
                    m_action(shownViewer);
                if (shownViewer && shownViewer->isVisible())
                    shownViewer->close();
            });
        }
        return false;
    }

private:
    static void recordReport(frmReportViewer* viewer, ShownViewer& seen)
    {
        if (QTextDocument* document = viewer->crViewer1->reportSource()) {
            seen.hasReport = true;
            seen.rows = gridText(*document);
        }
    }

    std::function<void(frmReportViewer*)> m_action;
    bool m_actsAtShow = false;
    QList<ShownViewer> m_shown;
    bool m_leavesOpen = false;
    QList<QPointer<frmReportViewer>> m_waiting;   // shown, not yet acted on
};

// A logged-in user, the hospital texts of the site and no report open.
class ReportTest : public LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblCompanyName = QStringLiteral("DEMO HEART CENTER");
        gblCompanyAddress = QStringLiteral("12 Example Avenue, Demo City");
    }
    void TearDown() override
    {
        gblReport.reset();
        gblReportError.clear();
        gblCompanyName.clear();
        gblCompanyAddress.clear();
        LoggedInTest::TearDown();
    }

    // Renders the current report as rows of text.
    QStringList currentRows()
    {
        if (!gblReport)
            throw std::runtime_error("no current report");
        return gridText(*gblReport->render());
    }
};

} // namespace cardio::test
