/*
 * Reads a songbook from JSON, and checks one key whose value it does not store.
 */
#include "models/api/songbook_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongbookResponse SongbookResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongbookResponse");
    // A missing cover or organisation stays an empty optional. The song count is read leniently
    // and gets no fallback, so an unknown count is not mistaken for 0.
    SongbookResponse songbook({
        .id = reader.requiredInt("id"),
        .name = reader.requiredText("name"),
        .coverColor = reader.optionalText("cover_color"),
        .coverIcon = reader.optionalText("cover_icon"),
        .coverImageUrl = reader.optionalText("cover_image_url"),
        .organizationId = reader.optionalInt("organization_id"),
        .createdAt = reader.requiredDateTime("created_at"),
        .updatedAt = reader.requiredDateTime("updated_at"),
        .songCount = reader.lenientInt("song_count"),
    });
    // Not kept, but a malformed value still rejects the songbook.
    reader.requiredInt("user_id");
    // Reached after the "user_id" check has passed.
    return songbook;
}

} // namespace melodeck
