#pragma once

#include "features/chords/editing/chord_edit_value.h"

namespace melodeck {

// Keeps single-unit removals (Backspace, Delete, a cut of one character) from leaving
// a bracket token half open. Returns the value to keep in place of `next`.
ChordEditValue guardChordEdit(const ChordEditValue &previous, const ChordEditValue &next);

} // namespace melodeck
