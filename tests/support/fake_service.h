#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketProtocol>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace melodeck::test {

// One request as the fake service received it.
struct RecordedRequest
{
    QString method; // "GET", "POST", ...
    QString path;   // without the query
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The body parsed as JSON; null when it is not JSON.
    nlohmann::ordered_json json() const;
};

// How the fake service answers one request.
struct FakeReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0};
    // Keeps the request open and never answers (until the service is destroyed).
    bool hold = false;

    static FakeReply json(int status, const nlohmann::ordered_json &body);
    static FakeReply text(int status, QByteArray body, QByteArray contentType = "text/plain");
    static FakeReply noAnswer();
    FakeReply after(std::chrono::milliseconds wait) const;
    FakeReply withHeader(QByteArray name, QByteArray value) const;
};

// One accepted WebSocket connection. It answers the ping frame {"action":"ping"} with
// {"type":"pong"}, as the service does, until told to stop answering.
class FakeWebSocket : public QObject
{
    Q_OBJECT
public:
    FakeWebSocket(std::unique_ptr<QWebSocket> socket, QObject *parent);
    ~FakeWebSocket() override;

    QString path() const { return m_requestUrl.path(); }
    QUrlQuery query() const { return QUrlQuery(m_requestUrl); }
    QList<QString> received() const { return m_received; }
    bool isOpen() const;
    qint64 bytesToWrite() const;

    void sendText(const QString &frame);
    void sendJson(const nlohmann::ordered_json &frame);
    void sendBinary(const QByteArray &frame);
    void close(QWebSocketProtocol::CloseCode code, const QString &reason = {});
    // Ends the connection without a close frame, as a network drop does.
    void drop();
    // Sends nothing more, pongs included, and keeps the connection open: a hung service.
    void stopAnswering() { m_answering = false; }

Q_SIGNALS:
    void textReceived(const QString &frame);
    void disconnected();

private:
    std::unique_ptr<QWebSocket> m_socket;
    QUrl m_requestUrl;
    QList<QString> m_received;
    bool m_answering = true;
};

// A scripted stand-in for the service on 127.0.0.1 and a free port: HTTP routes answer
// with the replies a test sets for them, WebSocket paths run the test's script on
// connect, and every request is recorded. An unscripted route answers 501 with
// "unscripted route" so that a test never passes on an answer it did not set; an
// upgrade on an unscripted path is refused the same way.
class FakeService : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<FakeReply(const RecordedRequest &)>;
    using WebSocketScript = std::function<void(FakeWebSocket &)>;

    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    // "http://127.0.0.1:<port>", the base address to give the client.
    QUrl baseUrl() const;
    // "ws://127.0.0.1:<port><path>".
    QUrl webSocketUrl(const QString &path) const;

    // Every request to `method` `path` gets `reply`.
    void on(const QString &method, const QString &path, FakeReply reply);
    // Requests take the replies in order; the last one repeats.
    void onSequence(const QString &method, const QString &path, QList<FakeReply> replies);
    // The reply is computed from the request.
    void on(const QString &method, const QString &path, Handler handler);

    // Accepts WebSocket connections on `path` and runs `script` on each.
    void acceptWebSockets(const QString &path, WebSocketScript script = {});
    // Answers later upgrades on `path` with `status` instead, until acceptWebSockets is
    // called for it again.
    void refuseWebSockets(const QString &path, int status);
    // Every upgrade attempt on `path`, accepted or refused, with its query. Upgrades are
    // not among requests().
    QList<RecordedRequest> upgrades(const QString &path) const;
    bool waitForUpgrades(const QString &path, int n,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5));

    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requests(const QString &method, const QString &path) const;
    int count(const QString &method, const QString &path) const;
    // Spins the event loop until `n` requests in total arrived; false on time-out.
    bool waitForRequests(int n, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    QList<FakeWebSocket *> webSockets() const;
    bool waitForWebSockets(int n, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Held requests whose client is still connected (an aborted request closes its own).
    int openHeld() const;
    // Requests the test keeps unanswered on purpose (held or stalled) whose client is still
    // connected: what settleRegistry does not wait for.
    int keptWaiting() const;
    // A delayed answer not yet sent, or bytes of an answer or a frame not yet written out.
    bool hasAnswersToWrite() const;
    // Answers every held request with 503 (for tests that end while one is held).
    void releaseHeld();
    // Answers every held request with `reply`, for tests that decide when the answer comes.
    void releaseHeld(const FakeReply &reply);
    // Writes raw bytes to every held request and keeps it held: a status line and headers,
    // then a body a part at a time (a slow or trickling server).
    void writeToHeld(const QByteArray &bytes);
    // Closes every held request's connection, e.g. in the middle of a body.
    void closeHeld();
    // Closes the connection of the next `times` requests to `method` `path` once `afterBytes`
    // of them have arrived, before any answer: an upload cut off midway. Each is recorded
    // with an empty body.
    void cutAfter(const QString &method, const QString &path, qint64 afterBytes, int times = 1);
    // Cuts nothing more.
    void clearCuts() { m_cuts.clear(); }
    // Stops reading the next request to `method` `path` once `afterBytes` of it arrived, so
    // its sender's upload stalls; the connection stays open.
    void stallAfter(const QString &method, const QString &path, qint64 afterBytes);

private:
    struct Route
    {
        QString method;
        QString path;
        Handler handler;
    };
    struct Held
    {
        QPointer<QTcpSocket> socket;
    };
    struct WebSocketRoute
    {
        QString path;
        WebSocketScript script;
        std::optional<int> refusal;
    };
    struct Cut
    {
        QString method;
        QString path;
        qint64 afterBytes;
        int remaining;
        // Stall instead of closing.
        bool stall = false;
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void answer(QTcpSocket *socket, const FakeReply &reply);
    void acceptPendingWebSockets();
    void watchForCuts(QTcpSocket *socket);

    QHttpServer m_server;
    QTcpServer *m_listener = nullptr;
    std::vector<Cut> m_cuts;
    quint16 m_port = 0;
    std::vector<Route> m_routes;
    std::vector<WebSocketRoute> m_webSocketRoutes;
    QList<RecordedRequest> m_requests;
    QList<RecordedRequest> m_upgrades;
    QList<QPointer<FakeWebSocket>> m_webSockets;
    std::vector<Held> m_held;
    std::vector<QPointer<QTcpSocket>> m_stalled;
    std::vector<QPointer<QTcpSocket>> m_answered;
    int m_delayedAnswers = 0;
};

} // namespace melodeck::test
