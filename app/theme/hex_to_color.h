#pragma once

#include <QColor>
#include <QString>

namespace melodeck {

// A colour from stored text: "#6C63FF", "6C63FF", "806C63FF" (alpha first), or two colours
// joined by ";" (the first is read). Text that is not hexadecimal gives opaque black.
QColor hexToColor(const QString &text);

} // namespace melodeck
