/*
 * Holds the outcome of reading one token: the chords found, or a failure code with none. Status
 * and single chord are both derived from the number of chords, so they cannot disagree.
 */
#include "features/chords/catalog_parse_result.h"

#include "features/chords/chord_catalog.h"

namespace melodeck {

CatalogParseResult::CatalogParseResult(QList<CatalogChord> chords, std::optional<QString> code)
    : m_chords(std::move(chords)), m_code(std::move(code))
{
}

CatalogParseResult CatalogParseResult::failure(const QString &code)
{
    return CatalogParseResult({}, code);
}

// Gives a chord only when there is exactly one, so callers cannot pick from an ambiguous result by
// accident.
std::optional<CatalogChord> CatalogParseResult::chord() const
{
    if (m_chords.size() != 1)
        return std::nullopt;
    return m_chords.first();
}

CatalogParseStatus CatalogParseResult::status() const
{
    if (m_chords.size() == 1)
        return CatalogParseStatus::valid;
    return m_chords.isEmpty() ? CatalogParseStatus::invalid : CatalogParseStatus::ambiguous;
}

QStringList CatalogParseResult::candidates(const ChordCatalog &catalog) const
{
    QStringList result;
    for (const CatalogChord &chord : m_chords) {
        const QString text = chord.storage(catalog);
        // Different chords may share a storage text, so the list can be shorter than the chords;
        // it keeps their order.
        if (!result.contains(text))
            result.append(text);
    }
    return result;
}

} // namespace melodeck
