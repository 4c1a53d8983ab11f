/*
 * Reads one song entry of a set list and keeps its texts available whether the reply nests the
 * song, flattens its texts beside the entry, or does both. When reading, a flattened text wins and
 * the nested song fills the gaps. The entry can later be given a full song with copyWithSong, or
 * be turned into a song of its own with toSongResponse.
 */
#include "models/api/setlist_song_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

namespace {

// Two overloads, because some song getters return an optional text and others a plain one; the
// member pointer passed in selects the right one.
std::optional<QString> songValue(const std::optional<SongResponse> &song,
                                 const std::optional<QString> &(SongResponse::*field)() const)
{
    return song ? ((*song).*field)() : std::nullopt;
}

// With a song present the result always holds a value, even if that text is empty; it is empty
// only without a song.
std::optional<QString> songValue(const std::optional<SongResponse> &song,
                                 const QString &(SongResponse::*field)() const)
{
    return song ? std::optional(((*song).*field)()) : std::nullopt;
}

} // namespace

SetlistSongResponse SetlistSongResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SetlistSongResponse");
    const qint64 id = reader.requiredInt("id");
    const qint64 setlistId = reader.requiredInt("setlist_id");
    const qint64 songId = reader.requiredInt("song_id");
    const qint64 orderIndex = reader.optionalInt("order_index", 0);
    const qint64 transposeSteps = reader.optionalInt("transpose_steps", 0);
    // Checked while still 64 bits wide. After the narrowing to int below, a value such as
    // 4294967296 could turn into 0 and pass.
    if (transposeSteps < -maxTransposeSteps || transposeSteps > maxTransposeSteps)
        reader.fail("transpose_steps", "must be within -24..24");
    std::optional<SongResponse> song = reader.nestedObject<SongResponse>("song");

    // The first of these spellings that is present decides, so their order is their priority.
    const std::optional<std::string_view> originalKeyKey =
        reader.firstPresent({"song_original_key", "songOriginalKey", "original_key"});
    std::optional<QString> songOriginalKey =
        originalKeyKey ? reader.optionalText(*originalKeyKey) : std::nullopt;

    std::optional<QString> songTitle = reader.optionalText("song_title");
    std::optional<QString> songAlternativeTitle = reader.optionalText("song_alternative_title");
    std::optional<QString> songContent = reader.optionalText("song_content");
    // The song is copied, not moved, because the initialisers after it still read from it. For
    // example, song_title "A" beside a nested title "B" gives songTitle "A", and without
    // song_title it gives "B".
    return SetlistSongResponse({
        .id = id,
        .setlistId = setlistId,
        .songId = songId,
        .orderIndex = orderIndex,
        .transposeSteps = int(transposeSteps),
        .song = song,
        .songTitle = songTitle ? songTitle : songValue(song, &SongResponse::title),
        .songAlternativeTitle = songAlternativeTitle
                                    ? songAlternativeTitle
                                    : songValue(song, &SongResponse::alternativeTitle),
        .songContent = songContent ? songContent : songValue(song, &SongResponse::content),
        .songOriginalKey =
            songOriginalKey ? songOriginalKey : songValue(song, &SongResponse::originalKey),
    });
}

// Overwrites all four texts from the given song, so an alternative title or key it lacks is
// cleared here too. The entry's place, transposition and songId are kept; the song's own id is not
// compared with songId.
SetlistSongResponse SetlistSongResponse::copyWithSong(const SongResponse &song) const
{
    return SetlistSongResponse({
        .id = m_fields.id,
        .setlistId = m_fields.setlistId,
        .songId = m_fields.songId,
        .orderIndex = m_fields.orderIndex,
        .transposeSteps = m_fields.transposeSteps,
        .song = song,
        .songTitle = song.title(),
        .songAlternativeTitle = song.alternativeTitle(),
        .songContent = song.content(),
        .songOriginalKey = song.originalKey(),
    });
}

SongResponse SetlistSongResponse::toSongResponse() const
{
    // A nested song is returned as it is, without the flattened texts, so its title can differ
    // from songTitle.
    if (m_fields.song)
        return *m_fields.song;
    // A minimal song from the flattened texts; everything else keeps its empty default.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    SongResponse::Fields fields;
    // The song's id, not the id of this entry in the set list.
    fields.id = m_fields.songId;
    fields.title = m_fields.songTitle.value_or(QString());
    fields.alternativeTitle = m_fields.songAlternativeTitle;
    fields.content = m_fields.songContent.value_or(QString());
    fields.originalKey = m_fields.songOriginalKey;
    // Gives both dates a valid value, which a default-constructed QDateTime is not; they say
    // nothing about the song's real age.
    fields.createdAt = epoch;
    fields.updatedAt = epoch;
    return SongResponse(std::move(fields));
}

} // namespace melodeck
