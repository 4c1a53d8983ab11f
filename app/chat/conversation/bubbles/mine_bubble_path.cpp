/*
 * Builds the outline of an own bubble as one closed path, clockwise from the top left, with the
 * tail inserted on the way along the bottom edge. The body height gives the corner radius, and the
 * width and radius give the tail's points, so they are computed in that order.
 */
#include "chat/conversation/bubbles/mine_bubble_path.h"

#include <algorithm>

namespace melodeck {

namespace {

constexpr double kTailHeight = 8;

double clampBetween(double value, double low, double high)
{
    // The tail's bounds can cross on very narrow bubbles; the low bound wins then.
    return std::max(low, std::min(value, high));
}

} // namespace

double bubbleCornerRadius(double bodyHeight)
{
    // A body 20 high gets a radius of 10, one 40 high gets 16.
    return std::min(16.0, bodyHeight / 2);
}

BubbleTailPoints bubbleTailPoints(double width, double radius)
{
    // Width 100 and radius 16 give f = 84, g = 83 and k = 72.
    const double f = clampBetween(width - 10, radius, width - radius);
    const double g = clampBetween(width - 17, radius, width - radius);
    // Bounded by g, so k never lies to the right of it.
    const double k = clampBetween(width - 28, radius, g);
    return {f, g, k};
}

QPainterPath mineBubblePath(double width, double height, bool showTail)
{
    QPainterPath path;
    if (width <= 0 || height <= 0)
        return path;
    const double w = width;
    const double h = height;
    // A box lower than the tail gets a body of height 0, not a negative one.
    const double b = std::max(0.0, showTail ? h - kTailHeight : h);
    const double r = bubbleCornerRadius(b);
    if (!showTail) {
        path.addRoundedRect(0, 0, w, b, r, r);
        return path;
    }
    const BubbleTailPoints tail = bubbleTailPoints(w, r);
    path.moveTo(r, 0);
    path.lineTo(w - r, 0);
    path.quadTo(w, 0, w, r);
    path.lineTo(w, b - r);
    path.quadTo(w, b, w - r, b);
    path.lineTo(tail.f, b);
    path.quadTo(tail.f - 4, b + 2, tail.g, h - 1);
    path.lineTo(tail.k, b);
    path.lineTo(r, b);
    path.quadTo(0, b, 0, b - r);
    path.lineTo(0, r);
    path.quadTo(0, 0, r, 0);
    path.closeSubpath();
    return path;
}

} // namespace melodeck
