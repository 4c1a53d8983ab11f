#pragma once

#include "async/clock.h"
#include "async/clock_timer.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWebSocket;

namespace melodeck {

// What tells one realtime socket from another.
struct RealtimeSocketOptions
{
    // The socket's path on the service, e.g. "/ws/setlist".
    QString path;
    // The id key of the subscribe frames ("setlist_id") and the name of the ids in log
    // lines ("setlist").
    std::string subscriptionKey;
    QString subjectName;
    Milliseconds pingInterval = std::chrono::seconds(25);
    // Close code 4408 (the service's idle time-out) reconnects at once.
    bool reconnectAtOnceAfterTimeout = false;
    // Without an access token the next attempt follows after the back-off; otherwise the
    // socket stays away until the next subscription.
    bool retryWithoutToken = false;
    // Where the diagnostic lines go.
    const QLoggingCategory &(*logCategory)() = nullptr;
    // The largest frame and message the socket takes, in bytes: a longer one closes the socket
    // (1009) before it is held, and it reconnects after the back-off.
    quint64 maxMessageBytes = 64 * 1024;
};

// Where a socket finds the registry's values; realtimeSocketSources (realtime_socket_sources.h)
// fills them from a container.
struct RealtimeSocketSources
{
    // The service's base address; may fail (the configuration not loaded yet).
    std::function<QString()> baseUrl;
    // The stored access token.
    std::function<QCoro::Task<std::optional<QString>>()> storedAccessToken;
    // The token the session was opened with, for when the store holds none.
    std::function<std::optional<QString>()> sessionAccessToken;
    // The session's one shared refresh (saved before it returns).
    std::function<QCoro::Task<QString>()> refreshAccessToken;
    // The random part of each back-off delay, 0 to 349 ms.
    std::function<Milliseconds()> jitter;
};

// One WebSocket to the service that carries the subscriptions of every watcher of a kind of
// subject (set lists, conversations). It connects while wantsConnection() holds, with the
// access token in the address; re-sends every counted subscription on each connection and
// emits recoveryNeeded on every connection after the first; pings while connected and takes
// a socket that has sent nothing for two ping intervals for dead; reconnects with an
// exponential back-off (1 s doubling to 30 s, plus jitter) that starts again only once a
// connection stayed up one ping interval (a first frame proves nothing: a service may greet
// and then close every socket), refreshing the token after a 4401 close and before each retry
// until a connection succeeds. A failure
// before the socket opens is the connect routine's alone: it retries once at once with a
// refreshed token, then backs off. Text frames holding a JSON object reach handleFrame();
// everything else is dropped and logged with the socket kept open. No token appears in a log
// line.
//
//   class ChatSocket : public RealtimeSocketClient { void handleFrame(const Json &) override; };
//   socket.subscribe(12);      // one subscribe frame per connection, however many watchers
class RealtimeSocketClient : public QObject
{
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    RealtimeSocketClient(RealtimeSocketOptions options, RealtimeSocketSources sources, Clock &clock,
                         QObject *parent = nullptr);
    ~RealtimeSocketClient() override;

    // Counts one more watcher of the subject (ids of 0 or less are ignored) and connects.
    void subscribe(qint64 id);
    // One watcher less; the last one's going sends the unsubscribe frame while connected.
    void unsubscribe(qint64 id);
    // Forgets every subscription, cancels a pending reconnection and closes the socket.
    virtual void disconnectAll();
    // Final: disconnects, and nothing is done or emitted afterwards.
    void dispose();

    bool isConnected() const { return m_connected; }
    bool isConnecting() const { return m_connecting; }
    bool isDisposed() const { return m_disposed; }
    int reconnectAttempt() const { return m_reconnectAttempt; }
    // The delay of the pending reconnection, or nothing when none is pending.
    std::optional<Milliseconds> pendingReconnectDelay() const;
    int subscriptionCount(qint64 id) const;

Q_SIGNALS:
    // A connection was established after an earlier one: what was missed must be read again.
    void recoveryNeeded();

protected:
    // Whether a socket should exist; by default while something is subscribed.
    virtual bool wantsConnection() const { return !m_subscriptions.empty(); }
    // One received JSON object.
    virtual void handleFrame(const Json &frame) = 0;

    // Starts the connect routine without waiting for it.
    void connectSoon();
    // True the first time the id is seen among the last 500; false for an id longer than 128
    // characters, which is dropped unremembered.
    bool rememberEventId(const QString &eventId);
    // Drops the subscriptions of the ids without unsubscribe frames (access was revoked).
    void forgetSubscriptions(const QSet<qint64> &ids);
    void cancelReconnect();
    void closeSocket();
    void log(const QString &line) const;
    const RealtimeSocketOptions &options() const { return m_options; }

private:
    QCoro::Task<void> ensureConnected(bool refreshToken);
    QCoro::Task<std::optional<QString>> accessToken(bool refresh);
    QCoro::Task<bool> waitUntilOpen(QPointer<QWebSocket> socket);
    QWebSocket *openSocket(const QUrl &url);
    void resetSocket(bool closeChannel);
    void handleClosed(std::optional<int> closeCode);
    std::optional<Milliseconds> scheduleReconnect(bool immediate, bool refreshToken);
    void onText(const QString &text);
    void onSocketError(QWebSocket *socket);
    void onSocketDone(QWebSocket *socket);
    void sendSubscription(const char *action, qint64 id);
    void send(const Json &frame);
    void startPing();
    // Restarted by every frame: two ping intervals without one and the socket is dead.
    void expectFrame();
    void handleSilence();

    RealtimeSocketOptions m_options;
    RealtimeSocketSources m_sources;
    Clock &m_clock;
    // In insertion order: a subscription that was removed and came back goes last.
    std::vector<std::pair<qint64, int>> m_subscriptions;
    QSet<QString> m_seenEventIds;
    std::deque<QString> m_seenEventOrder;
    QPointer<QWebSocket> m_channel;
    ClockTimer m_reconnectTimer;
    ClockTimer m_pingTimer;
    ClockTimer m_silenceTimer;
    std::optional<Milliseconds> m_reconnectDelay;
    // Moves on with every attempt and every reset: an attempt that finds it moved after a
    // wait has been replaced and leaves the flags to its successor.
    quint64 m_attempt = 0;
    bool m_connecting = false;
    bool m_connected = false;
    bool m_disposed = false;
    bool m_hasConnected = false;
    int m_reconnectAttempt = 0;
};

} // namespace melodeck
