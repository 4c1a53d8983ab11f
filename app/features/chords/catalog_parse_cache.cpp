#include "features/chords/catalog_parse_cache.h"

namespace melodeck {

namespace {

QString cacheKey(qsizetype profileIndex, bool lowercaseMinor, const QString &token)
{
    QString key;
    key.reserve(token.size() + 2);
    key.append(QChar(char16_t(profileIndex * 2 + (lowercaseMinor ? 1 : 0))));
    key.append(token);
    return key;
}

} // namespace

std::optional<CatalogParseResult>
CatalogParseCache::find(qsizetype profileIndex, bool lowercaseMinor, const QString &token) const
{
    const QString key = cacheKey(profileIndex, lowercaseMinor, token);
    std::lock_guard lock(m_mutex);
    const auto it = m_results.constFind(key);
    if (it == m_results.constEnd())
        return std::nullopt;
    return *it;
}

void CatalogParseCache::insert(qsizetype profileIndex, bool lowercaseMinor, const QString &token,
                               const CatalogParseResult &result)
{
    const QString key = cacheKey(profileIndex, lowercaseMinor, token);
    std::lock_guard lock(m_mutex);
    // A plain bound: songs use few distinct chords, a full cache only means
    // someone fed it unusual text.
    if (m_results.size() >= maxEntries)
        m_results.clear();
    m_results.insert(key, result);
}

} // namespace melodeck
