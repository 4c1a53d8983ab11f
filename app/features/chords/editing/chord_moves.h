#pragma once

#include "features/chords/editing/chord_edit_value.h"

#include <optional>

namespace melodeck {

// Moves of the chord token around the caret along its line. Each gives the new value
// with the caret kept at its place in the moved chord, or nothing when the chord
// cannot move (no chord at the caret, the line's edge, the target on the chord).

std::optional<ChordEditValue> moveChordStep(const ChordEditValue &value, bool towardsStart);
std::optional<ChordEditValue> moveChordToOffset(const ChordEditValue &value, int target);

} // namespace melodeck
