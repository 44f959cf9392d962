#include "results/framework/LabelSettings.h"
#include "platform/database/Connection.h"
#include "platform/ui/Prompts.h"

namespace cardio::results::labelsettings {

using ui::Prompts;

bool saved(const std::function<void()>& write)
{
    try {
        write();
    } catch (const db::DatabaseError&) {
        Prompts::show(QStringLiteral("Data Not Successfully Saved."), QStringLiteral("Message"));
        return false;
    }
    Prompts::show(QStringLiteral("Data has been successfully saved."), QStringLiteral("Message"));
    return true;
}

bool exitConfirmed()
{
    return Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), ui::Icon::None,
                        ui::Buttons::YesNo, ui::Answer::Yes)
           == ui::Answer::Yes;
}

} // namespace cardio::results::labelsettings
