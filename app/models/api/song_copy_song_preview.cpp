/*
 * Reads one song of a copy preview from JSON, using the reader's required variants throughout, so
 * a song without conflicts needs an empty list.
 */
#include "models/api/song_copy_song_preview.h"

#include "models/api/json_reader.h"

namespace melodeck {

BulkSongCopySongPreview BulkSongCopySongPreview::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongCopySongPreview");
    return BulkSongCopySongPreview({
        .sourceSongId = reader.requiredInt("source_song_id"),
        .title = reader.requiredText("title"),
        .conflicts = reader.requiredRecordList<ConflictCandidate>("conflicts"),
    });
}

} // namespace melodeck
