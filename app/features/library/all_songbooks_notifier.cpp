/*
 * Keeps the library's search, sort, organisation filter and selection in one state value, first
 * filled from the stored preferences. Changes go through update, which edits a copy and sets it
 * whole. filterAndSort only reads that state, together with visit records kept outside it, so
 * callers run it again when the state changes; markSongbookViewed raises a counter in the state to
 * make a new visit count as such a change. A new sort or organisation filter ends the selection,
 * while a new search keeps it.
 */
#include "features/library/all_songbooks_notifier.h"

#include "features/library/songbook_providers.h"
#include "features/library/songbook_visits.h"
#include "features/library/songbooks_notifier.h"
#include "features/library/sort_preferences.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// These strings are what the preferences hold, so changing one cuts off choices already saved
// under it.
const MemberNames<SongbookSortChip> kChips{{SongbookSortChip::lastViewed, "lastViewed"},
                                           {SongbookSortChip::dateAdded, "dateAdded"},
                                           {SongbookSortChip::titleAZ, "titleAZ"}};
const MemberNames<SortOrder> kSortOrders{sortOrderNames[0], sortOrderNames[1]};

// The chip names only the sort key; the direction lives in `sortOrder`, so titleAZ with a
// descending order runs from Z to A.
SongbookSortChip chipFor(AllSongbooksSortField field)
{
    switch (field) {
    case AllSongbooksSortField::lastViewed:
        return SongbookSortChip::lastViewed;
    case AllSongbooksSortField::dateAdded:
        return SongbookSortChip::dateAdded;
    case AllSongbooksSortField::title:
        return SongbookSortChip::titleAZ;
    }
    Q_UNREACHABLE();
    return SongbookSortChip::lastViewed;
}

AllSongbooksState initialState(Ref &ref)
{
    AllSongbooksState state;
    try {
        const PreferencesStore &preferences = *ref.read(sharedPreferencesProvider);
        state.activeChip =
            readMember(preferences, QString::fromLatin1(AllSongbooksNotifier::sortFieldKey), kChips,
                       SongbookSortChip::lastViewed);
        state.sortOrder =
            readMember(preferences, QString::fromLatin1(AllSongbooksNotifier::sortOrderKey),
                       kSortOrders, SortOrder::desc);
        state.filterOrganizationId = readWorkspaceScopePreference(
            preferences, QString::fromLatin1(WorkspaceScopeKeys::songbooks));
    } catch (...) {
        // Drops whatever was read before the failure, so the screen starts either with all of its
        // stored choices or with the plain defaults, not a mix.
        state = AllSongbooksState();
    }
    return state;
}

// -1, 0 or 1 like a three-way comparison.
template <typename T> int compareValues(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// The base class needs its first value before this object is built, which is why initialState is a
// free function taking the Ref.
AllSongbooksNotifier::AllSongbooksNotifier(Ref &ref) : Notifier(ref, initialState(ref)) {}

// `change` edits a copy, so state() shows the old values until it returns, and a change of several
// fields is set in one step.
void AllSongbooksNotifier::update(const std::function<void(AllSongbooksState &)> &change)
{
    AllSongbooksState next = state();
    change(next);
    setState(std::move(next));
}

void AllSongbooksNotifier::setSearchQuery(const QString &text)
{
    update([&](AllSongbooksState &s) { s.searchQuery = text; });
}

void AllSongbooksNotifier::clearSearch()
{
    update([](AllSongbooksState &s) { s.searchQuery.clear(); });
}

void AllSongbooksNotifier::applyFilters(AllSongbooksSortField sortField, SortOrder sortOrder)
{
    update([&](AllSongbooksState &s) {
        s.activeChip = chipFor(sortField);
        s.sortOrder = sortOrder;
        s.isSelectionMode = false;
        s.selectedSongbookIds.clear();
    });
    try {
        PreferencesStore &preferences = *ref().read(sharedPreferencesProvider);
        // update has already run, so state() holds the new choice here. The member names written
        // are the ones initialState reads back.
        preferences.setString(QString::fromLatin1(sortFieldKey),
                              memberName(state().activeChip, kChips));
        preferences.setString(QString::fromLatin1(sortOrderKey),
                              memberName(state().sortOrder, kSortOrders));
    } catch (...) {
        // The choice still holds for this run.
    }
}

void AllSongbooksNotifier::setOrganizationFilter(std::optional<qint64> organizationId)
{
    update([&](AllSongbooksState &s) {
        s.filterOrganizationId = organizationId;
        s.isSelectionMode = false;
        s.selectedSongbookIds.clear();
    });
    // Started after the state holds the new filter. Unlike applyFilters, this method writes no
    // preference, although initialState reads a stored scope.
    ref().notifier(songbooksApiProvider).filterByOrganization(organizationId);
}

void AllSongbooksNotifier::startSelection(qint64 songbookId)
{
    update([songbookId](AllSongbooksState &s) {
        s.isSelectionMode = true;
        // Replaces any earlier selection: with {4, 7} selected, starting on 9 leaves {9}.
        s.selectedSongbookIds = {songbookId};
    });
}

void AllSongbooksNotifier::toggleSongbookSelection(qint64 songbookId)
{
    update([songbookId](AllSongbooksState &s) {
        // removeOne returns false when the id was not selected, and then it is added. Removing the
        // last id does not end selection mode.
        if (!s.selectedSongbookIds.removeOne(songbookId))
            s.selectedSongbookIds.append(songbookId);
    });
}

void AllSongbooksNotifier::toggleSelectionMode()
{
    update([](AllSongbooksState &s) {
        s.isSelectionMode = !s.isSelectionMode;
        if (!s.isSelectionMode)
            s.selectedSongbookIds.clear();
    });
}

void AllSongbooksNotifier::clearSelection()
{
    update([](AllSongbooksState &s) {
        s.isSelectionMode = false;
        s.selectedSongbookIds.clear();
    });
}

QCoro::Task<> AllSongbooksNotifier::deleteSelected()
{
    auto alive = aliveGuard();
    ProviderContainer &container = ref().container();
    // Loops over a copy, because each pass removes an id from the state's own list. If 7 fails in
    // {4, 7, 9}, the exception leaves the loop with 4 deleted, 7 and 9 still selected and
    // selection mode still on.
    for (const qint64 id : QList<qint64>(state().selectedSongbookIds)) {
        co_await container.notifier(songbooksApiProvider).deleteSongbook(id);
        // The notifier may have gone during the await; the rest of the run is then dropped,
        // including deletions not yet started.
        if (!alive)
            co_return;
        update([id](AllSongbooksState &s) { s.selectedSongbookIds.removeAll(id); });
    }
    clearSelection();
}

QCoro::Task<> AllSongbooksNotifier::markSongbookViewed(qint64 songbookId)
{
    // The visit is recorded before the counter goes up, so a sort set off by the new state can
    // already read it.
    ref().read(songbookVisitTrackerProvider)->markVisited(songbookId, ref().clock().now());
    ref().invalidate(recentlyVisitedSongbooksProvider);
    update([](AllSongbooksState &s) { ++s.visitRevision; });
    co_return;
}

QList<SongbookResponse> AllSongbooksNotifier::filterAndSort(QList<SongbookResponse> songbooks)
{
    const AllSongbooksState &current = state();
    const QString search = current.searchQuery.trimmed().toLower();
    // Shorter searches do not filter at all. The length is taken after trimming, so " ab " still
    // shows every songbook.
    if (search.size() >= 3) {
        songbooks.removeIf(
            [&search](const SongbookResponse &s) { return !s.name().toLower().contains(search); });
    }
    if (const auto filter = current.filterOrganizationId) {
        songbooks.removeIf([filter](const SongbookResponse &s) {
            // For -1 only songbooks without an organisation stay. For 5, a songbook without one is
            // removed too, since an empty optional differs from any value.
            return *filter == -1 ? s.organizationId().has_value() : s.organizationId() != *filter;
        });
    }
    // Visits are read once before sorting, as the comparison runs many times per songbook. They
    // are needed for the lastViewed key only.
    QHash<qint64, QDateTime> visits;
    if (current.activeChip == SongbookSortChip::lastViewed) {
        try {
            const auto tracker = ref().read(songbookVisitTrackerProvider);
            for (const SongbookResponse &songbook : songbooks) {
                if (const auto visit = readSongbookVisit(*tracker->preferences(),
                                                         tracker->userKey(), songbook.id()))
                    visits.insert(songbook.id(), *visit);
            }
        } catch (...) {
            // A partial set would rank some songbooks by visit and others by update time merely
            // because reading stopped midway; cleared, they all fall back on the update time.
            visits.clear();
        }
    }
    const auto compare = [&](const SongbookResponse &a, const SongbookResponse &b) {
        int order = 0;
        switch (current.activeChip) {
        case SongbookSortChip::titleAZ:
            order = compareValues(a.name(), b.name());
            break;
        case SongbookSortChip::dateAdded:
            order = compareValues(a.createdAt(), b.createdAt());
            break;
        case SongbookSortChip::lastViewed:
            // A songbook without a visit uses its update time instead. One updated on Tuesday and
            // never opened therefore comes before one last viewed on Monday when the order is
            // descending.
            order = compareValues(visits.value(a.id(), a.updatedAt()),
                                  visits.value(b.id(), b.updatedAt()));
            if (order == 0)
                order = compareValues(a.updatedAt(), b.updatedAt());
            break;
        }
        // Ties fall to the name without case and then to the id, so the result does not depend on
        // the order of the input as long as ids differ.
        if (order == 0)
            order = compareValues(a.name().toLower(), b.name().toLower());
        if (order == 0)
            order = compareValues(a.id(), b.id());
        // The direction also turns the tie-breakers round: with equal dates, descending puts "B"
        // before "A". Equal items give false both ways, as the strict ordering that
        // std::stable_sort requires demands.
        return current.sortOrder == SortOrder::asc ? order < 0 : order > 0;
    };
    std::stable_sort(songbooks.begin(), songbooks.end(), compare);
    return songbooks;
}

const NotifierProvider<AllSongbooksNotifier> allSongbooksNotifierProvider{
    u"allSongbooksNotifierProvider"_s};

} // namespace melodeck
