#pragma once

#include "features/chords/catalog_json.h"
#include "features/chords/catalog_modifier_decomposition.h"
#include "features/chords/catalog_parse_cache.h"
#include "features/chords/catalog_records.h"
#include "features/chords/catalog_table.h"
#include "features/chords/chord_catalog.h"

namespace melodeck {

// Everything a catalogue holds: the frozen document and the rows read from it.
struct ChordCatalogData
{
    CatalogJson document;
    int schemaVersion = 0;
    int revision = 0;
    QString storageProfileId;
    CatalogTable<CatalogNote> notes;
    CatalogTable<CatalogProfile> profiles;
    CatalogTable<CatalogOrderedEntry> styles;
    CatalogTable<CatalogOrderedEntry> groups;
    CatalogTable<CatalogForm> forms;
    CatalogTable<CatalogModifier> modifiers;
    CatalogTable<CatalogSectionTag> sections;
    CatalogTable<CatalogSpecialToken> specialTokens;
    QList<CatalogAmbiguousAlias> ambiguousAliases;
    // Per profile, per form: the spellings the parser tries.
    QList<QList<QList<CatalogFormSpelling>>> formSpellings;
    // Every modifier spelling, by modifier then spelling.
    QList<ModifierSpelling> modifierSpellings;
    // Per profile: the longest token that can have a reading.
    QList<qsizetype> longestReading;
    mutable CatalogParseCache parseCache;
};

} // namespace melodeck
