#pragma once

#include "features/chords/chord_notation.h"
#include "registry/provider.h"

namespace melodeck {

// The user's notation choice as chord renderers read it. Until the account
// settings fill it in (they override this entry), the defaults: "shorthand"
// and "standard". Watchers rebuild only when the style or the profile changes.
extern const Provider<ChordNotation> chordNotationProvider;

} // namespace melodeck
