/*
 * Carries a device token from the push facility to the backend and back out again at sign-out.
 * Registration connects the message listeners, asks for permission, looks the token up, sends it
 * and stores it in the preferences; deletion later reads it from there. These steps are coroutines
 * that can overlap with a sign-out, so a shared stop flag is checked again after the waits.
 * Listeners hold only weak references, while each running coroutine that uses the object keeps it
 * alive through a strong one.
 */
#include "notifications/application/notification_device_registration_coordinator.h"

#include "core/failure_summary.h"
#include "notifications/application/device_registration_log.h"
#include "notifications/application/firebase_notification_service.h"
#include "notifications/data/device_token_repository.h"
#include "organizations/application/organization_access_cleanup_coordinator.h"
#include "preferences/shared_preferences_provider.h"
#include "shell/main_screen/detached.h"

// The category starts at the info level, so the debug lines appear only when logging rules turn
// them on; warnings show by default.
Q_LOGGING_CATEGORY(lcDeviceRegistration, "melodeck.notification_devices", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString authorizationName(PushAuthorization status)
{
    switch (status) {
    case PushAuthorization::notDetermined:
        return u"notDetermined"_s;
    case PushAuthorization::denied:
        return u"denied"_s;
    case PushAuthorization::authorized:
        return u"authorized"_s;
    case PushAuthorization::provisional:
        return u"provisional"_s;
    }
    // Reached only by a value outside the four names, which gives an empty string.
    return {};
}

void debugLine(const QString &line)
{
    qCDebug(lcDeviceRegistration).noquote() << u"[notification_devices] "_s + line;
}

} // namespace

NotificationDeviceRegistrationCoordinator::NotificationDeviceRegistrationCoordinator(
    ProviderContainer &container)
    : m_container(&container)
{
}

std::shared_ptr<FirebaseNotificationService> NotificationDeviceRegistrationCoordinator::service()
{
    return m_container->read(firebaseNotificationServiceProvider);
}

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::registerAfterAuthentication()
{
    // Keeps this object alive across the waits even if its owner lets go. It needs the object to
    // be held by a shared pointer, as the provider below does.
    const auto self = shared_from_this();
    // The pointer turns null by itself once the container is destroyed.
    if (!m_container)
        co_return;
    // On every platform and every call, before anything else.
    m_container->read(organizationAccessCleanupProvider)->listenForForbiddenEvents();
    const std::shared_ptr<FirebaseNotificationService> push = service();
    if (!push->isSupported()) {
        debugLine(u"Push unsupported on this platform"_s);
        co_return;
    }
    // A second call returns at once and does not wait for the first to finish.
    if (m_registrationInProgress) {
        debugLine(u"Registration already in progress"_s);
        co_return;
    }
    // Lifts the stop left by an earlier sign-out; otherwise the checks below would end this
    // registration too.
    m_stopped = false;
    m_registrationInProgress = true;
    debugLine(u"Starting device registration"_s);
    // Taken before the permission question and the token lookups, whose pauses alone can add up to
    // 28 s, so that the last step gets the time at which registration began.
    const QDateTime registrationStart = m_container->clock().now().toUTC();
    try {
        // Connected before the permission question, so messages are handled while the user has not
        // answered yet.
        startMessageListeners();
        auto asking = push->requestPermissionAfterAuthentication();
        const std::optional<PushAuthorization> settings = co_await asking;
        // A sign-out or disposal may have run during the wait, so the flag is read again after
        // each one.
        if (!m_stopped) {
            if (!settings || (*settings != PushAuthorization::authorized &&
                              *settings != PushAuthorization::provisional)) {
                debugLine(u"Permission unusable: "_s +
                          (settings ? authorizationName(*settings) : u"null"_s));
                // Without usable permission, a token registered on an earlier occasion is
                // withdrawn from the backend. With nothing stored, this sends no request.
                auto deleting = deleteCurrentToken();
                co_await deleting;
            } else {
                // Connected before the lookup, so a renewal that arrives between two attempts is
                // registered as well.
                startTokenRefreshListener();
                auto lookingUp = push->getTokenWithRetry();
                const std::optional<QString> token = co_await lookingUp;
                if (!m_stopped) {
                    if (!token || token->isEmpty()) {
                        debugLine(u"No FCM token returned"_s);
                    } else {
                        auto registering = registerToken(*token);
                        co_await registering;
                        if (!m_stopped) {
                            auto surfacing =
                                surfaceRecentMissedLiveInviteNotifications(registrationStart);
                            co_await surfacing;
                        }
                    }
                }
            }
        }
    } catch (...) {
        const QString summary = failureSummary(std::current_exception());
        qCWarning(lcDeviceRegistration).noquote()
            << u"Notification device registration failed: "_s + summary;
        debugLine(u"Registration failed: "_s + summary);
    }
    // Reached after success, failure and stop alike, since the handler above swallows the
    // exception. The early returns come before the flag is raised and need no reset.
    m_registrationInProgress = false;
}

// The token is taken by value because the coroutine still uses it after its first wait, when a
// caller's reference might be gone.
QCoro::Task<void> NotificationDeviceRegistrationCoordinator::registerToken(QString token)
{
    const auto self = shared_from_this();
    if (m_stopped || !m_container)
        co_return;
    const QString platform = QString::fromLatin1(kBackendPlatform);
    debugLine(u"Registering token with backend as "_s + platform);
    auto repository = m_container->read(deviceTokenRepositoryProvider);
    auto request = repository->registerToken(token, platform, QString::fromLatin1(kDeviceLabel));
    co_await request;
    // The container may have gone during the request, so it is checked again before the
    // preferences are read from it.
    if (m_stopped || !m_container)
        co_return;
    // Stored only once the backend has accepted the token, because deletion sends exactly what is
    // stored here.
    m_container->read(sharedPreferencesProvider)
        ->setString(QString::fromLatin1(kTokenPreference), token);
    qCInfo(lcDeviceRegistration).noquote()
        << u"Notification device token registered as "_s + platform;
    debugLine(u"Token registered with backend as "_s + platform);
}

void NotificationDeviceRegistrationCoordinator::startTokenRefreshListener()
{
    // A repeated registration keeps the existing connection; a second one would send every renewed
    // token twice.
    if (m_tokenRefreshListener)
        return;
    // A strong pointer in the connection would keep the coordinator alive for as long as the
    // connection lasts.
    const std::weak_ptr<NotificationDeviceRegistrationCoordinator> weak = weak_from_this();
    m_tokenRefreshListener = QObject::connect(
        service().get(), &FirebaseNotificationService::tokenRefreshed,
        [weak](const QString &token) {
            const auto self = weak.lock();
            if (!self || self->m_stopped || token.isEmpty())
                return;
            // The coordinator and the token are passed as parameters, not captured: parameters are
            // copied into the coroutine's frame, while captures would vanish with this temporary
            // lambda at the first wait.
            [](std::shared_ptr<NotificationDeviceRegistrationCoordinator> coordinator,
               QString renewed) -> QCoro::Task<> {
                // Nobody awaits this task, so a failure has to be caught and logged here.
                try {
                    auto registering = coordinator->registerToken(renewed);
                    co_await registering;
                } catch (...) {
                    const QString summary = failureSummary(std::current_exception());
                    qCWarning(lcDeviceRegistration).noquote()
                        << u"Notification device token refresh registration failed: "_s + summary;
                    debugLine(u"Token refresh registration failed: "_s + summary);
                }
            }(self, token);
        });
}

void NotificationDeviceRegistrationCoordinator::startMessageListeners()
{
    const std::shared_ptr<FirebaseNotificationService> push = service();
    // Remembered so that stopping can reset the listening flag on this very object, without asking
    // the container for it.
    m_listenedService = push;
    const std::weak_ptr<NotificationDeviceRegistrationCoordinator> weak = weak_from_this();
    if (!m_foregroundListener) {
        m_foregroundListener =
            QObject::connect(push.get(), &FirebaseNotificationService::foregroundMessage,
                             [weak](const FirebaseNotificationPayload &payload) {
                                 if (const auto self = weak.lock())
                                     self->handleForegroundMessage(payload);
                             });
    }
    // The order matters: connect, then announce the listener, then empty the queue. Announcing
    // first would let a message be emitted with nobody connected.
    if (!m_openedListener) {
        m_openedListener = QObject::connect(push.get(), &FirebaseNotificationService::openedMessage,
                                            [weak](const FirebaseNotificationPayload &payload) {
                                                if (const auto self = weak.lock())
                                                    self->handleOpenedNotification(payload);
                                            });
        push->setOpenedListening(true);
    }
    // This runs on every registration, even when the listeners were already connected.
    for (const FirebaseNotificationPayload &payload : push->takePendingOpenedMessages())
        handleOpenedNotification(payload);
}

void NotificationDeviceRegistrationCoordinator::stopListeners()
{
    // The exchange leaves an empty connection behind, which tests as false, so the next
    // registration connects again. Disconnecting an empty one does nothing, so stopping twice does
    // no harm.
    QObject::disconnect(std::exchange(m_tokenRefreshListener, {}));
    QObject::disconnect(std::exchange(m_foregroundListener, {}));
    QObject::disconnect(std::exchange(m_openedListener, {}));
    // Opened messages wait again until the next registration listens.
    if (const auto push = std::exchange(m_listenedService, nullptr))
        push->setOpenedListening(false);
}

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::unregisterForLogout()
{
    const auto self = shared_from_this();
    // Raised before the first wait, so a registration still under way sees it at its next check.
    m_stopped = true;
    m_localOrganizationDeletions.clear();
    // Disconnecting ends each listener at once: there is nothing more to wait for.
    stopListeners();
    // Sign-out waits for this request to end, but a refusal from the backend is logged and does
    // not reach the caller.
    auto deleting = deleteCurrentToken();
    co_await deleting;
}

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::deleteCurrentToken()
{
    const auto self = shared_from_this();
    if (!m_container || !service()->isSupported())
        co_return;
    PreferencesStore *preferences = m_container->read(sharedPreferencesProvider);
    const QString key = QString::fromLatin1(kTokenPreference);
    // The token comes from the preferences, not from a new lookup, so the one withdrawn is the one
    // last registered.
    const std::optional<QString> token = preferences->getString(key);
    if (!token || token->isEmpty())
        co_return;
    try {
        auto repository = m_container->read(deviceTokenRepositoryProvider);
        auto request = repository->deleteToken(*token);
        co_await request;
        preferences->remove(key);
    } catch (...) {
        // The token stays stored, so the next sign-out tries again. The summary never
        // holds the request's path, which carries the token.
        qCWarning(lcDeviceRegistration).noquote() << u"Notification device deletion failed: "_s +
                                                         failureSummary(std::current_exception());
    }
}

void NotificationDeviceRegistrationCoordinator::beginLocalOrganizationDeletion(
    qint64 organizationId, qint64 userId)
{
    // There is one mark per organisation, and a later one replaces it: after (7, 3) and then (7,
    // 4), organisation 7 is marked for user 4.
    m_localOrganizationDeletions.insert(organizationId, userId);
}

void NotificationDeviceRegistrationCoordinator::cancelLocalOrganizationDeletion(
    qint64 organizationId, qint64 userId)
{
    // Only the user who holds the mark can cancel it. With organisation 7 marked for user 4,
    // cancelling (7, 3) changes nothing; -1 stands for no mark.
    if (m_localOrganizationDeletions.value(organizationId, -1) == userId)
        m_localOrganizationDeletions.remove(organizationId);
}

// Unlike sign-out, this leaves the token registered and stored.
void NotificationDeviceRegistrationCoordinator::dispose()
{
    m_stopped = true;
    m_localOrganizationDeletions.clear();
    stopListeners();
}

const Provider<std::shared_ptr<NotificationDeviceRegistrationCoordinator>>
    deviceRegistrationCoordinatorProvider{
        u"deviceRegistrationCoordinatorProvider"_s, [](Ref &ref) {
            auto coordinator =
                std::make_shared<NotificationDeviceRegistrationCoordinator>(ref.container());
            // The callback holds a strong reference, so the coordinator lives at least until its
            // provider is disposed of.
            ref.onDispose([coordinator] { coordinator->dispose(); });
            return coordinator;
        }};

} // namespace melodeck
