/*
 * Keeps a window's size between openings with an event filter that writes the size to the settings
 * on hide and applies it again on show.
 */
#include "shared/WindowSize.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/ui/FormBehaviour.h"

#include <QEvent>
#include <QWidget>

namespace cardio {

namespace {

// Windows with the same object name share one kept size.
QString sizeKey(const QWidget* window) { return QStringLiteral("WindowSize/") + window->objectName(); }

// Restores the kept size when the window shows, keeps the size it has when it hides.
class SizeKeeper : public QObject {
public:
    // The window owns its filter as parent, so both are deleted together.
    explicit SizeKeeper(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            const QSize kept = settings::open()->value(sizeKey(window)).toSize();
            // Without a kept value the size is invalid, and the window's own size stands.
            if (kept.isValid())
                window->resize(kept);
        } else if (event->type() == QEvent::Hide) {
            settings::open()->setValue(sizeKey(window), window->size());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepWindowSize(QWidget* window)
{
    window->installEventFilter(new SizeKeeper(window));
    ui::keepWholeOnScreen(window);
}

} // namespace cardio
