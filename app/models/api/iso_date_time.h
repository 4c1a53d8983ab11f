#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace melodeck {

// Reads "YYYY-MM-DD", optionally followed by "T" or a space and "HH:MM[:SS[.fraction]]" with an
// optional "Z" or "+HH:MM" / "+HHMM" zone. A value with a zone is returned as a UTC instant, one
// without as local time. Anything else gives nothing.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

} // namespace melodeck
