/*
 * Reads the two kinds of songbook copy preview and reduces both to SongbookCopyPreviewData. A
 * reply is first parsed by the fromJson of its own type, then passed to the matching conversion,
 * which keeps the two titles and the songs. Code after that point need not know which kind of
 * target was previewed.
 */
#include "models/api/songbook_copy_preview.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongbookCopyToPersonalPreviewResponse
SongbookCopyToPersonalPreviewResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongbookCopyToPersonalPreviewResponse");
    return SongbookCopyToPersonalPreviewResponse({
        .sourceSongbookId = reader.requiredInt("source_songbook_id"),
        .sourceSongbookTitle = reader.requiredText("source_songbook_title"),
        .targetSongbookTitle = reader.requiredText("target_songbook_title"),
        .songs = reader.requiredRecordList<SongbookCopySongPreview>("songs"),
    });
}

// Differs from the personal reply by the required "target_organization_id"; a personal reply lacks
// that key and so cannot be read as this type.
SongbookCopyOrganizationTargetPreviewResponse
SongbookCopyOrganizationTargetPreviewResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongbookCopyOrganizationTargetPreviewResponse");
    return SongbookCopyOrganizationTargetPreviewResponse({
        .sourceSongbookId = reader.requiredInt("source_songbook_id"),
        .sourceSongbookTitle = reader.requiredText("source_songbook_title"),
        .targetOrganizationId = reader.requiredInt("target_organization_id"),
        .targetSongbookTitle = reader.requiredText("target_songbook_title"),
        .songs = reader.requiredRecordList<SongbookCopySongPreview>("songs"),
    });
}

// The source songbook's id is not carried over, so a caller that needs it for the copy must take
// it from the response.
SongbookCopyPreviewData
SongbookCopyPreviewData::fromPersonalResponse(const SongbookCopyToPersonalPreviewResponse &response)
{
    return SongbookCopyPreviewData({
        .sourceSongbookTitle = response.sourceSongbookTitle(),
        .targetSongbookTitle = response.targetSongbookTitle(),
        .songs = response.songs(),
    });
}

// Drops the target organisation's id as well as the source id; keep the response if either is
// needed later.
SongbookCopyPreviewData SongbookCopyPreviewData::fromOrganizationResponse(
    const SongbookCopyOrganizationTargetPreviewResponse &response)
{
    return SongbookCopyPreviewData({
        .sourceSongbookTitle = response.sourceSongbookTitle(),
        .targetSongbookTitle = response.targetSongbookTitle(),
        .songs = response.songs(),
    });
}

} // namespace melodeck
