#pragma once

#include "chord_targets.h"
#include "features/chord_diagrams/guitar_voicing.h"

#include <QList>

#include <array>
#include <vector>

namespace melodeck::tools {

// Every valid, practical standard-tuning shape up to fret 15 that a guitarist strums: at
// least four sounding strings with no muted string between them.
struct ShapeCatalog
{
    struct Shape
    {
        GuitarVoicing voicing;
        std::array<int, 6> frets;
    };
    std::vector<Shape> shapes;
    // Shape indexes by bass pitch class.
    std::array<std::vector<int>, 12> byBass;

    static ShapeCatalog search();

    // The easiest shapes (at most `limit`) that play the chord with the given pitch
    // classes left to another instrument, muting no string that could sound a chord tone.
    QList<GuitarVoicing> best(const FormulaPitchSets &chord, int externalMask, int limit) const;
};

} // namespace melodeck::tools
