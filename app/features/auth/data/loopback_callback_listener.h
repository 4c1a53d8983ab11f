#pragma once

#include "features/auth/data/loopback_request.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

namespace melodeck {

// A short-lived HTTP listener on 127.0.0.1 with a port the system chooses, for the
// browser redirect of the desktop sign-in. Each request is read up to the end of its
// headers, handed to the handler, answered once and the connection closed.
class LoopbackCallbackListener : public QObject
{
    Q_OBJECT
public:
    struct Response
    {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    using Respond = std::function<void(const Response &)>;
    // Answers through `respond` (once) and may go on working after it.
    using Handler = std::function<void(const LoopbackRequest &, const Respond &respond)>;
    using ErrorHandler = std::function<void(const QString &error)>;

    LoopbackCallbackListener(Handler handler, ErrorHandler onError, QObject *parent = nullptr);
    ~LoopbackCallbackListener() override;

    // Binds 127.0.0.1 on a free port; throws std::runtime_error with the system's reason.
    void listen();
    quint16 port() const;
    // Stops listening and drops every open connection at once.
    void close();

private:
    void acceptPending();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);

    Handler m_handler;
    ErrorHandler m_onError;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
};

} // namespace melodeck
