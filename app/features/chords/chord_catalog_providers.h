#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_repository.h"
#include "features/chords/chord_rendering.h"
#include "registry/async_value.h"
#include "registry/provider.h"

#include <memory>

namespace melodeck {

// The repository with its own plain client on the configured base address.
extern const Provider<std::shared_ptr<ChordCatalogRepository>> chordCatalogRepositoryProvider;
// The current catalogue snapshot.
extern const NotifierProvider<ChordCatalogNotifier> chordCatalogProvider;
// A parser for the current catalogue; loading and errors pass through.
extern const Provider<AsyncValue<CatalogChordParser>> catalogChordParserProvider;
// The renderer every screen uses; without a parser until a catalogue is loaded.
extern const Provider<ChordRendering> chordRenderingProvider;

} // namespace melodeck
