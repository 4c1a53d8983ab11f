/*
 * Sorts the chat socket's frames into events and control frames and turns them into a signal, a
 * revocation or a log line. A frame with an "event_id" is parsed, checked for repeats and emitted;
 * the others are read by their "type". An "access_revoked" frame and an error refusing one
 * conversation both end in revoke, which drops the subscriptions before it publishes on the shared
 * stream. The provider at the end builds the service, feeds it the session's token and disconnects
 * it when the session ends.
 */
#include "chat/services/chat_realtime_service.h"

#include "chat/models/api/chat_json.h"

#include "core/failure_summary.h"
#include "core/realtime_socket_sources.h"
#include "features/auth/application/auth_notifier.h"
#include "models/api/utf8_text.h"
#include "organizations/ports/access_revocation_stream.h"
#include "json/json_summary.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcChatSocket, "melodeck.chat.socket", QtInfoMsg)

namespace {

using Json = nlohmann::ordered_json;

// An event is a few kilobytes: a message holds at most 4000 characters.
constexpr quint64 kMaxFrameBytes = 1024 * 1024;

RealtimeSocketOptions chatSocketOptions()
{
    RealtimeSocketOptions options;
    options.path = u"/ws/chat"_s;
    options.subscriptionKey = "conversation_id";
    options.subjectName = u"conversation"_s;
    options.pingInterval = 30s;
    options.reconnectAtOnceAfterTimeout = false;
    options.retryWithoutToken = true;
    // The category is a function with static lifetime, so the pointer handed to the base class
    // stays valid for the whole run.
    options.logCategory = &lcChatSocket;
    options.maxMessageBytes = kMaxFrameBytes;
    return options;
}

// An absent key reads as the text "null", so every envelope line shows the same fields in the same
// order.
QString textOf(const Json &frame, const char *key)
{
    const auto found = frame.find(key);
    return found == frame.end() ? u"null"_s : jsonSummary(*found);
}

// Lists key names without their values and stops at the limit, which bounds the log line: with a
// limit of 8, an object of 20 keys shows the first 8 in the order they were sent, since
// ordered_json keeps that order.
QString keysOf(const Json &object, std::size_t limit)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end() && std::size_t(keys.size()) < limit; ++it)
        keys.append(textSummary(it.key()));
    return u'[' + keys.join(u',') + u']';
}

// The envelope in one line, before it is parsed.
QString envelopeSummary(const Json &frame)
{
    QString line = u"event envelope: event_id="_s + textOf(frame, "event_id") + u" type="_s +
                   textOf(frame, "event_type") + u" conversation="_s +
                   textOf(frame, "conversation_id") + u" conversation_type="_s +
                   textOf(frame, "conversation_type") + u" actor="_s +
                   textOf(frame, "actor_user_id") + u" message="_s + textOf(frame, "message_id") +
                   u" setlist="_s + textOf(frame, "setlist_id") + u" organization="_s +
                   textOf(frame, "organization_id");
    const auto payload = frame.find("payload");
    if (payload == frame.end()) {
        line += u" payload=none"_s;
        return line;
    }
    line += u" payload="_s + QString::fromLatin1(payload->type_name());
    // An array or plain value has no keys to list, so the line ends with its type name.
    if (!payload->is_object())
        return line;
    line += u" keys="_s + keysOf(*payload, 16);
    for (const char *key : {"message", "item"}) {
        const auto nested = payload->find(key);
        if (nested != payload->end() && nested->is_object())
            line += u' ' + QString::fromLatin1(key) + u"_keys="_s + keysOf(*nested, 8);
    }
    return line;
}

} // namespace

ChatRealtimeService::ChatRealtimeService(RealtimeSocketSources sources, Clock &clock,
                                         std::shared_ptr<AccessRevocationStream> revocations)
    : RealtimeSocketClient(chatSocketOptions(), std::move(sources), clock),
      m_revocations(std::move(revocations))
{
}

// A frame that is not a JSON object also lands in handleControl, because contains answers false
// for it; find then yields no "type" there and the frame is dropped.
void ChatRealtimeService::handleFrame(const Json &frame)
{
    if (frame.contains("event_id"))
        handleEvent(frame);
    else
        handleControl(frame);
}

void ChatRealtimeService::handleEvent(const Json &frame)
{
    // Logged ahead of parsing, so a frame that fails to parse still leaves its ids in the log.
    log(envelopeSummary(frame));
    ChatRealtimeEvent event;
    // Whatever the parser throws ends here, so one malformed event does not carry an exception out
    // into the socket's frame handling.
    try {
        event = ChatRealtimeEvent::fromJson(frame);
    } catch (...) {
        log(u"event parse failed: "_s + failureSummary(std::current_exception()));
        return;
    }
    // Without an id a repeat could not be recognised, and a conversation id must be positive. Both
    // are checked before the id is remembered, so a rejected event leaves no trace among the known
    // ids.
    if (event.eventId.isEmpty() || event.conversationId <= 0)
        return;
    // An event delivered a second time stops here, before the signal.
    if (!rememberEventId(event.eventId))
        return;
    log(u"event received: type="_s + chatRealtimeEventTypeName(event.eventType) +
        u" conversation="_s + QString::number(event.conversationId));
    Q_EMIT eventReceived(event);
}

void ChatRealtimeService::handleControl(const Json &frame)
{
    const auto type = frame.find("type");
    if (type == frame.end() || !type->is_string()) {
        log(u"control frame dropped: no type"_s);
        return;
    }
    const QString kind = utf8Text(type->get_ref<const std::string &>());
    const auto conversation = frame.find("conversation_id");
    // 0 stands for "no usable conversation": an absent id and one that does not read as an integer
    // both become 0, and the checks below accept only ids above 0. The log text falls back to the
    // raw value in that case.
    const qint64 conversationId =
        conversation == frame.end() ? 0 : decimalIntValue(*conversation).value_or(0);
    const QString conversationText =
        conversationId > 0 ? QString::number(conversationId) : textOf(frame, "conversation_id");
    log(u"control frame received: type="_s + jsonSummary(*type) + u" conversation="_s +
        conversationText);
    if (kind == "access_revoked"_L1) {
        if (const auto revocation = RealtimeAccessRevocation::fromControlFrame(frame))
            revoke(*revocation);
        return;
    }
    if (kind != "error"_L1)
        return;
    const auto error = frame.find("error");
    if (error == frame.end() || !error->is_string())
        return;
    const QString text = utf8Text(error->get_ref<const std::string &>());
    log(u"server error: "_s + jsonSummary(*error) + u" conversation="_s + conversationText);
    // Only these two texts, together with a usable id, count as lost access. Any other server
    // error is just logged and the subscription stays.
    if ((text == "forbidden"_L1 || text == "conversation_not_found"_L1) && conversationId > 0)
        revoke(RealtimeAccessRevocation::forConversation(conversationId));
}

// Both paths to a revocation meet here. Subscriptions go first, so whoever hears the stream finds
// the socket already without them.
void ChatRealtimeService::revoke(const RealtimeAccessRevocation &revocation)
{
    for (const qint64 id : revocation.conversationIds)
        log(u"access revoked: conversation="_s + QString::number(id));
    forgetSubscriptions(revocation.conversationIds);
    // The stream may be null, and a disposed service no longer publishes; the subscriptions are
    // forgotten in either case.
    if (m_revocations && !isDisposed())
        m_revocations->publish(revocation);
}

const Provider<std::shared_ptr<ChatRealtimeService>> chatRealtimeServiceProvider{
    u"chatRealtimeServiceProvider"_s, [](Ref &ref) {
        ProviderContainer &container = ref.container();
        const QPointer<ProviderContainer> guarded(&container);
        // The token is looked up at each call, not captured once, so a refreshed session is picked
        // up. The guarded pointer covers a call that comes after the container is gone, which then
        // gets no token.
        const auto sessionToken = [guarded]() -> std::optional<QString> {
            if (!guarded)
                return std::nullopt;
            const auto session = loadedValue(guarded->read(authProvider));
            return session ? session->accessToken : std::nullopt;
        };
        auto service = std::make_shared<ChatRealtimeService>(
            realtimeSocketSources(container, sessionToken), container.clock(),
            ref.read(chatAccessRevocationsProvider));
        const std::weak_ptr<ChatRealtimeService> weak = service;
        // The listener holds the service weakly, so listening alone does not keep it alive.
        ref.listen(authProvider, [weak](const auto &, const AsyncValue<AuthState> &next) {
            // A session that is still loading counts as not signed in, so a reload of the session
            // also disconnects the socket.
            const auto signedIn =
                !next.isLoading() && loadedValue(next) && loadedValue(next)->isAuthenticated;
            if (auto socket = weak.lock(); socket && !signedIn)
                socket->disconnectAll();
        });
        ref.onDispose([service] { service->dispose(); });
        return service;
    }};

} // namespace melodeck
