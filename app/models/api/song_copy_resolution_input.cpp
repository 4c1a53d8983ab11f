/*
 * Writes one copy decision as JSON and derives changed decisions from an existing one, leaving the
 * original untouched.
 */
#include "models/api/song_copy_resolution_input.h"

namespace melodeck {

nlohmann::ordered_json BulkSongCopyResolutionInput::toJson() const
{
    nlohmann::ordered_json json{{"source_song_id", m_fields.sourceSongId},
                                {"resolution", wireForm(m_fields.resolution).toStdString()}};
    // Tests presence, not value, so a set id of 0 would still be written.
    if (m_fields.overwriteSongId)
        json["overwrite_song_id"] = *m_fields.overwriteSongId;
    return json;
}

BulkSongCopyResolutionInput
BulkSongCopyResolutionInput::copyWith(SongCopyResolution resolution,
                                      std::optional<qint64> overwriteSongId,
                                      bool clearOverwriteSongId) const
{
    // The flag wins over the id: copyWith(overwrite, 7) carries 7, while copyWith(overwrite, 7,
    // true) carries none.
    return BulkSongCopyResolutionInput({
        .sourceSongId = m_fields.sourceSongId,
        .resolution = resolution,
        .overwriteSongId = clearOverwriteSongId ? std::nullopt : overwriteSongId,
    });
}

} // namespace melodeck
