#include "reports/frmReportViewer.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportView.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <condition_variable>
#include <mutex>

using cardio::ui::Prompts;

namespace {

QToolButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    return button;
}

} // namespace

frmReportViewer::frmReportViewer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VIEW REPORT"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    crViewer1 = new cardio::report::ReportView(this);
    crViewer1->setObjectName(QStringLiteral("crViewer1"));
    cmdMore = new QPushButton(QStringLiteral("&More"), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    cmdMore->setAutoDefault(false);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);

    pctMore = new QWidget(this);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    imgPrint = pictureButton(pctMore, "imgPrint", QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_DialogApplyButton)));
    imgExcel = pictureButton(pctMore, "imgExcel", QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    imgRTF = pictureButton(pctMore, "imgRTF", QIcon::fromTheme(QStringLiteral("x-office-document"), style()->standardIcon(QStyle::SP_FileIcon)));
    auto* more = new QGridLayout(pctMore);
    const std::pair<QToolButton*, const char*> entries[] = {
        {imgPrint, "Print report without closing the report window"},
        {imgExcel, "Export Report to Microsoft Excel Document"},
        {imgRTF, "Export Report to Rich Text Format"},
    };
    int row = 0;
    for (const auto& [button, text] : entries) {
        auto* label = new QLabel(QString::fromLatin1(text), pctMore);
        label->setObjectName(QStringLiteral("lbl") + button->objectName().mid(3));
        label->setBuddy(button);
        more->addWidget(button, row, 0);
        more->addWidget(label, row, 1);
        ++row;
    }
    more->setColumnStretch(2, 1);
    pctMore->hide();
    lblPrinted = new QLabel(QStringLiteral("The report was sent to the printer."), this);
    lblPrinted->setObjectName(QStringLiteral("lblPrinted"));
    lblPrinted->setAlignment(Qt::AlignCenter);
    lblPrinted->hide();

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdMore);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(pctMore);
    layout->addWidget(lblPrinted, 1);
    layout->addWidget(crViewer1, 1);

    connect(crViewer1, &cardio::report::ReportView::previewShown, this, &frmReportViewer::startWholeLayout, Qt::QueuedConnection);
    connect(cmdMore, &QPushButton::clicked, this, [this] { pctMore->setVisible(pctMore->isHidden()); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        printReport();
        close();
    });
    connect(imgPrint, &QToolButton::clicked, this, &frmReportViewer::printReport);
    connect(imgExcel, &QToolButton::clicked, this, [this] { exportReport(true); });
    connect(imgRTF, &QToolButton::clicked, this, [this] { exportReport(false); });
}

frmReportViewer::~frmReportViewer()
{
    stopWholeLayout();
}

int frmReportViewer::exec()
{
    cardio::ui::maximize(this);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    return QDialog::exec();
}

frmReportViewer* frmReportViewer::printDirectly(const QString& caption)
{
    static QPointer<frmReportViewer> printed;
    if (printed)
        printed->close();
    auto* viewer = new frmReportViewer;
    printed = viewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Direct prints pass no caption: the window keeps its own title.
    if (!caption.isEmpty())
        viewer->setWindowTitle(caption);
    viewer->setDirectPrint(true);
    viewer->m_loaded = true;
    for (QWidget* unused : std::initializer_list<QWidget*>{viewer->crViewer1, viewer->cmdPrint, viewer->cmdMore})
        unused->hide();
    viewer->lblPrinted->show();
    viewer->resize(420, 120);
    viewer->Form_Load();
    // Printed: the report is released now, as a closed viewer releases it; the window keeps none.
    if (gblReport.get() == viewer->m_loadedReport)
        gblReport.reset();
    viewer->m_report.reset();
    viewer->m_loadedReport = nullptr;
    viewer->show();
    return viewer;
}

void frmReportViewer::Form_Load()
{
    try {
        if (!gblReport)
            throw cardio::report::ReportError(gblReportError.isEmpty() ? QStringLiteral("No report is open.") : gblReportError);
        m_report = gblReport;
        m_loadedReport = gblReport.get();
        crViewer1->setGroupTreeEnabled(m_showGroupTree);
        crViewer1->setGroupTreeShown(m_showGroupTree);
        if (m_directPrint) {
            // Printed at once; the window opens without displaying it.
            if (!Prompts::print(*m_report->render()))
                lblPrinted->setText(QStringLiteral("The report was not printed."));
            return;
        }
        // A long report shows its first page at once and the rest once that page is drawn.
        bool whole = false;
        auto firstPage = m_report->renderFirstPage(whole);
        if (whole)
            crViewer1->setReportSource(std::move(firstPage));
        else
            crViewer1->setPreview(std::move(firstPage));
        crViewer1->setZoom(1);
    } catch (const std::exception& e) {
        failed(e);
    }
}

// Reading the rows and laying them out, which takes seconds for a long report, runs on a
// thread of its own while the window goes on answering.
void frmReportViewer::startWholeLayout()
{
    if (!crViewer1->isPreview() || !m_report || m_layout)
        return;
    try {
        auto layOut = m_report->renderLater();
        auto layout = std::make_unique<WholeLayout>();
        // The window stops and waits for the thread before it lets the layout go.
        WholeLayout* state = layout.get();
        QThread* target = thread();
        layout->worker.reset(QThread::create([this, state, layOut = std::move(layOut), target] {
            const std::stop_token stop = state->stop.get_token();
            try {
                state->document = layOut(stop);
                if (state->document)
                    state->document->moveToThread(target);
            } catch (...) {
                state->error = std::current_exception();
            }
            // Once the window is told, the document is the window's to take.
            const bool made = state->document != nullptr;
            state->laidOut.count_down();
            if (stop.stop_requested())
                return;
            QMetaObject::invokeMethod(this, &frmReportViewer::showWholeLayout, Qt::QueuedConnection);
            // The document's fonts live as long as this thread.
            if (made) {
                std::mutex idle;
                std::condition_variable_any stopped;
                std::unique_lock lock(idle);
                stopped.wait(lock, stop, [] { return false; });
            }
        }));
        // Named, so that the thread can be told apart from the process's others.
        layout->worker->setObjectName(QStringLiteral("report layout"));
        m_layout = std::move(layout);
        m_layout->worker->start();
    } catch (const std::exception& e) {
        failed(e);
    }
}

void frmReportViewer::showWholeLayout()
{
    if (!m_layout || m_layout->shown)
        return;
    // Printing or exporting before the layout is done waits for it.
    m_layout->laidOut.wait();
    try {
        if (const std::exception_ptr error = m_layout->error) {
            stopWholeLayout();
            std::rethrow_exception(error);
        }
        m_layout->shown = true;
        crViewer1->setReportSource(std::move(m_layout->document));
    } catch (const std::exception& e) {
        failed(e);
    }
}

void frmReportViewer::stopWholeLayout()
{
    if (!m_layout)
        return;
    if (m_layout->shown)
        crViewer1->setReportSource(nullptr);
    m_layout->stop.request_stop();
    m_layout->worker->wait();
    m_layout.reset();
}

void frmReportViewer::renderWhole()
{
    if (!crViewer1->isPreview() || !m_report)
        return;
    if (m_layout) {
        showWholeLayout();
        return;
    }
    try {
        crViewer1->setReportSource(m_report->render());
    } catch (const std::exception& e) {
        failed(e);
    }
}

void frmReportViewer::failed(const std::exception& e)
{
    m_report.reset();
    crViewer1->setReportSource(nullptr);
    Prompts::show(QStringLiteral("The report you are trying to open is not yet available. Please contact IT Department.") +
                  QStringLiteral("(") + QString::fromUtf8(e.what()) + QStringLiteral(")"));
}

void frmReportViewer::printReport()
{
    renderWhole();
    // Without a report there is nothing to print.
    if (cardio::report::ReportDocument* document = crViewer1->reportSource())
        Prompts::print(*document);
}

void frmReportViewer::exportReport(bool spreadsheet)
{
    renderWhole();
    cardio::report::ReportDocument* document = crViewer1->reportSource();
    if (!document)
        return;
    const QString file = spreadsheet ? Prompts::saveFileName(QString(), QString(), QStringLiteral("Microsof Excel (*.xlsx)"))
                                     : Prompts::saveFileName(QString(), QString(), QStringLiteral("Rich Text Format (*.rtf)"));
    if (file.isEmpty())
        return;
    // A file that cannot be written ends the export without a message.
    try {
        if (spreadsheet)
            cardio::report::exportSpreadsheet(*document, file);
        else
            cardio::report::exportRichText(*document, file);
    } catch (const cardio::report::ReportError&) {
    }
}

void frmReportViewer::done(int result)
{
    stopWholeLayout();
    // A window that stayed open after a direct print releases its own report, not one opened since.
    if (gblReport.get() == m_loadedReport)
        gblReport.reset();
    m_report.reset();
    QDialog::done(result);
}
