/*
 * Holds the song selection of one set list and writes reorders and removals through the
 * repository. Both writes follow the same path: send the change, check that the notifier still
 * exists, then reload the detail. A failed write reaches the caller, whereas a failed reload is
 * logged and swallowed.
 */
#include "features/setlists/application/setlist_notifier.h"

#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_song_order.h"
#include "features/setlists/data/setlist_repository.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSetlistSongs, "melodeck.setlists.songs", QtInfoMsg)

namespace melodeck {

void SetlistNotifier::toggleSelectionMode()
{
    SetlistState next = state();
    next.isSelectionMode = !next.isSelectionMode;
    if (!next.isSelectionMode)
        next.selectedSetlistSongIds.clear();
    setState(std::move(next));
}

// The list doubles as a set in picking order: with 4, 9 selected, toggling 4 leaves 9, and
// toggling it again gives 9, 4.
void SetlistNotifier::toggleSetlistSongSelection(qint64 setlistSongId)
{
    SetlistState next = state();
    if (!next.selectedSetlistSongIds.removeOne(setlistSongId))
        next.selectedSetlistSongIds.append(setlistSongId);
    setState(std::move(next));
}

// A default state also switches selection mode off, not just the ids.
void SetlistNotifier::clearSelection()
{
    setState(SetlistState{});
}

QCoro::Task<> SetlistNotifier::reloadDetail()
{
    // Container and id are copied to locals because the notifier may be disposed during the
    // reload, while the lines after it still need both.
    ProviderContainer *container = &ref().container();
    const qint64 setlistId = m_setlistId;
    bool failed = false;
    try {
        co_await reloadSetlistDetail(*container, setlistId);
    } catch (const std::exception &error) {
        failed = true;
        qCWarning(lcSetlistSongs) << "Reloading set list" << setlistId
                                  << "after a change failed:" << error.what();
    } catch (...) {
        failed = true;
        qCWarning(lcSetlistSongs) << "Reloading set list" << setlistId << "after a change failed";
    }
    // Its next read asks the service again instead of showing the failure.
    if (failed)
        container->invalidate(setlistDetailApiProvider(setlistId));
}

QCoro::Task<> SetlistNotifier::reorderSongs(int oldIndex, int newIndex,
                                            QList<SetlistSongResponse> songs)
{
    // The order sent consists of entry ids, not song ids, so a song that occurs twice in the set
    // keeps two distinct places.
    QList<qint64> order;
    for (const SetlistSongResponse &entry :
         reorderSetlistSongsOptimistically(std::move(songs), oldIndex, newIndex))
        order.append(entry.id());
    auto alive = aliveGuard();
    std::shared_ptr<SetlistRepository> repository = ref().read(setlistRepositoryProvider);
    co_await repository->reorderSetlistSongs(m_setlistId, std::move(order));
    if (alive)
        co_await reloadDetail();
}

QCoro::Task<> SetlistNotifier::removeSelectedFromSetlist()
{
    auto alive = aliveGuard();
    // Copied before the wait, so changes to the selection during the request don't alter what is
    // removed.
    const QList<qint64> selected = state().selectedSetlistSongIds;
    std::shared_ptr<SetlistRepository> repository = ref().read(setlistRepositoryProvider);
    co_await repository->removeSongsFromSetlist(m_setlistId, selected);
    if (!alive)
        co_return;
    co_await reloadDetail();
    // Checked a second time because the reload is another suspension. The selection is cleared
    // even when that reload failed, since the removal itself is already stored.
    if (alive)
        clearSelection();
}

const NotifierFamily<qint64, SetlistNotifier> setlistNotifierProvider =
    makeNotifierFamily<qint64, SetlistNotifier>(u"setlistNotifierProvider"_s, false);

} // namespace melodeck
