/*
 * Runs the set-list socket on top of RealtimeSocketClient and sorts what arrives into signals. The
 * foreground flag is the gate that wantsConnection() reports; the connect and disconnect methods
 * change it before touching the socket. Frames enter at handleFrame(), which passes them to the
 * lifecycle, event or control handler, and the first two share one memory of event ids.
 * Revocations from either kind of control frame meet in revoke(). The provider at the end wires in
 * the session token, the sign-in state and the shared revocation stream.
 */
#include "features/live/application/setlist_realtime_service.h"

#include "core/realtime_socket_sources.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/signed_in_user.h"
#include "features/live/domain/live_values.h"
#include "organizations/ports/access_revocation_stream.h"
#include "registry/provider_container.h"
#include "json/json_summary.h"

#include <QPointer>

Q_LOGGING_CATEGORY(lcLiveRealtime, "melodeck.live.realtime", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The largest event names every entry of a set list (a song update), at most 500 of them: a
// few kilobytes.
constexpr quint64 kMaxFrameBytes = 64 * 1024;

RealtimeSocketOptions setlistSocketOptions()
{
    return RealtimeSocketOptions{
        .path = u"/ws/setlist"_s,
        .subscriptionKey = "setlist_id",
        .subjectName = u"setlist"_s,
        .pingInterval = std::chrono::seconds(25),
        .reconnectAtOnceAfterTimeout = true,
        .retryWithoutToken = true,
        .logCategory = &lcLiveRealtime,
        .maxMessageBytes = kMaxFrameBytes,
    };
}

// A raw value as the envelope line shows it.
QString rawText(const nlohmann::ordered_json &frame, std::string_view key)
{
    const nlohmann::ordered_json *value = liveField(frame, key);
    return value ? jsonSummary(*value) : u"null"_s;
}

QString idText(qint64 id)
{
    return QString::number(id);
}

} // namespace

SetlistRealtimeService::SetlistRealtimeService(RealtimeSocketSources sources, Clock &clock,
                                               QObject *parent)
    : RealtimeSocketClient(setlistSocketOptions(), std::move(sources), clock, parent)
{
}

void SetlistRealtimeService::connectForeground()
{
    if (isDisposed())
        return;
    if (!m_foreground) {
        m_foreground = true;
        Q_EMIT foregroundChanged(true);
    }
    // Asked for even when the gate was already on, so the sign-in listener can call this method
    // again to connect.
    connectSoon();
}

void SetlistRealtimeService::disconnectForeground()
{
    if (!m_foreground)
        return;
    m_foreground = false;
    Q_EMIT foregroundChanged(false);
    // The gate is already off here, so wantsConnection() answers no while the socket goes down. A
    // waiting retry is cancelled too, or it could still fire with the gate off.
    cancelReconnect();
    closeSocket();
}

void SetlistRealtimeService::disconnectAll()
{
    if (m_foreground) {
        m_foreground = false;
        // A disposed service still clears its flag but announces nothing.
        if (!isDisposed())
            Q_EMIT foregroundChanged(false);
    }
    RealtimeSocketClient::disconnectAll();
}

void SetlistRealtimeService::handleFrame(const Json &frame)
{
    if (isDisposed())
        return;
    // The order decides: a lifecycle frame that also carries an event_id must not reach the live
    // event handler, and a frame with neither mark, such as one of type "error", counts as
    // control.
    const Json *type = liveField(frame, "type");
    if (type && type->is_string() && type->get<std::string>() == "lifecycle")
        handleLifecycleFrame(frame);
    else if (frame.contains("event_id"))
        handleEventFrame(frame);
    else
        handleControlFrame(frame);
}

void SetlistRealtimeService::handleLifecycleFrame(const Json &frame)
{
    const LiveSetlistLifecycleEvent event = LiveSetlistLifecycleEvent::fromJson(frame);
    log(u"lifecycle received: type="_s + memberName(event.type()) + u" setlist="_s +
        idText(event.setlistId()));
    // Validity comes first: an event that fails it leaves its id out of the shared window, so a
    // valid one with the same id can still pass.
    if (event.isValid() && rememberEventId(event.eventId()))
        Q_EMIT lifecycleEventReceived(event);
}

void SetlistRealtimeService::handleEventFrame(const Json &frame)
{
    // Logged from the raw frame before parsing, so an envelope dropped below still leaves a line.
    log(u"event envelope: type="_s + rawText(frame, "event_type") + u" setlist="_s +
        rawText(frame, "setlist_id") + u" event="_s + rawText(frame, "event_id"));
    const LiveSetlistEvent event = LiveSetlistEvent::fromJson(frame);
    // Without an id or a set list the event cannot be placed, and it takes no room in the
    // window of seen ids.
    if (event.eventId().isEmpty() || event.setlistId() <= 0)
        return;
    if (!rememberEventId(event.eventId()))
        return;
    log(u"event received: type="_s + memberName(event.type()) + u" setlist="_s +
        idText(event.setlistId()));
    Q_EMIT eventReceived(event);
}

void SetlistRealtimeService::handleControlFrame(const Json &frame)
{
    const Json *type = liveField(frame, "type");
    if (!type || !type->is_string())
        return;
    const std::string kind = type->get<std::string>();
    log(u"control frame received: type="_s + jsonSummary(*type));
    if (kind == "access_revoked") {
        if (const auto revocation = RealtimeAccessRevocation::fromControlFrame(frame))
            revoke(*revocation);
        return;
    }
    if (kind != "error")
        return;
    const Json *error = liveField(frame, "error");
    if (!error || !error->is_string())
        return;
    const std::optional<qint64> setlistId = liveInt(frame, "setlist_id");
    const QString errorText = QString::fromStdString(error->get<std::string>());
    log(u"server error: "_s + jsonSummary(*error) + u" setlist="_s +
        (setlistId ? idText(*setlistId) : u"null"_s));
    // A refused set list is handled like a revocation: "forbidden" with setlist_id 42 revokes 42,
    // while a missing id, 0 or another error text is only logged.
    if (errorText == "forbidden"_L1 && setlistId && *setlistId > 0)
        revoke(RealtimeAccessRevocation::forSetlist(*setlistId));
}

void SetlistRealtimeService::revoke(const RealtimeAccessRevocation &revocation)
{
    for (const qint64 id : revocation.setlistIds)
        log(u"access revoked: setlist="_s + idText(id));
    // Dropped before the signal goes out, so listeners find the subscriptions already gone.
    forgetSubscriptions(revocation.setlistIds);
    Q_EMIT accessRevoked(revocation);
}

const Provider<std::shared_ptr<SetlistRealtimeService>> setlistRealtimeServiceProvider{
    u"setlistRealtimeServiceProvider"_s, [](Ref &ref) {
        // The service keeps the token function and may be held beyond the registry, so the
        // container is watched, not owned; once it is gone the token reads as none.
        const QPointer<ProviderContainer> container(&ref.container());
        auto sessionToken = [container]() -> std::optional<QString> {
            if (!container)
                return std::nullopt;
            const AsyncValue<AuthState> session = container->read(authProvider);
            return session.hasValue() ? session.value().accessToken : std::nullopt;
        };
        auto service = std::make_shared<SetlistRealtimeService>(
            realtimeSocketSources(ref.container(), std::move(sessionToken)), ref.clock());
        const auto revocations = ref.read(setlistAccessRevocationsProvider);
        QObject::connect(service.get(), &SetlistRealtimeService::accessRevoked, revocations.get(),
                         &AccessRevocationStream::publish);
        // Weak, because a listener or dispose callback that owned the service would keep it alive
        // for as long as the registry holds them.
        const std::weak_ptr<SetlistRealtimeService> weak = service;
        ref.listen(authProvider, [weak](const auto &, const AsyncValue<AuthState> &next) {
            const auto held = weak.lock();
            if (!held)
                return;
            // disconnectAll() also shuts the gate, so a later sign-in connects only if
            // connectForeground() has opened it anew.
            if (!isSignedIn(next))
                held->disconnectAll();
            else if (held->isForeground())
                held->connectForeground();
        });
        ref.onDispose([weak] {
            if (const auto held = weak.lock())
                held->dispose();
        });
        return service;
    }};

} // namespace melodeck
