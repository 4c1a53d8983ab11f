#pragma once

namespace melodeck {

// How a block revealed from the top looks at animation value v (0..1): it grows from the top
// while fading to `midOpacity` and sliding down into place, then fades in fully while its
// scale settles. Scaling is about the top centre.
struct StagedTopRevealFrame
{
    // The share of the child's height that is visible, from its top.
    double heightFactor = 1;
    double opacity = 1;
    // Upwards, in pixels.
    double offsetY = 0;
    double scale = 1;

    bool operator==(const StagedTopRevealFrame &) const = default;
};

StagedTopRevealFrame stagedTopRevealFrame(double v, double slideDistance = 14,
                                          double startScale = 0.96, double midOpacity = 0.78);

} // namespace melodeck
