/*
 * Both directions go through run(), which works out the time left and schedules a frame; tick()
 * then sets the value from the time passed on the clock and schedules the next frame until the
 * target is reached. A new run drops the pending frame first, and a pending frame is what counts
 * as running. stop() ends a run without completed() or dismissed().
 */
#include "components/clock_animation.h"

#include "components/control_clock.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

ClockAnimation::ClockAnimation(QObject *parent) : QObject(parent) {}

ClockAnimation::~ClockAnimation()
{
    cancelTimer();
}

Clock &ClockAnimation::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void ClockAnimation::setReverseDuration(int duration)
{
    if (duration == m_reverseDuration)
        return;
    m_reverseDuration = duration;
    Q_EMIT durationChanged();
}

void ClockAnimation::setValue(double value)
{
    // Stopping first keeps a pending frame from overwriting the new value.
    stop();
    applyValue(std::clamp(value, 0.0, 1.0));
}

void ClockAnimation::forward()
{
    // Set before run(), whose runningChanged() also announces `reversing`.
    m_reversing = false;
    run(1);
}

void ClockAnimation::reverse()
{
    m_reversing = true;
    run(0);
}

void ClockAnimation::stop()
{
    if (!m_timer)
        return;
    cancelTimer();
    Q_EMIT runningChanged();
}

// On the clock the frame was scheduled on: a view destroying its delegate may already have
// let go of the engine that names the screen's clock.
void ClockAnimation::cancelTimer()
{
    if (m_timer && !m_timerClockLifetime.expired())
        m_timerClock->cancel(m_timer);
    m_timer = 0;
}

void ClockAnimation::scheduleFrame()
{
    m_timerClock = &clock();
    m_timerClockLifetime = m_timerClock->lifetime();
    m_timer = m_timerClock->schedule(kFrame, [this] { tick(); });
}

void ClockAnimation::run(double target)
{
    cancelTimer();
    m_from = m_value;
    m_target = target;
    const int full = target > m_value ? m_duration : reverseDuration();
    // Only the distance left takes time: from 0.4 to 1 with a duration of 300 is 180 ms. A
    // negative duration counts as zero.
    m_spanMs = std::abs(target - m_value) * std::max(0, full);
    if (m_spanMs <= 0) {
        Q_EMIT runningChanged(); // stopped, or turned round
        applyValue(target);
        if (target >= 1)
            Q_EMIT completed();
        else
            Q_EMIT dismissed();
        return;
    }
    m_started = clock().now();
    scheduleFrame();
    Q_EMIT runningChanged();
}

void ClockAnimation::tick()
{
    m_timer = 0;
    // Going by elapsed time, late frames do not slow the animation: 90 of 180 ms from 0.4 to 1
    // gives 0.7. run() schedules frames only for a positive m_spanMs, so the division holds.
    const double elapsed = m_started.msecsTo(clock().now());
    const double share = std::clamp(elapsed / m_spanMs, 0.0, 1.0);
    applyValue(m_from + (m_target - m_from) * share);
    if (share < 1) {
        scheduleFrame();
        return;
    }
    Q_EMIT runningChanged();
    if (m_target >= 1)
        Q_EMIT completed();
    else
        Q_EMIT dismissed();
}

void ClockAnimation::applyValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

} // namespace melodeck
