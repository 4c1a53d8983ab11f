#pragma once

#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

#include <chrono>

namespace melodeck {

// What a video slide's player reports: where it is, how long the clip is, whether it plays or
// has run to its end, and its sound. The output window sends it to the control window.
class LyricsPresentationVideoPlaybackStatus
{
public:
    struct Fields
    {
        std::chrono::milliseconds position{0};
        std::chrono::milliseconds duration{0};
        bool isPlaying = false;
        bool isCompleted = false;
        double volume = 1.0; // 0..1
        bool isMuted = false;

        bool operator==(const Fields &) const = default;
    };

    LyricsPresentationVideoPlaybackStatus() = default;
    explicit LyricsPresentationVideoPlaybackStatus(Fields fields);
    // Throws RecordFormatError on a value of the wrong JSON kind.
    static LyricsPresentationVideoPlaybackStatus fromJson(const nlohmann::ordered_json &json);
    // Throws RecordFormatError when the text is not a JSON object.
    static LyricsPresentationVideoPlaybackStatus decode(const QString &text);

    std::chrono::milliseconds position() const { return m_fields.position; }
    std::chrono::milliseconds duration() const { return m_fields.duration; }
    bool isPlaying() const { return m_fields.isPlaying; }
    bool isCompleted() const { return m_fields.isCompleted; }
    double volume() const { return m_fields.volume; }
    bool isMuted() const { return m_fields.isMuted; }
    const Fields &fields() const { return m_fields; }

    nlohmann::ordered_json toJson() const;
    QString encode() const;

    bool operator==(const LyricsPresentationVideoPlaybackStatus &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::LyricsPresentationVideoPlaybackStatus)
