#pragma once

#include <QTcpServer>

class QTcpSocket;

namespace melodeck::standin {

// The listener in front of the HTTP server: it reads each request's headers as they arrive
// and refuses a body declared longer than any route takes (413 PAYLOAD_TOO_LARGE, the
// connection closed) before the server reads it, which would hold it whole first. Uploads
// (multipart/form-data) may declare up to 101 MiB (a 100 MiB video and its envelope), every
// other body 16 MiB. A request sent behind a refused one without waiting for its answer goes
// with the connection. A connection upgraded to a WebSocket, or one it cannot follow (a
// chunked body), is no longer looked at.
class DeclaredLengthGuard final : public QTcpServer
{
public:
    static constexpr qint64 maxUploadBytes = 101 * 1024 * 1024;
    static constexpr qint64 maxBodyBytes = 16 * 1024 * 1024;

    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watch(QTcpSocket *socket);
};

} // namespace melodeck::standin
