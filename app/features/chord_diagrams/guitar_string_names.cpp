/*
 * Spells the six open strings through the chord renderer, so they follow the same notation rules
 * as chord names.
 */
#include "features/chord_diagrams/guitar_string_names.h"

#include "features/chords/chord_rendering.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QStringList guitarStringNames(const ChordRendering &rendering, const MusicalNotationSystem &system)
{
    QStringList names;
    // The order matches the string indexes of standardGuitarTuning; a shift of 0 asks for
    // respelling only.
    for (const QString &note : {u"E"_s, u"A"_s, u"D"_s, u"G"_s, u"B"_s, u"E"_s})
        names.append(rendering.transposeChord(note, 0, ChordNotationStyle(u"shorthand"_s), system));
    return names;
}

} // namespace melodeck
