#pragma once
#include "platform/database/SaveOnce.h"
#include "platform/ui/Prompts.h"

#include <functional>
#include <optional>

// The one way a window saves through its db::SaveOnce and tells the outcome: from what the
// window names, the helper says that it is not known yet, that it was stored already (named
// from what was stored), asks before a line that a save with a lost answer stored is added
// again, or gives the window's success text; the window only goes on with what is stored.
namespace cardio {

template <typename Saved>
struct SaveNaming {
    QString caption;                                    // the window's messages' caption
    db::SaveContent content;                            // what the save writes
    std::function<QString(const Saved&)> what;          // what it stored: "charge slip C1H: 12-LEAD ECG"
    std::function<QString(const Saved&)> success = {};  // the success text for what it wrote; empty, or none given: none shown
    ui::Icon successIcon = ui::Icon::Information;
    // A save that adds: the question for lines stored already ("Charge it again?"), and how the
    // window drops the lines stored from what it writes (none: it writes all or nothing).
    QString again = QStringLiteral("Save it again?");
    std::function<void(const QList<int>& lines)> keepOnly = {};
    // The window's own earlier try of other work, found stored: the window takes what it left
    // (the rows a correction is written over).
    std::function<void(const Saved&)> earlierStored = {};
    // A window that makes one thing (a registration): its own earlier try, stored, is its save
    // when it made the same one, and what was changed since is told as not saved; when it made
    // another, `another` asks whether to make this one as well (No by default), and `notMade`
    // says what was not saved when not.
    bool earlierTryIsTheSave = false;
    std::function<QString(const Saved& stored, const QDateTime& at)> another = {};
    std::function<QString(const Saved& stored)> notMade = {};
    // Set when what is given was stored by the window's earlier try, not written now: the window
    // then says nothing of it as done now.
    bool* storedEarlier = nullptr;
    QString command = QStringLiteral("Save");   // what the user presses for it, as the sentences name it
};

namespace saveTold {

QString when(const QDateTime& at);
// A line a save stores, as what it stored names it: "12-LEAD ECG, quantity 1, amount 2,900.00",
// the amount as the slip prints it; and such lines one after another.
QString lineWithAmount(const QString& name, const QString& quantity, const QString& amount);
QString linesWithAmounts(const QStringList& lines);
// The question before lines stored by a save with a lost answer are added again.
// `mayKeepOnly`: the window can write the lines not stored alone; otherwise it writes all or nothing.
QString repeatQuestion(const std::vector<db::UnconfirmedSaves::Earlier>& stored, const QStringList& notStored, const QString& again,
                       bool mayKeepOnly);
db::Repeat askRepeat(const std::vector<db::UnconfirmedSaves::Earlier>& stored, const QStringList& notStored, const QString& again,
                     bool mayKeepOnly, const QString& caption);
// Shows `told` (with what goes before it), when there is anything to tell.
void show(const QString& before, const QString& told, const QString& caption, ui::Icon icon);

// The sentence when what a window does after its save is stored (the slip, the log, the print)
// fails: what is stored (`stored`: "charge slip C35H"), what was not done ("the slip was not
// printed"), how to do it later (`redo`, a sentence, or empty) and that it is not saved again.
QString storedThenFailed(const QString& stored, const QString& notDone, const QString& redo = {});
// Runs what a window does once its save is stored; a failure of it shows `failed` (the sentence
// above) instead of its own text, since the save itself stands. False when it failed.
bool afterStored(const std::function<void()>& step, const QString& failed, const QString& caption);

} // namespace saveTold

// Gives what is stored now, by this Save or by the window's own earlier try of the same whose
// answer was lost; none when nothing was written now (told why). Failures other than a lost
// answer pass to the window.
template <typename Saved, typename Save>
std::optional<Saved> saveAndTell(db::SaveOnce<Saved>& once, db::Connection& connection, const SaveNaming<Saved>& naming, Save&& save)
{
    using Result = typename db::SaveOnce<Saved>::Result;
    typename db::SaveOnce<Saved>::Steps steps{naming.content, naming.what,
                                               [&naming](const auto& stored, const QStringList& notStored) {
                                                   return saveTold::askRepeat(stored, notStored, naming.again, bool(naming.keepOnly),
                                                                              naming.caption);
                                               },
                                               naming.keepOnly, naming.earlierStored, naming.earlierTryIsTheSave};
    if (naming.another)
        steps.another = [&naming](const db::UnconfirmedSaves::Earlier& own, const Saved& stored) {
            return ui::Prompts::ask(naming.another(stored, own.at), naming.caption, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No)
                == ui::Answer::Yes;
        };
    steps.notMade = naming.notMade;
    steps.command = naming.command;
    auto outcome = once.save(connection, steps, std::forward<Save>(save));
    switch (outcome.result) {
    case Result::NotKnown:
    case Result::HeldBack: ui::Prompts::show(outcome.told, naming.caption, ui::Icon::Warning); return std::nullopt;
    case Result::Declined: saveTold::show(outcome.before, outcome.told, naming.caption, ui::Icon::Information); return std::nullopt;
    case Result::SavedEarlier:
        if (naming.storedEarlier)
            *naming.storedEarlier = true;
        saveTold::show(outcome.before,
                       db::savedEarlierText(outcome.storedWhat, outcome.storedCommand) + (outcome.changedSince ? QStringLiteral(" ") + db::changedSinceText() : QString()),
                       naming.caption, ui::Icon::Information);
        return std::move(outcome.saved);
    case Result::Written: break;
    }
    saveTold::show(outcome.before, naming.success ? naming.success(*outcome.saved) : QString(), naming.caption, naming.successIcon);
    return std::move(outcome.saved);
}

} // namespace cardio
