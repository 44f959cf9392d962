#include "platform/ui/SessionWindow.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QList>
#include <QThread>
#include <utility>

namespace cardio::ui {

namespace {

const char* const kClosed = "cardioSessionWindowClosed";

int mainLoopLevel = 1;

// A closed window that whoever holds it shows again is open again.
class OpenAgain : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            watched->setProperty(kClosed, false);
        return false;
    }
};

// Held by plain pointers, each dropped as its window goes, so that the session holds them. The
// list is never destroyed: a window that goes at the program's exit still finds it.
QList<QDialog*>& closedWindows()
{
    static auto* windows = new QList<QDialog*>;
    return *windows;
}

// Deletes the closed windows when an event loop goes idle at the main level: deeper loops
// (a modal window, a message) may run inside a slot or an opener that still holds one.
void deleteWhenIdle()
{
    static bool connected = false;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (connected || !dispatcher)
        return;
    connected = true;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (closedWindows().isEmpty() || QThread::currentThread()->loopLevel() > mainLoopLevel)
            return;
        // One that its holder showed again waits until it is hidden again.
        for (QDialog* window : std::exchange(closedWindows(), {})) {
            if (window->isVisible())
                closedWindows().append(window);
            else
                window->deleteLater();
        }
    });
}

} // namespace

void watchClosing(QDialog* window)
{
    QObject::connect(window, &QDialog::finished, window, [window] { window->setProperty(kClosed, true); });
    window->installEventFilter(new OpenAgain(window));
}

bool hasClosed(const QDialog* window)
{
    return window->property(kClosed).toBool();
}

void letGo(QDialog* window)
{
    closedWindows().append(window);
    QObject::connect(window, &QObject::destroyed, [window] { closedWindows().removeAll(window); });
    deleteWhenIdle();
}

void setMainLoopLevel(int level)
{
    mainLoopLevel = level;
}

} // namespace cardio::ui
