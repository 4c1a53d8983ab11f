/*
 * Picks the bass and the root out of a solution's external pitches and names them, bass first, in
 * the requested notation.
 */
#include "features/chord_diagrams/external_guitar_notes.h"

#include "features/chord_diagrams/guitar_chord_solution.h"
#include "features/chords/chord_formula.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

QString externalGuitarNotes(const ChordFormula &formula, const GuitarChordSolution &solution,
                            const MusicalNotationSystem &system)
{
    if (!formula.chord() || !formula.parser())
        return {};
    const ChordRendering rendering = formula.rendering();
    const CatalogChord &chord = *formula.chord();
    QStringList names;
    if (solution.external.contains(formula.bassPitch()))
        names.append(rendering.format(chord.bass().value_or(chord.noteId()), system));
    // With root and bass on one pitch the bass line above has already named it, so a chord on C
    // does not read "C · C".
    if (formula.rootPitch() != formula.bassPitch() &&
        solution.external.contains(formula.rootPitch()))
        names.append(rendering.format(chord.noteId(), system));
    return names.join(u" · "_s);
}

} // namespace melodeck
