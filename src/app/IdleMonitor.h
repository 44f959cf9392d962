#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace cardio::app {

// Measures the time since the last keyboard or mouse input anywhere in the program, through
// an application-wide event filter. The clock is monotonic and 64-bit, so it never wraps.
class IdleMonitor : public QObject {
public:
    IdleMonitor();
    ~IdleMonitor() override;

    qint64 idleMilliseconds() const { return now() - m_lastInput; }
    // The clock reading of the last input; it changes with every input.
    qint64 lastInput() const { return m_lastInput; }

    // Replaces the clock (milliseconds); the last input is taken as now.
    void setClock(std::function<qint64()> clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }

    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    qint64 m_lastInput = 0;
};

} // namespace cardio::app
