#pragma once

#include "features/chords/catalog_chord.h"
#include "features/chords/catalog_parse_status.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

class ChordCatalog;

// The readings of one chord token, or the code saying why there are none.
class CatalogParseResult
{
public:
    CatalogParseResult() = default;
    explicit CatalogParseResult(QList<CatalogChord> chords,
                                std::optional<QString> code = std::nullopt);
    static CatalogParseResult failure(const QString &code);

    const QList<CatalogChord> &chords() const { return m_chords; }
    const std::optional<QString> &code() const { return m_code; }

    std::optional<CatalogChord> chord() const;
    CatalogParseStatus status() const;
    // Storage texts of the readings in order, duplicates dropped.
    QStringList candidates(const ChordCatalog &catalog) const;

private:
    QList<CatalogChord> m_chords;
    std::optional<QString> m_code;
};

} // namespace melodeck
