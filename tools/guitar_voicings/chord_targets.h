#pragma once

#include "features/chord_diagrams/formula_pitch_sets.h"
#include "features/chords/chord_catalog.h"

#include <QList>
#include <QString>

namespace melodeck::tools {

struct ChordTarget
{
    QString voicingIdentity;
    FormulaPitchSets pitches;
};

// Every chord of the catalogue (root, form, allowed modifier set, bass) that a diagram can
// show, one per voicing identity, in identity order.
QList<ChordTarget> catalogChordTargets(const ChordCatalog &catalog);

} // namespace melodeck::tools
