/*
 * Builds the delete reply from JSON; both keys must be present, though the list may be empty, and
 * one malformed set list reference rejects the whole reply.
 */
#include "models/api/media_delete_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

MediaDeleteResponse MediaDeleteResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "MediaDeleteResponse");
    return MediaDeleteResponse({
        .id = reader.requiredInt("id"),
        .removedFromSetlists =
            reader.requiredRecordList<MediaSetlistReference>("removed_from_setlists"),
    });
}

} // namespace melodeck
