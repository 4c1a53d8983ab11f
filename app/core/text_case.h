#pragma once

#include <QString>

namespace melodeck {

// Case changes follow the rules of the text's language through ICU: in Turkish "i" upper-cases
// to "İ" and "I" lower-cases to "ı". `intlLocale` is a date-format locale name ("tr", "pt_BR");
// an empty one keeps the rules of no particular language.
QString toUpperCase(const QString &text, const QString &intlLocale);
QString toLowerCase(const QString &text, const QString &intlLocale);
// The first character in upper case, the rest unchanged.
QString capitalize(const QString &text, const QString &intlLocale);
// Every piece between single blanks capitalised; blanks are kept as they are.
QString toTitleCase(const QString &text, const QString &intlLocale);
// Word capitalisation as a keyboard applies it while typing: when `after` is `before` with
// one letter typed at the start of a word, that letter in upper case; otherwise `after`.
// Pasted text and letters typed inside a word are left as they are.
QString capitalizeTypedWordStart(const QString &before, const QString &after);

} // namespace melodeck
