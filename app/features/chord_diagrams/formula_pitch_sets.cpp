/*
 * Reduces a chord formula to root, bass and two masks with one bit per pitch class.
 */
#include "features/chord_diagrams/formula_pitch_sets.h"

#include "features/chords/chord_formula.h"

namespace melodeck {

int pitchMaskOf(const QList<int> &pitchClasses)
{
    int mask = 0;
    // Adding 12 after the first remainder keeps negatives in 0..11: -1 sets bit 11, as 11 and 23
    // do.
    for (int pitch : pitchClasses)
        mask |= 1 << (((pitch % 12) + 12) % 12);
    return mask;
}

FormulaPitchSets FormulaPitchSets::of(const ChordFormula &formula)
{
    if (!formula.isSupported())
        return {};
    return FormulaPitchSets{true, formula.rootPitch(), formula.bassPitch(),
                            pitchMaskOf(formula.pitchClasses()),
                            pitchMaskOf(formula.requiredPitchClasses())};
}

} // namespace melodeck
