/*
 * Runs the inbox's actions as coroutines that may outlive the screen they started from. The mark
 * and delete actions hold the container through a QPointer, keep an exception thrown while they
 * wait, and turn it into an error toast if the container is still there. openUnreadNotification
 * builds on markNotificationRead and adds the steps around it: invitation changes first, then the
 * mark, then closing the page and moving on.
 */
#include "notifications/screens/inbox/inbox_actions.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/domain/notification_tap_destinations.h"
#include "notifications/domain/notification_tile_rules.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

void showFailure(ProviderContainer &container, std::exception_ptr failure, const QString &key)
{
    container.notifier(appToastProvider)
        .showErrorToast(buildApiErrorMessage(failure, Tr::t(key), appTextLookup()));
}

bool stillShown(const InboxActionScreen &screen)
{
    // A screen without a shown function counts as shown; one whose container is gone does not.
    return screen.container && (!screen.shown || screen.shown());
}

std::optional<qint64> signedInUserId(ProviderContainer &container)
{
    const auto &user = container.read(userMeProvider);
    if (user.hasValue() && user.value())
        return user.value()->id();
    return std::nullopt;
}

} // namespace

QCoro::Task<> openUnreadNotification(InboxActionScreen screen, NotificationResponse notification)
{
    if (notification.isRead() || !screen.container)
        co_return;
    ProviderContainer &container = *screen.container;
    const NotificationTapDestination destination =
        notificationTapDestinationFromNotification(notification.data(), notification.type());
    if (notification.type() == u"ORG_INVITED"_s)
        container.invalidate(userInvitationsProvider);
    if (notification.type() == u"ORG_INVITE_CANCELED"_s) {
        if (const auto organizationId =
                notificationIntData(notification.data(), u"organization_id"_s)) {
            // The notification's own user_id goes first and the signed-in user stands in for it;
            // userId stays empty if neither is known.
            std::optional<qint64> userId = notificationIntData(notification.data(), u"user_id"_s);
            if (!userId)
                userId = signedInUserId(container);
            auto &invitations = container.notifier(userInvitationsProvider);
            invitations.markCanceledForOrganization(*organizationId, userId);
            // The cancellation is marked first and the refresh runs detached, so the tap does not
            // wait for it to finish.
            runDetached(invitations.refresh());
        }
    }
    // markNotificationRead keeps its failure to itself, so a refused mark still leads on to the
    // destination.
    auto marking = markNotificationRead(screen, notification);
    co_await marking;
    if (!stillShown(screen))
        co_return;
    // A finished copy has nowhere to lead: the mark is all its tap does.
    if (notification.type().toUpper() == u"BULK_COPY_COMPLETED"_s)
        co_return;
    if (screen.closePage)
        screen.closePage();
    // Asked again, as closePage runs the screen's code and the QPointer may be null after it.
    if (screen.container)
        screen.container->notifier(notificationTapNavigationProvider).dispatch(destination);
}

QCoro::Task<> markNotificationRead(InboxActionScreen screen, NotificationResponse notification)
{
    if (!screen.container)
        co_return;
    // The QPointer turns null when the container is destroyed during the wait, which the check
    // before the toast relies on.
    QPointer<ProviderContainer> container = screen.container;
    std::exception_ptr failure;
    try {
        auto marking = container->notifier(notificationsProvider).markRead(notification);
        co_await marking;
    } catch (...) {
        failure = std::current_exception();
    }
    // The screen's shown function is not asked: the toast appears even after the inbox was left.
    if (failure && container)
        showFailure(*container, failure, u"notifications_workspace.mark_read_failed"_s);
}

QCoro::Task<> markAllNotificationsRead(InboxActionScreen screen)
{
    if (!screen.container)
        co_return;
    QPointer<ProviderContainer> container = screen.container;
    std::exception_ptr failure;
    try {
        auto marking = container->notifier(notificationsProvider).markAllRead();
        co_await marking;
    } catch (...) {
        // Nothing is rethrown, so whoever awaits this cannot tell a refusal from success.
        failure = std::current_exception();
    }
    if (failure && container)
        showFailure(*container, failure, u"notifications_workspace.mark_all_failed"_s);
}

QCoro::Task<> deleteInboxNotification(InboxActionScreen screen, NotificationResponse notification)
{
    if (!screen.container)
        co_return;
    QPointer<ProviderContainer> container = screen.container;
    std::exception_ptr failure;
    try {
        // The notification was taken by value and lives in the coroutine's frame, so it outlasts
        // the wait.
        auto deleting = container->notifier(notificationsProvider).deleteNotification(notification);
        co_await deleting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && container)
        showFailure(*container, failure, u"notifications_workspace.delete_failed"_s);
}

} // namespace melodeck
