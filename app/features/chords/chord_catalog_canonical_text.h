#pragma once

#include "features/chords/catalog_json.h"

#include <string>

namespace melodeck {

// Compact JSON with every object's keys sorted by UTF-16 code units: two
// catalogue documents are the same catalogue when these texts are equal.
std::string chordCatalogCanonicalText(const CatalogJson &document);

} // namespace melodeck
