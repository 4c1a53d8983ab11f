#pragma once

#include "registry/provider.h"

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The live caches of one set list refreshed toward an expected state.
struct LiveOverviewRefresh
{
    qint64 setlistId = 0;
    bool active = false;
    std::optional<qint64> sessionId;
    bool refreshSetlistRow = false;

    bool operator==(const LiveOverviewRefresh &) const = default;
};

// What push handling asks of the live sessions (filled by notificationLiveSessionsOverride);
// the default does nothing.
struct NotificationLiveSessionsPort
{
    // Makes the running live sessions load again.
    std::function<void(ProviderContainer &)> invalidateLiveSetlists = [](auto &) {};
    // Removes a deleted set list from all live caches.
    std::function<void(ProviderContainer &, qint64)> removeDeletedSetlist = [](auto &, auto) {};
    // Nothing is refreshed when the ledger refuses an active session as stale.
    std::function<void(ProviderContainer &, LiveOverviewRefresh)>
        invalidateSetlistLiveOverviewCaches = [](auto &, auto) {};
};

extern const Provider<NotificationLiveSessionsPort> notificationLiveSessionsPortProvider;

} // namespace melodeck
