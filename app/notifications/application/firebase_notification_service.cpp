/*
 * Turns what the push facility reports into signals and payloads for the rest of the program.
 * Renewed tokens and foreground messages pass straight through, while opened messages are either
 * emitted or queued, depending on whether a listener has announced itself. Permission and token
 * requests are coroutines that give an empty result where push is unsupported. A failed permission
 * request also ends as an empty result, but an exception from a token lookup reaches the caller.
 */
#include "notifications/application/firebase_notification_service.h"

#include "async/clock.h"
#include "core/app_config.h"
#include "core/failure_summary.h"
#include "platform_providers.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPushNotifications, "melodeck.notifications", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

FirebaseNotificationService::FirebaseNotificationService(std::shared_ptr<PushMessaging> messaging,
                                                         Clock &clock,
                                                         std::function<QString()> vapidKey)
    : m_messaging(std::move(messaging)), m_clock(clock), m_vapidKey(std::move(vapidKey))
{
    connect(m_messaging.get(), &PushMessaging::tokenRefreshed, this,
            &FirebaseNotificationService::tokenRefreshed);
    connect(m_messaging.get(), &PushMessaging::messageReceived, this,
            [this](const PushMessage &message) {
                Q_EMIT foregroundMessage(FirebaseNotificationPayload::fromMessage(message));
            });
    connect(m_messaging.get(), &PushMessaging::messageOpened, this,
            [this](const PushMessage &message) {
                const auto payload = FirebaseNotificationPayload::fromMessage(message);
                if (m_openedListening)
                    Q_EMIT openedMessage(payload);
                else
                    m_pendingOpenedMessages.append(payload);
            });
    // A message that was already there at construction goes straight to the queue, since nobody
    // can be connected to this object yet.
    if (const std::optional<PushMessage> initial = m_messaging->takeInitialMessage())
        m_pendingOpenedMessages.append(FirebaseNotificationPayload::fromMessage(*initial));
}

QCoro::Task<std::optional<PushAuthorization>>
FirebaseNotificationService::requestPermissionAfterAuthentication()
{
    if (!isSupported())
        co_return std::nullopt;
    // The flag is raised before the first wait, so a second call made while the user is still
    // being asked reads the status instead of asking again. It is not lowered after a failure.
    const bool ask = !m_permissionRequested;
    m_permissionRequested = true;
    try {
        if (ask) {
            qCDebug(lcPushNotifications) << "[notifications] Requesting notification permission";
            auto request = m_messaging->requestPermission();
            co_return co_await request;
        }
        auto status = m_messaging->permissionStatus();
        co_return co_await status;
    } catch (...) {
        const QString summary = failureSummary(std::current_exception());
        qCWarning(lcPushNotifications).noquote()
            << u"Notification permission request failed: "_s + summary;
        qCDebug(lcPushNotifications).noquote()
            << u"[notifications] Permission request failed: "_s + summary;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> FirebaseNotificationService::lookUpToken()
{
    qCDebug(lcPushNotifications) << "[notifications] Requesting FCM token";
    // The key is read anew for each lookup. If reading it throws, the exception leaves through the
    // returned task.
    const QString key = m_vapidKey().trimmed();
    auto request = m_messaging->token(key);
    co_return co_await request;
}

QCoro::Task<std::optional<QString>> FirebaseNotificationService::getTokenWithRetry()
{
    if (!isSupported())
        co_return std::nullopt;
    for (int lookup = 1; lookup <= kTokenLookups; ++lookup) {
        auto looking = lookUpToken();
        const std::optional<QString> token = co_await looking;
        // Only a missing or empty token leads to another lookup; an exception ends the loop at
        // once.
        if (token && !token->isEmpty())
            co_return token;
        // The wait grows with the lookup number: 1000 ms after the first, 7000 ms after the
        // seventh, 28 s in all. Nothing follows the eighth, so it returns without waiting.
        if (lookup < kTokenLookups)
            co_await m_clock.sleep(Milliseconds(1000 * lookup));
    }
    co_return std::nullopt;
}

QList<FirebaseNotificationPayload> FirebaseNotificationService::takePendingOpenedMessages()
{
    // The exchange empties the queue as it hands it over, so each message is given out once.
    return std::exchange(m_pendingOpenedMessages, {});
}

const Provider<std::shared_ptr<FirebaseNotificationService>> firebaseNotificationServiceProvider{
    u"firebaseNotificationServiceProvider"_s, [](Ref &ref) {
        // The container is captured so that the configuration is read at lookup time. The service
        // can therefore be made before the configuration is loaded.
        ProviderContainer *container = &ref.container();
        return std::make_shared<FirebaseNotificationService>(
            ref.watch(pushMessagingProvider), ref.clock(),
            [container] { return container->read(appConfigProvider).firebaseWebVapidKey(); });
    }};

} // namespace melodeck
