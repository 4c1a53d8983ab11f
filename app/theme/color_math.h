#pragma once

#include <QColor>
#include <QList>

namespace melodeck {

// The colour with its alpha replaced by `opacity` (0..1).
QColor withOpacity(const QColor &color, double opacity);
// Channel-wise linear mix of the ARGB values, `t` = 0 gives `a`, 1 gives `b`.
QColor lerpColor(const QColor &a, const QColor &b, double t);
// Relative luminance by the WCAG definition (sRGB with its linear segment).
double relativeLuminance(const QColor &color);
// Black or white text on top of the colours: black when the mean of
// 0.2126729·r^2.4 + 0.7151522·g^2.4 + 0.072175·b^2.4 is at least 0.342; white for none.
QColor maxContrast(const QList<QColor> &colors);

} // namespace melodeck
