#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <utility>

// Named method channels inside the process, between the application and its host. This
// header is all the host compiles: everything in it is inline or virtual, so the program
// reaches the application image's one messenger without linking the platform library again.
namespace melodeck {

struct MethodCall
{
    QString method;
    QVariant arguments;
};

// The answer to one call: a value, an error (code, message, details) or not implemented.
struct MethodResult
{
    enum class Kind { Success, Error, NotImplemented };

    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString code;
    QString message;
    QVariant details;

    static MethodResult success(QVariant value = {})
    {
        return {Kind::Success, std::move(value), {}, {}, {}};
    }
    static MethodResult error(QString code, QString message, QVariant details = {})
    {
        return {Kind::Error, {}, std::move(code), std::move(message), std::move(details)};
    }
    static MethodResult notImplemented() { return {}; }

    bool operator==(const MethodResult &other) const = default;
};

// The values a call or an answer may carry, the standard codec's kinds: null, bool, integer,
// real, text, and lists and maps of them.
inline bool isStandardCodecValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList()) {
            if (!isStandardCodecValue(item))
                return false;
        }
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isStandardCodecValue(it.value()))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

using MethodReplyCallback = std::function<void(const MethodResult &)>;

// The handler's side of one call. It answers at most once (later answers are ignored), on
// the messenger's thread; dropped unanswered, the caller is never answered.
class PendingReply
{
public:
    PendingReply() = default;
    explicit PendingReply(MethodReplyCallback callback)
        : m_callback(std::make_shared<MethodReplyCallback>(std::move(callback)))
    {
    }

    void success(const QVariant &value = {}) { answer(MethodResult::success(value)); }
    void error(const QString &code, const QString &message, const QVariant &details = {})
    {
        answer(MethodResult::error(code, message, details));
    }
    void notImplemented() { answer(MethodResult::notImplemented()); }
    bool answered() const { return !m_callback || !*m_callback; }

private:
    void answer(const MethodResult &result)
    {
        if (answered())
            return;
        // Copies share the answer: whichever answers first empties it for all.
        MethodReplyCallback callback = std::exchange(*m_callback, {});
        callback(result);
    }

    std::shared_ptr<MethodReplyCallback> m_callback;
};

using MethodCallHandler = std::function<void(const MethodCall &, PendingReply)>;

// The process's channels by name, one handler each.
class MethodMessenger
{
public:
    virtual ~MethodMessenger() = default;

    // Replaces the channel's handler; an empty one unregisters the channel.
    virtual void setMethodCallHandler(const QString &channel, MethodCallHandler handler) = 0;
    // Hands the call to the channel's handler; a channel without one answers not implemented.
    virtual void send(const QString &channel, const MethodCall &call,
                      MethodReplyCallback reply) = 0;

    // The other direction on the same channel: calls the host makes into the application
    // (progress reports), so the application's handler never replaces the host's.
    virtual void setApplicationCallHandler(const QString &channel, MethodCallHandler handler) = 0;
    virtual void sendToApplication(const QString &channel, const MethodCall &call,
                                   MethodReplyCallback reply) = 0;
};

} // namespace melodeck
