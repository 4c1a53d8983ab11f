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
    // Shapes that sound the same pitch classes over the same bass, matched as one.
    struct Group
    {
        int bassPitch = 0;
        int pitchMask = 0;
        std::vector<int> shapes;
    };
    std::vector<Group> groups;

    static ShapeCatalog search();

    // The easiest shapes (at most `limit`) that play the chord with the given pitch
    // classes left to another instrument, muting no string that could sound a chord tone.
    QList<GuitarVoicing> best(const FormulaPitchSets &chord, int externalMask, int limit) const;
};

} // namespace melodeck::tools
