#pragma once

#include <QColor>

namespace melodeck {

// Black or white, whichever reads on a diagram fill (finger numbers, piano marks).
QColor diagramContrastColor(const QColor &fill);

} // namespace melodeck
