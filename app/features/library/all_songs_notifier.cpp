/*
 * Holds the library's search, filter, sort and selection choices as one AllSongsState value.
 * Operations edit a copy and publish it whole with setState, and pagedAllSongsQueryProvider
 * derives the list's query from what was published. Typed text reaches searchQuery at once, but
 * appliedSearchQuery, the one the query uses, is filled only when m_search calls back. Selecting
 * all matching songs is asynchronous, so the operations share m_selectAllRequestId to make a late
 * reply recognisable. Deleting does not raise that number; it invalidates a running select-all by
 * clearing its flags instead.
 */
#include "features/library/all_songs_notifier.h"

#include "features/library/paged_songs_notifier.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"
#include "features/library/sort_preferences.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Used both to read the stored sort field in the constructor and to write it in applyFilters, so
// changing a string here cuts off values already stored under the old one.
const MemberNames<SongSortField> kSortFields{{SongSortField::lastOpenedAt, "lastOpenedAt"},
                                             {SongSortField::createdAt, "createdAt"},
                                             {SongSortField::title, "title"}};
const SongSearchKeys kKeys{AllSongsNotifier::sortFieldKey, AllSongsNotifier::sortOrderKey,
                           AllSongsNotifier::searchAuthorKey, AllSongsNotifier::searchLyricsKey};

} // namespace

// The stored choices form the first state. The search callbacks copy state() when they run, not
// when the text was typed, so a filter changed during the delay is kept when the search is
// applied.
AllSongsNotifier::AllSongsNotifier(Ref &ref)
    : Notifier(ref, stateWithStoredSongSearchChoices<AllSongsState>(ref, kKeys, kSortFields)),
      m_search(ref.clock(), {.apply =
                                 [this](const QString &trimmed) {
                                     AllSongsState next = state();
                                     next.appliedSearchQuery = trimmed;
                                     setState(std::move(next));
                                 },
                             .clearApplied =
                                 [this] {
                                     AllSongsState next = state();
                                     next.appliedSearchQuery.clear();
                                     setState(std::move(next));
                                 },
                             .showHint =
                                 [this] {
                                     AllSongsState next = state();
                                     next.showSearchMinLengthHint = true;
                                     setState(std::move(next));
                                 },
                             .currentText = [this] { return state().searchQuery; }})
{
    // The callbacks capture this, so a waiting search is cancelled on disposal, and the raised
    // number makes a pending select-all reply stale.
    ref.onDispose([this] {
        m_search.cancel();
        ++m_selectAllRequestId;
    });
}

AllSongsState AllSongsNotifier::nextState()
{
    // A select-all started as number 4 finds 5 here and drops its reply. That reply then no longer
    // resets isSelectingAll, so each caller must do so through clearSelection or clearSelectAll
    // before publishing.
    ++m_selectAllRequestId;
    return state();
}

void AllSongsNotifier::setSearchQuery(const QString &text)
{
    AllSongsState next = nextState();
    // Read before the edit and handed to m_search below. appliedSearchQuery itself stays untouched
    // here, so the list keeps its present results until a callback applies or clears the search.
    const bool hadApplied = !next.appliedSearchQuery.isEmpty();
    next.searchQuery = text;
    next.clearSelection();
    next.showSearchMinLengthHint = false;
    setState(std::move(next));
    // Comes after setState because currentText reads searchQuery from the state and must return
    // the new text.
    m_search.textChanged(text, hadApplied);
}

void AllSongsNotifier::clearSearch()
{
    // A search still waiting would otherwise put the old text back into appliedSearchQuery after
    // it was cleared.
    m_search.cancel();
    AllSongsState next = nextState();
    next.searchQuery.clear();
    next.appliedSearchQuery.clear();
    next.showSearchMinLengthHint = false;
    next.clearSelection();
    setState(std::move(next));
}

void AllSongsNotifier::applyFilters(bool searchAuthor, bool searchLyrics,
                                    AllSongsSearchSortField sortField, SongSortOrder sortOrder)
{
    AllSongsState next = nextState();
    next.searchAuthor = searchAuthor;
    next.searchLyrics = searchLyrics;
    next.sortField = songSortFieldFor(sortField);
    next.sortOrder = sortOrder;
    next.clearSelection();
    setState(std::move(next));
    // Reads state() because next has been moved from. Only the choices under kKeys are meant for
    // storage; organization, songbook and tag filters are not among those keys.
    storeSongSearchChoices(ref(), kKeys, kSortFields, state());
}

void AllSongsNotifier::setOrganizationFilter(std::optional<qint64> organizationId)
{
    AllSongsState next = nextState();
    next.filterOrganizationId = organizationId;
    // buildPagedSongsQuery lets a songbook override the organization, so a songbook left set would
    // make this choice ineffective.
    next.clearSongbookFilter();
    next.clearSelection();
    // Published before the invalidation, so that the query built from state() names the new scope.
    setState(std::move(next));
    // A list kept from an earlier visit of this scope is loaded afresh.
    ref().invalidate(pagedSongsProvider(buildPagedSongsQuery(state())));
}

void AllSongsNotifier::setSongbookFilter(std::optional<qint64> songbookId,
                                         const QString &songbookName,
                                         std::optional<qint64> songbookOrganizationId)
{
    AllSongsState next = nextState();
    // Without an id the name and organization arguments are ignored and the songbook filter is
    // removed, including the unfiled choice. With an id the unfiled flag is switched off, as the
    // two exclude each other.
    if (songbookId) {
        next.filterSongbookId = songbookId;
        next.filterSongbookName = songbookName;
        next.filterSongbookOrganizationId = songbookOrganizationId;
        next.filterSongbookUnfiled = false;
    } else {
        next.clearSongbookFilter();
    }
    next.clearSelection();
    setState(std::move(next));
}

void AllSongsNotifier::setNoSongbookFilter()
{
    AllSongsState next = nextState();
    // Must precede the next line, because it also resets filterSongbookUnfiled. With no songbook
    // id left, the organization filter decides the scope again.
    next.clearSongbookFilter();
    next.filterSongbookUnfiled = true;
    next.clearSelection();
    setState(std::move(next));
}

void AllSongsNotifier::setTagFilters(const QStringList &tags)
{
    AllSongsState next = nextState();
    next.filterTags = tags;
    next.clearSelection();
    setState(std::move(next));
}

void AllSongsNotifier::startSelection(qint64 songId, std::optional<qint64> organizationId)
{
    AllSongsState next = nextState();
    // Goes first because it also turns selection mode off and empties both containers, which are
    // then filled with the one song.
    next.clearSelection();
    next.isSelectionMode = true;
    next.selectedSongIds = {songId};
    next.selectedSongOrganizationIds.insert(songId, organizationId);
    setState(std::move(next));
}

void AllSongsNotifier::toggleSongSelection(qint64 songId, std::optional<qint64> organizationId)
{
    AllSongsState next = nextState();
    // removeOne tells whether the song was selected, and the id list and organization map change
    // together so that they keep the same keys.
    if (next.selectedSongIds.removeOne(songId)) {
        next.selectedSongOrganizationIds.remove(songId);
    } else {
        next.selectedSongIds.append(songId);
        next.selectedSongOrganizationIds.insert(songId, organizationId);
    }
    // A manual change ends the "all matching" claim. After selecting all of 30 songs and switching
    // one off, the count comes from the 29 listed ids, not from the stored total.
    next.clearSelectAll();
    setState(std::move(next));
}

void AllSongsNotifier::toggleSelectionMode()
{
    AllSongsState next = nextState();
    const bool entering = !next.isSelectionMode;
    // Entering keeps ids that toggleSongSelection added while the mode was off; leaving drops the
    // whole selection.
    if (entering) {
        next.isSelectionMode = true;
        next.clearSelectAll();
    } else {
        next.clearSelection();
    }
    setState(std::move(next));
}

void AllSongsNotifier::clearSelection()
{
    AllSongsState next = nextState();
    next.clearSelection();
    setState(std::move(next));
}

void AllSongsNotifier::clearSelectedSongs()
{
    // Unlike clearSelection, this leaves isSelectionMode as it is, so the user can go on picking
    // songs.
    AllSongsState next = nextState();
    next.selectedSongIds.clear();
    next.selectedSongOrganizationIds.clear();
    next.clearSelectAll();
    setState(std::move(next));
}

QCoro::Task<> AllSongsNotifier::selectAllMatchingSongs()
{
    auto alive = aliveGuard();
    const qint64 requestId = ++m_selectAllRequestId;
    // Taken before any flag changes, so a failed request can put back the earlier ids, mode and
    // count.
    const AllSongsState restore = state();
    const PagedSongsQuery query = buildPagedSongsQuery(restore);
    AllSongsState selecting = restore;
    selecting.isSelectionMode = true;
    selecting.selectedSongIds.clear();
    selecting.selectedSongOrganizationIds.clear();
    selecting.isSelectingAll = true;
    selecting.isAllMatchingSongsSelected = true;
    selecting.selectAllQuery = query;
    selecting.selectAllTotalCount.reset();
    // Published before the request starts: the selection shows as complete and running, while the
    // effective count is 0 because neither ids nor a total exist yet.
    setState(std::move(selecting));

    // alive is tested first, since the other tests read members of this object. The isSelectingAll
    // test catches a deletion that finished meanwhile, which clears the flag without raising the
    // number.
    const auto isCurrent = [this, alive, requestId, query] {
        return alive && requestId == m_selectAllRequestId && state().isSelectingAll &&
               state().selectAllQuery == query;
    };
    std::optional<PaginatedResponse<SongIdItem>> reply;
    std::exception_ptr failure;
    try {
        std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
        reply = co_await repository->listSongIds(query.filter());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (isCurrent())
            setState(restore);
        // Raised even when the reply is stale; in that case the state is left alone, but the
        // awaiting caller still learns of the failure.
        std::rethrow_exception(failure);
    }
    if (!isCurrent())
        co_return;
    // Starts from the state after the wait rather than from restore, so unrelated fields published
    // meanwhile survive.
    AllSongsState next = state();
    next.isSelectingAll = false;
    next.selectedSongIds.clear();
    next.selectedSongOrganizationIds.clear();
    const qint64 total = reply->meta().totalItems();
    // No match leaves selection mode on with nothing selected and the "all" flag off.
    if (total == 0) {
        next.isAllMatchingSongsSelected = false;
        next.selectAllTotalCount = 0;
    } else {
        QSet<qint64> seen;
        for (const SongIdItem &item : reply->content()) {
            // Ids 7, 9, 7 become 7, 9 in reply order. A repeated id would stay selected after
            // toggleSongSelection, which removes one occurrence.
            if (seen.contains(item.id()))
                continue;
            seen.insert(item.id());
            next.selectedSongIds.append(item.id());
            next.selectedSongOrganizationIds.insert(item.id(), item.organizationId());
        }
        next.isAllMatchingSongsSelected = true;
        next.selectAllTotalCount = total;
    }
    setState(std::move(next));
}

QCoro::Task<SongDeleteBatchResult> AllSongsNotifier::deleteSongIds(QList<qint64> songIds)
{
    auto alive = aliveGuard();
    // Container and repository are fetched before the first wait, because the loop can outlast
    // this notifier and ref() must not be needed afterwards.
    ProviderContainer &container = ref().container();
    std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
    QList<qint64> ids;
    // An id passed twice is requested once, so it cannot end up both deleted and failed.
    for (const qint64 id : songIds) {
        if (!ids.contains(id))
            ids.append(id);
    }
    SongDeleteBatchResult result;
    for (const qint64 id : ids) {
        try {
            co_await repository->deleteSong(id);
            result.deletedSongIds.append(id);
        } catch (...) {
            result.failuresBySongId.insert(id, std::current_exception());
        }
    }
    if (result.deletedSongIds.isEmpty())
        co_return result;
    // Runs even if this notifier is gone, since the songs are deleted regardless of who still
    // watches.
    propagateSongsDeleted(
        container, QSet<qint64>(result.deletedSongIds.cbegin(), result.deletedSongIds.cend()));
    if (alive) {
        AllSongsState next = state();
        for (const qint64 id : result.deletedSongIds) {
            next.selectedSongIds.removeOne(id);
            next.selectedSongOrganizationIds.remove(id);
        }
        // Songs that failed stay selected: with 1, 2, 3 selected and 2 failing, only 2 remains and
        // the mode stays on. It ends once no id is left.
        next.isSelectionMode = !next.selectedSongIds.isEmpty();
        next.clearSelectAll();
        setState(std::move(next));
    }
    co_return result;
}

void AllSongsNotifier::showImportedSongsView(std::optional<qint64> organizationId)
{
    m_search.cancel();
    // Raised by hand because this method builds a fresh default state instead of going through
    // nextState. The sort set below is not stored, so the user's saved choice survives.
    ++m_selectAllRequestId;
    AllSongsState next;
    next.sortField = SongSortField::createdAt;
    next.sortOrder = SongSortOrder::desc;
    next.filterOrganizationId = organizationId.value_or(-1);
    setState(std::move(next));
}

const NotifierProvider<AllSongsNotifier> allSongsNotifierProvider{u"allSongsNotifierProvider"_s};

const Provider<PagedSongsQuery> pagedAllSongsQueryProvider{
    u"pagedAllSongsQueryProvider"_s,
    [](Ref &ref) { return buildPagedSongsQuery(ref.watch(allSongsNotifierProvider)); }};

} // namespace melodeck
