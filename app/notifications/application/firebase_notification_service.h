#pragma once

#include "notifications/domain/firebase_notification_payload.h"
#include "push/push_messaging.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class Clock;

// The thin facade over the push messaging facility: the permission asked once, the token
// looked up with retries, and the messages as payloads. Opened messages that arrive before
// anyone listens wait in `takePendingOpenedMessages`.
class FirebaseNotificationService : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTokenLookups = 8;

    // `vapidKey` reads the configuration's key; it throws when the configuration is not
    // loaded.
    FirebaseNotificationService(std::shared_ptr<PushMessaging> messaging, Clock &clock,
                                std::function<QString()> vapidKey);

    bool isSupported() const { return m_messaging->isSupported(); }
    // The first call in the process asks the user; later ones read the status in force.
    // None where push is unsupported or the request failed (logged).
    QCoro::Task<std::optional<PushAuthorization>> requestPermissionAfterAuthentication();
    // Up to 8 lookups, waiting 1, 2, ... 7 s after each that gives no token.
    QCoro::Task<std::optional<QString>> getTokenWithRetry();
    QList<FirebaseNotificationPayload> takePendingOpenedMessages();

    // Whether someone listens to `openedMessage` (else opened messages wait).
    void setOpenedListening(bool listening) { m_openedListening = listening; }

Q_SIGNALS:
    void tokenRefreshed(const QString &token);
    void foregroundMessage(const melodeck::FirebaseNotificationPayload &payload);
    void openedMessage(const melodeck::FirebaseNotificationPayload &payload);

private:
    QCoro::Task<std::optional<QString>> lookUpToken();

    std::shared_ptr<PushMessaging> m_messaging;
    Clock &m_clock;
    std::function<QString()> m_vapidKey;
    QList<FirebaseNotificationPayload> m_pendingOpenedMessages;
    bool m_permissionRequested = false;
    bool m_openedListening = false;
};

extern const Provider<std::shared_ptr<FirebaseNotificationService>>
    firebaseNotificationServiceProvider;

} // namespace melodeck
