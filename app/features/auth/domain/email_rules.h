#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// Trimmed and lower-cased.
QString normalizeEmail(const QString &email);
// As normalizeEmail; none for none and for a text that is empty after trimming.
std::optional<QString> normalizeOptionalEmail(const std::optional<QString> &email);
// The normalised text is an address: ASCII word characters, dots, plus and minus
// before the at sign, and dotted labels after it.
bool isValidEmail(const QString &email);

} // namespace melodeck
