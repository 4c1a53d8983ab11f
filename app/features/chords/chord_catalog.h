#pragma once

#include "features/chords/catalog_json.h"
#include "features/chords/catalog_modifier_decomposition.h"
#include "features/chords/catalog_records.h"
#include "features/chords/catalog_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace melodeck {

class CatalogParseCache;
struct ChordCatalogData;

// One spelling by which a form may be typed in a notation profile.
struct CatalogFormSpelling
{
    qsizetype formIndex = 0;
    QString text;
    bool preserveSpelling = false;
};

// The validated, immutable chord catalogue. Copies share one frozen document.
class ChordCatalog
{
public:
    // Raise ChordCatalogFormatError when the document fails validation.
    static ChordCatalog fromJson(const CatalogJson &document);
    static ChordCatalog decode(const QByteArray &jsonText);

    const CatalogJson &document() const;
    int schemaVersion() const;
    int revision() const;
    const QString &storageProfileId() const;

    const CatalogTable<CatalogNote> &notes() const;
    const CatalogTable<CatalogProfile> &profiles() const;
    const CatalogTable<CatalogOrderedEntry> &styles() const;
    const CatalogTable<CatalogOrderedEntry> &groups() const;
    const CatalogTable<CatalogForm> &forms() const;
    const CatalogTable<CatalogModifier> &modifiers() const;
    const CatalogTable<CatalogSectionTag> &sections() const;
    const CatalogTable<CatalogSpecialToken> &specialTokens() const;
    const QList<CatalogAmbiguousAlias> &ambiguousAliases() const;

    bool allowsModifiers(const CatalogForm &form, const QStringList &modifierIds) const;
    QStringList orderedModifiers(const QStringList &modifierIds) const;
    std::optional<QString> specialKind(QStringView token) const;
    bool isSection(QStringView token) const;

    // Form spellings of a profile in parser search order (storage suffix,
    // the profile's aliases, then ambiguous aliases), for every form.
    const QList<QList<CatalogFormSpelling>> &formSpellings(qsizetype profileIndex) const;
    // Every modifier spelling the parser tries, in its search order.
    const QList<ModifierSpelling> &modifierSpellings() const;
    // No longer token has a reading in the profile: a reading uses each modifier once.
    qsizetype longestReading(qsizetype profileIndex) const;
    CatalogParseCache &parseCache() const;

    bool isSameAs(const ChordCatalog &other) const { return d == other.d; }

private:
    explicit ChordCatalog(std::shared_ptr<const ChordCatalogData> data);

    std::shared_ptr<const ChordCatalogData> d;
};

} // namespace melodeck
