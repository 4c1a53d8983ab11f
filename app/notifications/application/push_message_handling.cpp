// What a push message does when it arrives in the foreground or is opened, and the live
// invitations shown once after a registration.
#include "notifications/application/notification_device_registration_coordinator.h"

#include "core/failure_summary.h"
#include "features/auth/application/user_me_notifier.h"
#include "notifications/application/device_registration_log.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/domain/notification_tap_destinations.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qint64 kMissedInviteWindowSeconds = 30;
constexpr int kMissedInviteToasts = 2;

} // namespace

// A message without a type is routed as GENERAL, so a destination can be worked out for it as
// well.
NotificationTapDestination destinationForPayload(const FirebaseNotificationPayload &payload)
{
    return notificationTapDestinationFromNotification(
        payload.dataJson(), payload.notificationTypeKey().value_or(u"GENERAL"_s));
}

// Empty when there is no container, the user state has no value, or that value holds no user.
// Callers must treat this as unknown, not as a different user.
std::optional<qint64> NotificationDeviceRegistrationCoordinator::ownUserId() const
{
    if (!m_container)
        return std::nullopt;
    const auto user = m_container->read(userMeProvider);
    if (!user.hasValue() || !user.value())
        return std::nullopt;
    return user.value()->id();
}

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::handleForegroundMessage(
    FirebaseNotificationPayload payload)
{
    // Holding a shared pointer keeps the coordinator alive for as long as the coroutine frame
    // exists. It requires that the coordinator is itself owned by a shared pointer.
    const auto self = shared_from_this();
    if (!m_container)
        co_return;
    refreshDomainStateForNotification(payload);
    if (payload.isChatMessage()) {
        showChatForegroundToastIfNeeded(payload);
        co_return;
    }
    auto &inbox = m_container->notifier(notificationsProvider);
    // With the required data the inbox handles the item by its id, which is dereferenced here on
    // the strength of this check. Otherwise only the unread count is refreshed; the toast step
    // follows in both cases.
    if (payload.hasRequiredData()) {
        inbox.handleForegroundNotification(*payload.notificationId);
    } else {
        QStringList entries;
        for (auto it = payload.data.cbegin(); it != payload.data.cend(); ++it)
            entries.append(it.key() + u'=' + it.value());
        qCWarning(lcDeviceRegistration).noquote()
            << u"Foreground notification missing required data: {"_s + entries.join(u", "_s) + u'}';
        inbox.refreshUnreadCount();
    }
    showForegroundToastIfNeeded(payload);
}

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::handleOpenedNotification(
    FirebaseNotificationPayload payload)
{
    const auto self = shared_from_this();
    if (!m_container)
        co_return;
    refreshDomainStateForNotification(payload);
    // The mark starts first; the destination does not wait for its answer.
    std::optional<QCoro::Task<>> marking;
    // Chat messages are left out of the inbox mark, as is a message without a notification id.
    if (payload.notificationId && !payload.isChatMessage())
        marking =
            m_container->notifier(notificationsProvider).markReadById(*payload.notificationId);
    // A finished bulk copy leads to no navigation, though it is still marked read.
    if (payload.notificationTypeKey() != u"BULK_COPY_COMPLETED"_s)
        m_container->notifier(notificationTapNavigationProvider)
            .dispatch(destinationForPayload(payload));
    if (!marking)
        co_return;
    // A failed mark is only logged: the navigation has already been dispatched and is not undone.
    try {
        co_await *marking;
    } catch (...) {
        qCWarning(lcDeviceRegistration).noquote()
            << u"Notification tap mark-read failed: "_s + failureSummary(std::current_exception());
    }
}

QCoro::Task<void>
NotificationDeviceRegistrationCoordinator::surfaceRecentMissedLiveInviteNotifications(
    QDateTime registrationStart)
{
    const auto self = shared_from_this();
    if (!m_container)
        co_return;
    auto &inbox = m_container->notifier(notificationsProvider);
    auto refreshing = inbox.refresh();
    co_await refreshing;
    // The container may have gone while the refresh was awaited, so the check at the top no longer
    // holds.
    if (!m_container)
        co_return;
    const NotificationsState &state = m_container->read(notificationsProvider);
    if (state.page.error()) {
        qCWarning(lcDeviceRegistration).noquote()
            << u"Recovered live notification refresh failed: "_s +
                   failureSummary(state.page.error());
        co_return;
    }
    // The window reaches back before the registration and includes its edge. For a start at
    // 12:00:00 the cutoff is 11:59:30, so an unread invitation from 11:59:40 counts and one from
    // 11:59:20 does not.
    const QDateTime cutoff = registrationStart.addSecs(-kMissedInviteWindowSeconds);
    QList<NotificationResponse> invites;
    for (const NotificationResponse &item : state.notifications()) {
        if (!item.isRead() && !m_surfacedLiveInviteIds.contains(item.id()) &&
            item.createdAt() >= cutoff && item.type().toUpper() == u"LIVE_SESSION_INVITE_ALL"_s)
            invites.append(item);
    }
    // Newest first, so that the cut to two keeps the latest; equal times keep their inbox order.
    std::stable_sort(invites.begin(), invites.end(),
                     [](const NotificationResponse &a, const NotificationResponse &b) {
                         return a.createdAt() > b.createdAt();
                     });
    // Of five matches the newest two are shown, and a single match is shown alone. The rest are
    // not recorded as surfaced, so a later run may still pick them up if they pass the cutoff.
    for (const NotificationResponse &invite : invites.mid(0, kMissedInviteToasts)) {
        // Recorded before the label is built, so an invitation with blank title and message is not
        // taken up again either.
        m_surfacedLiveInviteIds.insert(invite.id());
        refreshDomainStateForInboxNotification(invite);
        QStringList parts;
        if (!invite.title().trimmed().isEmpty())
            parts.append(invite.title());
        if (!invite.message().trimmed().isEmpty())
            parts.append(invite.message());
        const QString label = parts.join(u'\n').trimmed();
        if (!label.isEmpty())
            showToast(label,
                      notificationTapDestinationFromNotification(invite.data(), invite.type()));
    }
}

} // namespace melodeck
