/*
 * Keeps parse results and rewritten texts under one mutex, so lookups and inserts may come from
 * several threads. Callers look up, compute without the lock and then insert.
 */
#include "features/chords/catalog_parse_cache.h"

namespace melodeck {

namespace {

// Gives each profile two neighbouring slots: profile 3 uses 6, or 7 with the lower-case rule. The
// index must not be negative.
qsizetype slot(qsizetype profileIndex, bool lowercaseMinor)
{
    return profileIndex * 2 + (lowercaseMinor ? 1 : 0);
}

} // namespace

size_t CatalogTextKeyHash::operator()(const CatalogTextKey &key) const noexcept
{
    size_t hash = CatalogTextHash()(key.token);
    // Unset, sharps and flats count as 0, 1 and 2, because an unset preference can transpose
    // differently from sharps.
    const int flats = key.preferFlats ? (*key.preferFlats ? 2 : 1) : 0;
    for (const qsizetype part :
         {qsizetype(key.steps), qsizetype(flats), key.profileIndex, key.styleIndex})
        hash = (hash ^ size_t(part)) * 1099511628211ull;
    return hash;
}

std::optional<CatalogParseResult>
CatalogParseCache::find(qsizetype profileIndex, bool lowercaseMinor, const QString &token) const
{
    const qsizetype index = slot(profileIndex, lowercaseMinor);
    std::lock_guard lock(m_mutex);
    // Slots are created by insert(), so a profile not yet used simply has no entry.
    if (index >= m_results.size())
        return std::nullopt;
    const auto &results = m_results.at(index);
    const auto it = results.find(token);
    if (it == results.end())
        return std::nullopt;
    // Returned as a copy, since another thread may clear the map once the lock is gone.
    return it->second;
}

void CatalogParseCache::insert(qsizetype profileIndex, bool lowercaseMinor, const QString &token,
                               const CatalogParseResult &result)
{
    const qsizetype index = slot(profileIndex, lowercaseMinor);
    std::lock_guard lock(m_mutex);
    if (index >= m_results.size())
        m_results.resize(index + 1);
    auto &results = m_results[index];
    // The bound holds for each slot separately, and a full slot is emptied as a whole; losing
    // entries costs only a new parse.
    if (qsizetype(results.size()) >= maxEntries)
        results.clear();
    results.insert_or_assign(token, result);
}

std::optional<QString> CatalogParseCache::findText(const CatalogTextKey &key) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_texts.find(key);
    if (it == m_texts.end())
        return std::nullopt;
    return it->second;
}

void CatalogParseCache::insertText(const CatalogTextKey &key, const QString &text)
{
    std::lock_guard lock(m_mutex);
    if (qsizetype(m_texts.size()) >= maxEntries)
        m_texts.clear();
    m_texts.insert_or_assign(key, text);
}

} // namespace melodeck
