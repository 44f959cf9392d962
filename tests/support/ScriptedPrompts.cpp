#include "support/ScriptedPrompts.h"

#include "platform/ui/PagedDocument.h"

#include <QBuffer>
#include <QPdfWriter>

namespace cardio::test {

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const ui::Message& message : m_asked)
        result << message.text;
    return result;
}

ui::Answer ScriptedPrompts::ask(const ui::Message& message)
{
    m_asked << message;
    return m_answers.isEmpty() ? message.defaultAnswer : m_answers.takeFirst();
}

bool ScriptedPrompts::print(const ui::PagedDocument& document)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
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
