/*
 * Finds the selected segment and shares the padded track out evenly.
 */
#include "components/segmented_track.h"

#include <algorithm>

namespace melodeck::SegmentedTrack {

int selectedIndex(const QVariantList &values, const QVariant &selected)
{
    const qsizetype index = values.indexOf(selected);
    return index < 0 ? 0 : static_cast<int>(index);
}

double segmentWidth(double trackWidth, int itemCount)
{
    if (itemCount <= 0)
        return 0;
    // A 208 px track with 4 items gives (208 - 8) / 4 = 50; a track narrower than its padding
    // gives 0.
    return std::max(0.0, trackWidth - 2 * kPadding) / itemCount;
}

} // namespace melodeck::SegmentedTrack
