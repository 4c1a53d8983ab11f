/*
 * Reads a low and a high tone from text, replaces parts of the one being edited and compares the
 * two by pitch.
 */
#include "features/chords/pickers/song_range_choice.h"

#include "features/chords/chord_catalog.h"

#include <algorithm>

namespace melodeck {

SongRangeChoice SongRangeChoice::fromTexts(const QString &low, const QString &high,
                                           const ChordCatalog &catalog)
{
    return {RangeTone::parse(low, 4, catalog), RangeTone::parse(high, 5, catalog), false};
}

SongRangeChoice SongRangeChoice::updated(std::optional<QString> letter,
                                         std::optional<int> accidental,
                                         std::optional<int> octave) const
{
    SongRangeChoice next = *this;
    // Refers into the copy, so the writes below leave this object as it was.
    RangeTone &tone = next.editingHigh ? next.high : next.low;
    if (letter)
        tone.letter = *letter;
    if (accidental)
        tone.accidental = std::clamp(*accidental, 0, 2);
    if (octave)
        tone.octave = *octave;
    return next;
}

QList<int> SongRangeChoice::octaveChoices() const
{
    QList<int> octaves{1, 2, 3, 4, 5, 6, 7};
    // A tone read from Bb-1 has octave -1, so the list becomes -1, 1, 2 up to 7 and the octave can
    // still be found in it.
    if (!octaves.contains(active().octave))
        octaves.append(active().octave);
    std::sort(octaves.begin(), octaves.end());
    return octaves;
}

bool SongRangeChoice::isValid(const ChordCatalog &catalog) const
{
    // Pitch decides, not letter or octave: B#3 to C4 is valid, being 48 and 48.
    return low.pitch(catalog) <= high.pitch(catalog);
}

} // namespace melodeck
