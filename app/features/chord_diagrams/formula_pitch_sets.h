#pragma once

#include <QList>

namespace melodeck {

class ChordFormula;

// What voicing matching needs of a supported formula, as pitch-class bits.
struct FormulaPitchSets
{
    bool supported = false;
    int rootPitch = 0;
    int bassPitch = 0;
    int pitchMask = 0;
    int requiredMask = 0;

    static FormulaPitchSets of(const ChordFormula &formula);
};

int pitchMaskOf(const QList<int> &pitchClasses);

} // namespace melodeck
