#pragma once
#include "platform/database/SaveOnce.h"
#include "platform/ui/Prompts.h"

#include <functional>
#include <optional>

// The one way a window saves through its db::SaveOnce and tells the outcome: from what the
// window names, the helper says that it is not known yet, that it was stored already (naming
// what was stored) or the window's success text, and the window only goes on with what is stored.
namespace cardio {

template <typename Saved>
struct SaveNaming {
    QString caption;                                    // the window's messages' caption
    QString key;                                        // what the save would write again (the same patient's same exams)
    std::function<QString(const Saved&)> what;          // what it stored: "charge slip C1H (12-LEAD ECG)"
    std::function<QString(const Saved&)> success = {};  // the success text for what it stored; empty, or none given: none shown
    ui::Icon successIcon = ui::Icon::Information;
};

// Gives what is stored now, by this Save or by the window's own earlier try whose answer was
// lost; none when nothing was written now (told why). Failures other than a lost answer pass
// to the window.
template <typename Saved, typename Save>
std::optional<Saved> saveAndTell(db::SaveOnce<Saved>& once, db::Connection& connection, const SaveNaming<Saved>& naming, Save&& save)
{
    using Result = typename db::SaveOnce<Saved>::Result;
    auto outcome = once.save(connection, naming.key, naming.what, std::forward<Save>(save));
    if (outcome.result == Result::NotKnown || outcome.result == Result::HeldBack) {
        ui::Prompts::show(outcome.told, naming.caption, ui::Icon::Warning);
        return std::nullopt;
    }
    QString told = naming.success ? naming.success(*outcome.saved) : QString();
    if (outcome.result == Result::SavedEarlier) {
        const QString earlier = db::savedEarlierText(naming.what(*outcome.saved));
        told = told.isEmpty() ? earlier : earlier + QStringLiteral("\n\n") + told;
    }
    if (!told.isEmpty())
        ui::Prompts::show(told, naming.caption, outcome.result == Result::SavedEarlier ? ui::Icon::Information : naming.successIcon);
    return std::move(outcome.saved);
}

} // namespace cardio
