/*
 * Averages a weighted luminance over the colours and picks black from 0.342 up, white below: red
 * alone comes to about 0.213, so white, and green alone to 0.715, so black.
 */
#include "core/max_contrast.h"

#include <cmath>

namespace melodeck {

QColor maxContrast(const QList<QColor> &colors)
{
    if (colors.isEmpty())
        return QColor(Qt::white);
    double sum = 0.0;
    for (const QColor &color : colors) {
        sum += 0.2126729 * std::pow(color.redF(), 2.4) + 0.7151522 * std::pow(color.greenF(), 2.4) +
               0.072175 * std::pow(color.blueF(), 2.4);
    }
    return sum / static_cast<double>(colors.size()) >= 0.342 ? QColor(Qt::black)
                                                             : QColor(Qt::white);
}

} // namespace melodeck
