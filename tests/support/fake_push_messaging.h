#pragma once

#include "async/clock.h"
#include "haptics/haptics.h"
#include "push/push_messaging.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace melodeck::test {

// A push facility the test drives: whether push is supported, what the permission request
// answers (or that it fails), the tokens the lookups answer in turn (the last repeats; none
// when empty), and the renewals and messages it delivers. It counts what was asked.
class FakePushMessaging final : public PushMessaging
{
    Q_OBJECT
public:
    bool supported = true;
    PushAuthorization permission = PushAuthorization::authorized;
    bool permissionFails = false;
    QList<std::optional<QString>> tokens{QStringLiteral("fcm-token-1")};
    std::optional<PushMessage> initial;

    int permissionRequests = 0;
    int statusReads = 0;
    QStringList tokenRequests; // the VAPID key of each lookup

    bool isSupported() const override { return supported; }
    QCoro::Task<PushAuthorization> requestPermission() override
    {
        ++permissionRequests;
        if (permissionFails)
            throw std::runtime_error("The permission could not be asked");
        co_return permission;
    }
    QCoro::Task<PushAuthorization> permissionStatus() override
    {
        ++statusReads;
        co_return permission;
    }
    QCoro::Task<std::optional<QString>> token(QString vapidKey) override
    {
        tokenRequests.append(vapidKey);
        std::optional<QString> answer;
        if (!tokens.isEmpty())
            answer = tokens.size() > 1 ? tokens.takeFirst() : tokens.constFirst();
        co_return answer;
    }
    std::optional<PushMessage> takeInitialMessage() override
    {
        return std::exchange(initial, std::nullopt);
    }

    void renew(const QString &token) { Q_EMIT tokenRefreshed(token); }
    void receive(const PushMessage &message) { Q_EMIT messageReceived(message); }
    void open(const PushMessage &message) { Q_EMIT messageOpened(message); }
};

// Records each impact with the time of the clock it was given.
class RecordingHaptics final : public Haptics
{
public:
    // The clock the times are read from; none: no times.
    const Clock *clock = nullptr;
    void selectionClick() override { record(QStringLiteral("selection")); }
    void lightImpact() override { record(QStringLiteral("light")); }
    void mediumImpact() override { record(QStringLiteral("medium")); }
    void heavyImpact() override { record(QStringLiteral("heavy")); }

    QStringList impacts;
    QList<QDateTime> times;

private:
    void record(const QString &impact)
    {
        impacts.append(impact);
        times.append(clock ? clock->now() : QDateTime());
    }
};

// Counts selection clicks.
class CountingHaptics final : public Haptics
{
public:
    void selectionClick() override { ++clicks; }
    int clicks = 0;
};

} // namespace melodeck::test
