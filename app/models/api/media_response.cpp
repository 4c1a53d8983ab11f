/*
 * Turns library items and their set list references from JSON into value objects, and answers
 * questions derived from the stored kind and status. Each fromJson reads through a JsonReader, so
 * the first bad key throws and no partly filled item is returned.
 */
#include "models/api/media_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

MediaSetlistReference MediaSetlistReference::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "MediaSetlistReference");
    return MediaSetlistReference({
        .id = reader.requiredInt("id"),
        .title = reader.requiredText("title"),
    });
}

MediaResponse MediaResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "MediaResponse");
    MediaResponse media({
        .id = reader.requiredInt("id"),
        .kind = reader.requiredText("kind"),
        .name = reader.requiredText("name"),
        .extension = reader.requiredText("extension"),
        .contentType = reader.requiredText("content_type"),
        .durationSeconds = reader.optionalReal("duration_seconds"),
        .publicUrl = reader.requiredText("public_url"),
        .thumbnailUrl = reader.optionalText("thumbnail_url"),
        .processingStatus = reader.optionalText("processing_status", u"done"_s),
        .usedInSetlistCount = reader.optionalInt("used_in_setlist_count", 0),
        .usedInSetlists = reader.recordList<MediaSetlistReference>("used_in_setlists"),
    });
    // Not kept, but malformed values still reject the item.
    reader.requiredInt("organization_id");
    reader.requiredInt("size_bytes");
    // The optional keys may be missing or null, but a value of the wrong kind still throws. The
    // results are dropped on purpose, as these calls serve only as checks.
    reader.optionalInt("uploaded_by_user_id");
    reader.requiredDateTime("created_at");
    reader.requiredDateTime("updated_at");
    reader.optionalText("client_upload_id");
    return media;
}

bool MediaResponse::isProcessing() const
{
    // The match is exact and case-sensitive; any other status, including the default "done",
    // counts as not processing.
    return m_fields.processingStatus == "pending"_L1;
}

bool MediaResponse::isVideo() const
{
    return m_fields.kind == "video"_L1;
}

std::optional<QString> MediaResponse::previewUrl() const
{
    // A video without a thumbnail gives nothing rather than falling back to its public URL.
    return isVideo() ? m_fields.thumbnailUrl : m_fields.publicUrl;
}

} // namespace melodeck
