/*
 * Builds a deleted song from one JSON object in two steps: the kept values are read into the
 * record, then values the record has no place for are read just to check them. The record is
 * returned only after both steps, so a bad updated_at rejects a song whose kept values were all
 * good.
 */
#include "models/api/recently_deleted_song_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

RecentlyDeletedSongResponse
RecentlyDeletedSongResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "RecentlyDeletedSongResponse");
    // A recordings count that cannot be read becomes 0 and does not reject the song, unlike a bad
    // id or title.
    RecentlyDeletedSongResponse song({
        .id = reader.requiredInt("id"),
        .title = reader.requiredText("title"),
        .alternativeTitle = reader.optionalText("alternative_title"),
        .artist = reader.optionalText("artist"),
        .creator = reader.nestedObject<SongCreatorResponse>("creator"),
        .organizationId = reader.optionalInt("organization_id"),
        .recordingsCount = reader.lenientInt("recordings_count").value_or(0),
        .deletedAt = reader.requiredDateTime("deleted_at"),
        .restoreExpiresAt = reader.requiredDateTime("restore_expires_at"),
    });
    // Not kept, but malformed values still reject the song.
    reader.requiredInt("user_id");
    reader.optionalBool("is_favorite");
    reader.filteredTextList("tags");
    reader.requiredDateTime("created_at");
    reader.requiredDateTime("updated_at");
    return song;
}

} // namespace melodeck
