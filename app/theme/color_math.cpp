/*
 * Stateless colour arithmetic: replacing opacity, mixing two colours channel by channel and
 * computing luminance from linearised channels.
 */
#include "theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

QColor withOpacity(const QColor &color, double opacity)
{
    QColor result = color;
    // Rounded to the nearest step: 0.12 gives 30.6 and so alpha 31.
    result.setAlpha(static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0)));
    return result;
}

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    // Truncated like the colour mixing the accent tables were made with.
    const auto mix = [t](int from, int to) {
        // Mixing 10 towards 20 at 0.38 gives 13.8 and so 13; the clamp covers t outside 0 to 1.
        return std::clamp(static_cast<int>(from + (to - from) * t), 0, 255);
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace melodeck
