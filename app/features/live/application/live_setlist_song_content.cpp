// An edited song of the live set list: fetched once through the set list's coordinator and
// patched into the held set list, its resolved songs and, on the next read, its detail.
#include "core/failure_summary.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/live_song_content_update_coordinator.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/data/setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// True when the set list holds an entry of the updated song that the payload covers. An empty
// setlistSongIds covers every entry of the song: with song 40 and no ids any entry of song 40
// matches, with ids {7} only entry 7 does.
bool namesAnEntry(const SetlistDetailResponse &setlist,
                  const LiveSetlistSongUpdatedPayload &payload)
{
    for (const SetlistSongResponse &entry : setlist.songs()) {
        if (entry.songId() == payload.songId &&
            (payload.setlistSongIds.isEmpty() || payload.setlistSongIds.contains(entry.id())))
            return true;
    }
    return false;
}

} // namespace

QCoro::Task<void> LiveSetlistNotifier::refreshSongContentFromRealtime(LiveSetlistEvent event)
{
    const LiveSetlistState before = current();
    if (!before.session() || !before.setlist())
        co_return;
    if (event.sessionId() > 0 && event.sessionId() != before.session()->id())
        co_return;
    // The checks up to the version comparison use held state only, so an event about an absent
    // song or without a usable version costs no request.
    const LiveSetlistSongUpdatedPayload payload = LiveSetlistSongUpdatedPayload::fromEvent(event);
    if (payload.songId <= 0 || payload.version <= 0 || !namesAnEntry(*before.setlist(), payload))
        co_return;
    const QSet<qint64> entries(payload.setlistSongIds.cbegin(), payload.setlistSongIds.cend());
    const qint64 known =
        highestSongVersionInSetlist(before.setlist()->songs(), payload.songId, entries);
    // Equal versions count as known: holding 8, an event for 8 or 7 ends here and one for 9 goes
    // on.
    if (known >= payload.version)
        co_return;
    auto alive = aliveGuard();
    // Copied because the notifier may be gone when the catch block logs, so that block must not
    // touch members.
    const qint64 setlistId = m_setlistId;
    try {
        const auto coordinator = ref().read(liveSongContentUpdateCoordinatorProvider(m_setlistId));
        auto handling = coordinator->handle(event, known);
        const std::optional<LiveSongContentUpdate> update = co_await handling;
        if (!alive || !update)
            co_return;
        // Read again after the wait: the session may have ended or changed, and patching the
        // earlier copy would undo whatever was published meanwhile.
        const LiveSetlistState now = current();
        if (!now.session() || !now.setlist() ||
            (event.sessionId() > 0 && now.session()->id() != event.sessionId()))
            co_return;
        bool changed = false;
        const QList<SetlistSongResponse> songs = replaceUpdatedSongInSetlist(
            now.setlist()->songs(), update->song, update->setlistSongIds, &changed);
        // With no entry replaced, nothing is published and the repository's set list is not
        // invalidated.
        if (!changed)
            co_return;
        replaceState(
            now.copyWith({.setlist = copySetlistDetail(*now.setlist(), {.songs = songs})}));
        ref()
            .notifier(resolvedSetlistSongsProvider(m_setlistId))
            .applySongUpdate(update->song, update->setlistSongIds);
        ref().read(setlistRepositoryProvider)->invalidateSetlist(m_setlistId);
    } catch (...) {
        qCDebug(lcLiveSongUpdate).noquote()
            << u"Targeted song refresh failed | setlist=%1 song=%2"_s.arg(setlistId).arg(
                   payload.songId)
            << failureSummary(std::current_exception());
    }
}

} // namespace melodeck
