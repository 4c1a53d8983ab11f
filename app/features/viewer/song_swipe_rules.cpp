/*
 * Pure arithmetic for the song swipe, without state: the threshold sets the scale for the resisted
 * offset, and the arrow's opacity and scale follow from the progress.
 */
#include "features/viewer/song_swipe_rules.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

// A width of 500 gives 90; 390 gives 70.2, raised to 72; 800 gives 144, cut to 120.
double performanceSongSwipeThreshold(double width)
{
    return std::clamp(0.18 * width, 72.0, 120.0);
}

double performanceSongResistedOffset(double dragOffset, bool navigable, double width)
{
    if (dragOffset == 0)
        return 0;
    const double threshold = performanceSongSwipeThreshold(width);
    const double limit = navigable ? std::min(54.0, 0.08 * width) : std::min(30.0, 0.05 * width);
    const double stiffness = navigable ? 0.68 : 0.48;
    const double sign = dragOffset > 0 ? 1.0 : -1.0;
    // The exponential nears the limit without passing it. At width 500, a drag of 90 shows about
    // 30.8 of at most 40 towards a song, and about 21.9 of at most 25 without one.
    return sign * limit * (1 - std::exp(-std::abs(dragOffset) / (threshold * stiffness)));
}

bool canNavigatePerformanceSong(PerformanceNavDirection direction, int index, int count)
{
    if (direction == PerformanceNavDirection::next)
        return index >= 0 && index < count - 1;
    // An index of -1 allows neither direction.
    return index >= 1;
}

double performanceSwipeIndicatorOpacity(bool navigable, double progress)
{
    if (progress <= 0)
        return 0;
    // Full opacity is reached at two thirds of the threshold; without a song it stops at 0.42,
    // from a progress of 0.28.
    return std::min(1.5 * std::min(progress, 1.0), navigable ? 1.0 : 0.42);
}

double performanceSwipeIndicatorScale(double progress, double arming)
{
    return 0.7 + 0.38 * std::min(progress, 1.0) + 0.2 * arming;
}

} // namespace melodeck
