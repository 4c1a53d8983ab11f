/*
 * Turns the song library's filter state into labels, chips and choice lists for QML, and passes a
 * chosen songbook back to the library notifier. The labels, the chips and the current songbook
 * value come from m_state, a copy that a listener replaces on each library change. Organisations,
 * songbooks and tags are read from the registry at the moment of the call. Choices therefore
 * travel in a circle: chooseSongbook changes the notifier, the listener stores the new state, and
 * changed() makes the bindings read again.
 */
#include "features/songs/song_library_filters.h"

#include "features/library/all_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "features/songs/filters_popover_placement.h"
#include "features/songs/song_filter_rules.h"
#include "features/songs/songs_header_texts.h"
#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/organization_variant.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Builds the text that stands for one songbook in a choice: id 7 gives "songbook-7".
// chooseSongbook cuts the same prefix off again, so the two must change together.
QString songbookValue(qint64 id)
{
    return u"songbook-"_s + QString::number(id);
}

} // namespace

SongLibraryFilters::SongLibraryFilters(QObject *parent) : ScreenState(parent) {}

// The current state is copied before listening, as the listener only brings later changes.
// Bindings evaluated before this point saw a default state and no registry, so changed() is
// emitted once at the end.
void SongLibraryFilters::attached()
{
    m_state = registry()->read(allSongsNotifierProvider);
    listen(allSongsNotifierProvider, [this](const auto &, const AllSongsState &next) {
        m_state = next;
        Q_EMIT changed();
    });
    // These three sources are not stored here. The getters read them afresh, so telling QML to ask
    // again is enough.
    const auto seen = [this](const auto &, const auto &) { Q_EMIT changed(); };
    listen(allAccessibleSongbooksProvider, seen);
    listen(songbooksApiProvider, seen);
    listen(organizationsApiProvider, seen);
    Q_EMIT changed();
}

QString SongLibraryFilters::sortLabel() const
{
    return songsSortButtonLabel(m_state.sortField);
}

bool SongLibraryFilters::filtersActive() const
{
    return songsFiltersActive(m_state);
}

QString SongLibraryFilters::songbookLabel() const
{
    return songbookChipLabel(m_state.filterSongbookUnfiled, m_state.filterSongbookName);
}

// Filing under no songbook counts as an active choice too, although it carries no songbook id.
bool SongLibraryFilters::songbookActive() const
{
    return m_state.filterSongbookId || m_state.filterSongbookUnfiled;
}

QVariantList SongLibraryFilters::chips() const
{
    QVariantList list;
    for (const AllSongsFilterChip &chip : allSongsActiveFilterChips(m_state))
        list.append(QVariantMap{{u"id"_s, chip.id},
                                {u"label"_s, chip.label},
                                {u"selected"_s, chip.selected},
                                {u"removable"_s, chip.removable},
                                {u"showDirection"_s, chip.showDirection},
                                {u"ascending"_s, chip.ascending}});
    return list;
}

// Gives an empty list before a registry is there and while the organisations have no value, so a
// picker can bind to it at any time.
QVariantList SongLibraryFilters::organizations() const
{
    if (!registry())
        return {};
    const auto organizations = registry()->read(organizationsApiProvider);
    return organizations.hasValue() ? organizationRecordsToVariant(organizations.value())
                                    : QVariantList();
}

// Only a positive id names an organisation here: 5 gives 5, while no scope, 0 or a negative id
// gives an invalid variant.
QVariant SongLibraryFilters::tagOrganizationId() const
{
    const std::optional<qint64> scope = m_state.filterOrganizationId;
    return scope && *scope > 0 ? QVariant(*scope) : QVariant();
}

// Keeps the order in which the tags first appear. Comparison is by exact text after trimming: "
// Rock" and "Rock" give one entry, "rock" another.
QStringList SongLibraryFilters::visibleTags() const
{
    if (!registry())
        return {};
    // The paged list is looked up by the query in force now, so the tags belong to the list under
    // the current filters.
    const PagedListState<SongResponse> list =
        registry()->read(pagedSongsProvider(registry()->read(pagedAllSongsQueryProvider)));
    QStringList tags;
    QSet<QString> seen;
    for (const SongResponse &song : list.items()) {
        for (const QString &tag : song.tags()) {
            const QString trimmed = tag.trimmed();
            if (!trimmed.isEmpty() && !seen.contains(trimmed)) {
                seen.insert(trimmed);
                tags.append(trimmed);
            }
        }
    }
    return tags;
}

// The unfiled flag is looked at first and wins over an id. The result has the same form as the
// values of songbookChoices, which is what lets both methods below compare plain texts.
QString SongLibraryFilters::currentSongbookValue() const
{
    if (m_state.filterSongbookUnfiled)
        return u"unfiled"_s;
    return m_state.filterSongbookId ? songbookValue(*m_state.filterSongbookId) : u"all"_s;
}

// The two fixed choices come first and are returned even when the songbooks cannot be read, so the
// menu is never empty.
QVariantList SongLibraryFilters::songbookChoices(bool accessible) const
{
    const QString current = currentSongbookValue();
    QVariantList choices{QVariantMap{{u"value"_s, u"all"_s},
                                     {u"kind"_s, u"all"_s},
                                     {u"label"_s, Tr::t(u"songs.all_songbooks"_s)},
                                     {u"selected"_s, current == u"all"_s}},
                         QVariantMap{{u"value"_s, u"unfiled"_s},
                                     {u"kind"_s, u"unfiled"_s},
                                     {u"label"_s, Tr::t(u"songs.no_songbook"_s)},
                                     {u"selected"_s, current == u"unfiled"_s}}};
    if (!registry())
        return choices;
    const auto songbooks = accessible ? registry()->read(allAccessibleSongbooksProvider)
                                      : registry()->read(songbooksApiProvider);
    if (!songbooks.hasValue())
        return choices;
    // Only songbooks of the filtered organisation scope are offered. When the current songbook
    // lies outside them, no entry is marked as selected.
    for (const SongbookResponse &songbook :
         songbooksOfScope(songbooks.value(), m_state.filterOrganizationId)) {
        const QString value = songbookValue(songbook.id());
        choices.append(QVariantMap{
            {u"value"_s, value},
            {u"kind"_s, u"songbook"_s},
            {u"label"_s, songbook.name()},
            {u"selected"_s, current == value},
            {u"songbook"_s,
             QVariantMap{{u"coverColor"_s, songbook.coverColor().value_or(QString())},
                         {u"coverIcon"_s, songbook.coverIcon().value_or(QString())},
                         {u"coverImageUrl"_s, songbook.coverImageUrl().value_or(QString())}}}});
    }
    return choices;
}

void SongLibraryFilters::chooseSongbook(const QString &value)
{
    // Leaving here on the current choice also keeps the song selection, which a real change clears
    // below.
    if (!registry() || value == currentSongbookValue())
        return;
    auto &library = registry()->notifier(allSongsNotifierProvider);
    if (value == u"unfiled"_s) {
        library.setNoSongbookFilter();
    } else if (value == u"all"_s) {
        library.setSongbookFilter(std::nullopt, QString(), std::nullopt);
    } else {
        // The songbook comes from whichever list offered it.
        const qint64 id = value.mid(QStringLiteral("songbook-").size()).toLongLong();
        // The accessible songbooks are searched first, so their record supplies the name and
        // organisation when both lists hold the id. A list without a value is passed over.
        for (const auto &songbooks : {registry()->read(allAccessibleSongbooksProvider),
                                      registry()->read(songbooksApiProvider)}) {
            if (!songbooks.hasValue())
                continue;
            for (const SongbookResponse &songbook : songbooks.value()) {
                if (songbook.id() == id) {
                    library.setSongbookFilter(id, songbook.name(), songbook.organizationId());
                    library.clearSelection();
                    return;
                }
            }
        }
        // An id that neither list holds leaves both the filter and the selection as they were.
        return;
    }
    // Songs picked under the previous filter may no longer be listed, so they do not stay
    // selected.
    library.clearSelection();
}

QVariantMap SongLibraryFilters::popoverPlacement(const QRectF &anchor, const QSizeF &overlay) const
{
    const FiltersPopoverPlacement placement = filtersPopoverPlacement(anchor, overlay);
    return {{u"left"_s, placement.left},
            {u"top"_s, placement.top},
            {u"maxHeight"_s, placement.maxHeight}};
}

} // namespace melodeck
