#pragma once

#include <QString>

namespace melodeck {

class ChordFormula;
class GuitarVoicing;
class MusicalNotationSystem;

// The spoken and shown texts the diagram panels build from a chord.
namespace DiagramTexts {
// The frets low to high joined with " · ", a muted string as "X".
QString spokenFrets(const GuitarVoicing &voicing);
// The chord's note names joined with the separator.
QString noteNames(const ChordFormula &formula, const MusicalNotationSystem &system,
                  const QString &separator);
// The bass note (the root when there is none) and the root, in the notation system.
QString bassName(const ChordFormula &formula, const MusicalNotationSystem &system);
QString rootName(const ChordFormula &formula, const MusicalNotationSystem &system);

QString guitarDescription(const QString &chord, const GuitarVoicing &voicing);
QString arpeggioDescription(const QString &chord, const ChordFormula &reading,
                            const MusicalNotationSystem &system);
QString pianoDescription(const QString &chord, const ChordFormula &reading,
                         const MusicalNotationSystem &system);
} // namespace DiagramTexts

} // namespace melodeck
