/*
 * Converts strings between Qt and ICU with explicit lengths, so an embedded null character does
 * not cut a text short.
 */
#include "core/icu_text.h"

namespace melodeck {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace melodeck
