#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_notation.h"
#include "features/chords/chord_rendering.h"
#include "features/viewer/song_preview_state.h"
#include "models/api/song_response.h"

#include <QString>

#include <optional>

namespace melodeck {

// The key a song is written in: its stored key trimmed, else the root of its first chord.
std::optional<QString> songBaseKey(const ChordRendering &chords, const SongResponse &song);
// Flats or sharps for the shown transposition: the state's choice, else from the key
// the base key moves to; none when not transposed or without a base key.
std::optional<bool> resolvedTransposePreferFlats(const ChordRendering &chords,
                                                 const SongResponse &song,
                                                 const SongPreviewState &state);
// The key the song is shown in: the picked key, else the base key transposed.
std::optional<QString> transposedSongDefaultKey(const ChordRendering &chords,
                                                const SongResponse &song,
                                                const SongPreviewState &state);
// A key in the user's notation.
QString formatPreviewKey(const ChordRendering &chords, const ChordNotation &notation,
                         const QString &key);
// The song text with every bracket group that reads as a chord moved by the steps; other
// groups and the text outside brackets stay as written.
QString transposeSongContent(const CatalogChordParser &parser, const QString &content, int steps,
                             std::optional<bool> preferFlats);

} // namespace melodeck
