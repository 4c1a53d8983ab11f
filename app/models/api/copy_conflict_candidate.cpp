/*
 * Builds a candidate from the service's JSON, with one last read made for its check alone, so its
 * unused result is no reason to drop it.
 */
#include "models/api/copy_conflict_candidate.h"

#include "models/api/json_reader.h"

namespace melodeck {

ConflictCandidate ConflictCandidate::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "ConflictCandidate");
    ConflictCandidate candidate({
        .songId = reader.requiredInt("song_id"),
        .title = reader.requiredText("title"),
        .updatedAt = reader.requiredDateTime("updated_at"),
    });
    reader.requiredInt("user_id");
    return candidate;
}

} // namespace melodeck
