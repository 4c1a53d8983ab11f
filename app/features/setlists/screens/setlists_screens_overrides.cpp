#include "features/setlists/screens/setlists_screens_overrides.h"

#include "features/library/song_actions_helper.h"
#include "features/setlists/application/active_setlist_detail_ids.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/application/setlists_overrides.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "notifications/ports/notification_setlists_port.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "registry/provider_container.h"
#include "shell/ports/setlists_port.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSetlistScreens, "melodeck.setlists.screens", QtInfoMsg)

namespace melodeck {

namespace {

// Not waited for: a failure is logged, the row keeps what it showed.
QCoro::Task<> refreshSetlistQuietly(ProviderContainer &container, qint64 setlistId)
{
    try {
        auto refresh = container.notifier(setlistsApiProvider).refreshSetlist(setlistId);
        co_await refresh;
    } catch (const std::exception &error) {
        qCWarning(lcSetlistScreens)
            << "Reloading set list" << setlistId << "failed:" << error.what();
    }
}

SetlistsPort setlistsScreensPort()
{
    SetlistsPort port = setlistsDataPort();
    port.tab.large = setlistsScreenUrl(u"SetsWorkspaceScreen"_s);
    port.tab.phone = setlistsScreenUrl(u"SetsScreen"_s);
    port.detailScreen = setlistsScreenUrl(u"SetlistDetailScreen"_s);
    port.summaryCard = setlistsScreenUrl(u"SetlistSummaryCard"_s);
    port.nextSetHeroSurface = setlistsScreenUrl(u"NextSetHeroSurface"_s);
    port.createEditDialog = setlistsScreenUrl(u"CreateEditSetlistDialog"_s);
    port.openLivePerformance = [](ProviderContainer &container, SetlistDetailResponse detail,
                                  qint64 sessionId) -> QCoro::Task<bool> {
        co_return co_await openLiveSetlistPerformance(
            container, detail.songs(), LiveSetlistLaunchIntent::join, detail.id(), sessionId);
    };
    return port;
}

NotificationSetlistsPort notificationSetlistsPort()
{
    NotificationSetlistsPort port;
    // A patch of the list held; with none held there is nothing to patch, and reading the
    // list here would start a load of its own.
    port.markChatUnreadLocally = [](ProviderContainer &container, qint64 setlistId) {
        if (container.exists(setlistsApiProvider))
            container.notifier(setlistsApiProvider).markChatUnreadLocally(setlistId);
    };
    port.refreshSetlist = [](ProviderContainer &container, qint64 setlistId) {
        refreshSetlistQuietly(container, setlistId);
    };
    port.invalidateSetlists = [](ProviderContainer &container) {
        container.invalidate(setlistsApiProvider);
    };
    port.activeSetlistDetailIds = [](ProviderContainer &container) {
        return container.read(activeSetlistDetailIdsProvider);
    };
    return port;
}

} // namespace

QUrl setlistsScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Setlists/%1.qml"_s.arg(name));
}

std::vector<Override> setlistsScreensProviderOverrides()
{
    return {
        setlistsPortProvider.overrideWithValue(setlistsScreensPort()),
        notificationSetlistsPortProvider.overrideWithValue(notificationSetlistsPort()),
        // The songs screens and the viewer offer "add to set list" once both are in. The
        // kept collection holds the same "all_accessible" list as the pickers' plain copy,
        // which is dropped between its watchers' rebuilds and then left the port empty.
        accessibleSetlistsPortProvider.overrideWith(
            [](Ref &ref) { return ref.watch(setlistsApiProvider).valueOrNull(); }),
        addSelectedToSetlistDialogProvider.overrideWithValue(
            setlistsScreenUrl(u"AddSelectedToSetlistDialog"_s)),
        organizationVenueDialogProvider.overrideWithValue(
            setlistsScreenUrl(u"AddEditVenueDialog"_s)),
    };
}

} // namespace melodeck
