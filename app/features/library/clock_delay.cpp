/*
 * Keeps at most one wait pending on the control clock: start replaces the previous wait, and stop
 * or destruction cancels it.
 */
#include "features/library/clock_delay.h"

#include "components/control_clock.h"

#include <QPointer>

namespace melodeck {

ClockDelay::~ClockDelay()
{
    stop();
}

void ClockDelay::start(int milliseconds)
{
    stop();
    m_clock = &controlClock(this);
    QPointer<ClockDelay> self(this);
    m_timer = m_clock->schedule(Milliseconds(milliseconds), [self] {
        if (!self)
            return;
        // Cleared before the signal, so a handler that calls start again keeps its new timer id.
        self->m_timer = 0;
        Q_EMIT self->elapsed();
    });
}

void ClockDelay::stop()
{
    if (m_timer && m_clock)
        m_clock->cancel(m_timer);
    m_timer = 0;
}

} // namespace melodeck
