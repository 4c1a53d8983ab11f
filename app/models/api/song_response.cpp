/*
 * Turns the service's JSON for a song into a SongResponse and makes changed copies of one.
 * fromJson runs the reply through a JsonReader into a Fields record, which the constructor then
 * moves into shared, constant storage. Since that storage is never written again, copyWith builds
 * a second record instead of touching the first, and copies made earlier keep what they held.
 */
#include "models/api/song_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongResponse SongResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongResponse");
    // The designated initializers must stay in the order Fields declares them, or C++ rejects the
    // code. An absent "chord_validation" becomes notChecked(), while an absent "notation" leaves
    // the optional empty.
    return SongResponse({
        .id = reader.requiredInt("id"),
        .title = reader.requiredText("title"),
        .alternativeTitle = reader.optionalText("alternative_title"),
        .content = reader.requiredText("content"),
        // Older replies name the author "artist".
        .author = reader.optionalText(reader.has("author") ? "author" : "artist"),
        .tempoBpm = reader.optionalInt("tempo_bpm"),
        .timeSignature = reader.optionalText("time_signature"),
        .description = reader.optionalText("description"),
        .note = reader.optionalText("note"),
        .originalKey = reader.optionalText("original_key"),
        .toneRangeLow = reader.optionalText("tone_range_low"),
        .toneRangeHigh = reader.optionalText("tone_range_high"),
        .audioUrl = reader.optionalText("audio_url"),
        .recordingsCount = reader.optionalInt("recordings_count", 0),
        .userId = reader.requiredInt("user_id"),
        .creator = reader.nestedObject<SongCreatorResponse>("creator"),
        .organizationId = reader.optionalInt("organization_id"),
        .originalSongId = reader.optionalInt("original_song_id"),
        .tags = reader.filteredTextList("tags"),
        .isFavorite = reader.requiredBool("is_favorite"),
        .lastOpenedAt = reader.optionalDateTime("last_opened_at"),
        .createdAt = reader.requiredDateTime("created_at"),
        .updatedAt = reader.requiredDateTime("updated_at"),
        .version = reader.lenientInt("version").value_or(0),
        .chordValidation =
            reader.has("chord_validation")
                ? reader.requiredNestedObject<SongChordValidation>("chord_validation")
                : SongChordValidation::notChecked(),
        .notation = reader.has("notation")
                        ? std::optional(reader.requiredNestedObject<SongNotation>("notation"))
                        : std::nullopt,
    });
}

SongResponse SongResponse::copyWith(std::optional<QDateTime> lastOpenedAt) const
{
    // A full copy is needed because m_fields points to const data that other songs may share.
    Fields fields = *m_fields;
    // An empty argument cannot clear a held time: with 10:00 held, copyWith() still gives 10:00.
    if (lastOpenedAt)
        fields.lastOpenedAt = std::move(lastOpenedAt);
    // The result owns a new record, so sharesDataWith is false against the source even when no
    // value changed.
    return SongResponse(std::move(fields));
}

} // namespace melodeck
