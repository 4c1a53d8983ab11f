#pragma once

#include "features/live/domain/live_setlist_event.h"
#include "models/api/song_response.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcLiveSongUpdate)

namespace melodeck {

class ProviderContainer;
class SharedRun;

// A song fetched after a "song_updated" event, for these set-list entries (none: every entry
// of the song).
struct LiveSongContentUpdate
{
    SongResponse song;
    QSet<qint64> setlistSongIds;
};

// Turns one set list's song edits into at most one running fetch per song, fetching again
// until the newest announced version is in, and publishes what it fetched. The live state
// holder and the presentation share it, so an edit costs one fetch for both.
//
//   auto coordinator = container.read(liveSongContentUpdateCoordinatorProvider(setlistId));
//   auto handling = coordinator->handle(event, versionHeld);
//   if (const auto update = co_await handling) ...
class LiveSongContentUpdateCoordinator
    : public std::enable_shared_from_this<LiveSongContentUpdateCoordinator>
{
public:
    LiveSongContentUpdateCoordinator(ProviderContainer &container, qint64 setlistId);

    // None when there is nothing new or the fetch came back stale; raises the fetch's error.
    QCoro::Task<std::optional<LiveSongContentUpdate>> handle(LiveSetlistEvent event,
                                                             qint64 knownVersion);
    // The registry is going: fetches still running publish nothing.
    void detach() { m_container = nullptr; }

private:
    struct Refresh
    {
        std::shared_ptr<SharedRun> run;
        std::optional<LiveSongContentUpdate> result;
    };

    QCoro::Task<void> refreshUntilCurrent(qint64 songId, std::shared_ptr<Refresh> refresh);
    std::optional<LiveSongContentUpdate> latestUpdate(qint64 songId,
                                                      const QSet<qint64> &setlistSongIds) const;

    ProviderContainer *m_container;
    qint64 m_setlistId;
    QHash<qint64, qint64> m_requestedVersions;
    QHash<qint64, qint64> m_seenVersions;
    QHash<qint64, SongResponse> m_latestSongs;
    QHash<qint64, QSet<qint64>> m_pendingSetlistSongIds;
    QHash<qint64, std::shared_ptr<Refresh>> m_refreshesInFlight;
};

// One per set list, kept for the registry's life.
extern const Family<qint64, Provider<std::shared_ptr<LiveSongContentUpdateCoordinator>>>
    liveSongContentUpdateCoordinatorProvider;

} // namespace melodeck
