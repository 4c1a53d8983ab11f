#pragma once

#include "features/auth/application/notification_device_registration.h"
#include "notifications/domain/firebase_notification_payload.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <memory>

namespace melodeck {

class FirebaseNotificationService;
class NotificationResponse;
struct NotificationTapDestination;

// After every sign-in: makes the organisation access cleanup listen, and where push is
// supported asks for permission, registers this device's token with the service (again on
// every renewal) and handles the push messages that arrive. At sign-out it stops and removes
// the token. Also keeps the marks of organisations this device is deleting, whose notices
// then show no toast.
class NotificationDeviceRegistrationCoordinator final
    : public NotificationDeviceRegistration,
      public std::enable_shared_from_this<NotificationDeviceRegistrationCoordinator>
{
public:
    // The values this build sends with its token.
    static constexpr const char *kBackendPlatform = "UNKNOWN";
    static constexpr const char *kDeviceLabel = "Melodeck Windows";
    static constexpr const char *kTokenPreference = "notifications.last_registered_fcm_token";

    explicit NotificationDeviceRegistrationCoordinator(ProviderContainer &container);

    QCoro::Task<void> registerAfterAuthentication() override;
    QCoro::Task<void> unregisterForLogout() override;
    // Removes this device's token from the service; a failure is logged and the token kept.
    QCoro::Task<void> deleteCurrentToken();

    void beginLocalOrganizationDeletion(qint64 organizationId, qint64 userId);
    void cancelLocalOrganizationDeletion(qint64 organizationId, qint64 userId);
    // Stops a running registration and the listeners, without waiting.
    void dispose();

private:
    QCoro::Task<void> registerToken(QString token);
    void startMessageListeners();
    void startTokenRefreshListener();
    void stopListeners();
    std::shared_ptr<FirebaseNotificationService> service();

    // Push handling.
    QCoro::Task<void> handleForegroundMessage(FirebaseNotificationPayload payload);
    QCoro::Task<void> handleOpenedNotification(FirebaseNotificationPayload payload);
    void showChatForegroundToastIfNeeded(const FirebaseNotificationPayload &payload);
    void showForegroundToastIfNeeded(const FirebaseNotificationPayload &payload);
    QString foregroundToastLabel(const FirebaseNotificationPayload &payload) const;
    void showToast(const QString &label, const NotificationTapDestination &destination);
    void refreshDomainStateForNotification(const FirebaseNotificationPayload &payload);
    void refreshMembership(qint64 organizationId);
    void markSetlistConversationUnreadFromPush(const FirebaseNotificationPayload &payload);
    void refreshConversationChatForPush(const FirebaseNotificationPayload &payload);
    QCoro::Task<void> surfaceRecentMissedLiveInviteNotifications(QDateTime registrationStart);
    void refreshDomainStateForInboxNotification(const NotificationResponse &notification);
    std::optional<qint64> ownUserId() const;

    QPointer<ProviderContainer> m_container;
    // The facade the message listeners are connected to.
    std::shared_ptr<FirebaseNotificationService> m_listenedService;
    QMetaObject::Connection m_tokenRefreshListener;
    QMetaObject::Connection m_foregroundListener;
    QMetaObject::Connection m_openedListener;
    QSet<qint64> m_surfacedLiveInviteIds;
    QHash<qint64, qint64> m_localOrganizationDeletions;
    bool m_registrationInProgress = false;
    bool m_stopped = false;
};

// The one coordinator of the registry; sign-in reaches it as
// notificationDeviceRegistrationProvider.
extern const Provider<std::shared_ptr<NotificationDeviceRegistrationCoordinator>>
    deviceRegistrationCoordinatorProvider;

// The destination of a push message: from its data and its type (or "GENERAL").
NotificationTapDestination destinationForPayload(const FirebaseNotificationPayload &payload);

} // namespace melodeck
