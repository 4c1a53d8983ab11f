#pragma once

#include <QString>

namespace melodeck {

// The first character in upper case, the rest unchanged.
QString capitalize(const QString &text);
// Every piece between single blanks capitalised; blanks are kept as they are.
QString toTitleCase(const QString &text);

} // namespace melodeck
