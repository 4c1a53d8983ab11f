/*
 * Maps a linear animation value to an eased progress that stays continuous when the direction
 * flips. The setters store the value or direction, and update() then recomputes progress from the
 * point where the current segment began (m_fromValue, m_fromProgress). The signal goes out only
 * when the progress really changes.
 */
#include "components/reveal_curve.h"

#include "components/easing_curves.h"

#include <algorithm>

namespace melodeck {

double RevealCurve::forwardProgress(double value, double fromValue, double fromProgress)
{
    if (fromValue >= 1)
        return 1;
    // Rescales what is left of the run to 0..1: a run from value 0.4 that has reached 0.7 gives t
    // = 0.5.
    const double t = std::clamp((value - fromValue) / (1 - fromValue), 0.0, 1.0);
    static const QEasingCurve curve = EasingCurves::easeOutCubic();
    return fromProgress + (1 - fromProgress) * curve.valueForProgress(t);
}

double RevealCurve::reverseProgress(double value, double fromValue, double fromProgress)
{
    if (fromValue <= 0)
        return 0;
    const double t = std::clamp(value / fromValue, 0.0, 1.0);
    static const QEasingCurve curve = EasingCurves::easeInCubic();
    return fromProgress * curve.valueForProgress(t);
}

void RevealCurve::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    // At either end a fresh run starts from the plain curve.
    if (m_value <= 0 || m_value >= 1) {
        m_fromValue = m_value;
        m_fromProgress = m_value;
    }
    update();
}

void RevealCurve::setReversing(bool reversing)
{
    if (reversing == m_reversing)
        return;
    // Both are taken before update() overwrites m_progress. Mid-run, t is then 0 going forward or
    // 1 going back, so progress stays where it was.
    m_fromValue = m_value;
    m_fromProgress = m_progress;
    m_reversing = reversing;
    update();
}

void RevealCurve::update()
{
    const double next = m_reversing ? reverseProgress(m_value, m_fromValue, m_fromProgress)
                                    : forwardProgress(m_value, m_fromValue, m_fromProgress);
    if (next == m_progress)
        return;
    m_progress = next;
    Q_EMIT progressChanged();
}

} // namespace melodeck
