/*
 * Steps an action through width and opacity, in opposite orders for showing and hiding. Input
 * changes go through update(), which picks the target and starts the first animation; its end,
 * caught by sizeEnded() or fadeEnded(), starts the second. Nothing animates until
 * componentComplete() has set the first state, and the flags, not the animation values, decide
 * which step comes next.
 */
#include "features/live/controls/live_strip_action_motion.h"

#include "components/control_clock.h"
#include "features/live/controls/live_viewer_rules.h"

namespace melodeck {

LiveStripActionMotion::LiveStripActionMotion(QObject *parent) : QObject(parent)
{
    applyDurations();
    connect(&m_size, &ClockAnimation::valueChanged, this, &LiveStripActionMotion::changed);
    connect(&m_fade, &ClockAnimation::valueChanged, this, &LiveStripActionMotion::changed);
    connect(&m_size, &ClockAnimation::completed, this, &LiveStripActionMotion::sizeEnded);
    connect(&m_size, &ClockAnimation::dismissed, this, &LiveStripActionMotion::sizeEnded);
    connect(&m_fade, &ClockAnimation::completed, this, &LiveStripActionMotion::fadeEnded);
    connect(&m_fade, &ClockAnimation::dismissed, this, &LiveStripActionMotion::fadeEnded);
}

void LiveStripActionMotion::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT inputsChanged();
    update();
    Q_EMIT changed();
}

void LiveStripActionMotion::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT inputsChanged();
    // Busy ending is what releases a hide that had to wait.
    update();
    Q_EMIT changed();
}

void LiveStripActionMotion::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    applyDurations();
    Q_EMIT inputsChanged();
    if (reduce && m_mounted)
        snapToVisible();
    Q_EMIT changed();
}

void LiveStripActionMotion::setClock(Clock *clock)
{
    m_clock = clock;
    m_size.setClock(clock);
    m_fade.setClock(clock);
}

void LiveStripActionMotion::componentComplete()
{
    // A clock given earlier through setClock() stays.
    if (!m_clock)
        setClock(&controlClock(this));
    m_mounted = true;
    m_visible = m_shown;
    snapToVisible();
    Q_EMIT changed();
}

void LiveStripActionMotion::applyDurations()
{
    m_size.setProperty("duration", m_reduceMotion ? 0 : kExpandMs);
    m_fade.setProperty("duration", m_reduceMotion ? 0 : kFadeMs);
}

void LiveStripActionMotion::snapToVisible()
{
    m_expanded = m_opaque = m_visible;
    // Cleared before the values are set, so an end signal they cause finds nothing to continue in
    // sizeEnded().
    m_resizing = false;
    m_size.setValue(m_visible ? 1 : 0);
    m_fade.setValue(m_visible ? 1 : 0);
}

// The flags change first and the animations start after, since one of zero length ends at once.
void LiveStripActionMotion::update()
{
    if (!m_mounted)
        return;
    const bool visible = liveStripActionVisible(m_shown, m_busy, m_visible);
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_reduceMotion) {
        snapToVisible();
        return;
    }
    if (!m_visible) {
        // An action hidden before its fade-in began has no fade-out to wait for: a hide at a width
        // of 0.4 starts the collapse at once.
        const bool wasOpaque = m_opaque;
        m_opaque = false;
        if (!wasOpaque) {
            m_expanded = false;
            m_resizing = true;
        }
        m_fade.reverse();
        if (!wasOpaque)
            m_size.reverse();
        return;
    }
    if (!m_expanded) {
        m_expanded = true;
        m_resizing = true;
        m_size.forward();
    } else if (!m_resizing) {
        // Still at full width, as when a show interrupts the fade-out, so only the opacity has to
        // return.
        m_opaque = true;
        m_fade.forward();
    }
}

void LiveStripActionMotion::fadeEnded()
{
    // A fade-in ends here too; only the fade-out of an action still expanded may start the
    // collapse.
    if (!m_mounted || m_visible || m_opaque || !m_expanded)
        return;
    m_expanded = false;
    m_resizing = true;
    m_size.reverse();
    Q_EMIT changed();
}

void LiveStripActionMotion::sizeEnded()
{
    if (!m_resizing)
        return;
    m_resizing = false;
    // A collapse ends here as well, and must not be followed by a fade-in.
    if (m_mounted && m_visible && m_expanded && !m_opaque) {
        m_opaque = true;
        m_fade.forward();
    }
    Q_EMIT changed();
}

} // namespace melodeck
