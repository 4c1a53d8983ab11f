/*
 * Converts a gradient's typed lists to variant lists for QML and its box coordinates to pixels.
 */
#include "theme/linear_gradient_spec.h"

namespace melodeck {

QVariantList LinearGradientSpec::colorList() const
{
    QVariantList list;
    for (const QColor &color : colors)
        list.append(color);
    return list;
}

QVariantList LinearGradientSpec::stopList() const
{
    QVariantList list;
    for (double stop : stops)
        list.append(stop);
    return list;
}

QPointF LinearGradientSpec::beginIn(double width, double height) const
{
    // Moves -1..1 to 0..1 before scaling: x = -0.72 in a box 100 wide gives 14.
    return {(begin.x() + 1) / 2 * width, (begin.y() + 1) / 2 * height};
}

QPointF LinearGradientSpec::endIn(double width, double height) const
{
    return {(end.x() + 1) / 2 * width, (end.y() + 1) / 2 * height};
}

} // namespace melodeck
