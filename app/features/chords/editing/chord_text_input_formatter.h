#pragma once

#include "features/chords/editing/chord_edit_value.h"

namespace melodeck {

// Closes a "[" typed outside a bracket token at once, leaving the caret inside, and steps
// over the closing "]" when one is typed right before it.
class ChordTextInputFormatter
{
public:
    static ChordEditValue formatEditUpdate(const ChordEditValue &previous,
                                           const ChordEditValue &next);
};

} // namespace melodeck
