#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace melodeck {

// The key of the per-song settings cache: a song, optionally inside one set list, for one
// signed-in user on one device (the cache scope).
class SongSettingsQuery
{
public:
    struct Fields
    {
        qint64 songId = 0;
        std::optional<qint64> setlistId = {};
        QString cacheScope = {};
    };

    SongSettingsQuery() = default;
    explicit SongSettingsQuery(Fields fields) : m_fields(std::move(fields)) {}

    qint64 songId() const { return m_fields.songId; }
    std::optional<qint64> setlistId() const { return m_fields.setlistId; }
    const QString &cacheScope() const { return m_fields.cacheScope; }

    friend bool operator==(const SongSettingsQuery &a, const SongSettingsQuery &b)
    {
        return a.m_fields.songId == b.m_fields.songId &&
               a.m_fields.setlistId == b.m_fields.setlistId &&
               a.m_fields.cacheScope == b.m_fields.cacheScope;
    }

private:
    Fields m_fields;
};

size_t qHash(const SongSettingsQuery &query, size_t seed = 0) noexcept;

} // namespace melodeck
