#pragma once

#include "service_state.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWebSocket;

namespace melodeck::standin {

// The chat socket ("/ws/chat?token=…"): a connection whose token does not sign in, or no
// longer does, is closed with 4401; its frames subscribe and unsubscribe conversations the user
// may read and ping.
// Each write to a conversation reaches every connection subscribed to it once, as its user
// sees the message. A refused frame is answered with an "error" frame; the socket stays open.
class ChatSocketHub : public QObject
{
public:
    using Authenticator = std::function<qint64(const QString &token)>;

    ChatSocketHub(ServiceState &state, Authenticator authenticate);
    ~ChatSocketHub() override;

    void accept(std::unique_ptr<QWebSocket> socket);
    // "message_created", "message_updated", "message_deleted", "reaction_added",
    // "reaction_removed" for the message, by `actorUserId`.
    void publish(qint64 conversationId, const char *eventType, qint64 messageId,
                 qint64 actorUserId);
    // Tells the user's connections that these conversations are closed to them.
    void revokeAccess(qint64 userId, const QList<qint64> &conversationIds,
                      const QList<qint64> &setlistIds);
    int connectionCount() const { return int(m_clients.size()); }
    // The connections following the conversation.
    int subscriberCount(qint64 conversationId) const;
    // Ends every connection with the close code, or without a close frame for none: what a
    // restart or a failing network does to the clients.
    void dropConnections(std::optional<quint16> closeCode);
    // Closes with 4401 every connection whose token has expired or was revoked since.
    void closeExpired();
    // While set, a new connection ends at once, as if the service could not be reached.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // What goes out for each event frame (a test sends one twice, or garbage beside it).
    void setEventFaults(std::function<QStringList(const QString &frame)> faults)
    {
        m_eventFaults = std::move(faults);
    }

private:
    struct Client;
    void receive(Client *client, const QString &text);
    void drop(Client *client);

    ServiceState &m_state;
    Authenticator m_authenticate;
    std::vector<std::unique_ptr<Client>> m_clients;
    qint64 m_nextEvent = 0;
    bool m_refusing = false;
    std::function<QStringList(const QString &)> m_eventFaults;
};

} // namespace melodeck::standin
