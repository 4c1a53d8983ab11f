#pragma once

#include <QString>

namespace melodeck {

// The first character in upper case, the rest unchanged.
QString capitalize(const QString &text);
// Every piece between single blanks capitalised; blanks are kept as they are.
QString toTitleCase(const QString &text);
// Word capitalisation as a keyboard applies it while typing: when `after` is `before` with
// one letter typed at the start of a word, that letter in upper case; otherwise `after`.
// Pasted text and letters typed inside a word are left as they are.
QString capitalizeTypedWordStart(const QString &before, const QString &after);

} // namespace melodeck
