/*
 * Runs a tiny HTTP server for one browser redirect. A new connection is adopted by the listener,
 * its bytes are gathered in the socket's "head" property until the blank line arrives, and the
 * parsed request goes to the handler together with a function that sends the answer. The
 * "answered" property marks a socket whose request has been handed over; both reading and closing
 * depend on it. The handler may answer at once or later.
 */
#include "features/auth/data/loopback_callback_listener.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace melodeck {

namespace {

// A browser's request head is far smaller; anything larger is not a sign-in callback.
constexpr qsizetype kMaxHeadSize = 16 * 1024;
constexpr auto kHeadEnd = "\r\n\r\n";
constexpr auto kAnswerFlushTimeout = std::chrono::seconds(5);

// Returns an empty request when the request line is not usable, so the handler has to cope with an
// empty method and path. "GET /cb?code=a&state=b HTTP/1.1" gives method "GET", path "/cb" and the
// two query items.
LoopbackRequest parseHead(const QByteArray &head)
{
    LoopbackRequest request;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/"))
        return request;
    const QUrl target(QString::fromLatin1(requestLine.at(1)), QUrl::StrictMode);
    // Only a target in the form of a path is taken; a full URL with a scheme is refused.
    if (!target.isValid() || !target.isRelative() || !requestLine.at(1).startsWith('/'))
        return request;
    request.method = requestLine.at(0);
    request.path = target.path();
    request.query = QUrlQuery(target);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        // The first colon separates name and value, so "Host: localhost:5000" keeps its port in
        // the value. A line with no colon or no name is skipped.
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon <= 0)
            continue;
        request.headers.append(
            {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return request;
}

// Clients go by the number, so a status not listed here gets a neutral word.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    default:
        return "Status";
    }
}

} // namespace

LoopbackCallbackListener::LoopbackCallbackListener(Handler handler, ErrorHandler onError,
                                                   QObject *parent)
    : QObject(parent), m_handler(std::move(handler)), m_onError(std::move(onError))
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackCallbackListener::acceptPending);
    connect(&m_server, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        if (m_onError)
            m_onError(m_server.errorString());
    });
}

LoopbackCallbackListener::~LoopbackCallbackListener()
{
    // Must run before the QObject base deletes the child sockets, so that close() can first
    // release those with an answer still on its way.
    close();
}

void LoopbackCallbackListener::listen()
{
    // Port 0 lets the system pick a free one; port() reports it only after this call has
    // succeeded.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error(m_server.errorString().toStdString());
}

quint16 LoopbackCallbackListener::port() const
{
    return m_server.serverPort();
}

void LoopbackCallbackListener::close()
{
    m_server.close();
    // The list is emptied before the loop, so signals raised by abort() find no sockets left in it
    // and a second close() has nothing to do.
    for (const QPointer<QTcpSocket> &socket : std::exchange(m_sockets, {})) {
        if (!socket)
            continue;
        if (socket->property("answered").toBool() &&
            socket->state() != QAbstractSocket::UnconnectedState) {
            // An answer on its way (the callback page) still reaches the browser.
            socket->setParent(nullptr);
            // The socket no longer has a parent, so it deletes itself on disconnection. The timer
            // aborts it if the browser has not taken the answer within five seconds, and lapses if
            // the socket is gone earlier.
            QTimer::singleShot(kAnswerFlushTimeout, socket, [socket] { socket->abort(); });
            continue;
        }
        socket->abort();
        socket->deleteLater();
    }
}

void LoopbackCallbackListener::acceptPending()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackCallbackListener::readFrom(QTcpSocket *socket)
{
    // Whatever follows the first request on a connection is read and thrown away.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffered = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = buffered.indexOf(kHeadEnd);
    // Waiting goes on while the blank line is missing and at most 16384 bytes are held. One byte
    // more without it, and the handler gets an empty request instead.
    if (end < 0 && buffered.size() <= kMaxHeadSize) {
        socket->setProperty("head", buffered);
        return;
    }
    // Set before the handler runs, so the handler is called once per connection even if more bytes
    // arrive while it is still working.
    socket->setProperty("answered", true);
    socket->setProperty("head", QVariant());
    const LoopbackRequest request = end < 0 ? LoopbackRequest{} : parseHead(buffered.left(end));
    // The handler may keep the answer function for later. Once the listener or the socket is gone,
    // calling it does nothing.
    QPointer<QTcpSocket> target(socket);
    QPointer<LoopbackCallbackListener> self(this);
    m_handler(request, [self, target](const Response &response) {
        if (self && target)
            self->answer(target, response);
    });
}

void LoopbackCallbackListener::answer(QTcpSocket *socket, const Response &response)
{
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                         reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        message += name + ": " + value + "\r\n";
    message += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    message += "Connection: close\r\n\r\n";
    message += response.body;
    socket->write(message);
    socket->flush();
    // Closes only after the written bytes have been sent; the disconnected signal then deletes the
    // socket.
    socket->disconnectFromHost();
}

} // namespace melodeck
