#pragma once

#include "async/clock.h"

namespace melodeck {

// A restartable single-shot or periodic timer on a Clock; stops when destroyed,
// so a state holder's timers end with it.
class ClockTimer
{
public:
    explicit ClockTimer(Clock &clock) : m_clock(&clock) {}
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer &) = delete;
    ClockTimer &operator=(const ClockTimer &) = delete;

    void start(Milliseconds interval, std::function<void()> callback, bool periodic = false);
    void stop();
    bool isActive() const { return m_id != 0; }

private:
    void arm();

    Clock *m_clock;
    Clock::TimerId m_id = 0;
    Milliseconds m_interval{0};
    bool m_periodic = false;
    std::shared_ptr<std::function<void()>> m_callback;
};

} // namespace melodeck
