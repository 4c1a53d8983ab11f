#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace melodeck {

// One push message as the messaging facility hands it over: its visible title and body and
// its data entries.
struct PushMessage
{
    std::optional<QString> title;
    std::optional<QString> body;
    QHash<QString, QString> data;

    bool operator==(const PushMessage &) const = default;
};

enum class PushAuthorization { notDetermined, denied, authorized, provisional };

// The push messaging facility: the user's permission, the device token with its renewals,
// and the messages received while the program runs (`messageReceived`) or opened from the
// system's tray (`messageOpened`). Where push is not supported nothing asks, no token is
// issued and no message arrives.
class PushMessaging : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;
    // Asks the user on platforms that ask; the status then in force.
    virtual QCoro::Task<PushAuthorization> requestPermission() = 0;
    // The status in force, without asking.
    virtual QCoro::Task<PushAuthorization> permissionStatus() = 0;
    // The device token, or none while the facility has none yet.
    virtual QCoro::Task<std::optional<QString>> token(QString vapidKey) = 0;
    // The message whose tap started the program, once.
    virtual std::optional<PushMessage> takeInitialMessage() = 0;

Q_SIGNALS:
    void tokenRefreshed(const QString &token);
    void messageReceived(const melodeck::PushMessage &message);
    void messageOpened(const melodeck::PushMessage &message);
};

// This desktop build has no push messaging: unsupported, denied, no token, no messages.
class UnsupportedPushMessaging final : public PushMessaging
{
    Q_OBJECT
public:
    using PushMessaging::PushMessaging;

    bool isSupported() const override { return false; }
    QCoro::Task<PushAuthorization> requestPermission() override;
    QCoro::Task<PushAuthorization> permissionStatus() override;
    QCoro::Task<std::optional<QString>> token(QString vapidKey) override;
    std::optional<PushMessage> takeInitialMessage() override { return std::nullopt; }
};

} // namespace melodeck
