#include "standin.h"

#include "admin_seed.h"
#include "api_error.h"
#include "chat_store.h"
#include "declared_length_guard.h"
#include "import_seed.h"
#include "notification_seed.h"
#include "presentation_media_store.h"
#include "routes.h"
#include "seed.h"

#include "http_wire.h"

#include "features/chords/chord_catalog.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QWebSocket>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

QString defaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/standin"_s;
}

// The two WebSockets: the only requests whose connection leaves HTTP.
QStringList socketPaths()
{
    return {u"/ws/setlist"_s, u"/ws/chat"_s};
}

// What the HTTP server upgrades, by its parser's rule: an Upgrade to "websocket" with
// "upgrade" among the Connection's tokens. The WebSocket handshake checks the rest.
bool isWebSocketUpgrade(const QHttpServerRequest &request)
{
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
        return false;
    // "keep-alive, Upgrade" splits into two tokens, and the second matches once its blank is
    // trimmed.
    const QList<QByteArray> tokens = request.value("connection").split(',');
    return std::any_of(tokens.cbegin(), tokens.cend(), [](const QByteArray &token) {
        return token.trimmed().compare("upgrade", Qt::CaseInsensitive) == 0;
    });
}

void say(const QString &line)
{
    QTextStream out(stdout);
    // Qt::endl also flushes, so a line shows at once even when the output is a pipe.
    out << line << Qt::endl;
}

} // namespace

Standin::Standin(StandinOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    const QString folder = m_options.dataDir.isEmpty() ? defaultDataDir() : m_options.dataDir;
    if (!QDir().mkpath(folder))
        throw std::runtime_error((u"Cannot create "_s + folder).toStdString());
    m_databasePath = QDir(folder).filePath(u"standin.sqlite"_s);
    // Has to happen before the database is opened. The -wal and -shm files are SQLite's companions
    // of the main file and must go with it, or an old log would lie beside a new database.
    if (m_options.reset) {
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(m_databasePath + suffix);
        QDir(QDir(folder).filePath(u"media"_s)).removeRecursively();
    }
    m_db = std::make_unique<Database>(m_databasePath);

    QFile catalogFile(u":/assets/chords/catalog.json"_s);
    if (!catalogFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("The built-in chord catalogue is missing");
    const QByteArray catalogText = catalogFile.readAll();
    const ChordCatalog catalog = ChordCatalog::decode(catalogText);
    // The state refers to the open database, and the sessions, router and hubs below refer to the
    // state, so this order of construction matters.
    m_state.reset(
        new ServiceState{*m_db, m_options, ChordDocumentValidator(CatalogChordParser(catalog)),
                         catalogText.trimmed(), catalog.revision(), QString(), say, catalog});
    m_state->dataFolder = folder;
    m_sessions = std::make_unique<Sessions>(*m_state);
    // The router gets its two checks as functions, so a token or an admin right is looked up when
    // it asks and not fixed here.
    m_router = std::make_unique<Router>(
        [this](const QString &token) { return m_sessions->authenticate(token); },
        [this](qint64 userId) { return isAdminUser(*m_db, userId); });
    addAuthRoutes(*m_router, *m_state, *m_sessions);
    addUserRoutes(*m_router, *m_state, *m_sessions);
    addMediaRoutes(*m_router, *m_state);
    addOrganizationRoutes(*m_router, *m_state);
    addSongSettingsRoutes(*m_router, *m_state);
    addSongRoutes(*m_router, *m_state);
    addSongbookRoutes(*m_router, *m_state);
    m_setlistSockets = std::make_unique<SetlistSocketHub>(*m_state, *m_sessions);
    m_liveChanges = std::make_unique<LiveChanges>(
        *m_state, [this](qint64 setlistId, const Json &frame, bool lifecycle) {
            m_setlistSockets->broadcast(setlistId, frame, lifecycle);
        });
    addLiveRoutes(*m_router, *m_state, *m_liveChanges);
    // The state's callbacks let code that knows only the ServiceState reach the live objects owned
    // here. They capture this and look up the members when called.
    m_state->songSaved = [this](qint64 songId, qint64 actorUserId) {
        m_liveChanges->publishSongUpdated(songId, actorUserId);
    };
    m_state->setlistSongsChanged = [this](qint64 setlistId, const char *eventType,
                                          qint64 actorUserId, qint64 setlistSongId) {
        // A setlist without an active session has nobody to tell, so the change is not published.
        if (const auto session = activeSession(m_state->db, setlistId)) {
            // An id of 0 or less means that no single song is concerned, and the event then
            // carries an empty object.
            m_liveChanges->publish(*session, eventType, actorUserId,
                                   setlistSongId > 0 ? Json{{"setlist_song_id", setlistSongId}}
                                                     : Json::object());
        }
    };
    m_state->setlistDeleting = [this](qint64 setlistId, qint64 actorUserId) {
        m_liveChanges->endWithSetlist(setlistId, actorUserId);
    };
    addNotificationRoutes(*m_router, *m_state);
    addAnnouncementRoutes(*m_router, *m_state);
    addDeviceTokenRoutes(*m_router, *m_state);
    addVenueRoutes(*m_router, *m_state);
    addSetlistRoutes(*m_router, *m_state);
    addImportRoutes(*m_router, *m_state);
    m_chatSocket = std::make_unique<ChatSocketHub>(
        *m_state, [this](const QString &token) { return m_sessions->authenticate(token); });
    m_state->chatAccessLost = [this](qint64 userId, const QList<qint64> &conversations,
                                     const QList<qint64> &setlists) {
        m_chatSocket->revokeAccess(userId, conversations, setlists);
    };
    addChatRoutes(*m_router, *m_state, *m_chatSocket);
    // Without the test controls option these routes do not exist at all.
    if (m_options.testControls)
        addChatControlRoutes(*m_router, *m_chatSocket);
    addRecordingRoutes(*m_router, *m_state);
    addAdminRoutes(*m_router, *m_state);
    addAdminDirectoryRoutes(*m_router, *m_state);
    addAdminAnnouncementRoutes(*m_router, *m_state);
    addReleaseRoutes(*m_router, *m_state);
    addPresentationSettingsRoutes(*m_router, *m_state);
    addPresentationMediaRoutes(*m_router, *m_state);
    m_state->setlistUpdated = [this](qint64 setlistId, qint64 actorUserId,
                                     const QStringList &changedFields) {
        m_setlistSockets->broadcast(
            setlistId, setlistUpdatedFrame(*m_state, setlistId, actorUserId, changedFields), false);
    };

    // Seeding ends before listen() takes a port, so no request can meet a half-filled database.
    seedFixtures(*m_state, u":/standin/fixtures/library.json"_s);
    generateSongs(*m_state, m_options.songs);
    seedNotificationFixtures(*m_state, u":/standin/fixtures/notifications.json"_s,
                             u":/standin/fixtures"_s);
    generateNotifications(*m_state, m_options.notifications);
    seedImportFixtures(*m_state);
    seedChat(*m_state, m_options.messages);
    seedAdminFixtures(*m_state, m_options.users);
    seedPresentationMedia(*m_state);

    // The optional chat peer writes a message at each interval. A tick for which writeAsChatPeer
    // returns nothing publishes nothing.
    if (m_options.chatPeerEvery) {
        auto *peer = new QTimer(this);
        connect(peer, &QTimer::timeout, this, [this] {
            if (const auto written = writeAsChatPeer(*m_state))
                m_chatSocket->publish(written->first, "message_created", written->second,
                                      peerUserId(*m_state));
        });
        peer->start(*m_options.chatPeerEvery);
    }
    // The HTTP server itself knows only the two socket paths, so everything else arrives here and
    // is routed by m_router.
    m_server.setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    // The server upgrades a request that a route takes without answering it; any other is
    // answered here, or it would wait for an upgrade that never comes.
    for (const QString &path : socketPaths()) {
        m_server.route(
            path, [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                if (isWebSocketUpgrade(request))
                    return;
                answer(responder.socket(),
                       HttpReply::json(400, ApiError(400, u"BAD_REQUEST"_s,
                                                     u"This address takes only a WebSocket"
                                                     u" upgrade"_s)
                                                .body()));
            });
    }
    connect(&m_server, &QAbstractHttpServer::newWebSocketConnection, this, &Standin::acceptSockets);
    connect(&m_liveSweep, &QTimer::timeout, this, [this] {
        m_liveChanges->acceptDueLeadershipRequests();
        // As the service does: a socket stays authorised only as long as its token.
        m_setlistSockets->closeExpired();
        m_chatSocket->closeExpired();
    });
    // With one sweep a second, a socket can outlive its token by about that long.
    m_liveSweep.start(std::chrono::seconds(1));
}

void Standin::acceptSockets()
{
    // One signal may stand for several waiting connections, so the queue is emptied. Each socket
    // is moved into its hub, which then owns it.
    while (m_server.hasPendingWebSocketConnections()) {
        auto socket = m_server.nextPendingWebSocketConnection();
        if (!socket)
            continue;
        // Whatever is not the chat path goes to the setlist hub. That holds while socketPaths()
        // has just these two; a third path needs a branch here.
        if (socket->requestUrl().path() == "/ws/chat"_L1)
            m_chatSocket->accept(std::move(socket));
        else
            m_setlistSockets->accept(std::move(socket));
    }
}

Standin::~Standin() = default;

bool Standin::listen()
{
    auto *guard = new DeclaredLengthGuard(socketPaths(), m_options.headLimit, this);
    if (!guard->listen(QHostAddress::LocalHost, m_options.port)) {
        // The HTTP server has not been bound to the guard yet, so it is deleted here and listen()
        // can be tried again.
        delete guard;
        return false;
    }
    m_server.bind(guard);
    // Read back from the guard, because a requested port of 0 lets the system choose one.
    // baseUrl() uses m_port, so this has to come first.
    m_port = guard->serverPort();
    m_state->baseUrl = baseUrl();
    // offlineAfter is measured from this moment, not from construction.
    m_started.start();
    return m_port != 0;
}

QString Standin::baseUrl() const
{
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

void Standin::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Answers go straight to a guarded socket, so that a delayed answer to a client that
    // went away is dropped instead of written to a deleted socket.
    QPointer<QTcpSocket> socket = responder.socket();
    // Once the time is up, the connection is cut without any reply, so the client sees a network
    // failure and not an HTTP error.
    if (m_options.offlineAfter && m_started.elapsed() >= m_options.offlineAfter->count()) {
        socket->abort();
        return;
    }
    HttpReply reply;
    // generateDouble() gives a value from 0 up to but not including 1, so a rate of 0.25 fails
    // about one request in four and 1.0 fails each one. A failed request does not reach the router
    // and changes no data.
    if (m_options.failRate > 0.0 &&
        QRandomGenerator::global()->generateDouble() < m_options.failRate) {
        reply = HttpReply::json(
            503, ApiError(503, u"INTERNAL_SERVER_ERROR"_s, u"A failure injected by --fail-rate"_s)
                     .body());
    } else {
        // Encoded, so that a "{text}" segment may hold a "/".
        const HttpRequest exchange{httpMethodName(request.method()),
                                   request.url().path(QUrl::FullyEncoded), request.query(),
                                   request.headers(), request.body()};
        reply = m_router->dispatch(exchange);
    }
    if (m_options.latency.count() == 0) {
        answer(socket, reply);
        return;
    }
    // The request has already been carried out; only its answer waits. The reply is copied into
    // the lambda because the local one ends with this call, and passing this as context drops the
    // timer's call if the Standin is destroyed first.
    QTimer::singleShot(m_options.latency, this, [this, socket, reply] {
        if (socket)
            answer(socket, reply);
    });
}

void Standin::answer(QTcpSocket *socket, const HttpReply &reply)
{
    writeHttpResponse(socket, reply.status, reply.contentType, reply.headers, reply.body);
}

} // namespace melodeck::standin
