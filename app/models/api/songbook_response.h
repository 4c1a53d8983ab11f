/*
 * Holds one songbook as a value with getters and no setters; fromJson fills it from a reply.
 * Optional members keep "not given" apart from a real value.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A songbook of a user or an organisation, with its cover.
class SongbookResponse
{
public:
    // The order matters to the designated initializers in fromJson, which must follow it.
    struct Fields
    {
        qint64 id = 0;
        QString name = {};
        std::optional<QString> coverColor = {};
        std::optional<QString> coverIcon = {};
        std::optional<QString> coverImageUrl = {};
        std::optional<qint64> organizationId = {};
        QDateTime createdAt = {};
        QDateTime updatedAt = {};
        // Empty means the count is unknown, while 0 means a songbook without songs; callers should
        // test before showing a number.
        std::optional<qint64> songCount = {};
    };

    // Gives a placeholder with id 0, an empty name and invalid dates.
    SongbookResponse() = default;
    explicit SongbookResponse(Fields fields) : m_fields(std::move(fields)) {}
    static SongbookResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &name() const { return m_fields.name; }
    // The references returned here and below refer to this object's own fields and end with it.
    const std::optional<QString> &coverColor() const { return m_fields.coverColor; }
    const std::optional<QString> &coverIcon() const { return m_fields.coverIcon; }
    const std::optional<QString> &coverImageUrl() const { return m_fields.coverImageUrl; }
    std::optional<qint64> organizationId() const { return m_fields.organizationId; }
    const QDateTime &createdAt() const { return m_fields.createdAt; }
    const QDateTime &updatedAt() const { return m_fields.updatedAt; }
    std::optional<qint64> songCount() const { return m_fields.songCount; }

private:
    Fields m_fields;
};

} // namespace melodeck
