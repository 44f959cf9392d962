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

QList<QPointer<QDialog>>& closedWindows()
{
    static QList<QPointer<QDialog>> windows;
    return windows;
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
        for (const QPointer<QDialog>& window : std::exchange(closedWindows(), {})) {
            if (window && window->isVisible())
                closedWindows().append(window);
            else if (window)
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
    deleteWhenIdle();
}

void setMainLoopLevel(int level)
{
    mainLoopLevel = level;
}

} // namespace cardio::ui
