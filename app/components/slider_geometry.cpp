/*
 * Computes slider track rectangles centred vertically in the slider's box, one inset at both ends
 * and one over the full width.
 */
#include "components/slider_geometry.h"

#include <algorithm>

namespace melodeck {

QRectF FullWidthSliderTrackShape::getPreferredRect(double width, double height, double trackHeight,
                                                   QPointF offset)
{
    const double th = trackHeight > 0 ? trackHeight : 2;
    // A 200 px slider gets an inset of 10 and a 180 px track; a 12 px one gets 6 and a track of
    // width 0.
    const double inset = std::min(width / 2, 10.0);
    return {offset.x() + inset, offset.y() + (height - th) / 2, std::max(width - 2 * inset, 0.0),
            th};
}

QRectF PresentationFullWidthSliderTrackShape::getPreferredRect(double width, double height,
                                                               double trackHeight, QPointF offset)
{
    const double th = trackHeight > 0 ? trackHeight : 2;
    return {offset.x(), offset.y() + (height - th) / 2, std::max(width, 0.0), th};
}

} // namespace melodeck
