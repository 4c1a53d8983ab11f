/*
 * Answers song_updated events with the newest song, sharing one run per song among callers that
 * arrive while it is under way. handle() filters the event, settles whether its version is already
 * seen, and otherwise joins or starts a Refresh; refreshUntilCurrent() fetches, publishes and
 * leaves the answer there for the waiters. Tables keyed by song tie the two together: requested
 * versions say how far a fetch must reach, seen versions what is already held, and pending entries
 * what the answer must name.
 */
#include "features/live/application/live_song_content_update_coordinator.h"

#include "async/shared_run.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcLiveSongUpdate, "melodeck.live.song_update", QtInfoMsg)

namespace melodeck {

LiveSongContentUpdateCoordinator::LiveSongContentUpdateCoordinator(ProviderContainer &container,
                                                                   qint64 setlistId)
    : m_container(&container), m_setlistId(setlistId)
{
}

std::optional<LiveSongContentUpdate>
LiveSongContentUpdateCoordinator::latestUpdate(qint64 songId,
                                               const QSet<qint64> &setlistSongIds) const
{
    const auto latest = m_latestSongs.constFind(songId);
    if (latest == m_latestSongs.cend())
        return std::nullopt;
    return LiveSongContentUpdate{*latest, setlistSongIds};
}

QCoro::Task<std::optional<LiveSongContentUpdate>>
LiveSongContentUpdateCoordinator::handle(LiveSetlistEvent event, qint64 knownVersion)
{
    if (event.type() != LiveSetlistEventType::songUpdated || event.setlistId() != m_setlistId)
        co_return std::nullopt;
    const LiveSetlistSongUpdatedPayload payload = LiveSetlistSongUpdatedPayload::fromEvent(event);
    if (payload.songId <= 0 || payload.version <= 0) {
        qCDebug(lcLiveSongUpdate).noquote()
            << u"Ignoring invalid song_updated event %1"_s.arg(event.eventId());
        co_return std::nullopt;
    }
    const qint64 songId = payload.songId;
    const QSet<qint64> entries(payload.setlistSongIds.cbegin(), payload.setlistSongIds.cend());
    // What the caller already holds counts as seen, and the mark only rises: with 4 on record, a
    // known version of 6 lifts it to 6, and an event for 5 or 6 then needs no fetch.
    if (knownVersion > m_seenVersions.value(songId, 0))
        m_seenVersions.insert(songId, knownVersion);
    if (m_seenVersions.value(songId, 0) >= payload.version)
        co_return latestUpdate(songId, entries);
    if (payload.version > m_requestedVersions.value(songId, 0))
        m_requestedVersions.insert(songId, payload.version);
    // Kept outside the Refresh, so the entries survive a stale or failed fetch and go out with the
    // next one that succeeds.
    m_pendingSetlistSongIds[songId].unite(entries);
    std::shared_ptr<Refresh> refresh = m_refreshesInFlight.value(songId);
    if (!refresh) {
        refresh = std::make_shared<Refresh>();
        refresh->run = std::make_shared<SharedRun>();
        // In the table before the fetch goes out, so that every later event joins it.
        m_refreshesInFlight.insert(songId, refresh);
        // Needs a shared_ptr owner; the lambdas then keep the coordinator alive until the run lets
        // go of them.
        auto self = shared_from_this();
        refresh->run->start(
            [self, songId, refresh] { return self->refreshUntilCurrent(songId, refresh); },
            [self, songId, refresh] {
                if (self->m_refreshesInFlight.value(songId) == refresh)
                    self->m_refreshesInFlight.remove(songId);
            });
    }
    auto landing = refresh->run->wait();
    co_await landing;
    // A copy for each waiter: co_return moves from what it is given.
    const std::optional<LiveSongContentUpdate> result = refresh->result;
    co_return result;
}

QCoro::Task<void>
LiveSongContentUpdateCoordinator::refreshUntilCurrent(qint64 songId,
                                                      std::shared_ptr<Refresh> refresh)
{
    auto self = shared_from_this();
    std::optional<SongResponse> fetched;
    for (;;) {
        if (!m_container)
            co_return;
        // Noted before the fetch, to tell a version announced during it from an answer that is
        // merely old. With 5 requested, an answer of 5 that finds 6 requested goes round again; an
        // answer of 4 with 5 still requested ends the run without a result.
        const qint64 before = m_requestedVersions.value(songId, 0);
        const auto repository = m_container->read(songRepositoryProvider);
        auto fetching = repository->getSong(songId);
        const SongResponse song = co_await fetching;
        // detach() may have run during the wait, and the container must not be used after that.
        if (!m_container)
            co_return;
        const qint64 version = song.version();
        const qint64 requested = m_requestedVersions.value(songId, before);
        if (version < requested) {
            // A newer version was announced while this one was on its way: ask again.
            if (requested > before)
                continue;
            qCDebug(lcLiveSongUpdate).noquote()
                << u"Ignoring stale GET /song/%1 response (version=%2, expected=%3)"_s.arg(songId)
                       .arg(version)
                       .arg(requested);
            co_return;
        }
        // Another caller can report a newer known version during the fetch. Seen versions must not
        // go back, so the fetched song is dropped in favour of the last one stored, if any.
        if (version < m_seenVersions.value(songId, 0)) {
            refresh->result = latestUpdate(songId, m_pendingSetlistSongIds.value(songId));
            co_return;
        }
        m_seenVersions.insert(songId, version);
        m_latestSongs.insert(songId, song);
        propagateRealtimeSongUpdated(*m_container, song);
        fetched = song;
        // Checked again because publishing runs other code, which may have led to a newer request.
        if (version >= m_requestedVersions.value(songId, 0))
            break;
    }
    // Named, not a temporary: g++ 12 may destroy a temporary inside a coroutine twice.
    LiveSongContentUpdate update;
    update.song = *fetched;
    // Taking the entries empties the slot, so the next refresh does not name them again.
    update.setlistSongIds = m_pendingSetlistSongIds.take(songId);
    refresh->result = update;
}

const Family<qint64, Provider<std::shared_ptr<LiveSongContentUpdateCoordinator>>>
    liveSongContentUpdateCoordinatorProvider =
        makeProviderFamily<qint64, std::shared_ptr<LiveSongContentUpdateCoordinator>>(
            u"liveSongContentUpdateCoordinatorProvider"_s,
            [](Ref &ref, const qint64 &setlistId) {
                auto coordinator =
                    std::make_shared<LiveSongContentUpdateCoordinator>(ref.container(), setlistId);
                ref.onDispose([coordinator] { coordinator->detach(); });
                return coordinator;
            },
            false);

} // namespace melodeck
