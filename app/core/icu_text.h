#pragma once

#include <QString>

#include <unicode/unistr.h>

namespace melodeck {

// Both strings are UTF-16, so a text crosses between Qt and ICU by a copy of its units.
icu::UnicodeString toIcu(const QString &text);
QString fromIcu(const icu::UnicodeString &text);

} // namespace melodeck
