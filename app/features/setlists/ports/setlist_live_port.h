#pragma once

#include "features/setlists/ports/live_song_request_position.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// How a set list opens for a live session: to prepare and start one, or to join the running one.
enum class LiveSetlistLaunchIntent { prepare, join };

// What the set lists ask of the live sessions. Until that area fills it there is no live
// status, nothing to refresh and no badge, and a set list is deleted through the collection
// alone.
struct SetlistLivePort
{
    // Whether the set list has a running session, as the live sessions know it; none here.
    std::function<std::optional<bool>(ProviderContainer &, qint64)> liveStatus =
        [](ProviderContainer &, qint64) { return std::optional<bool>(); };
    // Reads the set list's live summary again (`force`: drops the cached reply first).
    std::function<void(ProviderContainer &, qint64, bool)> refresh = [](ProviderContainer &, qint64,
                                                                        bool) {};
    // The live badge control (no inputs); empty: no badge is drawn.
    QUrl liveBadge;
    // The set's live audit log, pushed with `setlistId` and `title`; empty: not offered.
    QUrl liveAuditScreen;
    // Deletes the set list and, once the live sessions fill it, their caches of it.
    std::function<QCoro::Task<void>(ProviderContainer &, qint64)> deleteSetlist;
};

extern const Provider<SetlistLivePort> setlistLivePortProvider;

} // namespace melodeck
