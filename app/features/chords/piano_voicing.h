#pragma once

#include "features/chords/chord_formula.h"

#include <QList>

namespace melodeck {

// The piano keys (MIDI numbers, 60 is C4) a chord diagram marks.
class PianoVoicing
{
public:
    // The formula must be supported.
    static PianoVoicing fromChord(const ChordFormula &formula);

    const QList<int> &keys() const { return m_keys; }
    int rootPitch() const { return m_rootPitch; }
    int lowestKey() const { return m_keys.constFirst(); }
    int firstKey() const { return m_firstKey; }
    int lastKey() const { return m_lastKey; }
    int whiteKeyCount() const;

    static bool isBlackKey(int key);

private:
    QList<int> m_keys;
    int m_rootPitch = 0;
    int m_firstKey = 0;
    int m_lastKey = 0;
};

} // namespace melodeck
