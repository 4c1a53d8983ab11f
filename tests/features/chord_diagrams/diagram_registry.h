#pragma once

#include "../chords/chord_test_catalog.h"
#include "features/chords/chord_catalog_providers.h"
#include "test_registry.h"

namespace melodeck::test {

// A registry whose chord catalogue is the shipped one, already loaded.
inline std::vector<Override> withLoadedCatalog(std::vector<Override> overrides = {})
{
    overrides.push_back(catalogChordParserProvider.overrideWithValue(
        AsyncValue<CatalogChordParser>::data(assetParser())));
    return overrides;
}

} // namespace melodeck::test
