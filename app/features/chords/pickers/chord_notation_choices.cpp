/*
 * Names and lists either display styles or notation profiles, with isStyle selecting the catalogue
 * table. Both functions take their text from catalogLabel, so an entry reads the same in the list
 * as in a label that shows the current choice.
 */
#include "features/chords/pickers/chord_notation_choices.h"

#include "features/chords/chord_catalog.h"
#include "features/chords/pickers/catalog_label.h"

#include <algorithm>

namespace melodeck {

QString chordNotationLabel(const ChordCatalog *catalog, const QString &id, bool isStyle,
                           const QString &language)
{
    if (!catalog)
        return id;
    if (isStyle) {
        const CatalogOrderedEntry *style = catalog->styles().find(id);
        return style ? catalogLabel(style->labels, language, id) : id;
    }
    const CatalogProfile *profile = catalog->profiles().find(id);
    return profile ? catalogLabel(profile->labels, language, id) : id;
}

QList<ChordNotationEntry> chordNotationEntries(const ChordCatalog &catalog, bool isStyle,
                                               const QString &language, const QString &currentId)
{
    QList<ChordNotationEntry> entries;
    if (isStyle) {
        // Sorting pointers leaves the catalogue's own order alone and copies no records. They
        // point into catalog, so they must not outlive this call.
        QList<const CatalogOrderedEntry *> styles;
        for (const CatalogOrderedEntry &style : catalog.styles())
            styles.append(&style);
        // The stable sort keeps catalogue order among equals: orders 2, 1, 1 become the two 1s as
        // they stood, then the 2.
        std::stable_sort(styles.begin(), styles.end(),
                         [](const auto *a, const auto *b) { return a->order < b->order; });
        for (const CatalogOrderedEntry *style : styles)
            entries.append({style->id, catalogLabel(style->labels, language, style->id),
                            style->id == currentId});
        return entries;
    }
    // No entry is selected when currentId matches none of them.
    for (const CatalogProfile &profile : catalog.profiles())
        entries.append({profile.id, catalogLabel(profile.labels, language, profile.id),
                        profile.id == currentId});
    return entries;
}

} // namespace melodeck
