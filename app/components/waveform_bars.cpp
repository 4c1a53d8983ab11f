/*
 * Computes the size and the periodic height of each loader bar from the box size and the cycle
 * position, with one row of motion constants per bar.
 */
#include "components/waveform_bars.h"

#include "components/easing_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace melodeck::WaveformBars {

namespace {
struct BarMotion
{
    // a and b are whole cycles per unit of t, so t = 0 and t = 1 give the same height; a fraction
    // would make the loop jump. p and q shift the phase.
    double a, p, b, q, e;
};
constexpr BarMotion kBars[] = {
    {1, 0.06, 3, 0.52, 0.66},
    {2, 0.38, 1, 0.13, 0.78},
    {1, 0.71, 2, 0.34, 0.70},
    {2, 0.22, 3, 0.68, 0.64},
};
} // namespace

int barCount(int requested)
{
    return std::clamp(requested, 3, 4);
}

double barWidth(double size)
{
    return std::clamp(0.13 * size, 2.4, 4.2);
}

double barSideSpace(double size)
{
    return std::clamp(0.085 * size, 2.0, 3.4) / 2;
}

double barValue(int bar, double t)
{
    static const QEasingCurve curve = EasingCurves::easeInOutCubic();
    const BarMotion &m = kBars[std::clamp(bar, 0, 3)];
    constexpr double twoPi = 2 * std::numbers::pi;
    // The sum stays within 0.52 ± 0.34, that is 0.18 to 0.86.
    const double y = std::clamp(0.52 + 0.22 * std::sin(twoPi * (m.a * t + m.p)) +
                                    0.12 * std::sin(twoPi * (m.b * t + m.q)),
                                0.0, 1.0);
    return std::clamp(curve.valueForProgress(y) * m.e, 0.0, 1.0);
}

double barHeightFraction(int bar, double t)
{
    return 0.26 + 0.6 * barValue(bar, t);
}

} // namespace melodeck::WaveformBars
