#pragma once

#include "features/chords/chord_query.h"
#include "features/chords/song_diagram_models.h"
#include "registry/family.h"

#include <QList>

namespace melodeck {

// The distinct chords of a song; recomputed when the catalogue changes.
extern const Family<ChordQuery, Provider<QList<SongDiagramChord>>> songChordsProvider;
// The song retold as diagrams; recomputed when the catalogue changes.
extern const Family<ChordQuery, Provider<QList<SongDiagramSection>>> songDiagramSequenceProvider;

} // namespace melodeck
