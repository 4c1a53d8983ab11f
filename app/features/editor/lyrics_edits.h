#pragma once

#include "features/chords/catalog_chord_suggestion.h"
#include "features/chords/editing/chord_edit_value.h"

#include <optional>

namespace melodeck {

// What accepting a chord suggestion writes: the bracket's text from its "[" to the
// cursor and on to the "]" is replaced; the exact match also closes the bracket.
std::optional<ChordEditValue> writeChordSuggestion(const ChordEditValue &value,
                                                   const CatalogChordSuggestion &suggestion);
// The whole bracket at the cursor becomes "[name]", the cursor after it.
std::optional<ChordEditValue> writeSectionTag(const ChordEditValue &value, const QString &name);
// Replaces the selection (appends without one) and puts the caret after the text,
// moved by `cursorOffset`.
ChordEditValue insertTextAtCursor(const ChordEditValue &value, const QString &text,
                                  int cursorOffset = 0);

} // namespace melodeck
