#include "components/slider_commit_throttle.h"

#include "components/control_clock.h"

namespace melodeck {

SliderCommitThrottle::SliderCommitThrottle(QObject *parent) : QObject(parent) {}

SliderCommitThrottle::~SliderCommitThrottle()
{
    if (m_timer)
        clock().cancel(m_timer);
}

Clock &SliderCommitThrottle::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void SliderCommitThrottle::push(double value)
{
    if (m_timer) {
        m_pending = value;
        return;
    }
    m_timer = clock().schedule(Milliseconds(m_interval), [this] { fire(); });
    Q_EMIT committed(value);
}

void SliderCommitThrottle::fire()
{
    m_timer = 0;
    if (!m_pending)
        return;
    const double value = *m_pending;
    m_pending.reset();
    // The next value waits a full interval after this one too.
    m_timer = clock().schedule(Milliseconds(m_interval), [this] { fire(); });
    Q_EMIT committed(value);
}

void SliderCommitThrottle::finish(double value)
{
    if (m_timer)
        clock().cancel(m_timer);
    m_timer = 0;
    m_pending.reset();
    Q_EMIT committed(value);
}

} // namespace melodeck
