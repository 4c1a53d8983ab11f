/*
 * Connects the live session providers to the ports that other areas read, so those areas need not
 * include the live classes. Each port is a record of URLs and functions, or an object behind an
 * interface, and its functions get the container on each call or hold it weakly. The list of
 * running sessions is converted to the shell's own record on the way out. All of it reaches the
 * program through the overrides returned by liveProviderOverrides.
 */
#include "features/live/live_overrides.h"

#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_audit.h"
#include "features/live/application/live_setlist_lifecycle_coordinator.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/live_setlist_overview.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/ports/live_sessions_port.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Used by both the shell's port and the set lists' port, so the two show the same badge.
const QUrl liveBadgeUrl(u"qrc:/Melodeck/Live/SetlistLiveBadge.qml"_s);
const QUrl liveAuditScreenUrl(u"qrc:/Melodeck/Live/LiveSetlistAuditScreen.qml"_s);

// Drops the list and, through the family, the session state of every set list at once; no id is
// needed.
void discardLiveSessions(ProviderContainer &container)
{
    container.invalidate(liveSetlistsProvider);
    container.invalidateFamily(&activeLiveSessionStateProvider);
}

LiveSessionsPort liveSessionsPort()
{
    LiveSessionsPort port;
    port.liveBadge = liveBadgeUrl;
    port.startLifecycleCoordinator = [](ProviderContainer &container) {
        container.read(liveSetlistLifecycleCoordinatorProvider);
    };
    port.connectForeground = [](ProviderContainer &container) {
        container.read(setlistRealtimeServiceProvider)->connectForeground();
    };
    port.disconnectForeground = [](ProviderContainer &container) {
        container.read(setlistRealtimeServiceProvider)->disconnectForeground();
    };
    port.discardLiveSessions = discardLiveSessions;
    // A coroutine that captures nothing, so no capture can dangle while it waits. The container
    // reference is used only before the wait. A refresh that finds no session gives no id.
    port.refreshLiveSession = [](ProviderContainer &container,
                                 qint64 setlistId) -> QCoro::Task<std::optional<qint64>> {
        auto refreshing =
            container.notifier(activeLiveSessionStateProvider(setlistId)).refresh(true);
        const OptionalLiveSummary summary = co_await refreshing;
        co_return summary ? std::optional(summary->sessionId()) : std::nullopt;
    };
    return port;
}

// The homes' running sessions, in the shell's own record.
AsyncValue<QList<LiveSessionSummary>>
homeSessions(const AsyncValue<QList<ActiveLiveSessionSummary>> &list)
{
    // Maps inside the AsyncValue, so the conversion deals with a plain list only. A session
    // without a title gets an empty one.
    return mapAsyncValue(list, [](const QList<ActiveLiveSessionSummary> &summaries) {
        QList<LiveSessionSummary> sessions;
        for (const ActiveLiveSessionSummary &summary : summaries) {
            sessions.append({summary.setlistId(), summary.sessionId(),
                             summary.setlistTitle().value_or(QString())});
        }
        return sessions;
    });
}

class LiveSessionCleanup final : public LiveSessionCleanupPort
{
public:
    explicit LiveSessionCleanup(ProviderContainer &container) : m_container(&container) {}

    void invalidateLiveSetlists() override
    {
        // The container is held by a QPointer, which turns null when the container is destroyed,
        // so a late cleanup call does nothing.
        if (m_container)
            m_container->invalidate(liveSetlistsProvider);
    }
    void invalidateSetlistLiveState(qint64 setlistId) override
    {
        if (!m_container)
            return;
        // The three providers kept per set list go together, so none of them keeps data the others
        // have dropped. The list of running sessions is not touched here; invalidateLiveSetlists
        // does that.
        m_container->invalidate(activeLiveSessionStateProvider(setlistId));
        m_container->invalidate(liveSetlistProvider(setlistId));
        m_container->invalidate(liveSetlistAuditProvider(setlistId));
    }

private:
    QPointer<ProviderContainer> m_container;
};

SetlistLivePort setlistLivePort()
{
    SetlistLivePort port;
    port.liveBadge = liveBadgeUrl;
    port.liveAuditScreen = liveAuditScreenUrl;
    port.liveStatus = [](ProviderContainer &container, qint64 setlistId) -> std::optional<bool> {
        return loadedValue(container.read(setlistLiveStatusProvider(setlistId)));
    };
    port.refresh = [](ProviderContainer &container, qint64 setlistId, bool force) {
        refreshInBackground(container.notifier(activeLiveSessionStateProvider(setlistId)), force);
    };
    port.deleteSetlist = [](ProviderContainer &container, qint64 setlistId) -> QCoro::Task<void> {
        // The controller is a local, so the coroutine frame holds it while the deletion runs. An
        // exception from the deletion passes through co_await to whoever awaits this task.
        const auto controller = container.read(liveSetlistOverviewControllerProvider);
        auto deleting = controller->deleteSetlist(setlistId);
        co_await deleting;
    };
    return port;
}

} // namespace

std::vector<Override> liveProviderOverrides()
{
    // The ports made of plain functions are fixed values. The other two are built from a Ref: the
    // session list watches its provider and so follows its changes, and the cleanup object needs
    // the container.
    return {
        liveSessionsPortProvider.overrideWithValue(liveSessionsPort()),
        liveSetlistsPortProvider.overrideWith(
            [](Ref &ref) { return std::optional(homeSessions(ref.watch(liveSetlistsProvider))); }),
        liveSessionCleanupPortProvider.overrideWith(
            [](Ref &ref) -> std::shared_ptr<LiveSessionCleanupPort> {
                return std::make_shared<LiveSessionCleanup>(ref.container());
            }),
        setlistLivePortProvider.overrideWithValue(setlistLivePort()),
    };
}

void registerLiveQmlHolders()
{
    QmlHolderCatalog::addFamily(u"liveSetlistProvider"_s, liveSetlistProvider);
}

} // namespace melodeck
