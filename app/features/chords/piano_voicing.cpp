/*
 * Places a chord's intervals on piano keys from a root in a fixed octave, adds a separate bass key
 * if needed, and derives the range of keys to draw around them.
 */
#include "features/chords/piano_voicing.h"

#include <algorithm>

namespace melodeck {

namespace {

constexpr int rootOctaveStart = 48; // C3

// Two white keys of margin beyond the given key, in the given direction.
int secondWhiteKeyFrom(int key, int direction)
{
    // From 48 downwards, 47 is white, 46 is black and 45 is white, so the result is 45.
    int passed = 0;
    while (passed < 2) {
        key += direction;
        if (!PianoVoicing::isBlackKey(key))
            ++passed;
    }
    return key;
}

} // namespace

bool PianoVoicing::isBlackKey(int key)
{
    // The second modulo brings negative keys into 0 to 11: -1 becomes 11.
    switch (((key % 12) + 12) % 12) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

PianoVoicing PianoVoicing::fromChord(const ChordFormula &formula)
{
    PianoVoicing voicing;
    const int rootKey = formula.rootPitch() + rootOctaveStart;
    QList<int> keys;
    for (const auto &[degree, semitones] : formula.intervals())
        keys.append(rootKey + semitones);
    if (formula.chord()->bass() && formula.bassPitch() != formula.rootPitch()) {
        // The bass goes below the root: with root key 48 and bass pitch 7, 55 drops to 43.
        int bassKey = formula.bassPitch() + rootOctaveStart;
        while (bassKey >= rootKey)
            bassKey -= 12;
        keys.append(bassKey);
    }
    std::sort(keys.begin(), keys.end());
    // unique removes only adjacent duplicates, so the sort has to come first; the first and last
    // keys below rely on it too.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    voicing.m_keys = keys;
    voicing.m_rootPitch = formula.rootPitch();
    voicing.m_firstKey = secondWhiteKeyFrom(keys.constFirst(), -1);
    voicing.m_lastKey = secondWhiteKeyFrom(keys.constLast(), 1);
    return voicing;
}

int PianoVoicing::whiteKeyCount() const
{
    int count = 0;
    // Both ends count: keys 48, 52 and 55 give a range from 45 to 59 with 9 white keys.
    for (int key = m_firstKey; key <= m_lastKey; ++key)
        count += isBlackKey(key) ? 0 : 1;
    return count;
}

} // namespace melodeck
