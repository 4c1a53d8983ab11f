#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// A text that is a decimal integer (trimmed, an optional sign, digits only) as qint64; any
// other text, and a number beyond 64 bits, gives nothing.
std::optional<qint64> decimalInteger(const QString &text);

} // namespace melodeck
