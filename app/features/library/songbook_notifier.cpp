/*
 * Holds the search, sort and selection state of one opened songbook and removes the selected songs
 * from it. State changes go through update(), which publishes a changed copy; typed text takes
 * effect later, when the search timing calls back with the trimmed text. Sort and search-field
 * choices are read back at construction and stored again when filters are applied. A removal turns
 * song ids into membership ids, deletes them one by one through the repository and then
 * invalidates the lists that show them.
 */
#include "features/library/songbook_notifier.h"

#include "features/library/paged_songs_notifier.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "features/library/sort_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Used both to restore and to store the sort field, so a changed string no longer matches choices
// stored earlier.
const MemberNames<SongbookSortField> kSortFields{{SongbookSortField::lastOpenedAt, "lastOpenedAt"},
                                                 {SongbookSortField::createdAt, "createdAt"},
                                                 {SongbookSortField::name, "name"}};
const SongSearchKeys kKeys{SongbookNotifier::sortFieldKey, SongbookNotifier::sortOrderKey,
                           SongbookNotifier::searchAuthorKey, SongbookNotifier::searchLyricsKey};

// Mode and ids go together, so no hidden selection outlasts the mode.
void leaveSelection(SongbookState &state)
{
    state.isSelectionMode = false;
    state.selectedSongIds.clear();
}

// Takes the container and the id instead of using the notifier, so it can run after the notifier
// is gone. The two paged families are dropped whole, not just for this songbook.
void invalidateMembershipLists(ProviderContainer &container, qint64 songbookId)
{
    container.invalidate(songbookSongCountApiProvider(songbookId));
    container.invalidate(songbookMembershipsBySongIdProvider(songbookId));
    container.invalidateFamily(&pagedSongbookSongsProvider);
    container.invalidateFamily(&pagedSongsProvider);
}

} // namespace

SongbookNotifier::SongbookNotifier(Ref &ref, qint64 songbookId)
    : Notifier(ref, stateWithStoredSongSearchChoices<SongbookState>(ref, kKeys, kSortFields)),
      m_songbookId(songbookId),
      m_search(ref.clock(),
               {.apply =
                    [this](const QString &trimmed) {
                        update([&](auto &s) { s.appliedSearchQuery = trimmed; });
                    },
                .clearApplied = [this] { update([](auto &s) { s.appliedSearchQuery.clear(); }); },
                .showHint = [this] { update([](auto &s) { s.showSearchMinLengthHint = true; }); },
                .currentText = [this] { return state().searchQuery; }})
{
    // The timing's callbacks capture this, so a pending one must not fire after disposal.
    ref.onDispose([this] { m_search.cancel(); });
}

void SongbookNotifier::update(const std::function<void(SongbookState &)> &change)
{
    SongbookState next = state();
    change(next);
    setState(std::move(next));
}

void SongbookNotifier::setSearchQuery(const QString &text)
{
    const bool hadApplied = !state().appliedSearchQuery.isEmpty();
    update([&](SongbookState &s) {
        s.searchQuery = text;
        leaveSelection(s);
        s.showSearchMinLengthHint = false;
    });
    // Comes after the update because the currentText callback reads searchQuery from the state.
    m_search.textChanged(text, hadApplied);
}

void SongbookNotifier::clearSearch()
{
    // Cancelled first, or a pending application could bring the old text back after the clearing.
    m_search.cancel();
    update([](SongbookState &s) {
        s.searchQuery.clear();
        s.appliedSearchQuery.clear();
        s.showSearchMinLengthHint = false;
        leaveSelection(s);
    });
}

void SongbookNotifier::applyFilters(bool searchAuthor, bool searchLyrics,
                                    SongbookSearchSortField sortField, SortOrder sortOrder)
{
    update([&](SongbookState &s) {
        s.searchAuthor = searchAuthor;
        s.searchLyrics = searchLyrics;
        s.sortField = songbookSortFieldFor(sortField);
        s.sortOrder = sortOrder;
        leaveSelection(s);
    });
    // Stores what state() holds now, so it has to follow the update.
    storeSongSearchChoices(ref(), kKeys, kSortFields, state());
}

void SongbookNotifier::startSelection(qint64 songId)
{
    update([songId](SongbookState &s) {
        s.isSelectionMode = true;
        s.selectedSongIds = {songId};
    });
}

void SongbookNotifier::toggleSongSelection(qint64 songId)
{
    // Removing the last id leaves the mode on. With 4 and 7 selected, toggling 7 leaves 4, and
    // toggling 9 then gives 4 and 9.
    update([songId](SongbookState &s) {
        if (!s.selectedSongIds.removeOne(songId))
            s.selectedSongIds.append(songId);
    });
}

void SongbookNotifier::toggleSelectionMode()
{
    update([](SongbookState &s) {
        if (s.isSelectionMode)
            leaveSelection(s);
        else
            s.isSelectionMode = true;
    });
}

void SongbookNotifier::clearSelection()
{
    update(leaveSelection);
}

QCoro::Task<> SongbookNotifier::removeFromSongbook(QHash<qint64, qint64> knownMemberships)
{
    // What the work needs is taken before the first co_await, because the notifier may be disposed
    // while the coroutine is suspended.
    auto alive = aliveGuard();
    ProviderContainer &container = ref().container();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const qint64 songbookId = m_songbookId;
    const QList<qint64> selected = state().selectedSongIds;
    QHash<qint64, qint64> memberships = knownMemberships;
    bool removedAny = false;
    std::exception_ptr failure;
    try {
        if (memberships.size() < selected.size()) {
            for (const SongbookSongResponse &row :
                 co_await repository->listAllSongbookSongs(songbookId))
                memberships.insert(row.songId(), row.id());
        }
        // One request at a time, ended by the first failure: with 5, 6 and 7 selected and 6
        // failing, 5 is removed, 7 is never tried and the selection stays.
        for (const qint64 songId : selected) {
            const auto membership = memberships.constFind(songId);
            if (membership == memberships.cend())
                continue;
            co_await repository->removeSongFromSongbook(songbookId, *membership);
            removedAny = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Songs removed before a failure are gone on the service: the lists must not show them.
    if (removedAny || !failure)
        invalidateMembershipLists(container, songbookId);
    if (failure)
        std::rethrow_exception(failure);
    // Touches the notifier's state, so it runs only while the notifier still exists.
    if (alive)
        clearSelection();
}

const NotifierFamily<qint64, SongbookNotifier> songbookNotifierProvider =
    makeNotifierFamily<qint64, SongbookNotifier>(u"songbookNotifierProvider"_s);

} // namespace melodeck
