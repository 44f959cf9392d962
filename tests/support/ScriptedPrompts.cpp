/*
 * Plays the person at the program's prompts: questions are answered from the queued script, and
 * prints are painted without a dialog. Both paths first fail the test if a transaction is open,
 * then carry on, since the failure is only recorded.
 */
#include "support/ScriptedPrompts.h"

#include "platform/database/Connection.h"
#include "platform/ui/PagedDocument.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace cardio::test {

void expectNoTransactionOpen(const QString& shown)
{
    const QStringList open = db::Connection::transactionsOpenOnThisThread();
    if (!open.isEmpty())
        ADD_FAILURE() << "shown while a transaction is open on " << open.join(QStringLiteral(", ")).toStdString() << ": "
                      << shown.toStdString();
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const ui::Message& message : m_asked)
        result << message.text;
    return result;
}

ui::Answer ScriptedPrompts::ask(const ui::Message& message)
{
    expectNoTransactionOpen(message.text);
    m_asked << message;
    // Taken out before it runs, so the action may bring up the same message again without running
    // twice. It may also queue the answer that is picked below.
    if (const std::function<void()> action = m_whileShown.take(message.text))
        action();
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return m_unqueued.value_or(message.defaultAnswer);
}

ui::PrintEnd ScriptedPrompts::print(const ui::PagedDocument& document)
{
    expectNoTransactionOpen(QStringLiteral("the print dialog"));
    m_printing = true;
    const auto printed = qScopeGuard([this] { m_printing = false; });
    // Emptied on reading, so one printTo() serves one print. This branch counts a stopped print
    // but adds no text to m_printed.
    if (const QString file = std::exchange(m_printTo, {}); !file.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(document.pageLayout());
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        const ui::PrintEnd end = ui::printOn(document, printer);
        m_stoppedPrints += end.kind == ui::PrintEnd::Kind::Stopped;
        return end;
    }
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter printer(&sink);
    printer.setPageLayout(document.pageLayout());
    // A stopped print returns before its text is recorded, so printed() holds only documents
    // painted to the end.
    if (!ui::printAnswering(document, printer)) {
        ++m_stoppedPrints;
        return {ui::PrintEnd::Kind::Stopped, QStringLiteral("No page was printed.")};
    }
    m_printed << document.toPlainText();
    return {ui::PrintEnd::Kind::Printed, {}};
}

} // namespace cardio::test
