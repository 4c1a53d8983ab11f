#pragma once

#include "models/api/media_response.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

enum class SetlistMediaItemType { media, countdown };

// The wire value ("media", "countdown"); parsing compares it exactly.
QString setlistMediaItemTypeWireValue(SetlistMediaItemType type);
std::optional<SetlistMediaItemType> setlistMediaItemTypeFromWire(const QString &value);

// One slideshow item as sent when saving: its JSON form is "type" and "settings" for a
// countdown, and "type", "media_id" and "settings" for a media item.
struct SetlistMediaItemInput
{
    SetlistMediaItemType type = SetlistMediaItemType::media;
    qint64 mediaId = 0;
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();

    nlohmann::ordered_json toJson() const;
};

// One item of a set list's saved slideshow: a library media item or a countdown, with the
// slide settings it was saved with and the service's resolved view of them.
class SetlistMediaItemResponse
{
public:
    struct Fields
    {
        // Objects (empty when the service sent none).
        nlohmann::ordered_json settings = nlohmann::ordered_json::object();
        nlohmann::ordered_json resolved = nlohmann::ordered_json::object();
        qint64 id = 0;
        SetlistMediaItemType type = SetlistMediaItemType::media;
        std::optional<qint64> mediaId = {};
        qint64 orderIndex = 0;
        std::optional<MediaResponse> media = {};
    };

    SetlistMediaItemResponse() = default;
    explicit SetlistMediaItemResponse(Fields fields) : m_fields(std::move(fields)) {}
    // Nothing for an item of a type this client does not know (it is skipped); a malformed
    // item throws RecordFormatError, failing the whole reply.
    static std::optional<SetlistMediaItemResponse> tryFromJson(const nlohmann::ordered_json &json);

    const nlohmann::ordered_json &settings() const { return m_fields.settings; }
    const nlohmann::ordered_json &resolved() const { return m_fields.resolved; }
    qint64 id() const { return m_fields.id; }
    SetlistMediaItemType type() const { return m_fields.type; }
    std::optional<qint64> mediaId() const { return m_fields.mediaId; }
    qint64 orderIndex() const { return m_fields.orderIndex; }
    const std::optional<MediaResponse> &media() const { return m_fields.media; }

    // "countdown", or "media:" and the media id: what a slideshow is compared by.
    QString key() const
    {
        if (m_fields.type == SetlistMediaItemType::countdown)
            return QStringLiteral("countdown");
        return QStringLiteral("media:") + QString::number(m_fields.mediaId.value_or(0));
    }

private:
    Fields m_fields;
};

} // namespace melodeck
