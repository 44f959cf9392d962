#pragma once
#include <functional>

// The steps every label settings window shares.
namespace cardio::results::labelsettings {

// Runs the window's write and says how it went; true once the labels are saved.
bool saved(const std::function<void()>& write);

// Asks before the window closes without saving; true when the user agrees.
bool exitConfirmed();

} // namespace cardio::results::labelsettings
