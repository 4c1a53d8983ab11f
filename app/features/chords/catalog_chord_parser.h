#pragma once

#include "features/chords/catalog_chord.h"
#include "features/chords/catalog_parse_result.h"
#include "features/chords/chord_catalog.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace melodeck {

// Reads chord tokens through the catalogue and writes chords back as storage or
// display text. Holds nothing but the catalogue; cheap to copy.
class CatalogChordParser
{
public:
    explicit CatalogChordParser(ChordCatalog catalog);

    const ChordCatalog &catalog() const { return m_catalog; }
    // Parsers of the same catalogue read alike.
    bool operator==(const CatalogChordParser &other) const
    {
        return m_catalog.isSameAs(other.m_catalog);
    }

    // "♯" becomes "#" and "♭" becomes "b".
    static QString ascii(QStringView text);

    // Raises std::invalid_argument for an unknown profile id.
    CatalogParseResult parse(const QString &token,
                             const std::optional<QString> &profileId = std::nullopt,
                             std::optional<bool> lowercaseMinor = std::nullopt) const;
    // Raises std::invalid_argument for an unknown profile or style.
    QString display(const CatalogChord &chord, const QString &profileId, const QString &styleId,
                    bool preserveSpelling = true) const;
    QStringList unresolvedCandidates(const QString &token) const;

    QString transposeStorage(const QString &token, int steps,
                             std::optional<bool> preferFlats) const;
    QString transpose(const QString &token, int steps, const QString &profileId,
                      std::optional<bool> preferFlats, const QString &styleId) const;
    // Keeps form, modifiers and spelling hint; moves root and bass.
    CatalogChord transposed(const CatalogChord &chord, int steps,
                            std::optional<bool> preferFlats) const;
    QString transposeNote(const QString &noteId, int steps, std::optional<bool> preferFlats) const;

private:
    CatalogParseResult parseUncached(const QString &token, qsizetype profileIndex,
                                     bool lowercaseMinor) const;
    CatalogParseResult parseInProfile(const QString &token, qsizetype profileIndex,
                                      bool lowercaseMinor) const;
    CatalogParseResult noReading(const QString &text, qsizetype profileIndex, bool lowercaseMinor,
                                 bool refusedCombination) const;

    ChordCatalog m_catalog;
};

} // namespace melodeck
