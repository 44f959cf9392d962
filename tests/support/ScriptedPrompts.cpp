#include "support/ScriptedPrompts.h"

#include "platform/ui/PagedDocument.h"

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
    m_printed << document.toPlainText();
    return true;
}

} // namespace cardio::test
