#pragma once

#include "features/library/insertion_ordered_map.h"
#include "models/api/song_copy_resolution_input.h"
#include "models/api/song_copy_song_preview.h"

#include <QList>

namespace melodeck {

// The decision per previewed song of a song or songbook copy, keyed by source song id.
using CopyResolutions = InsertionOrderedMap<qint64, BulkSongCopyResolutionInput>;

// A new copy for every previewed song, in preview order.
CopyResolutions defaultCopyResolutions(const QList<BulkSongCopySongPreview> &songs);
// The stored decision of a song, or a new copy.
BulkSongCopyResolutionInput copyResolutionOf(const CopyResolutions &resolutions,
                                             qint64 sourceSongId);
// No decision yet, or an overwrite without its song.
bool copySongNeedsDecision(const CopyResolutions &resolutions, qint64 sourceSongId);
// Every song with candidates has a complete decision.
bool copyConflictsResolved(const QList<BulkSongCopySongPreview> &songs,
                           const CopyResolutions &resolutions);
// One decision per previewed song in preview order; a new copy where none is stored.
QList<BulkSongCopyResolutionInput> copyCommitPayload(const QList<BulkSongCopySongPreview> &songs,
                                                     const CopyResolutions &resolutions);

} // namespace melodeck
