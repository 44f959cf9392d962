/*
 * Stamps the clock at each input event the application filter sees, so the idle time is a
 * subtraction made when asked for.
 */
#include "app/IdleMonitor.h"

#include <QCoreApplication>
#include <QEvent>

namespace cardio::app {

IdleMonitor::IdleMonitor()
{
    // The timer must run before now() reads it, since elapsed() on an unstarted QElapsedTimer is
    // undefined.
    m_elapsed.start();
    m_lastInput = now();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

IdleMonitor::~IdleMonitor()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void IdleMonitor::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
    m_lastInput = now();
}

bool IdleMonitor::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        m_lastInput = now();
        break;
    default:
        break;
    }
    // False passes the event on; true would swallow the program's input.
    return false;
}

} // namespace cardio::app
