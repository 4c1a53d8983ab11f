/*
 * Derives the indicator's look from the pull: 56 of 112 gives progress 0.5, hence diameter 36, a
 * turn of 90 degrees and opacity 0.09.
 */
#include "components/refresh_indicator.h"

#include <algorithm>

namespace melodeck::RefreshIndicator {

double progress(double pulledDistance, double triggerDistance)
{
    if (triggerDistance <= 0)
        return 0;
    return std::clamp(pulledDistance / triggerDistance, 0.0, 1.0);
}

double diameter(double progress)
{
    return 34 + 4 * progress;
}

double passiveRotation(double progress)
{
    return progress * 180;
}

double shadowOpacity(double progress)
{
    return progress * 0.18;
}

} // namespace melodeck::RefreshIndicator
