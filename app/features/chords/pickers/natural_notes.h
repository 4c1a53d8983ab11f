#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace melodeck {

class ChordCatalog;

// Accidental choices of the musical pickers: 0 flat, 1 natural, 2 sharp.
inline const std::array<QString, 3> &accidentalSuffixes()
{
    static const std::array<QString, 3> suffixes{QStringLiteral("b"), QString(),
                                                 QStringLiteral("#")};
    return suffixes;
}

// The position of a suffix among the accidentals, or -1.
int accidentalIndexOf(const QString &suffix);

// The catalogue's notes without an accidental, in catalogue order (the seven letters).
QStringList naturalNotes(const ChordCatalog &catalog);

} // namespace melodeck
