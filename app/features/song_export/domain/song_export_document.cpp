/*
 * Wraps one song in an export document that takes its title and holds it as sole item.
 */
#include "features/song_export/domain/song_export_document.h"

namespace melodeck {

SongExportDocument SongExportDocument::single(const SongResponse &song, int transposeSteps,
                                              std::optional<bool> preferFlats)
{
    return {song.title(), {SongExportItem{song, transposeSteps, preferFlats}}};
}

} // namespace melodeck
