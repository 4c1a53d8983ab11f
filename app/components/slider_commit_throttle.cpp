/*
 * Limits the rate of slider values with one pending value and one timer. push() stores the newest
 * value and starts the timer if none is waiting, fire() emits it, and finish() drops both and
 * emits at once.
 */
#include "components/slider_commit_throttle.h"

#include "components/control_clock.h"

namespace melodeck {

SliderCommitThrottle::SliderCommitThrottle(QObject *parent) : QObject(parent) {}

SliderCommitThrottle::~SliderCommitThrottle()
{
    cancelTimer();
}

void SliderCommitThrottle::cancelTimer()
{
    // m_timerClock is a raw pointer, so it is used only while the clock's lifetime token has not
    // expired.
    if (m_timer && !m_timerClockLifetime.expired())
        m_timerClock->cancel(m_timer);
    m_timer = 0;
}

Clock &SliderCommitThrottle::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void SliderCommitThrottle::push(double value)
{
    m_pending = value;
    // Later values ride on the running interval; it is not restarted.
    if (!m_timer) {
        m_timerClock = &clock();
        m_timerClockLifetime = m_timerClock->lifetime();
        m_timer = m_timerClock->schedule(Milliseconds(m_interval), [this] { fire(); });
    }
}

void SliderCommitThrottle::fire()
{
    // Cleared before the emit, so a push() made by a handler of committed() starts a new interval.
    m_timer = 0;
    if (!m_pending)
        return;
    const double value = *m_pending;
    m_pending.reset();
    Q_EMIT committed(value);
}

void SliderCommitThrottle::cancel()
{
    cancelTimer();
    m_pending.reset();
}

void SliderCommitThrottle::finish(double value)
{
    cancel();
    Q_EMIT committed(value);
}

} // namespace melodeck
