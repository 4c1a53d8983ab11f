#include "models/api/recording_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The first spelling that holds a value decides; it must then be a text.
std::optional<QString> firstText(const JsonReader &reader,
                                 std::initializer_list<std::string_view> keys)
{
    const std::optional<std::string_view> key = reader.firstPresent(keys);
    return key ? reader.optionalText(*key) : std::nullopt;
}

std::optional<qint64> firstInt(const JsonReader &reader,
                               std::initializer_list<std::string_view> keys)
{
    const std::optional<std::string_view> key = reader.firstPresent(keys);
    return key ? reader.optionalInt(*key) : std::nullopt;
}

// The players turn the seconds into micro- and milliseconds: a count beyond a day is no
// recording's (uploads are at most 50 MiB) and is taken as none.
std::optional<qint64> recordingSeconds(std::optional<qint64> seconds)
{
    constexpr qint64 kDay = 24 * 3600;
    return seconds && *seconds >= 0 && *seconds <= kDay ? seconds : std::nullopt;
}

} // namespace

RecordingResponse RecordingResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "RecordingResponse");
    RecordingResponse recording({
        .id = reader.requiredInt("id"),
        .label = firstText(reader, {"label", "filename"}).value_or(u"Recording"_s),
        .playbackUrl = firstText(reader, {"playback_url", "playbackUrl", "presigned_url",
                                          "presignedUrl", "url"})
                           .value_or(QString()),
        .durationSeconds =
            recordingSeconds(firstInt(reader, {"duration_seconds", "durationSeconds"})),
    });
    // Not kept, but the song must be named and the other values well-formed.
    if (reader.has("song_id"))
        reader.requiredInt("song_id");
    else
        reader.requiredInt("songId");
    firstInt(reader, {"size_bytes", "sizeBytes"});
    firstText(reader, {"content_type", "contentType"});
    return recording;
}

} // namespace melodeck
