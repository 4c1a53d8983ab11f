#pragma once

#include "models/api/song_response.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One song's place in one songbook. Removing the song from the songbook deletes this
// membership's id, not the song's.
class SongbookSongResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        qint64 songbookId = 0;
        qint64 songId = 0;
        qint64 orderIndex = 0;
        QDateTime addedAt = {};
        std::optional<SongResponse> song = {};
        std::optional<QDateTime> lastOpenedAt = {};
    };

    SongbookSongResponse() = default;
    explicit SongbookSongResponse(Fields fields) : m_fields(std::move(fields)) {}
    // The ids, the order and "added_at" are strict; the last-opened time is taken from the
    // song, then "song_last_opened_at", then "last_opened_at", skipping texts that are no time.
    static SongbookSongResponse fromJson(const nlohmann::ordered_json &json);

    // The same membership carrying `song`, and that song's last-opened time.
    SongbookSongResponse withSong(const SongResponse &song) const;

    qint64 id() const { return m_fields.id; }
    qint64 songbookId() const { return m_fields.songbookId; }
    qint64 songId() const { return m_fields.songId; }
    qint64 orderIndex() const { return m_fields.orderIndex; }
    const QDateTime &addedAt() const { return m_fields.addedAt; }
    const std::optional<SongResponse> &song() const { return m_fields.song; }
    const std::optional<QDateTime> &lastOpenedAt() const { return m_fields.lastOpenedAt; }

private:
    Fields m_fields;
};

} // namespace melodeck
