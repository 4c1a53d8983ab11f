#pragma once

#include "async/clock.h"

namespace melodeck {

// A restartable single-shot or periodic timer on a Clock; stops when destroyed,
// so a state holder's timers end with it. Once the clock is gone it does nothing.
class ClockTimer
{
public:
    explicit ClockTimer(Clock &clock) : m_clock(&clock), m_clockLifetime(clock.lifetime()) {}
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer &) = delete;
    ClockTimer &operator=(const ClockTimer &) = delete;

    void start(Milliseconds interval, std::function<void()> callback, bool periodic = false);
    void stop();
    bool isActive() const { return m_id != 0; }

private:
    void arm();

    Clock *m_clock;
    std::weak_ptr<const void> m_clockLifetime;
    Clock::TimerId m_id = 0;
    Milliseconds m_interval{0};
    bool m_periodic = false;
    std::shared_ptr<std::function<void()>> m_callback;
};

} // namespace melodeck
