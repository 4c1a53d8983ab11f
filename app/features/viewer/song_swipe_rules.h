#pragma once

namespace melodeck {

// The horizontal song swipe: how far a drag must go, how far the content follows it and
// how strongly the arrow shows.
enum class PerformanceNavDirection { previous, next };

// 18 % of the width, kept between 72 and 120 px.
double performanceSongSwipeThreshold(double width);
// The displayed offset for a raw drag offset: it approaches a limit smoothly, stiffer and
// shorter towards a side without a song.
double performanceSongResistedOffset(double dragOffset, bool navigable, double width);
// Whether a song lies in that direction from the context index.
bool canNavigatePerformanceSong(PerformanceNavDirection direction, int index, int count);
// The arrow's opacity for a drag progress (offset / threshold).
double performanceSwipeIndicatorOpacity(bool navigable, double progress);
// The arrow's scale for a progress and an arming value 0..1.
double performanceSwipeIndicatorScale(double progress, double arming);

} // namespace melodeck
