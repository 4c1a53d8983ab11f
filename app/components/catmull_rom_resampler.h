#pragma once

#include <QImage>
#include <QSize>

#include <array>

namespace melodeck {

// The Catmull-Rom cubic (a = -0.5) at distance |t| from a sample: 1 at 0, 0 at every
// other whole distance, nothing beyond 2.
double catmullRomWeight(double t);

// Resizes to exactly `size` (aspect ratio not kept) with the Catmull-Rom filter, first
// along rows then along columns. When shrinking the filter is widened by the ratio, so
// every source pixel counts. Works on premultiplied ARGB; the result has that format.
QImage resampleCatmullRom(const QImage &source, const QSize &size);

} // namespace melodeck
