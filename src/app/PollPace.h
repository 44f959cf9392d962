#pragma once
#include <QtGlobal>
#include <functional>

namespace cardio::app {

// Paces a poll that rides on a fast timer (a blink): the poll runs on every tick while it
// answers well within the timer's interval and on fewer ticks as it slows, so that it never
// takes more than a tenth of the time between its runs. A tick that comes while the poll
// still runs starts nothing.
class PollPace {
public:
    // The timer's interval in milliseconds; the clock reads nanoseconds (a monotonic
    // clock when none is given).
    explicit PollPace(int intervalMs, std::function<qint64()> clock = {});

    // True when the poll's turn has come and it is not still running: the caller starts it
    // then, and tells answered() when its answer (or failure) is in.
    bool tick();
    void answered();
    // Ticks from one run of the poll to the next, as the last run's duration decided.
    int ticksPerPoll() const { return m_ticksPerPoll; }

private:
    qint64 now() const;

    qint64 m_intervalNs;
    std::function<qint64()> m_clock;
    int m_ticksPerPoll = 1;
    int m_ticksWaited = 0;
    bool m_running = false;
    qint64 m_started = 0;
};

} // namespace cardio::app
