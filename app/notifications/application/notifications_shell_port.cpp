/*
 * Connects the shell to the notification features without the shell knowing their notifiers.
 * notificationsDataPort() fills a table of functions, each of which finds its notifier through the
 * container or Ref it is given, so the port holds no state of its own.
 * notificationsShellOverrides() supplies the derived values the shell watches: the unseen count,
 * the pending tap command and whether the home screen has announcements. The helpers above them
 * choose and convert the inbox's records into the shell's own types.
 */
#include "notifications/application/notifications_shell_port.h"

#include "features/auth/application/user_me_notifier.h"
#include "notifications/application/announcement_actions.h"
#include "notifications/application/announcement_reading_target.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/domain/home_attention_rules.h"
#include "notifications/domain/notification_tap_destinations.h"
#include "shell/ports/import_port.h"
#include "shell/ports/notifications_port.h"

#include <QPointer>

namespace melodeck {

namespace {

// Waits for the signed-in user and the announcements, then runs the action of the one named
// when it is still the user's and has one.
QCoro::Task<bool> openAnnouncement(ProviderContainer &container, std::optional<qint64> id)
{
    // The container may be destroyed during either wait. The QPointer then turns null, so after
    // the first wait it is used in place of the reference.
    QPointer<ProviderContainer> registry(&container);
    auto user = container.notifier(userMeProvider).future();
    try {
        co_await user;
    } catch (...) {
        // Without the user the announcements hold nothing to open.
    }
    if (!registry)
        co_return false;
    // The refresh is awaited before the search, so an announcement published since the last load
    // can be found. It also runs without an id, in which case the result is false.
    auto refreshing = registry->notifier(announcementsProvider).refresh();
    co_await refreshing;
    if (!registry || !id)
        co_return false;
    const AnnouncementsState &state = registry->read(announcementsProvider);
    const auto found = std::find_if(state.items.begin(), state.items.end(),
                                    [&](const Announcement &item) { return item.id() == *id; });
    // False tells the caller that nothing was opened: the announcement is no longer listed or has
    // no action.
    if (found == state.items.end() || !announcementHasAction(*found))
        co_return false;
    openAnnouncementAction(rootNavigatorActionView(*registry), *registry, *found, state.userId);
    co_return true;
}

HomeAttentionNotifications homeAttentionNotifications(Ref &ref, const QSet<qint64> &reviewImportIds)
{
    // Watched, so the selection is made again whenever the inbox changes.
    const NotificationsState &inbox = ref.watch(notificationsProvider);
    HomeAttentionNotifications selected;
    for (const NotificationResponse &item :
         selectHomeAttentionNotifications(inbox.notifications(), reviewImportIds)) {
        // Items and import ids are filled in step, so the same index in both lists means the same
        // notification.
        selected.items.append(QVariant::fromValue(item));
        selected.importIds.append(homeAttentionImportId(item));
    }
    selected.initialLoading = inbox.page.isInitialLoading();
    return selected;
}

// The tapped digest notification as the main screen opens it: its destination carries the
// import it is about.
std::optional<HomeAttentionNotification> homeAttentionNotification(ProviderContainer &container,
                                                                   const QVariant &value)
{
    // The shell hands the record back as a QVariant; a value of another type gives no result.
    if (!value.canConvert<NotificationResponse>())
        return std::nullopt;
    const auto notification = value.value<NotificationResponse>();
    HomeAttentionNotification tapped;
    tapped.id = notification.id();
    tapped.importId = homeAttentionImportId(notification);
    tapped.importIssue =
        homeAttentionKindFor(notification, container.read(importReviewImportIdsPortProvider)) ==
        HomeAttentionNotificationKind::importIssue;
    // A copy, so adding the import id leaves the notification's own data as it was.
    nlohmann::ordered_json data = notification.data();
    // The key can be set only on a JSON object; on an array or plain value the string index would
    // throw. For import 42 the data gets song_import_id 42, replacing a value already there,
    // before the destination is worked out from it.
    if (tapped.importId && data.is_object())
        data["song_import_id"] = *tapped.importId;
    tapped.destination = notificationTapDestinationFromNotification(data, notification.type());
    return tapped;
}

} // namespace

NotificationsPort notificationsDataPort()
{
    NotificationsPort port;
    port.homeAttentionNotifications = [](Ref &ref, const QSet<qint64> &reviewImportIds) {
        return std::optional(homeAttentionNotifications(ref, reviewImportIds));
    };
    port.hasRenderableHomeAttention = [](const HomeAttentionInputs &inputs) {
        return hasRenderableHomeAttention(inputs.liveSessionCount, inputs.notifications.importIds,
                                          inputs.activeImportId, inputs.importActive,
                                          inputs.loading, inputs.pendingInvitationCount,
                                          inputs.unreadChatCount);
    };
    port.homeAttentionNotification = &homeAttentionNotification;
    port.refreshNotifications = [](ProviderContainer &c) {
        // The task is not awaited: it runs on by itself, and a failure is kept in the inbox's
        // state.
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
        // The filter is widened before the target is set, because a narrower one could leave the
        // announcement out of the list.
        c.notifier(announcementsProvider).setFilter(NotificationFilter::all);
        c.notifier(announcementReadingTargetProvider).set(id);
    };
    port.notificationForImport = [](ProviderContainer &c,
                                    qint64 importId) -> std::optional<qint64> {
        // Searches just the pages loaded so far and returns the first match, so an import with two
        // notifications gives the one listed first.
        for (const NotificationResponse &item : c.read(notificationsProvider).notifications()) {
            if (item.songImportId() == importId)
                return item.id();
        }
        return std::nullopt;
    };
    port.markRead = [](ProviderContainer &c, qint64 id) {
        // The task is handed back, so the caller can wait for it and receives the service's
        // refusal.
        return c.notifier(notificationsProvider).markReadById(id);
    };
    port.dispatch = [](ProviderContainer &c, NotificationTapDestination destination) {
        c.notifier(notificationTapNavigationProvider).dispatch(destination);
    };
    port.openAnnouncement = [](ProviderContainer &c, std::optional<qint64> id) {
        // Gives true only once the action has been started.
        return openAnnouncement(c, id);
    };
    return port;
}

std::vector<Override> notificationsShellOverrides()
{
    return {
        inboxUnseenCountProvider.overrideWith([](Ref &ref) {
            // Both parts are watched, so a change in either updates the sum: 3 unread
            // notifications and 2 unseen announcements give 5.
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
