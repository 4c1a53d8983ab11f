/*
 * Carries one confirmed song change to everything that shows songs. Each function deals with the
 * optimistic cache first and then invalidates the song's own provider, so the cache is already up
 * to date when something rebuilds. After that it either publishes an event, which lets loaded
 * lists adjust in place, or invalidates whole families, which makes them reload; some changes need
 * both. Deletions also reach the import review, whose batches may be finished by them.
 */
#include "features/library/song_change_fan_out.h"

#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/recently_deleted_songs_notifier.h"
#include "features/library/song_change_consumers.h"
#include "features/library/song_change_events.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "models/api/song_tags.h"
#include "registry/provider_container.h"

namespace melodeck {

namespace {

void invalidateRecentlyOpened(ProviderContainer &container)
{
    container.invalidate(recentlyOpenedSongsPageProvider);
    container.invalidate(recentlyOpenedSongsApiProvider);
}

void invalidateSongLists(ProviderContainer &container)
{
    container.invalidateFamily(&pagedSongsProvider);
    container.invalidateFamily(&pagedSongbookSongsProvider);
    container.invalidateFamily(&songbookSongCountApiProvider);
    invalidateRecentlyOpened(container);
}

// Covers what depends on which songs a songbook or set list holds. The paged song lists and the
// recently opened songs are not touched here, so each caller deals with them itself.
void invalidateSongMembershipConsumers(ProviderContainer &container)
{
    container.invalidate(songbooksApiProvider);
    container.invalidate(allAccessibleSongbooksProvider);
    container.invalidate(recentlyVisitedSongbooksProvider);
    container.invalidateFamily(&pagedSongbookSongsProvider);
    container.invalidateFamily(&songbookSongCountApiProvider);
    // The provider yields a function, which is then called with the container.
    container.read(setlistViewsInvalidationProvider)(container);
}

// Tells the import which songs are gone, then closes the batches this finished: the running import
// is reset if it is one of them, and each batch's notification is marked read.
void reconcileDeletedImportSongs(ProviderContainer &container, const QSet<qint64> &songIds)
{
    const auto consumers = container.read(importSongChangeConsumerProvider);
    const QList<FinishedImportReview> finished =
        consumers->reconcileDeletedImportSongs(container, songIds);
    if (finished.isEmpty())
        return;
    // With batches 3 and 8 finished, an active import 8 is reset once, while an active import 5
    // carries on.
    if (const std::optional<qint64> active = consumers->activeImportId(container)) {
        for (const FinishedImportReview &batch : finished) {
            if (batch.importId == *active) {
                consumers->resetSongImport(container);
                break;
            }
        }
    }
    for (const FinishedImportReview &batch : finished) {
        // A batch that knows its notification marks it read directly; with the default id 0 the
        // notification has to be found through the import id.
        if (batch.notificationId > 0)
            container.read(songChangeNotificationReaderProvider)(container, batch.notificationId);
        else
            consumers->acknowledgeImportNotification(container, batch.importId);
    }
}

} // namespace

// Only the fields compared here count, so a new tempo alone gives false. For tags, ["rock"] to
// ["rock", "rock"] is a change because the sizes 1 and 2 differ.
bool songUpdateAffectsPagedSongQueries(const SongResponse &before, const SongResponse &after)
{
    if (before.title() != after.title() || before.alternativeTitle() != after.alternativeTitle() ||
        before.author() != after.author() || before.content() != after.content() ||
        before.lastOpenedAt() != after.lastOpenedAt())
        return true;
    // Order, letter case and surrounding blanks are no change; a repeated tag is.
    return before.tags().size() != after.tags().size() ||
           songTagKeys(before.tags()) != songTagKeys(after.tags());
}

void propagateRealtimeSongUpdated(ProviderContainer &container, const SongResponse &song)
{
    setOptimisticSongCache(container, song);
    container.invalidate(songApiProvider(song.id()));
    container.notifier(songUpdatedProvider).publish(song);
}

void propagateSongUpdated(ProviderContainer &container, const SongResponse &before,
                          const SongResponse &after)
{
    propagateRealtimeSongUpdated(container, after);
    // Only the songbook lists are reloaded, and only for an edit that can matter to them; the
    // other song lists get no more than the event published above.
    if (songUpdateAffectsPagedSongQueries(before, after))
        container.invalidateFamily(&pagedSongbookSongsProvider);
}

SongResponse propagateSongCreated(ProviderContainer &container, const SongResponse &song)
{
    // From here on only the stamped copy is used, so the cache, the listeners and the caller all
    // see the same opening time.
    const SongResponse stamped = promoteOptimisticRecentlyOpenedSong(container, song);
    setOptimisticSongCache(container, stamped);
    container.invalidate(songApiProvider(stamped.id()));
    container.notifier(songUpdatedProvider).publish(stamped);
    invalidateSongLists(container);
    return stamped;
}

// Copies are neither published as events nor marked as just opened. The lists are invalidated once
// after the loop, however many songs were copied.
void propagateSongsCopied(ProviderContainer &container, const QList<SongResponse> &songs)
{
    for (const SongResponse &song : songs) {
        setOptimisticSongCache(container, song);
        container.invalidate(songApiProvider(song.id()));
    }
    invalidateSongLists(container);
}

void propagateSongDeleted(ProviderContainer &container, qint64 songId)
{
    removeOptimisticSongCache(container, songId);
    container.invalidate(songApiProvider(songId));
    container.notifier(songDeletedProvider).publish(songId);
    invalidateRecentlyOpened(container);
    // The deleted song now belongs in the recently deleted list, so every loaded query of it is
    // stale.
    container.invalidateFamily(&recentlyDeletedSongsProvider);
    invalidateSongMembershipConsumers(container);
    reconcileDeletedImportSongs(container, {songId});
}

void propagateSongsDeleted(ProviderContainer &container, const QSet<qint64> &songIds)
{
    // An own copy, cheap because QSet shares its data, keeps the ids steady even if the
    // invalidations below lead to a change in the caller's set.
    const QSet<qint64> ids = songIds;
    for (const qint64 id : ids) {
        removeOptimisticSongCache(container, id);
        container.invalidate(songApiProvider(id));
    }
    // With no deletion event for the loaded lists to react to, they have to reload.
    container.invalidateFamily(&pagedSongsProvider);
    invalidateRecentlyOpened(container);
    container.invalidateFamily(&recentlyDeletedSongsProvider);
    invalidateSongMembershipConsumers(container);
    reconcileDeletedImportSongs(container, ids);
}

void propagateSongRestored(ProviderContainer &container, const SongResponse &song)
{
    setOptimisticSongCache(container, song);
    container.invalidate(songApiProvider(song.id()));
    container.invalidateFamily(&pagedSongsProvider);
    // The recently deleted list drops the song through this event instead of being invalidated,
    // while the paged song lists reload because the song may belong anywhere in them.
    container.notifier(recentlyDeletedSongRemovedProvider).publish(song.id());
    invalidateRecentlyOpened(container);
    invalidateSongMembershipConsumers(container);
}

} // namespace melodeck
