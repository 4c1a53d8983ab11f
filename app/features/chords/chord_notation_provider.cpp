/*
 * Supplies the default chord notation, built from the default style and system without reading
 * another provider.
 */
#include "features/chords/chord_notation_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<ChordNotation> chordNotationProvider{
    u"chordNotationProvider"_s, [](Ref &) {
        return ChordNotation{ChordNotationStyle(), MusicalNotationSystem()};
    }};

} // namespace melodeck
