#pragma once

#include <QColor>
#include <QPointF>

namespace melodeck::AccentColorGeometry {

// The square offers values from 0.7 (bottom) to 1 (top); the span is taken in double
// precision, as the picker always did.
inline constexpr double kValueFloor = 0.7;
inline constexpr double kValueSpan = 1.0 - kValueFloor;
inline constexpr double kSquareThumb = 24;
inline constexpr double kHueThumb = 26;
inline constexpr double kHueMax = 359.999;

struct SaturationValue
{
    double saturation = 0;
    double value = 1;
};

// The second stop that follows a linked first stop: hue 10° on, a paler saturation and a
// brighter value, each held to its range.
QColor linkedSecondaryColor(const QColor &hsv);

// The saturation and value of a point of the W × H square, clamped to the square.
SaturationValue squarePick(double x, double y, double width, double height);
// The top-left corner of the square's thumb, kept inside the square.
QPointF squareThumb(double saturation, double value, double width, double height);

// The hue of a point of the bar of width W: 0 at the left, 359.999 at the right end.
double huePick(double x, double width);
// The left edge of the hue bar's thumb: centred on the hue, so it may overhang either end.
double hueThumbLeft(double hue, double width);

// A colour's hue in degrees, 0 for a grey.
double hueOf(const QColor &color);

} // namespace melodeck::AccentColorGeometry
