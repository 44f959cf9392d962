#pragma once
#include "platform/ui/Prompts.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace cardio::test {

// Fails the running test when the calling thread holds a database transaction open: a message,
// question or window that waits for a person then holds every workstation that needs its rows.
void expectNoTransactionOpen(const QString& shown);

// Answers the program's questions from a script and records every one asked.
// An unscripted question gets its default answer. Installed for its lifetime. Every message,
// file dialog and print shown while a transaction is open fails the test.
class ScriptedPrompts : public ui::PromptHandler {
public:
    ScriptedPrompts() { m_previous = ui::Prompts::setHandler(this); }
    ~ScriptedPrompts() override { ui::Prompts::setHandler(m_previous); }

    void answer(ui::Answer next) { m_answers << next; }
    // While set, a question no queued answer is left for is answered so instead of by its default.
    void answerUnqueuedWith(std::optional<ui::Answer> answer) { m_unqueued = answer; }
    void fileName(const QString& next) { m_fileNames << next; }
    // Runs the action while the message with this text is up (what another workstation does
    // meanwhile), the first time it is shown.
    void whileShown(const QString& text, std::function<void()> action) { m_whileShown.insert(text, std::move(action)); }
    // Runs the action while the next file dialog is up, before it is answered (the program goes
    // on meanwhile, as under an open dialog).
    void whileChoosingFile(std::function<void()> action) { m_whileChoosingFile = std::move(action); }

    const QList<ui::Message>& asked() const { return m_asked; }
    QStringList texts() const;
    bool wasAsked(const QString& text) const { return texts().contains(text); }
    // Whether a message began with the text (a failure's message and the database's own text).
    bool wasAskedStarting(const QString& start) const
    {
        return std::any_of(m_asked.cbegin(), m_asked.cend(), [&](const ui::Message& m) { return m.text.startsWith(start); });
    }
    void clear() { m_asked.clear(); }

    ui::Answer ask(const ui::Message& message) override;
    QString saveFileName(const QString&, const QString&, const QString& filter) override { return nextFile(filter); }
    QString openFileName(const QString&, const QString&, const QString& filter) override { return nextFile(filter); }
    // The filter of every file dialog shown, in order.
    const QStringList& fileFilters() const { return m_filters; }
    void setBusy(bool) override {}
    // Paints every page of a document printed as the program's printer does, on a PDF in
    // memory, then records its plain text; answers that it was printed. A print stopped before
    // its last page is only counted, and leaves nothing. After printTo(), the next print goes
    // to the program's own file printer (ui::printOn on a PDF printer), as the print dialog's
    // "Print to File (PDF)" with that file name sends it.
    ui::PrintEnd print(const ui::PagedDocument& document) override;
    void printTo(const QString& pdf) { m_printTo = pdf; }
    const QStringList& printed() const { return m_printed; }
    bool printing() const { return m_printing; }
    int stoppedPrints() const { return m_stoppedPrints; }

private:
    QString nextFile(const QString& filter)
    {
        expectNoTransactionOpen(QStringLiteral("a file dialog"));
        m_filters << filter;
        if (const std::function<void()> action = std::exchange(m_whileChoosingFile, {}))
            action();
        return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
    }

    ui::PromptHandler* m_previous = nullptr;
    QList<ui::Answer> m_answers;
    std::optional<ui::Answer> m_unqueued;
    QStringList m_fileNames;
    QList<ui::Message> m_asked;
    QHash<QString, std::function<void()>> m_whileShown;
    std::function<void()> m_whileChoosingFile;
    QStringList m_printed;
    bool m_printing = false;
    int m_stoppedPrints = 0;
    QStringList m_filters;
    QString m_printTo;
};

} // namespace cardio::test
