#pragma once
#include "platform/ui/FormBehaviour.h"

#include <QDialog>

namespace cardio::ui {

// Marks the window closed when it finishes, and open again when it is shown again.
void watchClosing(QDialog* window);
bool hasClosed(const QDialog* window);
// Deletes the closed window once no event loop above the main one runs, so that no opener
// or slot that still holds it is running any more.
void letGo(QDialog* window);

// A window that the session opens again and again, one at a time, and reaches through its
// instance(). While it is open, every call hands out that window; once it has closed (OK,
// Cancel, its close box or a close of its own), the next call builds a new one, so that each
// opening starts as a freshly loaded window and nothing an earlier opening set reaches it; it
// stays whole on the screen.
// The closed window stays whole for whoever still holds it (an opener reading what was
// chosen) and is let go once the program is back in its main event loop.
//
// make builds a new window; keep, where given, hands the new window what its kind keeps from
// one opening to the next (keep(fresh, closed)).
template <typename Window, typename Make, typename Keep>
Window& sessionWindow(Make make, Keep keep)
{
    // A plain pointer, dropped as the window goes, so that the session holds its window.
    static Window* live = nullptr;
    const auto hold = [](Window* window) {
        live = window;
        watchClosing(window);
        keepWholeOnScreen(window);
        QObject::connect(window, &QObject::destroyed, [window] {
            if (live == window)
                live = nullptr;
        });
    };
    if (live && hasClosed(live)) {
        Window* closed = live;
        hold(make());
        keep(*live, *closed);
        letGo(closed);
    }
    if (!live)
        hold(make());
    return *live;
}

template <typename Window, typename Make>
Window& sessionWindow(Make make)
{
    return sessionWindow<Window>(make, [](Window&, const Window&) {});
}

// The event-loop level at which the program's own code runs between events: 1 in the
// program (its main loop), 0 in a test, whose cases run outside any loop.
void setMainLoopLevel(int level);

} // namespace cardio::ui
