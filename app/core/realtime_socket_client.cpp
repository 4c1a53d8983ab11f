/*
 * Keeps one WebSocket open for a counted set of subscriptions and reopens it after a loss. A
 * connect attempt fetches a token, opens the socket, waits for the handshake and then sends the
 * subscriptions; a loss goes through handleClosed(), which resets the socket and schedules the
 * next attempt. Coroutines can be overtaken while they are suspended, so each attempt carries a
 * number that resetSocket() makes stale, and it must check that number after every wait before
 * touching shared state. Two timers run while connected: one sends pings, the other ends a
 * connection that has gone silent.
 */
#include "core/realtime_socket_client.h"

#include "core/failure_summary.h"
#include "core/log_redaction.h"
#include "core/realtime_socket_url.h"
#include "core/state_error.h"
#include "json/bounded_json.h"

#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <coroutine>
#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Bounds the memory spent on recognising repeated events.
constexpr std::size_t kSeenEventWindow = 500;
// The service's ids are UUIDs; a longer one is not an id, and the window would hold it.
constexpr qsizetype kMaxEventIdLength = 128;
constexpr int kCloseUnauthorized = 4401;
constexpr int kCloseIdleTimeout = 4408;
// As long as a request may take to connect.
constexpr Milliseconds kOpenLimit = std::chrono::seconds(15);
constexpr Milliseconds kMaxBackoff = std::chrono::seconds(30);

// Waits for the socket's handshake: true once it is open; false when it closes, fails or
// goes first, or when the limit on the clock runs out. A failure resumes on the next turn,
// never inside the socket's signal or the clock's timer.
class OpenAwaiter
{
public:
    OpenAwaiter(QWebSocket *socket, Clock &clock, Milliseconds limit)
        : m_socket(socket), m_clock(clock), m_limit(limit), m_state(std::make_shared<State>())
    {
    }

    // With no socket there is nothing to wait for, and the result is false at once.
    bool await_ready() const { return !m_socket; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        // The handlers hold the state by shared pointer and not through the awaiter, so a late
        // call finds valid memory.
        const auto state = m_state;
        state->handle = handle;
        const auto finish = [state](bool opened) {
            // The signals and the timer compete, and the first one decides; a second resume of the
            // same handle would be undefined behaviour.
            if (state->done)
                return;
            state->done = true;
            state->opened = opened;
            for (const QMetaObject::Connection &connection : state->connections)
                QObject::disconnect(connection);
            if (opened) {
                // At once, so that a frame or a close right behind the handshake finds the
                // socket connected.
                state->timer.reset();
                state->handle.resume();
                return;
            }
            QTimer::singleShot(0, [state] {
                // The timer goes only now, since finish() may have been running inside its
                // callback. This also breaks a cycle: that callback holds the state, which holds
                // the timer.
                state->timer.reset();
                state->handle.resume();
            });
        };
        QWebSocket *socket = m_socket;
        state->connections = {
            QObject::connect(socket, &QWebSocket::connected, [finish] { finish(true); }),
            QObject::connect(socket, &QWebSocket::disconnected, [finish] { finish(false); }),
            QObject::connect(socket, &QObject::destroyed, [finish] { finish(false); })};
        state->timer = std::make_unique<ClockTimer>(m_clock);
        state->timer->start(m_limit, [finish] { finish(false); });
    }

    bool await_resume() const { return m_state->opened; }

private:
    struct State
    {
        std::coroutine_handle<> handle;
        bool done = false;
        bool opened = false;
        std::vector<QMetaObject::Connection> connections;
        std::unique_ptr<ClockTimer> timer;
    };

    QPointer<QWebSocket> m_socket;
    Clock &m_clock;
    Milliseconds m_limit;
    std::shared_ptr<State> m_state;
};

QString codeText(std::optional<int> code)
{
    return code ? QString::number(*code) : u"null"_s;
}

} // namespace

RealtimeSocketClient::RealtimeSocketClient(RealtimeSocketOptions options,
                                           RealtimeSocketSources sources, Clock &clock,
                                           QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_sources(std::move(sources)), m_clock(clock),
      m_reconnectTimer(clock), m_pingTimer(clock), m_silenceTimer(clock)
{
}

// Resetting after dispose() finds no socket and does no harm. A coroutine still suspended here
// sees its QPointer empty when it resumes, and stops.
RealtimeSocketClient::~RealtimeSocketClient()
{
    m_disposed = true;
    resetSocket(true);
}

// Subscriptions are counted per id: two calls with 7 send one frame and leave a count of 2, and it
// then takes two unsubscribe() calls to send the opposite frame. An id of 0 or less is ignored.
void RealtimeSocketClient::subscribe(qint64 id)
{
    if (id <= 0 || m_disposed)
        return;
    const auto found = std::ranges::find(m_subscriptions, id, &std::pair<qint64, int>::first);
    const bool first = found == m_subscriptions.end();
    if (first) {
        m_subscriptions.emplace_back(id, 1);
        log(u"subscribe requested: "_s + m_options.subjectName + u'=' + QString::number(id));
    } else {
        ++found->second;
    }
    // Also done for a repeated id, as the socket may be down; it does nothing when connected or
    // connecting.
    connectSoon();
    // A handshake cannot complete within connectSoon(), so a set flag means the socket was open
    // already and did not send this id on opening. Otherwise ensureConnected() sends it later.
    if (first && m_connected)
        sendSubscription("subscribe", id);
}

void RealtimeSocketClient::unsubscribe(qint64 id)
{
    if (id <= 0 || m_disposed)
        return;
    const auto found = std::ranges::find(m_subscriptions, id, &std::pair<qint64, int>::first);
    if (found == m_subscriptions.end())
        return;
    if (found->second > 1) {
        --found->second;
        return;
    }
    // Removed whether or not a frame can be sent: while offline, leaving the id out of the next
    // opening is enough.
    m_subscriptions.erase(found);
    if (m_connected)
        sendSubscription("unsubscribe", id);
}

// Unlike dispose(), this leaves the client usable, and a later subscribe() connects again. The
// pending reconnect is cancelled separately because resetSocket() does not touch that timer.
void RealtimeSocketClient::disconnectAll()
{
    m_subscriptions.clear();
    cancelReconnect();
    resetSocket(true);
}

void RealtimeSocketClient::dispose()
{
    if (m_disposed)
        return;
    // Disposed first, so that tearing down announces nothing.
    m_disposed = true;
    disconnectAll();
}

std::optional<Milliseconds> RealtimeSocketClient::pendingReconnectDelay() const
{
    return m_reconnectTimer.isActive() ? m_reconnectDelay : std::nullopt;
}

int RealtimeSocketClient::subscriptionCount(qint64 id) const
{
    const auto found = std::ranges::find(m_subscriptions, id, &std::pair<qint64, int>::first);
    return found == m_subscriptions.end() ? 0 : found->second;
}

void RealtimeSocketClient::connectSoon()
{
    // Runs on by itself; nobody waits for it.
    auto task = ensureConnected(false);
    static_cast<void>(task);
}

// True only for an id not seen within the window. The set answers the lookup and the queue keeps
// the age, so both must change together. The 501st id pushes out the first, which would then count
// as new.
bool RealtimeSocketClient::rememberEventId(const QString &eventId)
{
    if (eventId.size() > kMaxEventIdLength) {
        log(u"event dropped: an id of %1 characters"_s.arg(eventId.size()));
        return false;
    }
    if (m_seenEventIds.contains(eventId))
        return false;
    m_seenEventIds.insert(eventId);
    m_seenEventOrder.push_back(eventId);
    while (m_seenEventOrder.size() > kSeenEventWindow) {
        m_seenEventIds.remove(m_seenEventOrder.front());
        m_seenEventOrder.pop_front();
    }
    return true;
}

// Drops the ids whatever their count and sends no unsubscribe frame.
void RealtimeSocketClient::forgetSubscriptions(const QSet<qint64> &ids)
{
    std::erase_if(m_subscriptions, [&](const auto &entry) { return ids.contains(entry.first); });
}

void RealtimeSocketClient::cancelReconnect()
{
    m_reconnectTimer.stop();
    m_reconnectDelay.reset();
}

void RealtimeSocketClient::closeSocket()
{
    resetSocket(true);
}

void RealtimeSocketClient::log(const QString &line) const
{
    if (m_options.logCategory)
        qCDebug(m_options.logCategory).noquote() << line;
}

// Does nothing when a connection exists, is being made or is not wanted, so it can be called
// freely. The first try uses the token at hand; if it fails, one more follows at once with a
// refreshed token, and only after that does the back-off begin.
QCoro::Task<void> RealtimeSocketClient::ensureConnected(bool refreshToken)
{
    if (m_disposed || !wantsConnection() || m_connected || m_connecting)
        co_return;
    cancelReconnect();
    m_connecting = true;
    const quint64 attempt = ++m_attempt;
    QPointer<RealtimeSocketClient> self(this);
    // The pointer is tested first, because the members may be read only while the object exists. A
    // number that has changed means a reset took place and the flags belong to someone else.
    const auto current = [&] { return self && !m_disposed && m_attempt == attempt; };

    std::exception_ptr failure;
    try {
        const QUrl base(m_sources.baseUrl());
        // Checked before the token is read or refreshed: the address will not change.
        if (!isAllowedRealtimeUrl(realtimeSocketUrl(base, m_options.path, QString()))) {
            log(u"connect refused: the token would travel in the clear to "_s + base.host());
            m_connecting = false;
            co_return;
        }
        auto tokenTask = accessToken(refreshToken);
        const std::optional<QString> token = co_await tokenTask;
        if (!current())
            co_return;
        if (!wantsConnection()) {
            // This attempt still owns the flag and has to clear it, or every later call would
            // return at the top.
            m_connecting = false;
            co_return;
        }
        if (!token || token->isEmpty()) {
            m_connecting = false;
            if (m_options.retryWithoutToken) {
                if (const auto delay = scheduleReconnect(false, false)) {
                    log(u"connection deferred; retrying in "_s + realtimeDelayText(*delay) +
                        u": no access token"_s);
                }
            }
            co_return;
        }
        // Read before the flag is set below, so the first connection of all does not count as a
        // recovery.
        const bool reconnected = m_hasConnected;
        const QUrl url = realtimeSocketUrl(base, m_options.path, *token);
        log(u"connecting: "_s + redactedUrl(url));
        QPointer<QWebSocket> socket = openSocket(url);
        auto openTask = waitUntilOpen(socket);
        const bool opened = co_await openTask;
        // Replaced meanwhile (the gate went off and on): the reset took the socket, and the
        // successor owns the flags.
        if (!current())
            co_return;
        if (!wantsConnection() || socket != m_channel) {
            resetSocket(true);
            co_return;
        }
        // Thrown to join the path of other failures, with its reset and its retry with a refreshed
        // token.
        if (!opened)
            throw StateError("The socket closed before it opened");
        m_connected = true;
        m_hasConnected = true;
        // The back-off starts again only once the connection stayed up one ping interval: a
        // service that greets every connection with a frame and then breaks it is not asked
        // again (and read again over HTTP) every second.
        startPing();
        // Must follow m_connected = true, without which expectFrame() starts nothing.
        expectFrame();
        // Goes over a copy, and stops once disconnected, because a failed send closes the
        // connection in the middle of the loop.
        for (const auto &[id, count] : std::vector(m_subscriptions)) {
            if (!m_connected)
                break;
            sendSubscription("subscribe", id);
        }
        m_connecting = false;
        // Emitted last, when flags and subscriptions are settled, since a directly connected
        // listener runs inside this call and may call back.
        if (m_connected && reconnected)
            Q_EMIT recoveryNeeded();
        co_return;
    } catch (...) {
        // Only stored here: the language forbids co_await in a handler, and the retry below needs
        // it.
        failure = std::current_exception();
    }

    if (!current())
        co_return;
    // Also clears m_connecting, which would make the retry below return at once.
    resetSocket(false);
    const QString reason = failureSummary(failure);
    if (!refreshToken && wantsConnection()) {
        log(u"connect failed; refreshing access token and retrying once: "_s + reason);
        auto retry = ensureConnected(true);
        co_await retry;
        co_return;
    }
    // After a failed try with a refreshed token, the scheduled attempt refreshes again.
    if (const auto delay = scheduleReconnect(false, refreshToken))
        log(u"connect failed; retrying in "_s + realtimeDelayText(*delay) + u": "_s + reason);
    else
        log(u"connect failed: "_s + reason);
}

// Tries the refreshed token if asked to, then the stored one, then that of the session. A failed
// refresh ends in none and does not fall back to the stored token, while an empty refreshed token
// does. The object may vanish during a wait, hence the checks before members are used again.
QCoro::Task<std::optional<QString>> RealtimeSocketClient::accessToken(bool refresh)
{
    QPointer<RealtimeSocketClient> self(this);
    if (refresh) {
        QString refreshed;
        std::exception_ptr failure;
        try {
            auto task = m_sources.refreshAccessToken();
            refreshed = co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return std::nullopt;
        if (failure) {
            // "Signed out during the refresh" among them: there is no session to connect.
            log(u"token refresh failed: "_s + failureSummary(failure));
            co_return std::nullopt;
        }
        if (!refreshed.isEmpty())
            co_return refreshed;
    }
    auto storedTask = m_sources.storedAccessToken();
    const std::optional<QString> stored = co_await storedTask;
    if (!self)
        co_return std::nullopt;
    if (stored && !stored->isEmpty())
        co_return stored;
    co_return m_sources.sessionAccessToken ? m_sources.sessionAccessToken() : std::nullopt;
}

QCoro::Task<bool> RealtimeSocketClient::waitUntilOpen(QPointer<QWebSocket> socket)
{
    OpenAwaiter opening(socket, m_clock, kOpenLimit);
    co_return co_await opening;
}

QWebSocket *RealtimeSocketClient::openSocket(const QUrl &url)
{
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Qt's defaults take frames of about 2 GiB, held whole before anyone looks at them.
    socket->setMaxAllowedIncomingFrameSize(m_options.maxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(m_options.maxMessageBytes);
    // Set before the handlers can run, as they ignore a socket that is not the current one.
    m_channel = socket;
    connect(socket, &QWebSocket::textMessageReceived, this, &RealtimeSocketClient::onText);
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this] {
        // A dropped binary frame still shows that the connection is alive.
        expectFrame();
        log(u"binary frame dropped"_s);
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket] { onSocketError(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onSocketDone(socket); });
    socket->open(url);
    return socket;
}

// The one way to give a socket up: it makes running attempts stale, clears both flags and stops
// the ping and silence timers. With closeChannel the socket closes with a closing handshake,
// otherwise it is cut off at once. The reconnect timer and the back-off count stay as they are.
void RealtimeSocketClient::resetSocket(bool closeChannel)
{
    ++m_attempt;
    m_connected = false;
    m_connecting = false;
    m_pingTimer.stop();
    m_silenceTimer.stop();
    QWebSocket *socket = m_channel;
    // Cleared before the socket is closed, so that whatever runs during the close finds no current
    // socket.
    m_channel = nullptr;
    if (!socket)
        return;
    // The replaced socket reports nothing more.
    socket->disconnect(this);
    // Only the connections to this object are gone. Those of OpenAwaiter remain, so closing or
    // destroying the socket still wakes an attempt that waits for the handshake.
    if (closeChannel)
        socket->close();
    else
        socket->abort();
    // Deferred, because a reset can be running inside a signal of this very socket.
    socket->deleteLater();
}

void RealtimeSocketClient::onSocketError(QWebSocket *socket)
{
    if (socket != m_channel)
        return;
    const QString error = redactTokens(socket->errorString());
    if (!m_connected) {
        // The connect routine sees the same failure and owns it.
        log(u"socket error while connecting: "_s + error);
        return;
    }
    log(u"socket error: "_s + error);
    // The reset in here also silences the disconnected signal that tends to follow an error, so
    // one failure schedules one reconnect.
    handleClosed(std::nullopt);
}

void RealtimeSocketClient::onSocketDone(QWebSocket *socket)
{
    if (socket != m_channel)
        return;
    // The service closes with codes of its own (4000 and up) that the enumeration does not
    // list; held as the enumeration, such a value is undefined behaviour, so it is read as
    // a number at once.
    const int closeCode = socket->closeCode();
    // 1006 stands for a connection that ended without a close frame, so it is passed on as no
    // code.
    const std::optional<int> code = closeCode == QWebSocketProtocol::CloseCodeAbnormalDisconnection
                                        ? std::nullopt
                                        : std::optional<int>(closeCode);
    if (!m_connected) {
        log(u"socket closed while connecting: code="_s + codeText(code));
        return;
    }
    log(u"socket closed: code="_s + codeText(code));
    handleClosed(code);
}

// Acts only on an established connection, which makes a second call harmless and leaves failures
// during connecting to ensureConnected().
void RealtimeSocketClient::handleClosed(std::optional<int> closeCode)
{
    if (!m_connected)
        return;
    resetSocket(false);
    if (m_disposed || !wantsConnection())
        return;
    // The token was refused, so the next attempt fetches a new one first; it still waits for the
    // back-off, or a service that keeps refusing would be asked without pause.
    if (closeCode == kCloseUnauthorized)
        scheduleReconnect(false, true);
    else if (closeCode == kCloseIdleTimeout && m_options.reconnectAtOnceAfterTimeout)
        scheduleReconnect(true, false);
    else
        scheduleReconnect(false, false);
}

// Returns the delay chosen, or none when nothing was scheduled, be it that no connection is wanted
// or that an attempt is already pending.
std::optional<Milliseconds> RealtimeSocketClient::scheduleReconnect(bool immediate,
                                                                    bool refreshToken)
{
    if (m_disposed || !wantsConnection() || m_reconnectTimer.isActive())
        return std::nullopt;
    Milliseconds delay{0};
    if (!immediate) {
        const int n = m_reconnectAttempt++;
        // Gives 1, 2, 4, 8 and 16 seconds for n from 0 to 4, then 30; testing n first keeps the
        // shift small however long the outage. Jitter comes on top, so a delay can exceed 30
        // seconds.
        const Milliseconds base =
            n >= 5 ? kMaxBackoff : std::min(kMaxBackoff, Milliseconds(1000LL << n));
        delay = base + (m_sources.jitter ? m_sources.jitter() : Milliseconds(0));
    }
    m_reconnectDelay = delay;
    m_reconnectTimer.start(delay, [this, refreshToken] {
        m_reconnectDelay.reset();
        auto task = ensureConnected(refreshToken);
        static_cast<void>(task);
    });
    return delay;
}

void RealtimeSocketClient::onText(const QString &text)
{
    // Comes before parsing, since even a malformed frame proves that the other side is there.
    expectFrame();
    const Json frame = parseJsonOrDiscarded(text.toUtf8());
    if (frame.is_discarded() || !frame.is_object()) {
        log(u"frame dropped: not a JSON object"_s);
        return;
    }
    handleFrame(frame);
}

void RealtimeSocketClient::sendSubscription(const char *action, qint64 id)
{
    send(Json{{"action", action}, {m_options.subscriptionKey, id}});
    log(QString::fromLatin1(action) + u" sent: "_s + m_options.subjectName + u'=' +
        QString::number(id));
}

// A failed send counts as a lost connection and resets it, so callers must check m_connected
// before they send more. The error text is logged first because the reset lets go of the socket.
void RealtimeSocketClient::send(const Json &frame)
{
    if (!m_channel)
        return;
    const QString text = QString::fromStdString(frame.dump());
    if (m_channel->state() != QAbstractSocket::ConnectedState ||
        m_channel->sendTextMessage(text) <= 0) {
        log(u"send failed: "_s + redactTokens(m_channel->errorString()));
        handleClosed(std::nullopt);
    }
}

void RealtimeSocketClient::startPing()
{
    m_pingTimer.start(
        m_options.pingInterval,
        [this] {
            if (!m_connected)
                return;
            // With a count of 3, a connection lost before its first ping is followed by a wait of
            // 8 seconds; after that ping the wait is 1 second again.
            m_reconnectAttempt = 0;
            send(Json{{"action", "ping"}});
        },
        true);
}

// Gives the other side two ping intervals from now to send something: with pings every 20 seconds,
// 40 seconds without a frame end the connection.
void RealtimeSocketClient::expectFrame()
{
    if (m_connected)
        m_silenceTimer.start(2 * m_options.pingInterval, [this] { handleSilence(); });
}

void RealtimeSocketClient::handleSilence()
{
    // A hung service, or a path that died without a reset: nothing tells the socket, which
    // would wait for the system's own time-out of a quarter of an hour.
    log(u"socket silent for "_s + realtimeDelayText(2 * m_options.pingInterval) +
        u"; reconnecting"_s);
    // No close code exists here, so the ordinary back-off applies and the token is not refreshed
    // beforehand.
    handleClosed(std::nullopt);
}

} // namespace melodeck
