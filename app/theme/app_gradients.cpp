/*
 * Builds cover gradients of two colours with one stop each at 0 and 1, the second colour being
 * either stored or a faded copy of the first.
 */
#include "theme/app_gradients.h"

#include "theme/color_math.h"
#include "theme/hex_to_color.h"

namespace melodeck::AppGradients {

LinearGradientSpec getSongbookGradient(const QString &coverColor)
{
    if (!coverColor.contains(u';'))
        return coverGradient(hexToColor(coverColor));
    LinearGradientSpec spec;
    // Only the first two parts count; text after a second ";" is ignored.
    spec.colors = {hexToColor(coverColor.section(u';', 0, 0)),
                   hexToColor(coverColor.section(u';', 1, 1))};
    spec.stops = {0.0, 1.0};
    return spec;
}

LinearGradientSpec coverGradient(const QColor &color)
{
    LinearGradientSpec spec;
    spec.colors = {color, withOpacity(color, 0.6)};
    spec.stops = {0.0, 1.0};
    return spec;
}

} // namespace melodeck::AppGradients
