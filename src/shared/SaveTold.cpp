/*
 * Words and shows the messages around a save: the question before lines are stored twice, the
 * outcome, and the failure of a step that follows a stored save. saveAndTell() uses askRepeat()
 * before writing and show() afterwards.
 */
#include "shared/SaveTold.h"

#include "platform/database/Money.h"

namespace cardio::saveTold {

QString when(const QDateTime& at)
{
    // Converted before the comparison, so "today" means the user's own day. A time from today is
    // shown without its date.
    const QDateTime local = at.toLocalTime();
    return local.date() == QDate::currentDate() ? local.toString(QStringLiteral("hh:mm")) : local.toString(QStringLiteral("MM/dd/yyyy hh:mm"));
}

QString lineWithAmount(const QString& name, const QString& quantity, const QString& amount)
{
    // An amount that cannot be parsed is still shown, trimmed but not grouped.
    const std::optional<db::Money> money = db::Money::parse(amount.trimmed());
    return QStringLiteral("%1, quantity %2, amount %3").arg(name, quantity.trimmed(), money ? money->groupedText() : amount.trimmed());
}

QString linesWithAmounts(const QStringList& lines)
{
    return lines.join(QStringLiteral("; "));
}

QString repeatQuestion(const std::vector<db::UnconfirmedSaves::Earlier>& stored, const QStringList& notStored, const QString& again,
                       bool mayKeepOnly)
{
    QStringList sentences;
    for (const db::UnconfirmedSaves::Earlier& earlier : stored)
        sentences << QStringLiteral("A Save whose answer the connection lost stored this at %1 as %2.").arg(when(earlier.at), earlier.what);
    // With nothing left unstored, the window's own question ends the text.
    if (notStored.isEmpty())
        return sentences.join(QLatin1Char(' ')) + QLatin1Char(' ') + again;
    sentences << QStringLiteral("Not stored: %1.").arg(notStored.join(QStringLiteral(", ")));
    return sentences.join(QLatin1Char(' ')) + QLatin1Char(' ')
         + (mayKeepOnly ? QStringLiteral("Save only what is not stored?") : QStringLiteral("Save it all again?"));
}

db::Repeat askRepeat(const std::vector<db::UnconfirmedSaves::Earlier>& stored, const QStringList& notStored, const QString& again,
                     bool mayKeepOnly, const QString& caption)
{
    const ui::Answer answer = ui::Prompts::ask(repeatQuestion(stored, notStored, again, mayKeepOnly), caption, ui::Icon::Question,
                                               ui::Buttons::YesNo, ui::Answer::No);
    // No is the default, so a hasty Enter stores nothing twice.
    if (answer != ui::Answer::Yes)
        return db::Repeat::Nothing;
    // With two lines not stored, Yes gives NotStoredOnly if the window can write them alone,
    // otherwise All. With none left, Yes means the whole save again.
    return notStored.isEmpty() || !mayKeepOnly ? db::Repeat::All : db::Repeat::NotStoredOnly;
}

void show(const QString& before, const QString& told, const QString& caption, ui::Icon icon)
{
    if (before.isEmpty() && told.isEmpty())
        return;
    const QString text = before.isEmpty() ? told : told.isEmpty() ? before : before + QStringLiteral("\n\n") + told;
    // When `before` has text, the Information icon replaces the caller's.
    ui::Prompts::show(text, caption, before.isEmpty() ? icon : ui::Icon::Information);
}

QString storedThenFailed(const QString& stored, const QString& notDone, const QString& redo)
{
    // One arg() call fills all places in a single pass, so a "%1" inside a text is left as it is.
    return QStringLiteral("The save is stored as %1, but what followed it failed: %2.%3 Do not save it again.")
        .arg(stored, notDone, redo.isEmpty() ? QString() : QLatin1Char(' ') + redo);
}

bool afterStored(const std::function<void()>& step, const QString& failed, const QString& caption)
{
    // Only std::exception is caught; anything else thrown passes to the caller.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        ui::Prompts::show(failed, caption, ui::Icon::Warning);
        return false;
    }
}

} // namespace cardio::saveTold
