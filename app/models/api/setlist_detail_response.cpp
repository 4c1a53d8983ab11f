/*
 * Reads a set list together with its songs, reusing the base class's field reading and field
 * changing so that both kinds of set list follow the same rules.
 */
#include "models/api/setlist_detail_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

SetlistDetailResponse SetlistDetailResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SetlistDetailResponse");
    Fields fields = readFields(reader);
    QList<SetlistSongResponse> songs = reader.recordList<SetlistSongResponse>("songs");
    // Fills only a gap: a count of 5 that was sent stays 5 even beside three entries.
    if (!fields.songCount)
        fields.songCount = songs.size();
    return SetlistDetailResponse(std::move(fields), std::move(songs));
}

SetlistDetailResponse SetlistDetailResponse::copyWith(const Changes &changes) const
{
    return SetlistDetailResponse(changedFields(fields(), changes), m_songs);
}

} // namespace melodeck
