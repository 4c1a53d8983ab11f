#include "async/clock_timer.h"

namespace melodeck {

void ClockTimer::start(Milliseconds interval, std::function<void()> callback, bool periodic)
{
    stop();
    m_interval = interval;
    m_periodic = periodic;
    m_callback = std::make_shared<std::function<void()>>(std::move(callback));
    arm();
}

void ClockTimer::stop()
{
    if (m_id != 0 && !m_clockLifetime.expired())
        m_clock->cancel(m_id);
    m_id = 0;
}

void ClockTimer::arm()
{
    if (m_clockLifetime.expired())
        return;
    // The callback may destroy or restart this timer, so it runs on its own copy.
    std::weak_ptr<std::function<void()>> weak = m_callback;
    m_id = m_clock->schedule(m_interval, [this, weak] {
        auto callback = weak.lock();
        if (!callback)
            return;
        m_id = 0;
        if (m_periodic)
            arm();
        (*callback)();
    });
}

} // namespace melodeck
