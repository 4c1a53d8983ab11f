#pragma once

#include "async/clock.h"

#include <QTimeZone>

#include <map>

namespace melodeck::test {

// A clock that moves only when told: timers fire in time order during advance().
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));

    QDateTime now() const override { return m_now; }
    TimerId schedule(Milliseconds delay, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    // Moves time forward, firing every timer that falls due on the way.
    void advance(Milliseconds by);
    int pendingTimers() const { return static_cast<int>(m_timers.size()); }
    // How many timers fall due within `span` from now, so a test can tell that a limit it
    // is about to pass has stopped (a client that heard its request go out).
    int timersDueWithin(Milliseconds span) const;
    // How many timers were ever scheduled: a restarted timer counts anew.
    int scheduledTimers() const { return static_cast<int>(m_nextId - 1); }

private:
    struct Timer
    {
        QDateTime due;
        TimerId id;
        std::function<void()> callback;
    };

    QDateTime m_now;
    TimerId m_nextId = 1;
    std::map<TimerId, Timer> m_timers;
};

} // namespace melodeck::test
