/*
 * Keeps the live set-list sockets and passes events on to them. A socket enters through accept(),
 * which ties its token to a user, and its text frames then change the set of set lists it follows.
 * broadcast() first closes the sockets whose token no longer holds, then asks again for each
 * recipient whether the user may see the set list. Every way out of the client list cuts the
 * socket's signals to the hub first, because the handlers hold raw pointers to the client.
 */
#include "setlist_socket_hub.h"

#include "api_error.h"
#include "bounded_json.h"
#include "setlist_store.h"

#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// 4401 lies in the range WebSocket leaves to applications, so Qt's enum has no name for it and the
// number is cast.
constexpr auto closeUnauthorized = static_cast<QWebSocketProtocol::CloseCode>(4401);
// As the program takes: the largest event is a few kilobytes.
constexpr quint64 maxFrameBytes = 64 * 1024;

} // namespace

SetlistSocketHub::SetlistSocketHub(ServiceState &state, Sessions &sessions, QObject *parent)
    : QObject(parent), m_state(state), m_sessions(sessions)
{
    // The timer repeats, so with the option set all sockets drop at each interval; without it the
    // timer never starts.
    if (const auto every = m_state.options.wsDropEvery) {
        connect(&m_dropTimer, &QTimer::timeout, this, &SetlistSocketHub::dropAll);
        m_dropTimer.start(*every);
    }
}

// A socket may still signal while it is destroyed with its client; cutting the connections keeps
// remove() from touching a half-destroyed hub.
SetlistSocketHub::~SetlistSocketHub()
{
    for (const auto &client : m_clients)
        client->socket->disconnect(this);
}

void SetlistSocketHub::accept(std::unique_ptr<QWebSocket> socket)
{
    const QString token = QUrlQuery(socket->requestUrl()).queryItemValue(u"token"_s);
    qint64 userId = 0;
    try {
        userId = m_sessions.authenticate(token);
    } catch (const ApiError &error) {
        // The close handshake needs the event loop, so the socket must outlive this call and is
        // released from its owner below.
        socket->close(closeUnauthorized, error.code());
        // Closed; deleted once the close went out.
        QWebSocket *closing = socket.release();
        connect(closing, &QWebSocket::disconnected, closing, &QObject::deleteLater);
        return;
    }
    socket->setMaxAllowedIncomingFrameSize(maxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(maxFrameBytes);
    auto client = std::make_unique<Client>();
    client->socket = std::move(socket);
    client->token = token;
    client->userId = userId;
    // The handlers may keep this pointer because each client has its own heap allocation: when the
    // vector grows, only the owning pointers move.
    Client *raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this,
            [this, raw](const QString &text) { handleFrame(*raw, text); });
    connect(raw->socket.get(), &QWebSocket::binaryMessageReceived, this,
            [this, raw] { sendError(*raw, "binary_frame"); });
    QWebSocket *key = raw->socket.get();
    connect(key, &QWebSocket::disconnected, this, [this, key] { remove(key); });
    m_clients.push_back(std::move(client));
}

void SetlistSocketHub::handleFrame(Client &client, const QString &text)
{
    // Text that does not parse becomes a discarded value, so it shares the invalid_frame answer
    // with valid JSON that is no object, such as [1].
    const Json frame =
        parseBoundedJson(text.toStdString()).value_or(Json(Json::value_t::discarded));
    if (frame.is_discarded() || !frame.is_object()) {
        sendError(client, "invalid_frame");
        return;
    }
    for (const auto &[key, value] : frame.items()) {
        if (key != "action" && key != "setlist_id") {
            sendError(client, "unexpected_key", {{"key", key}});
            return;
        }
    }
    // A missing or non-string action becomes empty text and ends as unknown_action, so {"action":
    // 5} raises no type error.
    const std::string action = frame.value("action", Json()).is_string()
                                   ? frame.at("action").get<std::string>()
                                   : std::string();
    if (action == "ping") {
        client.socket->sendTextMessage(QString::fromStdString(Json{{"type", "pong"}}.dump()));
        return;
    }
    if (action != "subscribe" && action != "unsubscribe") {
        sendError(client, "unknown_action");
        return;
    }
    // Read only after ping has been answered, so a ping needs no id. The text "7" and the number
    // 7.5 are both refused.
    const Json id = frame.value("setlist_id", Json());
    if (!id.is_number_integer()) {
        sendError(client, "invalid_setlist_id");
        return;
    }
    const qint64 setlistId = id.get<qint64>();
    if (action == "unsubscribe") {
        client.subscriptions.remove(setlistId);
        return;
    }
    if (!maySee(client.userId, setlistId)) {
        sendError(client, "forbidden", {{"setlist_id", setlistId}});
        return;
    }
    client.subscriptions.insert(setlistId);
}

void SetlistSocketHub::sendError(Client &client, const char *error, Json extra)
{
    Json frame{{"type", "error"}, {"error", error}};
    frame.update(extra);
    client.socket->sendTextMessage(QString::fromStdString(frame.dump()));
}

// A missing set list and one closed to the user both give false, so a subscriber gets the same
// "forbidden" for either.
bool SetlistSocketHub::maySee(qint64 userId, qint64 setlistId) const
{
    try {
        requireReadableSetlist(m_state.db, setlistId, userId);
        return true;
    } catch (const ApiError &) {
        return false;
    }
}

void SetlistSocketHub::broadcast(qint64 setlistId, const Json &frame, bool lifecycle)
{
    closeExpired();
    const QString text = QString::fromStdString(frame.dump());
    for (const auto &client : m_clients) {
        const bool wanted = lifecycle || client->subscriptions.contains(setlistId);
        if (wanted && maySee(client->userId, setlistId))
            client->socket->sendTextMessage(text);
    }
}

void SetlistSocketHub::dropAll()
{
    // The list is emptied before any socket is aborted, so connectionCount() is already 0 then;
    // the clients are freed when the loop ends.
    for (const auto &client : std::exchange(m_clients, {})) {
        client->socket->disconnect(this);
        client->socket->abort();
    }
}

void SetlistSocketHub::closeExpired()
{
    // Closed clients are only set to null here, since erasing inside the loop would invalidate its
    // iterator; the nulls go in one pass afterwards.
    for (auto &client : m_clients) {
        try {
            m_sessions.authenticate(client->token);
        } catch (const ApiError &error) {
            client->socket->disconnect(this);
            client->socket->close(closeUnauthorized, error.code());
            client->socket.release()->deleteLater();
            client.reset();
        }
    }
    std::erase(m_clients, nullptr);
}

int SetlistSocketHub::connectionCount() const
{
    return static_cast<int>(m_clients.size());
}

void SetlistSocketHub::remove(QWebSocket *socket)
{
    const auto found =
        std::find_if(m_clients.begin(), m_clients.end(),
                     [socket](const auto &client) { return client->socket.get() == socket; });
    if (found == m_clients.end())
        return;
    // Not inside the socket's own signal.
    (*found)->socket->disconnect(this);
    (*found)->socket.release()->deleteLater();
    // Frees the client the text and binary handlers point to, which is why they are disconnected
    // first.
    m_clients.erase(found);
}

} // namespace melodeck::standin
