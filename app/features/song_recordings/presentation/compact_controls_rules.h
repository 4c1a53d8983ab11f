#pragma once

#include <QColor>
#include <QList>

#include <optional>

namespace melodeck {

// The rules of the compact playback controls and the trim editor: colours, geometry and the
// waveform's resampling, kept here so they are tested and QML only draws.
namespace CompactControlsRules {

// The play button's colours: white at 12 % with a white 38 % icon while it looks disabled,
// else the colour with black or white on it by the fill's luminance.
struct ButtonColors
{
    bool usesDisabledColors = false;
    QColor fill;
    QColor foreground;
};
ButtonColors buttonColors(const QColor &color, bool disabled, bool keepsEnabledLook);

// Bars as the trim painter draws them: the largest value of each window, starting from 0.
QList<double> resample(const QList<double> &values, int count);
// How many bars the painter draws across a width: one every 2.7 px, at least 60.
int barCount(double width);

inline constexpr double kHandleReach = 20;
inline constexpr double kPlayheadGrip = 36;
inline constexpr double kHandleGrip = 44;

// x over the width, held to 0..1; 0 for a width that is not positive.
double fractionFromDx(double x, double width);
bool isNearTrimHandle(double x, double startX, double endX);
enum class TrimHandle { start, end };
// The nearer handle; the start handle at equal distance.
TrimHandle nearerHandle(double x, double startX, double endX);
// The left edge of a grip of that width around x, inside 0..width − grip.
double gripLeft(double x, double grip, double width);

// The seek slider's value: the position over the duration in whole milliseconds, held to 0..1;
// 0 for a duration under a millisecond.
double seekValue(qint64 positionMs, qint64 durationMs);

} // namespace CompactControlsRules

} // namespace melodeck
