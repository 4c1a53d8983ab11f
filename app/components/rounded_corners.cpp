/*
 * Draws a closed clockwise outline from the left end of the top edge, alternating edge lines with
 * quarter arcs, where a corner of radius 0 stays a sharp point.
 */
#include "components/rounded_corners.h"

#include <algorithm>

namespace melodeck {

QPainterPath roundedRectPath(const QRectF &rect, CornerRadii radii)
{
    const double limit = std::min(rect.width(), rect.height()) / 2;
    // The inner max keeps the upper bound at 0 for a rectangle of negative size, as std::clamp
    // needs low <= high. In a 100 x 40 rectangle a radius of 30 becomes 20.
    auto cut = [limit](double r) { return std::clamp(r, 0.0, std::max(0.0, limit)); };
    const double tl = cut(radii.topLeft), tr = cut(radii.topRight);
    const double br = cut(radii.bottomRight), bl = cut(radii.bottomLeft);
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    // Qt counts arc angles counter-clockwise from three o'clock, so 90 with a sweep of -90 runs
    // clockwise from the corner circle's top to its right.
    if (tr > 0)
        path.arcTo(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(rect.left(), rect.top(), 2 * tl, 2 * tl, 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace melodeck
