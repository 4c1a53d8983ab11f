/*
 * Weighs a fill's channels into one luminance and picks white below 0.342, black otherwise: pure
 * blue gives 0.072, so white.
 */
#include "features/chord_diagrams/diagram_contrast.h"

#include <cmath>

namespace melodeck {

QColor diagramContrastColor(const QColor &fill)
{
    const double luminance = 0.2126729 * std::pow(fill.redF(), 2.4) +
                             0.7151522 * std::pow(fill.greenF(), 2.4) +
                             0.072175 * std::pow(fill.blueF(), 2.4);
    return luminance < 0.342 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace melodeck
