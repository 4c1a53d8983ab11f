#pragma once

#include "models/api/song_copy_song_preview.h"
#include "models/api/song_copy_target.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace melodeck {

// The service's preview of a bulk song copy: the target and every song with its conflicts.
class BulkSongCopyPreviewResponse
{
public:
    struct Fields
    {
        SongCopyTarget target = SongCopyTarget::personal();
        QList<BulkSongCopySongPreview> songs = {};
    };

    BulkSongCopyPreviewResponse() = default;
    explicit BulkSongCopyPreviewResponse(Fields fields) : m_fields(std::move(fields)) {}
    // Strict: one bad song or candidate fails the whole preview.
    static BulkSongCopyPreviewResponse fromJson(const nlohmann::ordered_json &json);

    const SongCopyTarget &target() const { return m_fields.target; }
    const QList<BulkSongCopySongPreview> &songs() const { return m_fields.songs; }

private:
    Fields m_fields;
};

} // namespace melodeck
