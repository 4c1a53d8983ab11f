/*
 * Reads a song's membership in a songbook, with the song itself when the reply embeds it, and can
 * swap in another song. The last-opened time is settled first from up to three places, and then
 * the strict fields are read.
 */
#include "models/api/songbook_song_response.h"

#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"

namespace melodeck {

namespace {

// Gives no value for a missing key or a non-string, so the caller can try its next source.
std::optional<QDateTime> lenientTime(const nlohmann::ordered_json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return parseIsoDateTime(QString::fromStdString(found->get<std::string>()));
}

} // namespace

SongbookSongResponse SongbookSongResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongbookSongResponse");
    const nlohmann::ordered_json *song = reader.value("song");
    // A null or non-object "song" counts as absent, but an object must pass SongResponse::fromJson
    // in full.
    const bool hasSong = song != nullptr && song->is_object();
    std::optional<QDateTime> lastOpenedAt;
    if (hasSong)
        lastOpenedAt = lenientTime(*song, "last_opened_at");
    // A song whose time is the text "soon" leaves this empty, so the outer keys still get their
    // turn.
    if (!lastOpenedAt)
        lastOpenedAt = lenientTime(json, "song_last_opened_at");
    if (!lastOpenedAt)
        lastOpenedAt = lenientTime(json, "last_opened_at");
    return SongbookSongResponse({
        .id = reader.requiredInt("id"),
        .songbookId = reader.requiredInt("songbook_id"),
        .songId = reader.requiredInt("song_id"),
        .orderIndex = reader.requiredInt("order_index"),
        .addedAt = reader.requiredDateTime("added_at"),
        .song = hasSong ? std::optional(SongResponse::fromJson(*song)) : std::nullopt,
        .lastOpenedAt = lastOpenedAt,
    });
}

SongbookSongResponse SongbookSongResponse::withSong(const SongResponse &song) const
{
    Fields fields = m_fields;
    fields.song = song;
    // Overwrites even with an empty time, unlike SongResponse::copyWith. songId is left as it was
    // and is not compared with the new song's id.
    fields.lastOpenedAt = song.lastOpenedAt();
    return SongbookSongResponse(std::move(fields));
}

} // namespace melodeck
