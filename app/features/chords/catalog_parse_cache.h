#pragma once

#include "features/chords/catalog_parse_result.h"
#include "features/chords/catalog_text_hash.h"

#include <QList>
#include <QString>

#include <mutex>
#include <optional>
#include <unordered_map>

namespace melodeck {

// A chord token written out again: as storage text (no profile and style) or
// as display text, possibly transposed.
struct CatalogTextKey
{
    QString token;
    int steps = 0;
    std::optional<bool> preferFlats;
    qsizetype profileIndex = -1;
    qsizetype styleIndex = -1;

    bool operator==(const CatalogTextKey &other) const = default;
};

struct CatalogTextKeyHash
{
    size_t operator()(const CatalogTextKey &key) const noexcept;
};

// Results of one catalogue, by token text. Songs repeat the same few chords, so
// most tokens of a song are served from here.
class CatalogParseCache
{
public:
    std::optional<CatalogParseResult> find(qsizetype profileIndex, bool lowercaseMinor,
                                           const QString &token) const;
    void insert(qsizetype profileIndex, bool lowercaseMinor, const QString &token,
                const CatalogParseResult &result);

    std::optional<QString> findText(const CatalogTextKey &key) const;
    void insertText(const CatalogTextKey &key, const QString &text);

private:
    // A plain bound: songs use few distinct chords, a full cache only means
    // someone fed it unusual text.
    static constexpr qsizetype maxEntries = 8192;

    mutable std::mutex m_mutex;
    // By profile index times two plus the lower-case rule.
    QList<std::unordered_map<QString, CatalogParseResult, CatalogTextHash>> m_results;
    std::unordered_map<CatalogTextKey, QString, CatalogTextKeyHash> m_texts;
};

} // namespace melodeck
