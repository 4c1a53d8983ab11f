#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A saved recording of a song. The service spells its keys in more than one way.
class RecordingResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString label = QStringLiteral("Recording");
        QString playbackUrl = {};
        std::optional<qint64> durationSeconds = {};
    };

    RecordingResponse() = default;
    explicit RecordingResponse(Fields fields) : m_fields(std::move(fields)) {}
    static RecordingResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &label() const { return m_fields.label; }
    const QString &playbackUrl() const { return m_fields.playbackUrl; }
    std::optional<qint64> durationSeconds() const { return m_fields.durationSeconds; }

private:
    Fields m_fields;
};

} // namespace melodeck
