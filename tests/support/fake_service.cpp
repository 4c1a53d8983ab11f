/*
 * Runs an HTTP and WebSocket server on the local machine and plays back what a test scripted. A
 * new connection is watched at byte level first, so a request can be cut or stalled before the
 * HTTP server has parsed it; otherwise a plain request goes through the server's missing-handler
 * to a lookup in the script table, and is then answered, delayed or held. Upgrades take their own
 * per-path routes, since the server upgrades only on registered ones. Answers are written straight
 * to the socket, and guarded pointers track the connections, so clients may vanish at any moment.
 * The waiting methods spin the event loop, which lets the service's own slots run meanwhile.
 */
#include "fake_service.h"

#include "http_wire.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::test {

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells an absent header from one sent with an empty value, which both look empty through
// `header`.
bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

nlohmann::ordered_json RecordedRequest::json() const
{
    // The last argument turns parse exceptions off, so bad input yields a discarded value. That is
    // not the same as null, hence the conversion to a default-constructed (null) value on return.
    auto parsed = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
}

FakeReply FakeReply::json(int status, const nlohmann::ordered_json &body)
{
    FakeReply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(body.dump());
    return reply;
}

FakeReply FakeReply::text(int status, QByteArray body, QByteArray contentType)
{
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

FakeReply FakeReply::noAnswer()
{
    FakeReply reply;
    reply.hold = true;
    return reply;
}

// Works on a copy, as `withHeader` does, so calls can be chained and a reply kept by the test
// stays as it was.
FakeReply FakeReply::after(std::chrono::milliseconds wait) const
{
    FakeReply copy = *this;
    copy.delay = wait;
    return copy;
}

FakeReply FakeReply::withHeader(QByteArray name, QByteArray value) const
{
    FakeReply copy = *this;
    // Appends without looking for the name: setting the same header twice sends it twice.
    copy.headers.append({std::move(name), std::move(value)});
    return copy;
}

// The parameter is empty once it has been moved from, so the URL is read through the member. This
// relies on `m_socket` being declared before `m_requestUrl`.
FakeWebSocket::FakeWebSocket(std::unique_ptr<QWebSocket> socket, QObject *parent)
    : QObject(parent), m_socket(std::move(socket)), m_requestUrl(m_socket->requestUrl())
{
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, [this](const QString &frame) {
        m_received.append(frame);
        // The ping is matched as exact text: a frame with a space after the colon gets no pong.
        // The pong is sent before `textReceived` is emitted, and the ping itself stays in the
        // received list.
        if (frame == R"({"action":"ping"})"_L1)
            sendText(uR"({"type":"pong"})"_s);
        Q_EMIT textReceived(frame);
    });
    connect(m_socket.get(), &QWebSocket::disconnected, this, &FakeWebSocket::disconnected);
}

FakeWebSocket::~FakeWebSocket()
{
    // Disconnecting first keeps the abort from emitting `disconnected` out of an object that is
    // already being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

bool FakeWebSocket::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 FakeWebSocket::bytesToWrite() const
{
    return m_socket->bytesToWrite();
}

void FakeWebSocket::sendText(const QString &frame)
{
    if (m_answering)
        m_socket->sendTextMessage(frame);
}

void FakeWebSocket::sendJson(const nlohmann::ordered_json &frame)
{
    sendText(QString::fromStdString(frame.dump()));
}

void FakeWebSocket::sendBinary(const QByteArray &frame)
{
    if (m_answering)
        m_socket->sendBinaryMessage(frame);
}

void FakeWebSocket::close(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    m_socket->close(code, reason);
}

void FakeWebSocket::drop()
{
    m_socket->abort();
}

namespace {

// Hands every new connection to the service before the HTTP server reads from it, so the
// service sees each request's bytes as they arrive.
class WatchingTcpServer final : public QTcpServer
{
public:
    WatchingTcpServer(std::function<void(QTcpSocket *)> watch, QObject *parent)
        : QTcpServer(parent), m_watch(std::move(watch))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The watcher must connect to the socket before the server is offered it. Slots run in the
        // order they were connected, so the watcher sees the arrived bytes while they are still in
        // the buffer.
        m_watch(socket);
        addPendingConnection(socket);
    }

private:
    std::function<void(QTcpSocket *)> m_watch;
};

} // namespace

FakeService::FakeService(QObject *parent) : QObject(parent)
{
    m_server.setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    connect(&m_server, &QAbstractHttpServer::newWebSocketConnection, this,
            &FakeService::acceptPendingWebSockets);
    m_listener = new WatchingTcpServer([this](QTcpSocket *socket) { watchForCuts(socket); }, this);
    // Port 0 lets the system pick a free port, so services can run side by side; the number is
    // known only after listening.
    if (!m_listener->listen(QHostAddress::LocalHost, 0))
        qFatal("The fake service could not listen on 127.0.0.1");
    m_server.bind(m_listener);
    m_port = m_listener->serverPort();
}

FakeService::~FakeService()
{
    // Deleted here, while `m_server` and the other members still exist. Left to the QObject
    // parent, the sockets would go only after those members were destroyed. Each deletion clears a
    // guarded pointer but leaves the list's length alone, so the loop stays valid.
    for (const auto &socket : std::as_const(m_webSockets))
        delete socket.data();
}

QUrl FakeService::baseUrl() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port));
}

QUrl FakeService::webSocketUrl(const QString &path) const
{
    return QUrl(u"ws://127.0.0.1:%1%2"_s.arg(m_port).arg(path));
}

void FakeService::on(const QString &method, const QString &path, FakeReply reply)
{
    on(method, path, [reply](const RecordedRequest &) { return reply; });
}

// The position is shared through a pointer because the handler is a const callable that may be
// copied; copies advance together. With two replies the indexes are 0, 1, then min(2, 1) = 1 from
// there on. The list must not be empty.
void FakeService::onSequence(const QString &method, const QString &path, QList<FakeReply> replies)
{
    Q_ASSERT(!replies.isEmpty());
    auto next = std::make_shared<qsizetype>(0);
    on(method, path, [replies, next](const RecordedRequest &) {
        const qsizetype index = std::min(*next, replies.size() - 1);
        ++*next;
        return replies.at(index);
    });
}

void FakeService::on(const QString &method, const QString &path, Handler handler)
{
    // A later script for the same route replaces the earlier one.
    std::erase_if(m_routes,
                  [&](const Route &route) { return route.method == method && route.path == path; });
    m_routes.push_back(Route{method, path, std::move(handler)});
}

void FakeService::acceptWebSockets(const QString &path, WebSocketScript script)
{
    const auto known =
        std::find_if(m_webSocketRoutes.begin(), m_webSocketRoutes.end(),
                     [&](const WebSocketRoute &route) { return route.path == path; });
    // A known path already has its server route, so only the entry changes. The script is replaced
    // even by an empty one, and an earlier refusal is lifted.
    if (known != m_webSocketRoutes.end()) {
        known->script = std::move(script);
        known->refusal.reset();
        return;
    }
    m_webSocketRoutes.push_back(WebSocketRoute{path, std::move(script), std::nullopt});
    // The server upgrades only a request that a route takes without writing an answer;
    // a plain HTTP request to the same path is answered as any other.
    m_server.route(path, [this, path](const QHttpServerRequest &request,
                                      QHttpServerResponder &&responder) {
        // A request without the header compares as unequal and is handled as plain HTTP.
        if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
            handle(request, std::move(responder));
            return;
        }
        m_upgrades.append(RecordedRequest{httpMethodName(request.method()), request.url().path(),
                                          request.query(), request.headers(), request.body()});
        // Looked up again for each request, by path: the vector may have moved its entries since,
        // and the refusal may have changed.
        const auto route =
            std::find_if(m_webSocketRoutes.begin(), m_webSocketRoutes.end(),
                         [&](const WebSocketRoute &entry) { return entry.path == path; });
        if (route != m_webSocketRoutes.end() && route->refusal) {
            QTcpSocket *socket = responder.socket();
            answer(socket, FakeReply::text(*route->refusal, "upgrade refused"));
            // Out before the server could take the socket for an upgrade of its own.
            socket->flush();
            socket->disconnectFromHost();
        }
    });
}

void FakeService::refuseWebSockets(const QString &path, int status)
{
    const auto known =
        std::find_if(m_webSocketRoutes.begin(), m_webSocketRoutes.end(),
                     [&](const WebSocketRoute &route) { return route.path == path; });
    if (known == m_webSocketRoutes.end())
        acceptWebSockets(path);
    // Searched afresh because registering the path may have reallocated the vector and invalidated
    // `known`. The script is kept.
    const auto route =
        std::find_if(m_webSocketRoutes.begin(), m_webSocketRoutes.end(),
                     [&](const WebSocketRoute &entry) { return entry.path == path; });
    route->refusal = status;
}

QList<RecordedRequest> FakeService::upgrades(const QString &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &upgrade : m_upgrades) {
        if (upgrade.path == path)
            found.append(upgrade);
    }
    return found;
}

bool FakeService::waitForUpgrades(const QString &path, int n, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor([&] { return upgrades(path).size() >= n; },
                           static_cast<int>(timeout.count()));
}

QList<RecordedRequest> FakeService::requests(const QString &method, const QString &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_requests) {
        if (request.method == method && request.path == path)
            found.append(request);
    }
    return found;
}

int FakeService::count(const QString &method, const QString &path) const
{
    return static_cast<int>(requests(method, path).size());
}

bool FakeService::waitForRequests(int n, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= n; },
                           static_cast<int>(timeout.count()));
}

QList<FakeWebSocket *> FakeService::webSockets() const
{
    QList<FakeWebSocket *> sockets;
    for (const auto &socket : m_webSockets) {
        if (socket)
            sockets.append(socket.data());
    }
    return sockets;
}

bool FakeService::waitForWebSockets(int n, std::chrono::milliseconds timeout)
{
    // Counts connections accepted so far, including those whose object has since been deleted,
    // which `webSockets` leaves out.
    return QTest::qWaitFor([&] { return m_webSockets.size() >= n; },
                           static_cast<int>(timeout.count()));
}

int FakeService::openHeld() const
{
    return int(std::count_if(m_held.cbegin(), m_held.cend(), [](const Held &held) {
        return held.socket && held.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

int FakeService::keptWaiting() const
{
    return openHeld() +
           int(std::count_if(m_stalled.cbegin(), m_stalled.cend(), [](const auto &socket) {
               return socket && socket->state() == QAbstractSocket::ConnectedState;
           }));
}

bool FakeService::hasAnswersToWrite() const
{
    const auto writing = [](const auto &socket) { return socket && socket->bytesToWrite() > 0; };
    // Delayed replies are counted separately, since they have put no bytes on a socket before
    // their timer fires.
    return m_delayedAnswers > 0 || std::any_of(m_answered.cbegin(), m_answered.cend(), writing) ||
           std::any_of(m_webSockets.cbegin(), m_webSockets.cend(), writing);
}

void FakeService::releaseHeld()
{
    releaseHeld(FakeReply::text(503, "released"));
}

void FakeService::releaseHeld(const FakeReply &reply)
{
    // The list is emptied before the first answer goes out, so released requests no longer count
    // as held and a second call finds nothing to answer.
    for (const Held &held : std::exchange(m_held, {})) {
        if (held.socket)
            answer(held.socket, reply);
    }
}

void FakeService::writeToHeld(const QByteArray &bytes)
{
    for (const Held &held : m_held) {
        if (held.socket && held.socket->state() == QAbstractSocket::ConnectedState)
            held.socket->write(bytes);
    }
}

void FakeService::closeHeld()
{
    for (const Held &held : std::exchange(m_held, {})) {
        if (held.socket) {
            // Pushes out what `writeToHeld` left buffered, so the client gets the partial body
            // before the close.
            held.socket->flush();
            held.socket->disconnectFromHost();
        }
    }
}

void FakeService::cutAfter(const QString &method, const QString &path, qint64 afterBytes, int times)
{
    m_cuts.push_back(Cut{method, path, afterBytes, times});
}

void FakeService::stallAfter(const QString &method, const QString &path, qint64 afterBytes)
{
    m_cuts.push_back(Cut{method, path, afterBytes, 1, true});
}

void FakeService::watchForCuts(QTcpSocket *socket)
{
    // Bytes of the request being cut so far; -1 while none is.
    auto received = std::make_shared<qint64>(-1);
    auto limit = std::make_shared<qint64>(0);
    auto stall = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received, limit, stall] {
        // Peeking leaves the bytes for the HTTP server, which still has to parse requests that
        // match no cut.
        if (*received < 0) {
            // A new request starts with its request line at the front of what arrived.
            const QByteArray head = socket->peek(1024);
            for (Cut &cut : m_cuts) {
                const QByteArray line = (cut.method + u' ' + cut.path).toUtf8();
                // The length check keeps `at` in range. The next character must end the path, so a
                // cut for `/a` takes `/a` and `/a?x=1` but not `/ab`. Used-up cuts stay in the
                // list and are skipped.
                if (cut.remaining > 0 && head.startsWith(line) && head.size() > line.size() &&
                    (head.at(line.size()) == ' ' || head.at(line.size()) == '?')) {
                    --cut.remaining;
                    *received = 0;
                    *limit = cut.afterBytes;
                    *stall = cut.stall;
                    // Recorded here because the request is broken off before it can be handled;
                    // counts and waits still see it.
                    m_requests.append(RecordedRequest{cut.method, cut.path, {}, {}, {}});
                    break;
                }
            }
        }
        if (*received < 0)
            return;
        *received += socket->bytesAvailable();
        if (*received < *limit)
            return;
        if (!*stall) {
            socket->abort();
            return;
        }
        // Nobody reads from here on: the socket's buffer fills and the sender's window closes.
        m_stalled.emplace_back(socket);
        socket->setReadBufferSize(1);
        socket->blockSignals(true);
    });
}

void FakeService::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    RecordedRequest recorded{httpMethodName(request.method()), request.url().path(),
                             request.query(), request.headers(), request.body()};
    // Recorded before the handler runs, so a handler that asks for the request count finds its own
    // request included.
    m_requests.append(recorded);

    FakeReply reply = FakeReply::text(501, "unscripted route");
    for (const Route &route : m_routes) {
        if (route.method == recorded.method && route.path == recorded.path) {
            reply = route.handler(recorded);
            break;
        }
    }

    // The responder holds a plain socket pointer that the server deletes when the client
    // goes away; answers are written straight to a guarded socket instead.
    QPointer<QTcpSocket> socket = responder.socket();
    // Tested before the delay, so a held reply stays held even if it also carries one.
    if (reply.hold) {
        m_held.push_back(Held{socket});
        return;
    }
    if (reply.delay.count() == 0) {
        answer(socket, reply);
        return;
    }
    ++m_delayedAnswers;
    QTimer::singleShot(reply.delay, this, [this, socket, reply] {
        // Counted down even when the client has gone, or `hasAnswersToWrite` would stay true for
        // good.
        --m_delayedAnswers;
        if (socket)
            answer(socket, reply);
    });
}

void FakeService::answer(QTcpSocket *socket, const FakeReply &reply)
{
    writeHttpResponse(socket, reply.status, reply.contentType, reply.headers, reply.body);
    // Drops sockets deleted since the last answer. The search below then keeps a connection reused
    // for several requests from being listed twice.
    std::erase_if(m_answered, [](const QPointer<QTcpSocket> &kept) { return kept.isNull(); });
    if (std::find(m_answered.cbegin(), m_answered.cend(), socket) == m_answered.cend())
        m_answered.emplace_back(socket);
}

void FakeService::acceptPendingWebSockets()
{
    while (m_server.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_server.nextPendingWebSocketConnection();
        if (!socket)
            return;
        // A refused upgrade whose socket the server took all the same.
        if (socket->state() != QAbstractSocket::ConnectedState)
            continue;
        auto *connection = new FakeWebSocket(std::move(socket), this);
        // Listed before its script runs, so the script already finds the connection in
        // `webSockets`.
        m_webSockets.append(connection);
        const auto route = std::find_if(
            m_webSocketRoutes.begin(), m_webSocketRoutes.end(),
            [&](const WebSocketRoute &entry) { return entry.path == connection->path(); });
        if (route != m_webSocketRoutes.end() && route->script)
            route->script(*connection);
    }
}

} // namespace melodeck::test
