#pragma once

#include <QPainterPath>

namespace melodeck {

// Where the tail of an own bubble meets the body and where it points.
struct BubbleTailPoints
{
    double f = 0;
    double g = 0;
    double k = 0;
    bool operator==(const BubbleTailPoints &) const = default;
};

// The tail's points for a box `width` wide with corner radius `radius`.
BubbleTailPoints bubbleTailPoints(double width, double radius);
// The corner radius of a body `bodyHeight` tall.
double bubbleCornerRadius(double bodyHeight);
// The outline of an own bubble: a rounded body, with the tail it hooks under the bottom-right
// corner (8 tall) when shown. Empty for a box without area.
QPainterPath mineBubblePath(double width, double height, bool showTail);

} // namespace melodeck
