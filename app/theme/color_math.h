#pragma once

#include <QColor>

namespace melodeck {

// The colour with its alpha replaced by `opacity` (0..1).
QColor withOpacity(const QColor &color, double opacity);
// Channel-wise linear mix of the ARGB values, `t` = 0 gives `a`, 1 gives `b`.
QColor lerpColor(const QColor &a, const QColor &b, double t);
// Relative luminance by the WCAG definition (sRGB with its linear segment).
double relativeLuminance(const QColor &color);

} // namespace melodeck
