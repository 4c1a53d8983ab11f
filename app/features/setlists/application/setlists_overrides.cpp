/*
 * Connects the set-list notifiers to the ports that other features call. The port's functions
 * capture nothing and get the container or ref with each call, so a port value is not tied to one
 * container.
 */
#include "features/setlists/application/setlists_overrides.h"

#include "features/library/song_change_consumers.h"
#include "features/setlists/application/setlist_cleanup.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_song_count.h"
#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"
#include "shell/ports/setlists_port.h"

namespace melodeck {

SetlistsPort setlistsDataPort()
{
    SetlistsPort port;
    port.invalidateSetlists = [](ProviderContainer &container) {
        container.invalidate(setlistsApiProvider);
    };
    port.songCount = [](Ref &ref, qint64 setlistId) {
        // Watched rather than read, so the caller's provider runs again when the count changes.
        return int(ref.watch(setlistSongCountApiProvider(setlistId)));
    };
    port.refreshSilently = [](ProviderContainer &container) -> QCoro::Task<> {
        // Lists not made yet load as they are made; a refresh beside would ask twice.
        if (!container.exists(setlistsApiProvider)) {
            // Waits for the first load to end; the rows themselves are not needed.
            const QList<SetlistResponse> loaded =
                co_await container.notifier(setlistsApiProvider).future();
            co_return;
        }
        auto refreshing = container.notifier(setlistsApiProvider).refreshSilently();
        co_await refreshing;
    };
    port.loadDetail = [](ProviderContainer &container,
                         qint64 setlistId) -> QCoro::Task<SetlistDetailResponse> {
        // A detail that failed before is asked for again rather than failing at once.
        if (container.read(setlistDetailApiProvider(setlistId)).hasError())
            co_return co_await reloadSetlistDetail(container, setlistId);
        // A detail that is loaded or still loading is taken from its own future, without a second
        // request.
        co_return co_await container.notifier(setlistDetailApiProvider(setlistId)).future();
    };
    return port;
}

std::vector<Override> setlistsProviderOverrides()
{
    return {
        setlistsApiPortProvider.overrideWith([](Ref &ref) {
            // The whole AsyncValue goes into the optional, so loading and error states reach the
            // watchers as well as the rows.
            return std::optional<AsyncValue<QList<SetlistResponse>>>(
                ref.watch(setlistsApiProvider));
        }),
        setlistCleanupPortProvider.overrideWith(
            [](Ref &ref) -> std::shared_ptr<SetlistCleanupPort> {
                // The cleanup gets the container and not the ref, so it can reach providers later
                // without making this one depend on them.
                return std::make_shared<SetlistCleanup>(ref.container());
            }),
        setlistViewsInvalidationProvider.overrideWithValue(
            std::function<void(ProviderContainer &)>(invalidateSetlistViews)),
    };
}

} // namespace melodeck
