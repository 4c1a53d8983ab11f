#pragma once

#include "features/chords/chord_model.h"

#include <QString>

namespace melodeck {

// A small chord reader with a fixed vocabulary, for when no catalogue is at hand.
class ChordParser
{
public:
    static ChordModel parseChordString(const QString &chord);
    static bool isSectionTag(const QString &token);
};

} // namespace melodeck
