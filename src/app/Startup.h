#pragma once
#include <QtGlobal>
#include <memory>

class MdiMainMenu;

namespace modRedurIzadi {

// Starts the program: first user on a new database, log-in, site settings, the shared
// objects, the log-in record, the main window. Returns the main window shown, or nothing
// when start-up ended (log-in cancelled, a component that cannot connect, an error, whose
// text has then been shown).
std::unique_ptr<MdiMainMenu> Main();

// Every result window of the program joins the result-form registry.
void registerResultWindows();

// The sequence number of a new log-in row, drawn atomically.
qint64 NextLogSequence();

} // namespace modRedurIzadi

namespace cardio::app {

// Shows the log-in for a new current user, who starts without the previous session's
// validations. False when nobody logged in.
bool logInUser();

} // namespace cardio::app
