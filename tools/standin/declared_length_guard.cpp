#include "declared_length_guard.h"

#include "api_error.h"
#include "http_wire.h"

#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Where the guard stands in one connection's stream of requests.
struct Reading
{
    QByteArray head;
    qint64 bodyLeft = 0;
    bool following = true;
    bool refused = false;
    // A WebSocket upgrade was asked for: the server's 101 ends the following.
    bool upgradeAsked = false;
};

// The connection the guard and the HTTP server share: what the server writes tells the guard
// whether it upgraded.
class WatchedSocket final : public QTcpSocket
{
public:
    using QTcpSocket::QTcpSocket;
    std::function<void(QByteArrayView)> written;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (written)
            written(QByteArrayView(data, size));
        return QTcpSocket::writeData(data, size);
    }
};

struct Head
{
    QByteArray method;
    QByteArray path;
    std::optional<qint64> contentLength;
    int contentLengths = 0;
    bool lengthReadable = true;
    QByteArray contentType;
    std::optional<QByteArray> upgrade;
    bool transferEncoding = false;
};

// Digits only: the server reads no sign, space or base, and must find the same length.
std::optional<qint64> readLength(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > 18 ||
        !std::all_of(value.cbegin(), value.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return value.toLongLong();
}

Head readHead(const QByteArray &head)
{
    Head read;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    read.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype query = target.indexOf('?');
    read.path = query < 0 ? target : target.left(query);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            ++read.contentLengths;
            read.contentLength = readLength(value);
            read.lengthReadable = read.lengthReadable && read.contentLength.has_value();
        } else if (name == "content-type") {
            read.contentType = value.toLower();
        } else if (name == "upgrade") {
            read.upgrade = value.toLower();
        } else if (name == "transfer-encoding") {
            read.transferEncoding = true;
        }
    }
    return read;
}

// Why the guard cannot follow the request to the next one, or nothing.
std::optional<QString> unfollowable(const Head &head, const QStringList &socketPaths)
{
    if (!head.lengthReadable || head.contentLengths > 1)
        return u"The Content-Length is not one number"_s;
    if (head.transferEncoding)
        return u"A body is taken only with its length declared"_s;
    if (head.upgrade && (*head.upgrade != "websocket" || head.method != "GET" ||
                         !socketPaths.contains(QString::fromLatin1(head.path)) ||
                         head.contentLength.value_or(0) != 0))
        return u"Only the sockets' paths upgrade, to a WebSocket"_s;
    return std::nullopt;
}

// Whether a line feed from `from` on comes without its carriage return.
bool hasBareLineFeed(const QByteArray &head, qsizetype from)
{
    for (qsizetype at = head.indexOf('\n', from); at >= 0; at = head.indexOf('\n', at + 1)) {
        if (at == 0 || head.at(at - 1) != '\r')
            return true;
    }
    return false;
}

void refuse(QTcpSocket *socket, const ApiError &error)
{
    socket->readAll();
    writeHttpResponse(socket, error.status(), "application/json", {{"Connection", "close"}},
                      QByteArray::fromStdString(error.body().dump()));
    socket->disconnectFromHost();
}

ApiError tooLarge(const QString &detail, qint64 limit)
{
    return ApiError(413, u"PAYLOAD_TOO_LARGE"_s, detail, {{"max_bytes", limit}});
}

} // namespace

void DeclaredLengthGuard::incomingConnection(qintptr descriptor)
{
    auto *socket = new WatchedSocket(this);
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
    // A head that trickles in holds its connection, and enough of them every connection the
    // stand-in can take: one not complete in time is closed.
    auto *headTimer = new QTimer(socket);
    headTimer->setSingleShot(true);
    headTimer->setInterval(m_headLimit);
    connect(headTimer, &QTimer::timeout, socket, [socket] { socket->abort(); });
    const auto refuseWith = [socket, reading, headTimer](const ApiError &error) {
        reading->refused = true;
        headTimer->stop();
        refuse(socket, error);
    };
    static_cast<WatchedSocket *>(socket)->written = [reading, headTimer](QByteArrayView data) {
        if (reading->upgradeAsked && data.startsWith("HTTP/1.1 101 ")) {
            // A WebSocket from here on.
            reading->following = false;
            headTimer->stop();
        }
    };
    connect(socket, &QTcpSocket::readyRead, socket,
            [socket, reading, refuseWith, headTimer, socketPaths = m_socketPaths] {
                if (reading->refused) {
                    socket->readAll();
                    return;
                }
                // Closed by the head's time limit, with a turn's data still announced.
                if (!reading->following || !socket->isOpen())
                    return;
                // The server reads all there is on each turn, so what is there now is what just
                // came.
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
                    if (before == 0)
                        headTimer->start();
                    reading->head.append(chunk.mid(at));
                    const qsizetype end =
                        reading->head.indexOf("\r\n\r\n", qMax<qsizetype>(0, before - 3));
                    const QByteArray head = end < 0 ? reading->head : reading->head.left(end + 2);
                    if (hasBareLineFeed(head, qMax<qsizetype>(0, before - 1)))
                        return refuseWith(
                            ApiError(400, u"BAD_REQUEST"_s, u"The head's lines end in CR LF"_s));
                    if ((end < 0 ? reading->head.size() : end + 4) > maxHeadBytes)
                        return refuseWith(
                            tooLarge(u"The request head is longer than 64 KiB"_s, maxHeadBytes));
                    if (end < 0)
                        return;
                    at += end + 4 - before;
                    reading->head.clear();
                    headTimer->stop();
                    const Head read = readHead(head.chopped(2));
                    if (const auto why = unfollowable(read, socketPaths))
                        return refuseWith(ApiError(400, u"BAD_REQUEST"_s, *why));
                    // Followed on until the server answers 101: one it does not upgrade is
                    // answered, and what comes next is a request again.
                    if (read.upgrade)
                        reading->upgradeAsked = true;
                    const qint64 limit = read.contentType.startsWith("multipart/form-data")
                                             ? maxUploadBytes
                                             : maxBodyBytes;
                    if (read.contentLength.value_or(0) > limit)
                        return refuseWith(
                            tooLarge(u"The body is longer than any request takes"_s, limit));
                    reading->bodyLeft = read.contentLength.value_or(0);
                }
            });
}

} // namespace melodeck::standin
