#pragma once

#include "features/chord_diagrams/guitar_chord_solution.h"
#include "features/chord_diagrams/guitar_voicing.h"

#include <QHash>
#include <QList>
#include <QString>

#include <QJsonObject>

#include <array>
#include <memory>
#include <optional>

namespace melodeck {

class ChordFormula;

// The hand-made and generated guitar shapes, looked up by chord. Made once per process;
// only its indexes and lookup caches change afterwards.
class GuitarChordLibrary
{
public:
    // Raises GuitarLibraryFormatError with the reason.
    static std::shared_ptr<const GuitarChordLibrary> fromJson(const QJsonObject &handMade,
                                                              const QJsonObject &generated);

    const QList<GuitarVoicing> &voicings() const { return m_voicings; }
    const QList<GuitarVoicing> &generated() const { return m_generated; }
    const QHash<QString, GuitarChordSolution> &solutions() const { return m_solutions; }

    // Hand-made shapes that fit, else generated ones; easiest first.
    QList<GuitarVoicing> voicingsFor(const ChordFormula &formula) const;
    // Complete shapes, else the generated ensemble solution (root or bass left out).
    GuitarChordSolution solutionFor(const ChordFormula &formula) const;
    // Every playable hand-made and generated shape, else solutionFor.
    GuitarChordSolution variantSolutionFor(const ChordFormula &formula) const;

private:
    using BassIndex = std::array<QList<qsizetype>, 12>;

    GuitarChordLibrary() = default;
    const BassIndex &byBass() const;
    const BassIndex &generatedByBass() const;
    void collect(const QList<GuitarVoicing> &source, const BassIndex &index,
                 const ChordFormula &formula, QList<GuitarVoicing> &into) const;

    QList<GuitarVoicing> m_voicings;
    QList<GuitarVoicing> m_generated;
    QHash<QString, GuitarChordSolution> m_solutions;
    mutable std::optional<BassIndex> m_byBass;
    mutable std::optional<BassIndex> m_generatedByBass;
    mutable QHash<QString, QList<GuitarVoicing>> m_voicingsCache;
    mutable QHash<QString, GuitarChordSolution> m_variantCache;
};

// Sorts in the order of voicings and keeps the first of each frets text.
QList<GuitarVoicing> sortedDistinctVoicings(QList<GuitarVoicing> voicings);

} // namespace melodeck
