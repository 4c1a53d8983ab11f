#pragma once

#include <QString>

namespace melodeck {

class ChordFormula;
class MusicalNotationSystem;
struct GuitarChordSolution;

// Names the notes the guitar leaves to another instrument: the bass, then the root.
QString externalGuitarNotes(const ChordFormula &formula, const GuitarChordSolution &solution,
                            const MusicalNotationSystem &system);

} // namespace melodeck
