#pragma once

#include "features/chords/catalog_parse_result.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace melodeck {

// Parse results of one catalogue by profile, lower-case rule and token text.
// Songs repeat the same few chords, so most tokens are served from here.
class CatalogParseCache
{
public:
    std::optional<CatalogParseResult> find(qsizetype profileIndex, bool lowercaseMinor,
                                           const QString &token) const;
    void insert(qsizetype profileIndex, bool lowercaseMinor, const QString &token,
                const CatalogParseResult &result);

private:
    static constexpr qsizetype maxEntries = 8192;

    mutable std::mutex m_mutex;
    QHash<QString, CatalogParseResult> m_results;
};

} // namespace melodeck
