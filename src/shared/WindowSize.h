#pragma once

class QWidget;

namespace cardio {

// A list window keeps the size the user gives it, from one opening and one run of the
// program to the next, in the settings file under the window's object name. Until the user
// has sized it, it opens at the size the window gives itself. It stays whole on the screen.
void keepWindowSize(QWidget* window);

} // namespace cardio
