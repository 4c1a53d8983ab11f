#pragma once

#include <QStringList>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

namespace melodeck::standin {

// The listener in front of the HTTP server: it reads each request's head as it arrives and
// refuses a body declared longer than any route takes (413 PAYLOAD_TOO_LARGE, the connection
// closed) before the server reads it, which would hold it whole first. Uploads
// (multipart/form-data) may declare up to 101 MiB (a 100 MiB video and its envelope), every
// other body 16 MiB. Whatever it could not follow to the next request is refused as well: a
// head past 64 KiB (413), and with 400 BAD_REQUEST a head with bare line feeds, a
// Content-Length that is not one number, a Transfer-Encoding, or an Upgrade other than a
// WebSocket's on one of the socket paths. A request sent behind a refused one without waiting
// for its answer goes with the connection, and so does a head not complete within
// `headLimit` of its first byte. Only a connection the server answered with 101, upgraded to
// a WebSocket whose frames the socket's own limits bound, is no longer looked at.
class DeclaredLengthGuard final : public QTcpServer
{
public:
    static constexpr qint64 maxUploadBytes = 101 * 1024 * 1024;
    static constexpr qint64 maxBodyBytes = 16 * 1024 * 1024;
    static constexpr qsizetype maxHeadBytes = 64 * 1024;

    DeclaredLengthGuard(QStringList socketPaths, std::chrono::milliseconds headLimit,
                        QObject *parent = nullptr)
        : QTcpServer(parent), m_socketPaths(std::move(socketPaths)), m_headLimit(headLimit)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watch(QTcpSocket *socket);

    QStringList m_socketPaths;
    std::chrono::milliseconds m_headLimit;
};

} // namespace melodeck::standin
