#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// A song already in the copy target that the service takes for the song being copied.
class ConflictCandidate
{
public:
    struct Fields
    {
        qint64 songId = 0;
        QString title = {};
        QDateTime updatedAt = {};
    };

    ConflictCandidate() = default;
    explicit ConflictCandidate(Fields fields) : m_fields(std::move(fields)) {}
    // Strict; the service's "user_id" must be an integer although it is not kept.
    static ConflictCandidate fromJson(const nlohmann::ordered_json &json);

    qint64 songId() const { return m_fields.songId; }
    const QString &title() const { return m_fields.title; }
    const QDateTime &updatedAt() const { return m_fields.updatedAt; }

private:
    Fields m_fields;
};

// The songbook copy reads the same shape.
using SongbookCopyConflictCandidate = ConflictCandidate;

} // namespace melodeck
