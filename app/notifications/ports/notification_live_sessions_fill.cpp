/*
 * Builds a port whose functions forward to the live sessions' provider, controller and cache
 * function, and wraps it in an override. The functions capture nothing and act on the container
 * passed with each call, so one port value serves any container.
 */
#include "notifications/ports/notification_live_sessions_fill.h"

#include "features/live/application/live_setlist_overview.h"
#include "features/live/application/live_setlists_notifier.h"
#include "notifications/ports/notification_live_sessions_port.h"
#include "registry/provider_container.h"

namespace melodeck {

namespace {

NotificationLiveSessionsPort liveSessions()
{
    NotificationLiveSessionsPort port;
    port.invalidateLiveSetlists = [](ProviderContainer &container) {
        container.invalidate(liveSetlistsProvider);
    };
    port.removeDeletedSetlist = [](ProviderContainer &container, qint64 setlistId) {
        container.read(liveSetlistOverviewControllerProvider)->removeDeletedSetlist(setlistId);
    };
    // Spreads the request's fields over the arguments of the free function of the same name. Only
    // `refreshSetlistRow` goes in by name, as an option.
    port.invalidateSetlistLiveOverviewCaches = [](ProviderContainer &container,
                                                  LiveOverviewRefresh refresh) {
        invalidateSetlistLiveOverviewCaches(container, refresh.setlistId, refresh.active,
                                            refresh.sessionId,
                                            {.refreshSetlistRow = refresh.refreshSetlistRow});
    };
    return port;
}

} // namespace

Override notificationLiveSessionsOverride()
{
    return notificationLiveSessionsPortProvider.overrideWithValue(liveSessions());
}

} // namespace melodeck
