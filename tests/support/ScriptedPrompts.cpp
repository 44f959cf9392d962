#include "support/ScriptedPrompts.h"

#include "platform/database/Connection.h"
#include "platform/ui/PagedDocument.h"

#include <QBuffer>
#include <QPdfWriter>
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
    if (const std::function<void()> action = m_whileShown.take(message.text))
        action();
    return m_answers.isEmpty() ? message.defaultAnswer : m_answers.takeFirst();
}

bool ScriptedPrompts::print(const ui::PagedDocument& document)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    expectNoTransactionOpen(QStringLiteral("the print dialog"));
    QPdfWriter printer(&sink);
    printer.setPageLayout(document.pageLayout());
    m_printing = true;
    const bool whole = ui::printAnswering(document, printer);
    m_printing = false;
    if (!whole) {
        ++m_stoppedPrints;
        return false;
    }
    m_printed << document.toPlainText();
    return true;
}

} // namespace cardio::test
