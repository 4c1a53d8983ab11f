/*
 * Reads the target and the song list through one JsonReader straight into Fields, so an error in
 * either leaves no half-filled preview behind.
 */
#include "models/api/bulk_song_copy_preview_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

BulkSongCopyPreviewResponse
BulkSongCopyPreviewResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "BulkSongCopyPreviewResponse");
    return BulkSongCopyPreviewResponse({
        .target = reader.requiredNestedObject<SongCopyTarget>("target"),
        .songs = reader.requiredRecordList<BulkSongCopySongPreview>("songs"),
    });
}

} // namespace melodeck
