#pragma once

#include "features/chords/chord_query.h"
#include "features/chords/chord_rendering.h"
#include "features/chords/song_diagram_chord.h"
#include "features/chords/song_diagram_section.h"

#include <QList>

namespace melodeck {

// The distinct chords of a song, in order of first appearance.
QList<SongDiagramChord> buildSongChords(const ChordQuery &query, const ChordRendering &rendering);
// The song retold as diagrams, section by section and line by line.
QList<SongDiagramSection> buildSongDiagramSequence(const ChordQuery &query,
                                                   const ChordRendering &rendering);

} // namespace melodeck
