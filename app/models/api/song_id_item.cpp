/*
 * Reads a song id, which is required, and its optional organisation id from one JSON object.
 */
#include "models/api/song_id_item.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongIdItem SongIdItem::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongIdItem");
    return SongIdItem({
        .id = reader.requiredInt("id"),
        .organizationId = reader.optionalInt("organization_id"),
    });
}

} // namespace melodeck
