/*
 * Keeps the open chat sockets and pushes chat events to them. accept() screens a new socket and
 * puts it in m_clients, its signals wired to receive() for text frames and drop() for its end.
 * receive() fills a client's conversation set after an access check, publish() reads that set to
 * pick the recipients, and revokeAccess() takes ids out of it. Both senders call closeExpired()
 * first, so a token that no longer signs in gets no further event. The signal handlers hold raw
 * Client pointers, so a Client must keep its address for as long as its socket is connected to the
 * hub.
 */
#include "chat_socket_hub.h"

#include "api_error.h"
#include "bounded_json.h"
#include "chat_store.h"

#include <QUrlQuery>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Lies in the 4000-4999 range that the WebSocket protocol leaves to applications, so CloseCode has
// no enumerator for it and the calls below cast.
constexpr quint16 closeTokenRejected = 4401;
// As the program takes: a frame is a few kilobytes.
constexpr quint64 maxChatFrameBytes = 1024 * 1024;

void sendJson(QWebSocket &socket, const Json &frame)
{
    socket.sendTextMessage(QString::fromStdString(frame.dump()));
}

Json errorFrame(const QString &error, std::optional<qint64> conversationId = std::nullopt)
{
    Json frame{{"type", "error"}, {"error", error.toStdString()}};
    if (conversationId)
        frame["conversation_id"] = *conversationId;
    return frame;
}

} // namespace

// One accepted connection. An id in `conversations` passed requireConversation() when it was
// subscribed and is not checked again on publish, so a later loss of access has to come in through
// revokeAccess().
struct ChatSocketHub::Client
{
    std::unique_ptr<QWebSocket> socket;
    // Kept after sign-in so that closeExpired() can put it to the authenticator again.
    QString token;
    qint64 userId = 0;
    QSet<qint64> conversations;
};

ChatSocketHub::ChatSocketHub(ServiceState &state, Authenticator authenticate)
    : m_state(state), m_authenticate(std::move(authenticate))
{
}

ChatSocketHub::~ChatSocketHub() = default;

void ChatSocketHub::accept(std::unique_ptr<QWebSocket> socket)
{
    const QUrl url = socket->requestUrl();
    if (m_refusing) {
        socket->abort();
        // release() keeps the unique_ptr from deleting the socket on return; deleteLater() leaves
        // that to the event loop. The two refusals below do the same.
        socket.release()->deleteLater();
        return;
    }
    if (url.path() != "/ws/chat"_L1) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, u"Unknown socket"_s);
        socket.release()->deleteLater();
        return;
    }
    const QString token = QUrlQuery(url).queryItemValue(u"token"_s, QUrl::FullyDecoded);
    qint64 userId = 0;
    try {
        userId = m_authenticate(token);
    } catch (const ApiError &error) {
        socket->close(QWebSocketProtocol::CloseCode(closeTokenRejected), error.code());
        socket.release()->deleteLater();
        return;
    }
    // Both limits are needed: a message may be split over several frames, each of them under the
    // frame limit.
    socket->setMaxAllowedIncomingFrameSize(maxChatFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(maxChatFrameBytes);
    auto client = std::make_unique<Client>();
    client->socket = std::move(socket);
    client->token = token;
    client->userId = userId;
    // Stays valid after the move into m_clients, and when the vector grows, because the unique_ptr
    // moves and the Client does not.
    Client *raw = client.get();
    connect(raw->socket.get(), &QWebSocket::textMessageReceived, this,
            [this, raw](const QString &text) { receive(raw, text); });
    connect(raw->socket.get(), &QWebSocket::binaryMessageReceived, this,
            [raw](const QByteArray &) { sendJson(*raw->socket, errorFrame(u"BINARY_FRAME"_s)); });
    connect(raw->socket.get(), &QWebSocket::disconnected, this, [this, raw] { drop(raw); });
    m_clients.push_back(std::move(client));
}

int ChatSocketHub::subscriberCount(qint64 conversationId) const
{
    return int(std::ranges::count_if(m_clients, [&](const auto &client) {
        return client->conversations.contains(conversationId);
    }));
}

void ChatSocketHub::dropConnections(std::optional<quint16> closeCode)
{
    // An abort ends the connection at once, and its end would take it from the list walked.
    for (const auto &client : std::exchange(m_clients, {})) {
        // The Client dies with the list walked here, so the socket is taken out of it and cut off
        // from the hub first; otherwise its disconnected signal would call drop() with a dead
        // pointer.
        QWebSocket *socket = client->socket.release();
        socket->disconnect(this);
        if (closeCode)
            socket->close(QWebSocketProtocol::CloseCode(*closeCode));
        else
            socket->abort();
        socket->deleteLater();
    }
}

// Puts the stored tokens through m_authenticate again. A rejected client leaves a null slot that
// is erased after the loop, so the vector keeps its size while it is walked.
void ChatSocketHub::closeExpired()
{
    for (auto &client : m_clients) {
        try {
            m_authenticate(client->token);
        } catch (const ApiError &error) {
            // Must come before close(): a disconnected signal reaching drop() would erase from
            // m_clients in the middle of the loop.
            client->socket->disconnect(this);
            client->socket->close(QWebSocketProtocol::CloseCode(closeTokenRejected), error.code());
            client->socket.release()->deleteLater();
            client.reset();
        }
    }
    std::erase(m_clients, nullptr);
}

// Runs while the socket is emitting disconnected, so the socket goes to deleteLater() and must not
// be destroyed along with the Client. A client that is no longer listed is ignored.
void ChatSocketHub::drop(Client *client)
{
    const auto found = std::ranges::find(m_clients, client, &std::unique_ptr<Client>::get);
    if (found == m_clients.end())
        return;
    (*found)->socket.release()->deleteLater();
    m_clients.erase(found);
}

void ChatSocketHub::receive(Client *client, const QString &text)
{
    // Text that gives no value becomes a discarded Json, which is not an object and so gets the
    // same VALIDATION_ERROR as a frame of the wrong shape.
    const Json frame =
        parseBoundedJson(text.toStdString()).value_or(Json(Json::value_t::discarded));
    if (!frame.is_object() || !frame.contains("action") || !frame["action"].is_string()) {
        sendJson(*client->socket, errorFrame(u"VALIDATION_ERROR"_s));
        return;
    }
    const std::string action = frame["action"].get<std::string>();
    // The size test refuses extra keys: a ping with a second key falls through and is answered
    // with VALIDATION_ERROR.
    if (action == "ping" && frame.size() == 1) {
        sendJson(*client->socket, Json{{"type", "pong"}});
        return;
    }
    // contains() has to come before the lookup, since operator[] on a const object needs the key
    // to exist. An id sent as "7" or 7.0 is refused.
    const bool wellFormed = (action == "subscribe" || action == "unsubscribe") &&
                            frame.size() == 2 && frame.contains("conversation_id") &&
                            frame["conversation_id"].is_number_integer();
    if (!wellFormed) {
        sendJson(*client->socket, errorFrame(u"VALIDATION_ERROR"_s));
        return;
    }
    const qint64 conversationId = frame["conversation_id"].get<qint64>();
    // Needs no access check, and an id that was not subscribed changes nothing. Like a successful
    // subscribe, it gets no reply.
    if (action == "unsubscribe") {
        client->conversations.remove(conversationId);
        return;
    }
    try {
        requireConversation(m_state.db, conversationId, client->userId);
        client->conversations.insert(conversationId);
    } catch (const ApiError &error) {
        sendJson(*client->socket, errorFrame(error.code(), conversationId));
    }
}

void ChatSocketHub::publish(qint64 conversationId, const char *eventType, qint64 messageId,
                            qint64 actorUserId)
{
    // The row is read back from the database, so the message must be stored before this is called.
    // Without a row nothing is sent and no event number is used up.
    const auto message = m_state.db.one(u"SELECT * FROM chat_messages WHERE id = ?"_s, {messageId});
    if (!message)
        return;
    // Taken once per call, so the recipients of one event share its id; the first is "evt-1".
    const std::string eventId = "evt-" + std::to_string(++m_nextEvent);
    closeExpired();
    for (const auto &client : m_clients) {
        if (!client->conversations.contains(conversationId))
            continue;
        // Built for each client, because an attachment's is_accessible depends on the viewer.
        const Json frame{
            {"event_id", eventId},
            {"event_type", eventType},
            {"conversation_id", conversationId},
            {"message_id", messageId},
            {"actor_user_id", actorUserId},
            {"occurred_at", m_state.nowText().toStdString()},
            {"payload", {{"message", chatMessageJson(m_state.db, *message, client->userId)}}}};
        const QString text = QString::fromStdString(frame.dump());
        for (const QString &sent : m_eventFaults ? m_eventFaults(text) : QStringList{text})
            client->socket->sendTextMessage(sent);
    }
}

void ChatSocketHub::revokeAccess(qint64 userId, const QList<qint64> &conversationIds,
                                 const QList<qint64> &setlistIds)
{
    // Starting from array() makes an empty list go out as [] and not as null.
    Json conversations = Json::array();
    for (const qint64 id : conversationIds)
        conversations.push_back(id);
    Json setlists = Json::array();
    for (const qint64 id : setlistIds)
        setlists.push_back(id);
    closeExpired();
    for (const auto &client : m_clients) {
        if (client->userId != userId)
            continue;
        // The ids go before the notice is sent, so no later event of these conversations follows
        // it.
        for (const qint64 id : conversationIds)
            client->conversations.remove(id);
        sendJson(*client->socket, Json{{"type", "access_revoked"},
                                       {"conversation_ids", conversations},
                                       {"setlist_ids", setlists}});
    }
}

} // namespace melodeck::standin
