/*
 * Turns one animation value into a two-stage frame, each stage eased over its own 0..1: height,
 * offset and part of the opacity first, then scale and the remaining opacity.
 */
#include "components/staged_top_reveal.h"

#include "components/easing_curves.h"

#include <algorithm>

namespace melodeck {

namespace {

// The first stage takes this share of the animation.
constexpr double kFirstStage = 0.58;

double easeOutCubic(double t)
{
    static const QEasingCurve curve = EasingCurves::easeOutCubic();
    return curve.valueForProgress(t);
}

} // namespace

StagedTopRevealFrame stagedTopRevealFrame(double v, double slideDistance, double startScale,
                                          double midOpacity)
{
    v = std::clamp(v, 0.0, 1.0);
    if (v < kFirstStage) {
        const double t = easeOutCubic(v / kFirstStage);
        return {t, midOpacity * t, slideDistance * (1 - t), startScale};
    }
    // Picks up where the first stage ended: at v = 0.58, t is 0, which gives full height,
    // midOpacity and startScale.
    const double t = std::clamp(easeOutCubic((v - kFirstStage) / (1 - kFirstStage)), 0.0, 1.0);
    return {1, midOpacity + (1 - midOpacity) * t, 0, startScale + (1 - startScale) * t};
}

} // namespace melodeck
