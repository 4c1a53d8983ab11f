#pragma once

#include "features/chord_diagrams/guitar_chord_library.h"
#include "features/chord_diagrams/guitar_voicing_variants.h"
#include "features/chords/chord_query.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace melodeck {

// Reads a shipped asset by its path ("assets/chords/guitar_voicings.json"); raises
// GuitarLibraryFormatError when it is missing.
using GuitarAssetReader = std::function<QByteArray(const QString &path)>;
extern const Provider<GuitarAssetReader> guitarAssetReaderProvider;

// The guitar library, loaded once from the two voicing files; a failed load stays failed
// until the provider is invalidated.
extern const FutureProvider<std::shared_ptr<const GuitarChordLibrary>> guitarLibraryProvider;

// Where level-3 voicing choices are drawn from.
extern const Provider<GuitarVoicingVariants::RandomSource> guitarVariantRandomProvider;
// One set of voicing choices per chord query, kept while some view watches it.
extern const Family<ChordQuery, Provider<std::shared_ptr<GuitarVoicingVariants>>>
    guitarVoicingVariantsProvider;

} // namespace melodeck
