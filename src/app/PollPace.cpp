/*
 * Counts the ticks of a fast timer and lets a poll start on some of them, the gap following from
 * how long its last run took.
 */
#include "app/PollPace.h"

#include <QElapsedTimer>
#include <algorithm>

namespace cardio::app {

namespace {

// The poll's share of the time between its runs, at most.
constexpr qint64 kShare = 10;

} // namespace

PollPace::PollPace(int intervalMs, std::function<qint64()> clock)
    : m_intervalNs(qint64(std::max(1, intervalMs)) * 1000000), m_clock(std::move(clock))
{
}

qint64 PollPace::now() const
{
    if (m_clock)
        return m_clock();
    static QElapsedTimer monotonic = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return monotonic.nsecsElapsed();
}

bool PollPace::tick()
{
    // While a poll runs, the count stands still.
    if (m_running || ++m_ticksWaited < m_ticksPerPoll)
        return false;
    m_ticksWaited = 0;
    m_running = true;
    m_started = now();
    return true;
}

void PollPace::answered()
{
    const qint64 took = now() - m_started;
    // Rounded up: 120 ms on a 500 ms timer gives 1200/500, so 3 ticks.
    m_ticksPerPoll = int(std::max<qint64>(1, (took * kShare + m_intervalNs - 1) / m_intervalNs));
    m_running = false;
}

} // namespace cardio::app
