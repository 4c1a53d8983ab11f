#pragma once

#include "models/api/song_copy_resolution.h"

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The user's decision for one copied song, one object of the commit's "songs".
class BulkSongCopyResolutionInput
{
public:
    struct Fields
    {
        qint64 sourceSongId = 0;
        SongCopyResolution resolution = SongCopyResolution::newCopy;
        // The conflict candidate to overwrite.
        std::optional<qint64> overwriteSongId = {};
    };

    BulkSongCopyResolutionInput() = default;
    explicit BulkSongCopyResolutionInput(Fields fields) : m_fields(std::move(fields)) {}

    // "overwrite_song_id" only when one is set.
    nlohmann::ordered_json toJson() const;

    // Keeps the source song; the overwrite id becomes exactly the one given, so leaving it
    // out (or clearOverwriteSongId) drops a previously chosen candidate.
    BulkSongCopyResolutionInput copyWith(SongCopyResolution resolution,
                                         std::optional<qint64> overwriteSongId = std::nullopt,
                                         bool clearOverwriteSongId = false) const;

    qint64 sourceSongId() const { return m_fields.sourceSongId; }
    SongCopyResolution resolution() const { return m_fields.resolution; }
    std::optional<qint64> overwriteSongId() const { return m_fields.overwriteSongId; }

    friend bool operator==(const BulkSongCopyResolutionInput &a,
                           const BulkSongCopyResolutionInput &b)
    {
        return a.m_fields.sourceSongId == b.m_fields.sourceSongId &&
               a.m_fields.resolution == b.m_fields.resolution &&
               a.m_fields.overwriteSongId == b.m_fields.overwriteSongId;
    }

private:
    Fields m_fields;
};

// A songbook copy sends its decisions in the same shape.
using SongbookCopySongResolutionInput = BulkSongCopyResolutionInput;

} // namespace melodeck
