#pragma once

#include <QVariantList>

namespace melodeck::SegmentedTrack {

inline constexpr double kPadding = 4;

// The first item whose value equals `selected`; 0 when none does.
int selectedIndex(const QVariantList &values, const QVariant &selected);
// Each segment's (and the thumb's) width inside the 4 px padding.
double segmentWidth(double trackWidth, int itemCount);

} // namespace melodeck::SegmentedTrack
