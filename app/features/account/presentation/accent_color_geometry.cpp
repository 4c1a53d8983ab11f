/*
 * Converts pointer positions on the square and the hue bar to HSV parts and back to thumb
 * positions, and derives the linked second stop. The functions keep no state, and picks outside a
 * control count as its nearest edge.
 */
#include "features/account/presentation/accent_color_geometry.h"

#include <algorithm>
#include <cmath>

namespace melodeck::AccentColorGeometry {

QColor linkedSecondaryColor(const QColor &hsv)
{
    // The remainder wraps the hue past the full circle: 355° gives 365°, then 5°. A saturation of
    // 0.1 would become 0.062 and is raised to 0.18; a value of 0.9 would become 1.08 and is held
    // at 1.
    const double hue = std::fmod(hueOf(hsv) + 10.0, 360.0);
    const double saturation = std::clamp(hsv.hsvSaturationF() * 0.62, 0.18, 0.82);
    const double value = std::clamp(hsv.valueF() + 0.18, 0.48, 1.0);
    return QColor::fromHsvF(float(hue / 360.0), float(saturation), float(value), 1.0f);
}

SaturationValue squarePick(double x, double y, double width, double height)
{
    if (width <= 0 || height <= 0)
        return {};
    return {std::clamp(x / width, 0.0, 1.0),
            std::clamp(1.0 - (y / height) * kValueSpan, kValueFloor, 1.0)};
}

QPointF squareThumb(double saturation, double value, double width, double height)
{
    const double x = saturation * width - kSquareThumb / 2;
    const double y = (1.0 - value) / kValueSpan * height - kSquareThumb / 2;
    // The inner max keeps the upper bound from falling below 0 when the square is smaller than the
    // thumb, as std::clamp is undefined for reversed bounds.
    return {std::clamp(x, 0.0, std::max(0.0, width - kSquareThumb)),
            std::clamp(y, 0.0, std::max(0.0, height - kSquareThumb))};
}

double huePick(double x, double width)
{
    if (width <= 0)
        return 0;
    return std::clamp(x / width, 0.0, 1.0) * kHueMax;
}

double hueThumbLeft(double hue, double width)
{
    return std::clamp(hue, 0.0, kHueMax) / kHueMax * width - kHueThumb / 2;
}

double hueOf(const QColor &color)
{
    const float hue = color.hsvHueF();
    // Qt reports a hue of -1 for a colour without one.
    return hue < 0 ? 0.0 : double(hue) * 360.0;
}

} // namespace melodeck::AccentColorGeometry
