/*
 * Holds a chord, the parser that reads it and a status, with intervals filled only when the status
 * is supported. The constructor is private, so formulas start from resolve or fromChord. Check
 * isSupported before asking for pitches or note names, since a failed resolve has no chord to take
 * them from.
 */
#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_diagram_status.h"
#include "features/chords/chord_notation_style.h"
#include "features/chords/chord_rendering.h"
#include "features/chords/musical_notation_system.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace melodeck {

// The pitch content of one chord token, as the diagrams need it.
class ChordFormula
{
public:
    // Without a parser the result is unsupported; text that gives no chord is invalid, and several
    // chords make it ambiguous.
    static ChordFormula resolve(const QString &text,
                                const std::optional<CatalogChordParser> &parser,
                                std::optional<bool> preferFlats, int transposeSteps);
    // Takes the chord as it is, with no parsing or transposing.
    static ChordFormula fromChord(const CatalogChordParser &parser, const CatalogChord &chord);

    const std::optional<CatalogChordParser> &parser() const { return m_parser; }
    const std::optional<CatalogChord> &chord() const { return m_chord; }
    const QString &source() const { return m_source; }
    ChordDiagramStatus status() const { return m_status; }
    // Degree to semitones above the root, by ascending degree.
    const std::map<int, int> &intervals() const { return m_intervals; }
    // Degrees a diagram must sound, in the order they were added.
    const QList<int> &requiredDegrees() const { return m_requiredDegrees; }

    bool isSupported() const { return m_status == ChordDiagramStatus::supported; }
    int rootPitch() const;
    int bassPitch() const;
    QList<int> pitchClasses() const;
    QList<int> requiredPitchClasses() const;
    QString storage() const;
    ChordRendering rendering() const;
    // Leaves out the degrees, so chords with the same root, bass, pitches and required pitches
    // share it.
    QString voicingIdentity() const;
    QString identity() const;
    QList<ChordFormula> diagramInterpretations() const;
    QStringList noteNames(const MusicalNotationSystem &system) const;
    QString label(const MusicalNotationSystem &system, const ChordNotationStyle &style) const;

private:
    ChordFormula(std::optional<CatalogChordParser> parser, std::optional<CatalogChord> chord,
                 QString source, ChordDiagramStatus status);

    std::optional<CatalogChordParser> m_parser;
    std::optional<CatalogChord> m_chord;
    // The text given to resolve when there is no chord, otherwise the chord's storage text.
    QString m_source;
    ChordDiagramStatus m_status = ChordDiagramStatus::unsupported;
    std::map<int, int> m_intervals;
    QList<int> m_requiredDegrees;
};

} // namespace melodeck
