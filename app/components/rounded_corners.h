#pragma once

#include <QPainterPath>
#include <QRectF>

namespace melodeck {

struct CornerRadii
{
    double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
};

// A rectangle whose corners each have their own radius, every radius cut to half the
// shorter side so the arcs never overlap.
QPainterPath roundedRectPath(const QRectF &rect, CornerRadii radii);

} // namespace melodeck
