/*
 * Keeps time as a stored value and pending timers in a map by id; advance() jumps from one due
 * time to the next and runs the callbacks on the calling thread.
 */
#include "fake_clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace melodeck::test {

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

Clock::TimerId FakeClock::schedule(Milliseconds delay, std::function<void()> callback)
{
    const TimerId id = m_nextId++;
    m_timers.emplace(id, Timer{m_now.addMSecs(delay.count()), id, std::move(callback)});
    return id;
}

void FakeClock::cancel(TimerId id)
{
    m_timers.erase(id);
}

int FakeClock::timersDueWithin(Milliseconds span) const
{
    const QDateTime end = m_now.addMSecs(span.count());
    return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(), [&](const auto &timer) {
        return timer.second.due <= end;
    }));
}

void FakeClock::advance(Milliseconds by)
{
    const QDateTime end = m_now.addMSecs(by.count());
    // The earliest timer is searched anew each round, because callbacks may add or cancel timers.
    // In advance(100), a timer due at 30 that schedules another for 50 later sees that one fire at
    // 80.
    for (;;) {
        auto next =
            std::min_element(m_timers.begin(), m_timers.end(), [](const auto &a, const auto &b) {
                // Timers due at the same instant fire in the order they were scheduled.
                return a.second.due < b.second.due ||
                       (a.second.due == b.second.due && a.first < b.first);
            });
        if (next == m_timers.end() || next->second.due > end)
            break;
        // A timer whose due time has passed does not turn the clock back.
        m_now = std::max(m_now, next->second.due);
        // Moved out and erased first, so the callback may change the map.
        auto callback = std::move(next->second.callback);
        m_timers.erase(next);
        callback();
        // Let work queued by the timer (posted tasks, resumed coroutines) run at this instant.
        QCoreApplication::processEvents();
    }
    m_now = end;
}

} // namespace melodeck::test
