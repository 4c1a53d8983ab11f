#pragma once

namespace melodeck::RefreshIndicator {

inline constexpr double kTriggerPullDistance = 112;
inline constexpr double kListTriggerPullDistance = 120;
inline constexpr double kRefreshingExtent = 72;

// How far the pull has come towards arming: 0..1 (0 for a trigger distance of 0 or less).
double progress(double pulledDistance, double triggerDistance);
// The circle's diameter: 34 + 4 × progress.
double diameter(double progress);
// The glyph's turn in the passive look, in degrees: progress × 180.
double passiveRotation(double progress);
// The shadow's opacity: progress × 0.18.
double shadowOpacity(double progress);

} // namespace melodeck::RefreshIndicator
