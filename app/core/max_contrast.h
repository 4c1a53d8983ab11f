#pragma once

#include <QColor>
#include <QList>

namespace melodeck {

// Black or white, whichever reads better on the average of the colours: white for an
// empty list.
QColor maxContrast(const QList<QColor> &colors);

} // namespace melodeck
