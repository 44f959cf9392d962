/*
 * Puts up message boxes, file dialogs and print jobs for the program, and keeps its windows
 * answering while long work runs. Calls on Prompts pass to one replaceable handler, which uses
 * Qt's dialogs unless another is set. A print chosen in the dialog goes through printOn to
 * runAnswering, which handles events between pages, reports progress to the current PrintWatch and
 * asks it whether to go on. The handler, the title and the current watch are plain globals without
 * a lock, so all this belongs to the window's thread. The guarded functions at the end turn a
 * thrown error into a message.
 */
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include "platform/ui/PagedDocument.h"
#include "platform/ui/WholeFile.h"

namespace cardio::ui {

namespace {

QMessageBox::StandardButton toButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// Holds back every window's closing while it lives, and closes those windows when it ends.
class ClosesHeldBack : public QObject {
public:
    ClosesHeldBack() { QCoreApplication::instance()->installEventFilter(this); }
    ~ClosesHeldBack() override
    {
        // The filter comes off first: otherwise the close() calls below would be caught again here
        // and no window would close. An enclosing ClosesHeldBack still catches them and holds the
        // windows until its own end.
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget>& window : std::as_const(m_held))
            if (window)
                window->close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A close asked of a widget is taken; other events go on to their receivers untouched.
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        // A window asked to close several times is held once, so it gets a single close() at the
        // end.
        if (!m_held.contains(window))
            m_held << window;
        // A window that watches its print ends it by closing.
        if (PrintWatch* watch = PrintWatch::current(); watch && watch->window() == window)
            watch->stop();
        // Both steps count: the ignored event tells QWidget::close() that the window stays open,
        // and returning true keeps the event from the window's own close handling until the work
        // is over.
        event->ignore();
        return true;
    }

private:
    // QPointer turns null when its window is deleted during the work, and the destructor then
    // skips that entry.
    QList<QPointer<QWidget>> m_held;
};

// Shows a box modally until it is answered or hidden, and gives its answer. QDialog::exec()
// starts its loop only once the box is shown, so a box answered while it was being shown
// would leave that loop running for good, with no window on the screen to end it, and its
// caller waiting under it: the main window's close, say, which takes no other close meanwhile.
int answerOf(QMessageBox& box)
{
    // Ends the loop when the box is hidden by its answer or by the program, not by the system.
    class Hidden : public QObject {
    public:
        QEventLoop loop;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && !event->spontaneous())
                loop.quit();
            // The event is only watched, so the box still does its own work on being hidden.
            return false;
        }
    };
    Hidden hidden;
    box.installEventFilter(&hidden);
    // Modality takes effect as a window is shown, so it is set before show().
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (box.isVisible())
        hidden.loop.exec(QEventLoop::DialogExec);
    box.removeEventFilter(&hidden);
    return box.result();
}

class DialogPrompts : public PromptHandler {
public:
    Answer ask(const Message& m) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(m.text);
        box.setWindowTitle(m.caption.isEmpty() ? Prompts::programTitle() : m.caption);
        switch (m.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (m.buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        // Set after the standard buttons, since the default is looked up among the buttons the box
        // already has.
        box.setDefaultButton(toButton(m.defaultAnswer));
        switch (answerOf(box)) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        default: return m.buttons == Buttons::Ok ? Answer::Ok : (box.escapeButton() ? Answer::Cancel : Answer::Ok);
        }
    }
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, folder, filter);
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
    }
    // The printer takes the document's paper and no margins of its own. A cancelled dialog returns
    // a default PrintEnd, whose kind is NotAsked.
    PrintEnd print(const PagedDocument& document) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(document.pageLayout());
        printer.setFullPage(true);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // The pages the user chose; none chosen prints them all.
        const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
        // The dialog counts pages from 1 and gives 0 for no choice, while printPages counts from
        // 0. Pages 2 to 4 become first 1 and last 3; no choice becomes 0 and -1, which runs to the
        // end.
        const int last = printer.toPage() > 0 ? printer.toPage() - 1 : -1;
        return printOn(document, printer, first, last);
    }
    // Qt stacks override cursors, so every call with true needs its own call with false. With two
    // BusyCursor scopes nested, the wait cursor stays until the outer one ends.
    void setBusy(bool busy) override
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
};

DialogPrompts g_dialogs;
// Never null, so the calls below use it unchecked. It does not own the handler, which must live
// until another is set.
PromptHandler* g_handler = &g_dialogs;
QString g_title = QStringLiteral("cardio");

} // namespace

Answer Prompts::ask(const QString& text, const QString& caption, Icon icon, Buttons buttons, Answer defaultAnswer)
{
    return g_handler->ask(Message{text, caption, icon, buttons, defaultAnswer});
}

QString Prompts::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return g_handler->saveFileName(caption, folder, filter);
}

QString Prompts::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return g_handler->openFileName(caption, folder, filter);
}

QString Prompts::programTitle() { return g_title; }
void Prompts::setProgramTitle(const QString& title) { g_title = title; }

// Gives nullptr when the real dialogs were in use, so a caller can hand the result straight back
// to restore what stood before.
PromptHandler* Prompts::setHandler(PromptHandler* handler)
{
    PromptHandler* previous = g_handler == &g_dialogs ? nullptr : g_handler;
    g_handler = handler ? handler : &g_dialogs;
    return previous;
}

void Prompts::setBusy(bool busy) { g_handler->setBusy(busy); }

PrintEnd Prompts::print(const PagedDocument& document) { return g_handler->print(document); }

namespace {
PrintWatch* g_printWatch = nullptr;
}

// Watches nest: the new one becomes current and remembers the one before, which the destructor
// puts back. They must therefore end in the reverse order of their making, as scoped objects do.
PrintWatch::PrintWatch(const QWidget* window, std::function<void(int printed, int count)> showProgress)
    : m_window(window), m_showProgress(std::move(showProgress)), m_previous(g_printWatch)
{
    g_printWatch = this;
}

PrintWatch::~PrintWatch() { g_printWatch = m_previous; }

PrintWatch* PrintWatch::current() { return g_printWatch; }

// The first page shows at once, as the clock has not started. With pages at 0, 100 and 260 ms,
// those at 0 and 260 are shown; the one at 100 is only kept, for showLast to show if no other
// follows.
void PrintWatch::pagePrinted(int printed, int count)
{
    m_printed = printed;
    m_count = count;
    m_shownLast = false;
    // Four times a second: the bar moves smoothly and costs nothing beside the work.
    if (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= 250)
        showLast();
}

void PrintWatch::showLast()
{
    if (m_shownLast)
        return;
    // Marked as shown before the callback runs, so a callback that leads back here does not show
    // the same page twice. The flag starts true, so nothing is shown when no page was ever told.
    m_shownLast = true;
    m_sinceShown.start();
    m_showProgress(m_printed, m_count);
}

bool runAnswering(const std::function<bool(const std::function<bool(int done, int count)>& afterEachPart)>& work)
{
    // Declared first so that it is destroyed last: the guard below shows the final count while the
    // watching window is still open, and only then do the held windows close. This order also
    // holds when the work throws.
    const ClosesHeldBack closes;
    PrintWatch* watch = PrintWatch::current();
    // The first part answers at once: what came before it (the work's own start) held the loop.
    QElapsedTimer sinceAnswered;
    const auto shownLast = qScopeGuard([watch] {
        if (watch)
            watch->showLast();
    });
    return work([&](int done, int count) {
        if (watch)
            watch->pagePrinted(done, count);
        // With parts of 5 ms, events are handled after the first part and then after every fourth.
        // The clock restarts after the handling, so time spent on events does not count towards
        // the next 20 ms.
        if (!sinceAnswered.isValid() || sinceAnswered.elapsed() >= 20) {
            // Without a watch, keys and clicks wait in the queue and are delivered after the work;
            // they are not lost.
            QCoreApplication::processEvents(watch ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
            sinceAnswered.restart();
        }
        // Read after the events were handled, so a stop asked during them ends the work at this
        // very part. Without a watch the work runs to its end.
        return !watch || !watch->stopped();
    });
}

bool printAnswering(const PagedDocument& document, QPagedPaintDevice& device, int first, int last)
{
    return runAnswering([&](const std::function<bool(int, int)>& afterEachPage) { return document.printPages(device, first, last, afterEachPage); });
}

namespace {

PrintEnd stoppedLeaving(const QString& left) { return {PrintEnd::Kind::Stopped, left}; }

// A print to a file: the pages are painted into memory, then the file is written whole.
PrintEnd printToFile(const PagedDocument& document, QPrinter& printer, int first, int last)
{
    const QString path = printer.outputFileName();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const bool whole = runAnswering([&](const std::function<bool(int, int)>& afterEachPage) {
        // Keeps the page total for the write step, which has no page count of its own: after 12
        // pages it goes on reporting 12 of 12.
        int pages = 0;
        {
            // The writer takes the printer's layout and resolution, so the pages come out as the
            // printer would have them. Its scope ends before pdf.data() is read, when nothing can
            // add to the buffer any more.
            QPdfWriter writer(&pdf);
            writer.setPdfVersion(printer.pdfVersion());
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(printer.resolution());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            const bool painted = document.printPages(writer, first, last, [&](int printed, int count) {
                pages = count;
                return afterEachPage(printed, count);
            });
            if (!painted)
                return false;
        }
        // The write takes the same step as the pages, so a stop can still be asked after the last
        // page is painted. The bytes are captured by value and do not depend on the buffer.
        return writeWholeApart(path, temporaryNameBeside(path), [bytes = pdf.data()](const QString& file) { writeBytes(file, bytes); },
                               [&] { return afterEachPage(pages, pages); });
    });
    return whole ? PrintEnd{PrintEnd::Kind::Printed, {}} : stoppedLeaving(QStringLiteral("No file was written."));
}

} // namespace

PrintEnd printOn(const PagedDocument& document, QPrinter& printer, int first, int last)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToFile(document, printer, first, last);
    int painted = 0;
    bool dropped = false;
    const bool whole = runAnswering([&](const std::function<bool(int, int)>& afterEachPage) {
        return document.printPages(printer, first, last, [&](int printed, int count) {
            // Noted before the step is asked, so the page just painted counts: a stop after the
            // third page that the queue cannot drop reports 3 pages sent.
            painted = printed;
            if (afterEachPage(printed, count))
                return true;
            // A queue that takes the pages as they are painted may not drop them.
            dropped = printer.abort();
            return false;
        });
    });
    if (whole)
        return {PrintEnd::Kind::Printed, {}};
    return stoppedLeaving(dropped ? QStringLiteral("No page was printed.") : QStringLiteral("Those %1 pages were sent to the printer.").arg(painted));
}

void showFailedSave(const QString& message, const std::exception& error, const QString& caption)
{
    Prompts::show(message + QStringLiteral("\n\n") + QString::fromUtf8(error.what()), caption, Icon::Critical);
}

void showFailedCommand(const QString& text)
{
    Prompts::show(text, QString(), Icon::Critical);
}

// The box opens only after the command's own scopes have unwound, so a BusyCursor inside the
// command has already given the cursor back when the message shows.
bool guardedCommand(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        showFailedCommand(QString::fromUtf8(e.what()));
        return false;
    }
}

bool guardedEvent(const std::function<bool()>& handling)
{
    // Starts true because a handling that throws never assigns it: the failed event then counts as
    // handled.
    bool handled = true;
    guardedCommand([&] { handled = handling(); });
    return handled;
}

} // namespace cardio::ui
