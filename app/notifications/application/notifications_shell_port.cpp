#include "notifications/application/notifications_shell_port.h"

#include "features/auth/application/user_me_notifier.h"
#include "notifications/application/announcement_actions.h"
#include "notifications/application/announcement_reading_target.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "shell/ports/notifications_port.h"

#include <QPointer>

namespace melodeck {

namespace {

// Waits for the signed-in user and the announcements, then runs the action of the one named
// when it is still the user's and has one.
QCoro::Task<bool> openAnnouncement(ProviderContainer &container, std::optional<qint64> id)
{
    QPointer<ProviderContainer> registry(&container);
    auto user = container.notifier(userMeProvider).future();
    try {
        co_await user;
    } catch (...) {
        // Without the user the announcements hold nothing to open.
    }
    if (!registry)
        co_return false;
    auto refreshing = registry->notifier(announcementsProvider).refresh();
    co_await refreshing;
    if (!registry || !id)
        co_return false;
    const AnnouncementsState &state = registry->read(announcementsProvider);
    const auto found = std::find_if(state.items.begin(), state.items.end(),
                                    [&](const Announcement &item) { return item.id() == *id; });
    if (found == state.items.end() || !announcementHasAction(*found))
        co_return false;
    openAnnouncementAction(rootNavigatorActionView(*registry), *registry, *found, state.userId);
    co_return true;
}

NotificationsPort notificationsPort()
{
    NotificationsPort port;
    port.refreshNotifications = [](ProviderContainer &c) {
        c.notifier(notificationsProvider).refresh();
    };
    port.refreshAnnouncements = [](ProviderContainer &c) {
        c.notifier(announcementsProvider).refresh();
    };
    port.consumeTapCommand = [](ProviderContainer &c, int id) {
        return c.notifier(notificationTapNavigationProvider).consume(id);
    };
    port.showAnnouncementsTab = [](ProviderContainer &c) {
        c.notifier(inboxTabProvider).select(InboxTab::announcements);
    };
    port.revealAnnouncement = [](ProviderContainer &c, qint64 id) {
        c.notifier(announcementsProvider).setFilter(NotificationFilter::all);
        c.notifier(announcementReadingTargetProvider).set(id);
    };
    port.notificationForImport = [](ProviderContainer &c,
                                    qint64 importId) -> std::optional<qint64> {
        for (const NotificationResponse &item : c.read(notificationsProvider).notifications()) {
            if (item.songImportId() == importId)
                return item.id();
        }
        return std::nullopt;
    };
    port.markRead = [](ProviderContainer &c, qint64 id) {
        return c.notifier(notificationsProvider).markReadById(id);
    };
    port.dispatch = [](ProviderContainer &c, NotificationTapDestination destination) {
        c.notifier(notificationTapNavigationProvider).dispatch(destination);
    };
    port.openAnnouncement = [](ProviderContainer &c, std::optional<qint64> id) {
        return openAnnouncement(c, id);
    };
    return port;
}

} // namespace

std::vector<Override> notificationsShellOverrides()
{
    return {
        notificationsPortProvider.overrideWith([](Ref &) { return notificationsPort(); }),
        inboxUnseenCountProvider.overrideWith([](Ref &ref) {
            return static_cast<int>(ref.watch(notificationsProvider).unreadCount() +
                                    ref.watch(announcementsProvider).unseenCount());
        }),
        notificationTapCommandProvider.overrideWith(
            [](Ref &ref) { return ref.watch(notificationTapNavigationProvider); }),
        homeAnnouncementsPortProvider.overrideWith(
            [](Ref &ref) { return !ref.watch(announcementsProvider).homeItems().isEmpty(); }),
    };
}

} // namespace melodeck
