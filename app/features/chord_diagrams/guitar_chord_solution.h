#pragma once

#include "features/chord_diagrams/guitar_voicing.h"

#include <QList>

namespace melodeck {

// The shapes found for a chord, easiest first, and the pitch classes (ascending) the
// guitar leaves to another instrument of the group.
struct GuitarChordSolution
{
    QList<GuitarVoicing> voicings;
    QList<int> external;

    bool isArpeggio() const { return voicings.isEmpty(); }
    bool isEnsemble() const { return !external.isEmpty(); }
};

} // namespace melodeck
