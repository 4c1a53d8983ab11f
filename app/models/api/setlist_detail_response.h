#pragma once

#include "models/api/setlist_response.h"
#include "models/api/setlist_song_response.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace melodeck {

// A set list with its song entries; usable wherever a set list is expected.
class SetlistDetailResponse : public SetlistResponse
{
public:
    SetlistDetailResponse() = default;
    SetlistDetailResponse(Fields fields, QList<SetlistSongResponse> songs)
        : SetlistResponse(std::move(fields)), m_songs(std::move(songs))
    {
    }
    // The song count is the service's "song_count" when it reads as an integer, else the
    // number of entries.
    static SetlistDetailResponse fromJson(const nlohmann::ordered_json &json);

    // As SetlistResponse::copyWith, keeping the songs.
    SetlistDetailResponse copyWith(const Changes &changes) const;

    const QList<SetlistSongResponse> &songs() const { return m_songs; }

private:
    QList<SetlistSongResponse> m_songs;
};

} // namespace melodeck
