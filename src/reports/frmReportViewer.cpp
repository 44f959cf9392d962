#include "reports/frmReportViewer.h"
#include "platform/ThreadHandOff.h"
#include "platform/reportengine/LayoutThreads.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/reportengine/ReportView.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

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
    cmdMore = cardio::ui::newButton(this, "cmdMore", QStringLiteral("&More"));
    cmdPrint = cardio::ui::newButton(this, "cmdPrint", QStringLiteral("&Print"));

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

    prgPrint = new QProgressBar(this);
    prgPrint->setObjectName(QStringLiteral("prgPrint"));
    prgPrint->setFormat(QStringLiteral("Printing page %v of %m"));
    prgPrint->hide();

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdMore);
    buttons->addWidget(prgPrint);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(pctMore);
    layout->addWidget(lblPrinted, 1);
    layout->addWidget(crViewer1, 1);

    cardio::ui::connectGuarded(cmdMore, &QPushButton::clicked, this, [this] { pctMore->setVisible(pctMore->isHidden()); });
    cardio::ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { onWholeReport(Action::PrintAndClose, cmdPrint); });
    cardio::ui::connectGuarded(imgPrint, &QToolButton::clicked, this, [this] { printReport(); });
    cardio::ui::connectGuarded(imgExcel, &QToolButton::clicked, this, [this] { exportReport(true); });
    cardio::ui::connectGuarded(imgRTF, &QToolButton::clicked, this, [this] { exportReport(false); });
}

frmReportViewer::~frmReportViewer()
{
    stopWholeLayout();
    cardio::report::release(crViewer1->takeReportSource());
}

int frmReportViewer::exec()
{
    cardio::ui::maximize(this);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    if (m_closedByFailure)
        return Rejected;
    return QDialog::exec();
}

frmReportViewer* frmReportViewer::printDirectly(const QString& caption, std::function<QString(const std::exception&)> afterSave)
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
    viewer->setAfterSave(std::move(afterSave));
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
            // Printed at once; the window opens without displaying it. A print that failed says why.
            const std::unique_ptr<cardio::report::ReportDocument> document = m_report->render();
            bool printed = false;
            try {
                printed = Prompts::print(*document).kind == cardio::ui::PrintEnd::Kind::Printed;
            } catch (const std::exception& e) {
                // A print's failure says why; after a stored save, as what failed after it.
                if (m_afterSave)
                    Prompts::show(m_afterSave(e), QString(), cardio::ui::Icon::Warning);
                else
                    cardio::ui::showFailedCommand(QString::fromUtf8(e.what()));
            }
            if (!printed)
                lblPrinted->setText(QStringLiteral("The report was not printed."));
            return;
        }
        crViewer1->setZoom(1);
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    startWholeLayout();
}

bool frmReportViewer::awaitsFirstPage() const
{
    return m_layout && !crViewer1->reportSource();
}

// The whole report as a layout thread makes it, and what the window takes from it.
struct frmReportViewer::WholeLayout {
    std::stop_source stop;
    std::mutex mutex;   // guards what follows
    frmReportViewer* window = nullptr;   // told when done; none once it let go
    bool done = false;
    std::unique_ptr<cardio::report::ReportDocument> firstPage;
    std::unique_ptr<cardio::report::ReportDocument> document;
    std::exception_ptr error;

    // On the layout thread: hands a long report's first page to the window.
    void showFirstPage(std::unique_ptr<cardio::report::ReportDocument> page)
    {
        QCoreApplication::processEvents();
        const std::lock_guard lock(mutex);
        if (!window)
            return;
        page->moveToThread(window->thread());
        firstPage = std::move(page);
        QMetaObject::invokeMethod(window, cardio::threads::HandedOver(cardio::ui::guarded(window, [shown = window] { shown->showFirstPage(); })),
                                  Qt::QueuedConnection);
    }

    // On the layout thread.
    void layOut(const cardio::report::Report::LayOut& render) noexcept
    {
        std::unique_ptr<cardio::report::ReportDocument> made;
        std::exception_ptr failure;
        try {
            made = render(stop.get_token());
            // The layout's own timers run out here, before the document moves on.
            QCoreApplication::processEvents();
        } catch (const std::bad_alloc&) {
            failure = std::make_exception_ptr(cardio::report::ranOutOfMemory());
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            if (window) {
                if (made)
                    made->moveToThread(window->thread());
                document = std::move(made);
                error = failure;
                done = true;
                QMetaObject::invokeMethod(window, cardio::threads::HandedOver(cardio::ui::guarded(window, [shown = window] { shown->showWholeLayout(); })),
                                          Qt::QueuedConnection);
                return;
            }
        }
        // A window that let go leaves what was made to be freed here, where it was made.
        made.reset();
        cardio::report::giveBackFreedMemory();
    }
};

// Reading the rows and laying them out, which takes seconds for a long report (or for a
// statement that sorts before its first row), runs on a layout thread while the window goes
// on answering.
void frmReportViewer::startWholeLayout()
{
    try {
        auto layout = std::make_shared<WholeLayout>();
        layout->window = this;
        // Called only within the work below, which keeps the layout alive.
        auto render = m_report->renderLater([made = layout.get()](std::unique_ptr<cardio::report::ReportDocument> page) {
            made->showFirstPage(std::move(page));
        });
        if (!cardio::report::LayoutThreads::run([layout, render = std::move(render)] { layout->layOut(render); }))
            throw cardio::report::ReportTooLarge(QStringLiteral("This report was not opened: this workstation could not start the work that lays it "
                                                                "out, as its memory or its threads are used up. Close other programs, then open it again."));
        m_layout = layout;
    } catch (const std::exception& e) {
        failed(e);
    }
}

void frmReportViewer::showFirstPage()
{
    if (!m_layout)
        return;
    std::unique_ptr<cardio::report::ReportDocument> page;
    {
        const std::lock_guard lock(m_layout->mutex);
        page = std::move(m_layout->firstPage);
    }
    if (page)
        crViewer1->setPreview(std::move(page));
}

void frmReportViewer::showWholeLayout()
{
    if (!m_layout)
        return;
    std::unique_ptr<cardio::report::ReportDocument> document;
    std::exception_ptr error;
    {
        const std::lock_guard lock(m_layout->mutex);
        if (!m_layout->done)
            return;
        document = std::move(m_layout->document);
        error = m_layout->error;
    }
    m_layout.reset();
    try {
        if (error)
            std::rethrow_exception(error);
        crViewer1->setReportSource(std::move(document));
    } catch (const std::exception& e) {
        stopWaiting();
        failed(e);
        return;
    }
    performWaiting();
}

void frmReportViewer::stopWholeLayout()
{
    if (!m_layout)
        return;
    std::unique_ptr<cardio::report::ReportDocument> laidOut;
    std::unique_ptr<cardio::report::ReportDocument> firstPage;
    {
        const std::lock_guard lock(m_layout->mutex);
        m_layout->window = nullptr;
        laidOut = std::move(m_layout->document);
        firstPage = std::move(m_layout->firstPage);
    }
    m_layout->stop.request_stop();
    m_layout.reset();
    cardio::report::release(std::move(laidOut));
    cardio::report::release(std::move(firstPage));
}

void frmReportViewer::failed(const std::exception& e)
{
    m_report.reset();
    crViewer1->setReportSource(nullptr);
    if (m_directPrint)
        lblPrinted->setText(QStringLiteral("The report was not printed."));
    // A report too large for the memory left is no missing template: its sentence says what to do.
    const bool tooLarge = dynamic_cast<const cardio::report::ReportTooLarge*>(&e) != nullptr;
    // A viewer that has nothing to show closes first, so that the sentence stands alone: after a
    // stored save, and before it opens when the report was not opened.
    const bool closes = !m_directPrint && (m_afterSave || (tooLarge && !isVisible()));
    // A report after a stored save is told as failing after it.
    const QString told = m_afterSave ? m_afterSave(e) : QString();
    if (closes) {
        m_closedByFailure = true;
        done(Rejected);
    }
    if (m_afterSave) {
        Prompts::show(told, QString(), cardio::ui::Icon::Warning);
        return;
    }
    if (tooLarge) {
        Prompts::show(QString::fromUtf8(e.what()));
        return;
    }
    Prompts::show(QStringLiteral("The report you are trying to open is not yet available. Please contact IT Department.") +
                  QStringLiteral("(") + QString::fromUtf8(e.what()) + QStringLiteral(")"));
}

void frmReportViewer::printReport() { onWholeReport(Action::Print, imgPrint); }

void frmReportViewer::exportReport(bool spreadsheet)
{
    QAbstractButton* button = spreadsheet ? imgExcel : imgRTF;
    if (waits(button))
        return;
    // Without a report there is nothing to export.
    if (!crViewer1->reportSource() && !m_layout)
        return;
    // The export takes its turn as pressed while its file is chosen: the layout may end
    // meanwhile, and the presses after it wait for it.
    queue(spreadsheet ? Action::Spreadsheet : Action::RichText, button, true);
    const QPointer<frmReportViewer> window(this);
    const QString file = spreadsheet ? Prompts::saveFileName(QString(), QString(), QStringLiteral("Microsof Excel (*.xlsx)"))
                                     : Prompts::saveFileName(QString(), QString(), QStringLiteral("Rich Text Format (*.rtf)"));
    // A window closed meanwhile gave up every press.
    if (!window || !waits(button))
        return;
    auto chosen = std::find_if(m_waiting.begin(), m_waiting.end(), [button](const Waiting& w) { return w.button == button; });
    chosen->choosingFile = false;
    chosen->file = file;
    if (file.isEmpty()) {
        button->setDown(false);
        m_waiting.erase(chosen);
    }
    performWaiting();
}

void frmReportViewer::onWholeReport(Action action, QAbstractButton* button)
{
    if (!waits(button)) {
        queue(action, button, false);
        performWaiting();
    }
}

void frmReportViewer::queue(Action action, QAbstractButton* button, bool choosingFile)
{
    m_waiting.append({action, button, {}, choosingFile});
    button->setDown(true);
    if (m_layout)
        setCursor(Qt::BusyCursor);
}

bool frmReportViewer::waits(const QAbstractButton* button) const
{
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(), [button](const Waiting& w) { return w.button == button; });
}

void frmReportViewer::performWaiting()
{
    const QPointer<frmReportViewer> window(this);
    while (!m_layout && !m_waiting.isEmpty() && !m_waiting.first().choosingFile) {
        const Waiting next = m_waiting.takeFirst();
        next.button->setDown(false);
        m_closesWhenDone = m_closesWhenDone || next.action == Action::PrintAndClose;
        perform(next.action, next.file);
        // Closed meanwhile, the window gave up the presses after it.
        if (!window || !isVisible() || m_closeAsked)
            return;
    }
    if (!m_waiting.isEmpty())
        return;
    unsetCursor();
    if (m_closesWhenDone)
        close();
}

void frmReportViewer::stopWaiting()
{
    for (const Waiting& w : std::as_const(m_waiting))
        w.button->setDown(false);
    if (!m_waiting.isEmpty())
        unsetCursor();
    m_waiting.clear();
    m_closesWhenDone = false;
}

void frmReportViewer::perform(Action action, const QString& file)
{
    cardio::report::ReportDocument* document = crViewer1->reportSource();
    if (!document)
        return;
    if (action == Action::Print || action == Action::PrintAndClose)
        print(*document);
    else
        exportTo(*document, action, file);
}

frmReportViewer::Progress frmReportViewer::watched(const QString& progressFormat, const std::function<void()>& work)
{
    // Every other control stays still: the document shown is the one worked on.
    const QList<QWidget*> still{cmdPrint, cmdMore, pctMore, crViewer1};
    for (QWidget* control : still)
        control->setEnabled(false);
    prgPrint->setFormat(progressFormat);
    prgPrint->setValue(0);
    prgPrint->show();
    m_watching = true;
    const auto watchEnded = qScopeGuard([this, still] {
        m_watching = false;
        prgPrint->hide();
        for (QWidget* control : still)
            control->setEnabled(true);
    });
    const cardio::ui::PrintWatch watch(this, [this](int done, int count) {
        prgPrint->setMaximum(count);
        prgPrint->setValue(done);
    });
    work();
    return {watch.printed(), watch.count()};
}

void frmReportViewer::print(cardio::report::ReportDocument& document)
{
    cardio::ui::PrintEnd end;
    QString failure;
    const Progress progress = watched(QStringLiteral("Printing page %v of %m"), [&] {
        try {
            end = Prompts::print(document);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    });
    if (!failure.isEmpty())
        cardio::ui::showFailedCommand(failure);
    else if (end.kind == cardio::ui::PrintEnd::Kind::Stopped && !m_closeAsked)
        Prompts::show(QStringLiteral("The print was stopped after %1 of %2 pages. ").arg(progress.done).arg(progress.count) + end.left);
}

void frmReportViewer::exportTo(cardio::report::ReportDocument& document, Action action, const QString& file)
{
    const auto exportFile = action == Action::Spreadsheet ? &cardio::report::exportSpreadsheet : &cardio::report::exportRichText;
    bool written = false;
    QString failure;
    const Progress progress = watched(QStringLiteral("Exporting row %v of %m"), [&] {
        try {
            written = cardio::ui::runAnswering([&](const cardio::report::PartWritten& afterEachPart) { return exportFile(document, file, afterEachPart); });
        } catch (const cardio::report::ReportError& e) {
            failure = e.text();
        }
    });
    // A file that could not be written is told in one sentence; what stood under its name stays.
    if (!failure.isEmpty())
        cardio::ui::showFailedCommand(failure);
    else if (!written && !m_closeAsked)
        Prompts::show(QStringLiteral("The export was stopped after %1 of %2 rows. No file was written.").arg(progress.done).arg(progress.count));
}

void frmReportViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_watching) {
        cardio::ui::PrintWatch::current()->stop();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && !m_waiting.isEmpty()) {
        stopWaiting();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmReportViewer::done(int result)
{
    // The document printed or exported stays until the work has ended, after the part under way.
    if (m_watching) {
        cardio::ui::PrintWatch::current()->stop();
        m_closeAsked = true;
        QTimer::singleShot(0, this, cardio::ui::guarded(this, [this, result] { done(result); }));
        return;
    }
    stopWaiting();
    stopWholeLayout();
    // A long report takes a while to free: not on the window's thread.
    cardio::report::release(crViewer1->takeReportSource());
    // A window that stayed open after a direct print releases its own report, not one opened since.
    if (gblReport.get() == m_loadedReport)
        gblReport.reset();
    m_report.reset();
    QDialog::done(result);
}
