#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include "platform/ui/PagedDocument.h"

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
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget>& window : std::as_const(m_held))
            if (window)
                window->close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (!m_held.contains(window))
            m_held << window;
        // A window that watches its print ends it by closing.
        if (PrintWatch* watch = PrintWatch::current(); watch && watch->window() == window)
            watch->stop();
        event->ignore();
        return true;
    }

private:
    QList<QPointer<QWidget>> m_held;
};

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
        box.setDefaultButton(toButton(m.defaultAnswer));
        switch (box.exec()) {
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
    bool print(const PagedDocument& document) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(document.pageLayout());
        printer.setFullPage(true);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The pages the user chose; none chosen prints them all.
        const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
        const int last = printer.toPage() > 0 ? printer.toPage() - 1 : -1;
        return printAnswering(document, printer, first, last);
    }
    void setBusy(bool busy) override
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
};

DialogPrompts g_dialogs;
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

PromptHandler* Prompts::setHandler(PromptHandler* handler)
{
    PromptHandler* previous = g_handler == &g_dialogs ? nullptr : g_handler;
    g_handler = handler ? handler : &g_dialogs;
    return previous;
}

void Prompts::setBusy(bool busy) { g_handler->setBusy(busy); }

bool Prompts::print(const PagedDocument& document) { return g_handler->print(document); }

namespace {
PrintWatch* g_printWatch = nullptr;
}

PrintWatch::PrintWatch(const QWidget* window, std::function<void(int printed, int count)> pagePrinted)
    : m_window(window), m_pagePrinted(std::move(pagePrinted)), m_previous(g_printWatch)
{
    g_printWatch = this;
}

PrintWatch::~PrintWatch() { g_printWatch = m_previous; }

PrintWatch* PrintWatch::current() { return g_printWatch; }

bool printAnswering(const PagedDocument& document, QPagedPaintDevice& device, int first, int last)
{
    const ClosesHeldBack closes;
    PrintWatch* watch = PrintWatch::current();
    QElapsedTimer sinceAnswered;
    sinceAnswered.start();
    return document.printPages(device, first, last, [&](int printed, int count) {
        if (watch)
            watch->pagePrinted(printed, count);
        if (sinceAnswered.elapsed() >= 20) {
            QCoreApplication::processEvents(watch ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
            sinceAnswered.restart();
        }
        if (!watch || !watch->stopped())
            return true;
        // Dropped before the painting ends, a printer's job is never sent.
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        return false;
    });
}

void showFailedSave(const QString& message, const std::exception& error, const QString& caption)
{
    Prompts::show(message + QStringLiteral("\n\n") + QString::fromUtf8(error.what()), caption, Icon::Critical);
}

void showFailedCommand(const QString& text)
{
    Prompts::show(text, QString(), Icon::Critical);
}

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

} // namespace cardio::ui
