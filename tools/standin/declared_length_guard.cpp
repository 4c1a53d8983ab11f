#include "declared_length_guard.h"

#include "api_error.h"
#include "http_wire.h"

#include <QTcpSocket>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Longer request heads are the HTTP server's to refuse.
constexpr qsizetype maxHeadBytes = 64 * 1024;

// Where the guard stands in one connection's stream of requests.
struct Reading
{
    QByteArray head;
    qint64 bodyLeft = 0;
    bool following = true;
    bool refused = false;
};

struct Head
{
    std::optional<qint64> contentLength;
    QByteArray contentType;
    bool upgrade = false;
    bool chunked = false;
};

Head readHead(const QByteArray &head)
{
    Head read;
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            read.contentLength = ok && length >= 0 ? length : -1;
        } else if (name == "content-type") {
            read.contentType = value.toLower();
        } else if (name == "upgrade") {
            read.upgrade = true;
        } else if (name == "transfer-encoding") {
            read.chunked = true;
        }
    }
    return read;
}

void refuse(QTcpSocket *socket, qint64 limit)
{
    socket->readAll();
    const ApiError error(413, u"PAYLOAD_TOO_LARGE"_s,
                         u"The body is longer than any request takes"_s, {{"max_bytes", limit}});
    writeHttpResponse(socket, 413, "application/json", {{"Connection", "close"}},
                      QByteArray::fromStdString(error.body().dump()));
    socket->disconnectFromHost();
}

} // namespace

void DeclaredLengthGuard::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Before the HTTP server's own handler, which is connected once the socket is handed on.
    watch(socket);
    addPendingConnection(socket);
}

void DeclaredLengthGuard::watch(QTcpSocket *socket)
{
    auto reading = std::make_shared<Reading>();
    connect(socket, &QTcpSocket::readyRead, socket, [socket, reading] {
        if (reading->refused) {
            socket->readAll();
            return;
        }
        if (!reading->following)
            return;
        // The server reads all there is on each turn, so what is there now is what just came.
        const QByteArray chunk = socket->peek(socket->bytesAvailable());
        qsizetype at = 0;
        while (at < chunk.size()) {
            if (reading->bodyLeft > 0) {
                const qint64 skipped = qMin<qint64>(reading->bodyLeft, chunk.size() - at);
                reading->bodyLeft -= skipped;
                at += skipped;
                continue;
            }
            const qsizetype before = reading->head.size();
            reading->head.append(chunk.mid(at));
            const qsizetype end = reading->head.indexOf("\r\n\r\n");
            if (end < 0) {
                reading->following = reading->head.size() <= maxHeadBytes;
                return;
            }
            at += end + 4 - before;
            const Head head = readHead(reading->head.left(end));
            reading->head.clear();
            if (head.upgrade || head.chunked || head.contentLength == -1) {
                reading->following = false;
                return;
            }
            const qint64 limit =
                head.contentType.startsWith("multipart/form-data") ? maxUploadBytes : maxBodyBytes;
            if (head.contentLength.value_or(0) > limit) {
                reading->refused = true;
                refuse(socket, limit);
                return;
            }
            reading->bodyLeft = head.contentLength.value_or(0);
        }
    });
}

} // namespace melodeck::standin
