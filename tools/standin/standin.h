#pragma once

#include "chat_socket_hub.h"
#include "database.h"
#include "live_store.h"
#include "router.h"
#include "service_state.h"
#include "sessions.h"
#include "setlist_socket_hub.h"
#include "standin_options.h"

#include <QElapsedTimer>
#include <QHttpServer>
#include <QObject>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace melodeck::standin {

// The local stand-in of the service: an HTTP server on 127.0.0.1 answering the client's
// requests from an SQLite state file, seeded from the fixtures on first start.
class Standin : public QObject
{
public:
    // Throws when the state file or the built-in chord catalogue cannot be opened.
    explicit Standin(StandinOptions options, QObject *parent = nullptr);
    ~Standin() override;

    // False when the port is taken.
    bool listen();
    quint16 port() const { return m_port; }
    ChatSocketHub &chatSocket() { return *m_chatSocket; }
    QString baseUrl() const;
    QString databasePath() const { return m_databasePath; }
    SetlistSocketHub &setlistSockets() { return *m_setlistSockets; }

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    // Each upgraded socket to its hub by its path.
    void acceptSockets();
    void answer(QTcpSocket *socket, const HttpReply &reply);

    StandinOptions m_options;
    QString m_databasePath;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<ServiceState> m_state;
    std::unique_ptr<Sessions> m_sessions;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<SetlistSocketHub> m_setlistSockets;
    std::unique_ptr<LiveChanges> m_liveChanges;
    // Leadership requests are accepted at their deadline even when nobody asks, and sockets
    // whose tokens expired are closed.
    QTimer m_liveSweep;
    std::unique_ptr<ChatSocketHub> m_chatSocket;
    QHttpServer m_server;
    QElapsedTimer m_started;
    quint16 m_port = 0;
};

} // namespace melodeck::standin
