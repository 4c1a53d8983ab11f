#pragma once

#include "features/chords/editing/chord_edit_value.h"

namespace melodeck {

// Closes a "[" typed outside a bracket token at once, leaving the caret inside.
class ChordTextInputFormatter
{
public:
    static ChordEditValue formatEditUpdate(const ChordEditValue &previous,
                                           const ChordEditValue &next);
};

} // namespace melodeck
