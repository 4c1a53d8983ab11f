#pragma once

#include "models/api/song_response.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One song entry of a set list with its place and transposition. The flattened song texts
// fall back to the embedded song's when the service leaves them out.
class SetlistSongResponse
{
public:
    // The service keeps a transposition within two octaves either way; a value beyond is no
    // transposition and fails the entry.
    static constexpr int maxTransposeSteps = 24;

    struct Fields
    {
        qint64 id = 0;
        qint64 setlistId = 0;
        qint64 songId = 0;
        qint64 orderIndex = 0;
        int transposeSteps = 0;
        std::optional<SongResponse> song = {};
        std::optional<QString> songTitle = {};
        std::optional<QString> songAlternativeTitle = {};
        std::optional<QString> songContent = {};
        std::optional<QString> songOriginalKey = {};
    };

    SetlistSongResponse() = default;
    explicit SetlistSongResponse(Fields fields) : m_fields(std::move(fields)) {}
    static SetlistSongResponse fromJson(const nlohmann::ordered_json &json);

    // The same entry holding the given song, with the flattened texts taken from it.
    SetlistSongResponse copyWithSong(const SongResponse &song) const;
    // The embedded song, or a minimal song built from the flattened texts.
    SongResponse toSongResponse() const;

    qint64 id() const { return m_fields.id; }
    qint64 setlistId() const { return m_fields.setlistId; }
    qint64 songId() const { return m_fields.songId; }
    qint64 orderIndex() const { return m_fields.orderIndex; }
    int transposeSteps() const { return m_fields.transposeSteps; }
    const std::optional<SongResponse> &song() const { return m_fields.song; }
    const std::optional<QString> &songTitle() const { return m_fields.songTitle; }
    const std::optional<QString> &songAlternativeTitle() const
    {
        return m_fields.songAlternativeTitle;
    }
    const std::optional<QString> &songContent() const { return m_fields.songContent; }
    const std::optional<QString> &songOriginalKey() const { return m_fields.songOriginalKey; }

private:
    Fields m_fields;
};

} // namespace melodeck
