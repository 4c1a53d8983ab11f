/*
 * Judges the set-list socket's lifecycle events and passes the accepted ones on to the cached live
 * views. The judge is the summary holder if there is one, otherwise the shared ledger, and a
 * refused event changes nothing further. Recovery skips that judgement and makes the views load
 * again. The provider at the end wires both paths to the socket's signals, so nothing is routed
 * until it is first read.
 */
#include "features/live/application/live_setlist_lifecycle_coordinator.h"

#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/cached_setlists.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LiveSetlistLifecycleCoordinator::LiveSetlistLifecycleCoordinator(ProviderContainer &container)
    : m_container(&container)
{
}

void LiveSetlistLifecycleCoordinator::route(const LiveSetlistLifecycleEvent &event)
{
    if (!m_container)
        return;
    ProviderContainer &c = *m_container;
    const qint64 setlistId = event.setlistId();
    const auto &summary = activeLiveSessionStateProvider(setlistId);
    // Asked once and kept, because the answer decides both who judges the event and, at the end,
    // whether a summary is there to reload.
    const bool holderExists = c.exists(summary);
    const bool started = event.type() == LiveSetlistEventType::sessionStarted;
    bool accepted = false;
    if (holderExists) {
        accepted = c.notifier(summary).applyLifecycleEvent(event);
    } else {
        const auto ledger = c.read(liveSetlistLifecycleLedgerProvider);
        // Without a holder, an event that neither ends nor starts a session leaves accepted false
        // and is dropped.
        if (event.endsSession())
            accepted = ledger->acceptTerminal(setlistId, event.sessionId());
        else if (started)
            accepted = ledger->acceptActive(setlistId, event.sessionId());
    }
    if (!accepted)
        return;
    const bool eligible = isHomeLiveAttentionEligible(c, setlistId);
    // An end goes to the home list even when the set list is not eligible, so that a row already
    // shown there can be updated. A start is applied directly only when eligible.
    if (event.endsSession() || eligible)
        c.notifier(liveSetlistsProvider).applyLifecycleEvent(event);
    // An accepted start that does not qualify here has the whole home list fetched instead of
    // being applied to it.
    if (started && !eligible) {
        auto refreshing = c.notifier(liveSetlistsProvider).refreshSilently();
        // The task is deliberately not awaited: this runs as a signal handler and must return at
        // once.
        static_cast<void>(refreshing);
    }
    c.notifier(setlistsApiProvider).markLiveStatusLocally(setlistId, started);
    if (started && holderExists) {
        refreshInBackground(c.notifier(summary));
    }
}

void LiveSetlistLifecycleCoordinator::recover()
{
    if (!m_container)
        return;
    ProviderContainer &c = *m_container;
    c.invalidateFamily(&activeLiveSessionStateProvider);
    c.invalidate(liveSetlistsProvider);
    auto refreshing = c.notifier(setlistsApiProvider).refreshSilently();
    static_cast<void>(refreshing);
}

const Provider<std::shared_ptr<LiveSetlistLifecycleCoordinator>>
    liveSetlistLifecycleCoordinatorProvider{
        u"liveSetlistLifecycleCoordinatorProvider"_s, [](Ref &ref) {
            auto coordinator = std::make_shared<LiveSetlistLifecycleCoordinator>(ref.container());
            const auto socket = ref.read(setlistRealtimeServiceProvider);
            // The coordinator is the receiver object of both connections, so Qt removes them when
            // it is destroyed.
            QObject::connect(socket.get(), &SetlistRealtimeService::lifecycleEventReceived,
                             coordinator.get(), &LiveSetlistLifecycleCoordinator::route);
            QObject::connect(socket.get(), &RealtimeSocketClient::recoveryNeeded, coordinator.get(),
                             &LiveSetlistLifecycleCoordinator::recover);
            return coordinator;
        }};

} // namespace melodeck
