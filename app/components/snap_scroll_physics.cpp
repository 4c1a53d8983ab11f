/*
 * Projects a fling and rounds it to a whole item step.
 */
#include "components/snap_scroll_physics.h"

#include <cmath>

namespace melodeck {

double roundHalfAwayFromZero(double value)
{
    return std::round(value);
}

double SnapScrollPhysics::targetPixels(double pixels, double velocity) const
{
    const double step = itemExtent + spacing;
    if (step <= 0)
        return pixels;
    // With step 100, pixels 130 and velocity 500, (130 + 50) / 100 = 1.8 rounds to 2 and gives
    // 200.
    return roundHalfAwayFromZero((pixels + velocity / 1000 * step) / step) * step;
}

} // namespace melodeck
