#pragma once

namespace melodeck {

// Rails of equal items that come to rest on an item boundary.
struct SnapScrollPhysics
{
    double itemExtent = 0;
    double spacing = 0;

    // round((pixels + velocity / 1000 × step) / step) × step with step = itemExtent +
    // spacing, halves away from zero; a fling of 1000 px/s carries one item further.
    double targetPixels(double pixels, double velocity) const;
};

// Rounds halves away from zero (2.5 → 3, −2.5 → −3).
double roundHalfAwayFromZero(double value);

} // namespace melodeck
