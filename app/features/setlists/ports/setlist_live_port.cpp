/*
 * Supplies the live port's default: the struct's own inert members plus a delete that goes through
 * the set-list collection.
 */
#include "features/setlists/ports/setlist_live_port.h"

#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

SetlistLivePort defaultLivePort()
{
    SetlistLivePort port;
    // The struct leaves this function empty, and calling it so would throw.
    port.deleteSetlist = [](ProviderContainer &container, qint64 setlistId) -> QCoro::Task<void> {
        co_await container.notifier(setlistsApiProvider).deleteSetlist(setlistId);
    };
    return port;
}

} // namespace

const Provider<SetlistLivePort> setlistLivePortProvider{u"setlistLivePortProvider"_s,
                                                        [](Ref &) { return defaultLivePort(); }};

} // namespace melodeck
