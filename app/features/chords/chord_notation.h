#pragma once

#include "features/chords/chord_notation_style.h"
#include "features/chords/musical_notation_system.h"

namespace melodeck {

// The notation choice chord renderers read from the account settings.
struct ChordNotation
{
    ChordNotationStyle style;
    MusicalNotationSystem system;

    bool operator==(const ChordNotation &other) const = default;
};

} // namespace melodeck
