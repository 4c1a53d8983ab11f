/*
 * Holds a deleted song as a read-only value, with the dates that bound the time in which it can be
 * restored. The values sit in one Fields aggregate, filled by name either by fromJson or by a
 * caller, and there are no setters afterwards.
 */
#pragma once

#include "models/api/song_creator_response.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A deleted song that can still be restored until restoreExpiresAt.
class RecentlyDeletedSongResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString title = {};
        std::optional<QString> alternativeTitle = {};
        std::optional<QString> artist = {};
        // Empty when the reply names no creator, so test it before use.
        std::optional<SongCreatorResponse> creator = {};
        std::optional<qint64> organizationId = {};
        qint64 recordingsCount = 0;
        // A default-built record holds invalid dates here and below; fromJson requires both.
        // Nothing checks that the restore limit lies after the deletion.
        QDateTime deletedAt = {};
        QDateTime restoreExpiresAt = {};
    };

    RecentlyDeletedSongResponse() = default;
    explicit RecentlyDeletedSongResponse(Fields fields) : m_fields(std::move(fields)) {}
    static RecentlyDeletedSongResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    // The getters that return references point into this object and must not outlive it.
    const QString &title() const { return m_fields.title; }
    const std::optional<QString> &alternativeTitle() const { return m_fields.alternativeTitle; }
    const std::optional<QString> &artist() const { return m_fields.artist; }
    const std::optional<SongCreatorResponse> &creator() const { return m_fields.creator; }
    std::optional<qint64> organizationId() const { return m_fields.organizationId; }
    qint64 recordingsCount() const { return m_fields.recordingsCount; }
    const QDateTime &deletedAt() const { return m_fields.deletedAt; }
    const QDateTime &restoreExpiresAt() const { return m_fields.restoreExpiresAt; }

private:
    Fields m_fields;
};

} // namespace melodeck
