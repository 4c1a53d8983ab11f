/*
 * Carries a video player's report between windows as JSON text. Reading goes from decode through
 * fromJson to the constructor, which pulls numbers into range, so parsed reports and locally built
 * ones obey the same limits. Writing goes from toJson to encode under the same keys.
 */
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"

#include "models/api/json_reader.h"
#include "json/bounded_json.h"

#include <algorithm>

namespace melodeck {

// Out-of-range numbers are corrected, not refused: a volume of 1.4 becomes 1.0, a position of -20
// ms becomes 0. The position is not limited by the duration.
LyricsPresentationVideoPlaybackStatus::LyricsPresentationVideoPlaybackStatus(Fields fields)
    : m_fields(std::move(fields))
{
    m_fields.volume = std::clamp(m_fields.volume, 0.0, 1.0);
    m_fields.position = std::max(m_fields.position, std::chrono::milliseconds(0));
    m_fields.duration = std::max(m_fields.duration, std::chrono::milliseconds(0));
}

LyricsPresentationVideoPlaybackStatus
LyricsPresentationVideoPlaybackStatus::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "LyricsPresentationVideoPlaybackStatus");
    Fields fields;
    // An absent key takes the default given here, matching the defaults in Fields.
    fields.position = std::chrono::milliseconds(reader.optionalTruncatedInt("position_ms", 0));
    fields.duration = std::chrono::milliseconds(reader.optionalTruncatedInt("duration_ms", 0));
    fields.isPlaying = reader.optionalBool("is_playing", false);
    fields.isCompleted = reader.optionalBool("is_completed", false);
    fields.volume = reader.optionalReal("volume", 1.0);
    fields.isMuted = reader.optionalBool("is_muted", false);
    return LyricsPresentationVideoPlaybackStatus(fields);
}

LyricsPresentationVideoPlaybackStatus
LyricsPresentationVideoPlaybackStatus::decode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const nlohmann::ordered_json json = parseJsonOrDiscarded(utf8);
    // Text that does not parse gives a discarded value, which is no object either, so this one
    // test catches both cases.
    if (!json.is_object())
        throw RecordFormatError("video playback status is not a JSON object");
    return fromJson(json);
}

nlohmann::ordered_json LyricsPresentationVideoPlaybackStatus::toJson() const
{
    return {{"position_ms", m_fields.position.count()},
            {"duration_ms", m_fields.duration.count()},
            {"is_playing", m_fields.isPlaying},
            {"is_completed", m_fields.isCompleted},
            {"volume", m_fields.volume},
            {"is_muted", m_fields.isMuted}};
}

QString LyricsPresentationVideoPlaybackStatus::encode() const
{
    return QString::fromStdString(toJson().dump());
}

} // namespace melodeck
