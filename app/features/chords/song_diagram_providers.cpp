/*
 * Defines two provider families keyed by the chord query, each of which watches the chord
 * rendering and passes it to a builder.
 */
#include "features/chords/song_diagram_providers.h"

#include "features/chords/chord_catalog_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Family<ChordQuery, Provider<QList<SongDiagramChord>>> songChordsProvider =
    makeProviderFamily<ChordQuery, QList<SongDiagramChord>>(
        u"songChordsProvider"_s, [](Ref &ref, const ChordQuery &query) {
            return buildSongChords(query, ref.watch(chordRenderingProvider));
        });

// Independent of songChordsProvider: each family parses the song content for itself, so neither
// needs the other's result.
const Family<ChordQuery, Provider<QList<SongDiagramSection>>> songDiagramSequenceProvider =
    makeProviderFamily<ChordQuery, QList<SongDiagramSection>>(
        u"songDiagramSequenceProvider"_s, [](Ref &ref, const ChordQuery &query) {
            return buildSongDiagramSequence(query, ref.watch(chordRenderingProvider));
        });

} // namespace melodeck
