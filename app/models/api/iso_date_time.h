#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace melodeck {

// Reads "YYYY-MM-DD", optionally followed by "T" or a space and "HH:MM[:SS[.fraction]]" with an
// optional "Z" or "+HH:MM" / "+HHMM" zone. A value with a zone is returned as a UTC instant, one
// without as local time. Anything else gives nothing.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

// The instant in UTC as requests carry it: "2025-07-15T06:00:00.000Z", milliseconds always and
// three more digits when `microseconds` (the part below the millisecond, 0 to 999) is not zero.
QString isoUtcText(const QDateTime &time, int microseconds = 0);

} // namespace melodeck
