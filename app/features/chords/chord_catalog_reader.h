#pragma once

#include "features/chords/catalog_json.h"

#include <memory>

namespace melodeck {

struct ChordCatalogData;

// Validates a catalogue document rule by rule, in the fixed order, and reads
// it into typed rows. The first broken rule raises ChordCatalogFormatError.
class ChordCatalogReader
{
public:
    static std::shared_ptr<ChordCatalogData> read(const CatalogJson &document);
};

} // namespace melodeck
