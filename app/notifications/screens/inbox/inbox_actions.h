#pragma once

#include "notifications/domain/notification_response.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

namespace melodeck {

class ProviderContainer;

// What an inbox action needs of the screen that started it.
struct InboxActionScreen
{
    QPointer<ProviderContainer> container;
    // Whether the screen is still shown.
    std::function<bool()> shown;
    // The phone's inbox closes its page before it leads on; empty on the wide screen.
    std::function<void()> closePage;
};

// The four actions on notifications. None lets a failure escape: a refusal shows the error
// toast, the inbox state has rolled its change back.
// An unread notification's tap: its invitation marks, the mark read, then its place.
QCoro::Task<> openUnreadNotification(InboxActionScreen screen, NotificationResponse notification);
QCoro::Task<> markNotificationRead(InboxActionScreen screen, NotificationResponse notification);
QCoro::Task<> markAllNotificationsRead(InboxActionScreen screen);
QCoro::Task<> deleteInboxNotification(InboxActionScreen screen, NotificationResponse notification);

} // namespace melodeck
