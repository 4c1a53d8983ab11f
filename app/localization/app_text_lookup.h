#pragma once

#include "core/text_lookup.h"

namespace melodeck {

// The interface language's translation lookup, as the error messages of the shared client use it.
TextLookup appTextLookup();

} // namespace melodeck
