/*
 * Lists a song picker's sort, search scopes and tags as chips in display order, then converts them
 * to maps that QML can read. Both forms come from one function, so they agree.
 */
#include "components/active_filter_chips.h"

#include "localization/translator.h"
#include "models/api/song_tags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<ActiveFilterChip> songPickerActiveFilterChips(const QString &sortLabel, bool sortAscending,
                                                    bool searchInAuthor, bool searchInLyrics,
                                                    const QStringList &tags)
{
    // The values go in by position: not removable, shows its direction. A sort always applies, so
    // this chip is present even with no filter set.
    QList<ActiveFilterChip> chips{{u"sort"_s, sortLabel, false, true, sortAscending}};
    if (searchInAuthor)
        chips.append({u"author"_s, Tr::t(u"songbook.search_in_author"_s), true});
    if (searchInLyrics)
        chips.append({u"lyrics"_s, Tr::t(u"songbook.search_in_lyrics"_s), true});
    // The key ignores letter case while the label keeps it: "Rock" gives key "tag-ROCK" and label
    // "Rock".
    for (const QString &tag : normalizeSongTags(tags))
        chips.append({u"tag-"_s + tag.toUpper(), tag, true});
    return chips;
}

QVariantList ActiveFilterChips::chips(const QString &sortLabel, bool sortAscending,
                                      bool searchInAuthor, bool searchInLyrics,
                                      const QStringList &tags) const
{
    QVariantList list;
    for (const ActiveFilterChip &chip : songPickerActiveFilterChips(
             sortLabel, sortAscending, searchInAuthor, searchInLyrics, tags)) {
        // These names are read by the QML side and must change together with it.
        list.append(QVariantMap{{u"key"_s, chip.key},
                                {u"label"_s, chip.label},
                                {u"removable"_s, chip.removable},
                                {u"showsSortDirection"_s, chip.showsSortDirection},
                                {u"ascending"_s, chip.ascending}});
    }
    return list;
}

} // namespace melodeck
