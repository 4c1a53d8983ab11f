/*
 * Lays a chord out as one guitar position per pitch class. The candidates are sorted by pitch once
 * and shared by later calls; the lowest one matching the bass is found first, and each pitch class
 * then takes its first match from there upwards.
 */
#include "features/chords/guitar_arpeggio.h"

#include <algorithm>
#include <stdexcept>

namespace melodeck {

namespace {

constexpr int tuning[] = {40, 45, 50, 55, 59, 64};
constexpr int fretCount = 5; // open string and frets 1 to 4

QList<GuitarArpeggioPosition> candidatePositions()
{
    QList<GuitarArpeggioPosition> positions;
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < fretCount; ++fret)
            positions.append({fret, tuning[string] + fret, string});
    }
    // MIDI 59 occurs twice, and the stable sort keeps string 3, fret 4 ahead of the open string 4.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto &a, const auto &b) { return a.midi < b.midi; });
    return positions;
}

} // namespace

GuitarArpeggio GuitarArpeggio::fromChord(const ChordFormula &formula)
{
    if (!formula.isSupported())
        throw std::invalid_argument("Invalid argument (chord): Resolve a concrete chord first: " +
                                    formula.storage().toStdString());
    static const QList<GuitarArpeggioPosition> candidates = candidatePositions();
    const auto bass = std::find_if(candidates.cbegin(), candidates.cend(), [&](const auto &p) {
        return p.midi % 12 == formula.bassPitch();
    });
    GuitarArpeggio arpeggio;
    for (int pitchClass : formula.pitchClasses()) {
        // The candidates cover 40 to 68 without a gap, so for pitches 0 to 11 the bass lies at 51
        // or below and every class follows within 11 semitones. That is why neither result is
        // compared with cend().
        const auto position = std::find_if(
            bass, candidates.cend(), [&](const auto &p) { return p.midi % 12 == pitchClass; });
        arpeggio.m_positions.append(*position);
    }
    std::sort(arpeggio.m_positions.begin(), arpeggio.m_positions.end(),
              [](const auto &a, const auto &b) { return a.midi < b.midi; });
    return arpeggio;
}

} // namespace melodeck
