#pragma once

#include "service_state.h"
#include "sessions.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

class QWebSocket;

namespace melodeck::standin {

// The set-list socket ("/ws/setlist?token=..."): a socket whose token is not valid (expired
// among them), or no longer is, is closed with 4401; frames are read strictly ({"action":
// "subscribe" | "unsubscribe" | "ping", "setlist_id": integer}), anything else gets an error frame;
// a set list the user may not see gets {"type": "error", "error": "forbidden", "setlist_id": N}.
// Events go to the sockets subscribed to their set list, lifecycle frames to every socket
// whose user may see it.
class SetlistSocketHub : public QObject
{
public:
    SetlistSocketHub(ServiceState &state, Sessions &sessions, QObject *parent = nullptr);
    ~SetlistSocketHub() override;

    void accept(std::unique_ptr<QWebSocket> socket);
    void broadcast(qint64 setlistId, const Json &frame, bool lifecycle);
    // Ends every socket without a close frame, as a network drop does.
    void dropAll();
    // Closes with 4401 every socket whose token has expired or was revoked since.
    void closeExpired();
    int connectionCount() const;

private:
    struct Client
    {
        std::unique_ptr<QWebSocket> socket;
        QString token;
        qint64 userId = 0;
        QSet<qint64> subscriptions;
    };

    void handleFrame(Client &client, const QString &text);
    void sendError(Client &client, const char *error, Json extra = Json::object());
    bool maySee(qint64 userId, qint64 setlistId) const;
    void remove(QWebSocket *socket);

    ServiceState &m_state;
    Sessions &m_sessions;
    std::vector<std::unique_ptr<Client>> m_clients;
    QTimer m_dropTimer;
};

} // namespace melodeck::standin
