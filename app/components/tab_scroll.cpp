/*
 * Computes the shortest scroll that brings a tab inside the margins, held within the scroll range.
 */
#include "components/tab_scroll.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

std::optional<double> tabScrollTarget(double currentOffset, double viewportWidth, double tabLeft,
                                      double tabWidth, double minOffset, double maxOffset)
{
    constexpr double margin = 8;
    double change = 0;
    // tabLeft counts from the viewport's edge: -20 gives a change of -28, a scroll back. The left
    // edge is tested first, so it wins when both stick out.
    if (tabLeft < margin)
        change = tabLeft - margin;
    else if (tabLeft + tabWidth > viewportWidth - margin)
        change = tabLeft + tabWidth - viewportWidth + margin;
    else
        return std::nullopt;
    const double target =
        std::clamp(currentOffset + change, minOffset, std::max(minOffset, maxOffset));
    if (std::abs(target - currentOffset) < 1)
        return std::nullopt;
    return target;
}

} // namespace melodeck
