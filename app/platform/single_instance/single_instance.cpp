#include "single_instance/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QTimer>

#include <optional>

Q_LOGGING_CATEGORY(lcSingleInstance, "melodeck.single_instance", QtInfoMsg)

namespace melodeck {

namespace {

constexpr char kAccepted[] = "ok\n";
constexpr char kRefused[] = "refused\n";

// No instance of this user accepts on the name: the file, if any, was left by an instance
// that crashed, or is another user's, which this start could never reach.
bool nobodyListens(const QLocalSocket &socket)
{
    return socket.error() == QLocalSocket::ServerNotFoundError ||
           socket.error() == QLocalSocket::ConnectionRefusedError ||
           socket.error() == QLocalSocket::SocketAccessError;
}

// An empty line asks only for the window; otherwise one absolute link.
std::optional<QUrl> readMessage(const QByteArray &line)
{
    if (line.isEmpty())
        return QUrl();
    const QUrl link = QUrl::fromEncoded(line, QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty() || line.contains(' ') || line.contains('\r'))
        return std::nullopt;
    return link;
}

} // namespace

QString SingleInstance::serverName(const QString &preferencesPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(preferencesPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("melodeck-") + QString::fromLatin1(hash.left(24));
}

SingleInstance::Handover SingleInstance::forward(const QString &name, const QUrl &link,
                                                 int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return nobodyListens(socket) ? Handover::NoInstance : Handover::Unanswered;
    socket.write(link.toEncoded() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return Handover::Unanswered;
    // The running instance answers once it read the message; a busy one reads it later.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return Handover::Unanswered;
    }
    const QByteArray reply = socket.readLine(16);
    return reply == kAccepted  ? Handover::Accepted
           : reply == kRefused ? Handover::Refused
                               : Handover::Unanswered;
}

SingleInstance::SingleInstance(Limits limits, QObject *parent) : QObject(parent), m_limits(limits)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    m_listenCheck.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_listenCheck, &QTimer::timeout, this, &SingleInstance::keepListening);
}

SingleInstance::~SingleInstance()
{
    // The hand-overs still held go with the server: nothing listens again.
    m_name.clear();
}

bool SingleInstance::listen(const QString &name)
{
    if (!listenOn(name))
        return false;
    m_name = name;
    m_listenCheck.start(m_limits.listenCheck);
    return true;
}

bool SingleInstance::listenOn(const QString &name)
{
    // The server puts its socket file in place over any other of the name, also one that a
    // running instance, however slow, still accepts on: only one that nothing accepts on (a
    // crashed instance's) may go.
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool taken = probe.waitForConnected(1000) || !nobodyListens(probe);
    probe.abort();
    if (!taken) {
        if (m_server.listen(name))
            return true;
        if (m_server.serverError() == QAbstractSocket::AddressInUseError &&
            QLocalServer::removeServer(name) && m_server.listen(name))
            return true;
    }
    qCWarning(lcSingleInstance) << "Cannot listen for later starts:"
                                << (taken ? QStringLiteral("another instance listens")
                                          : m_server.errorString());
    return false;
}

void SingleInstance::keepListening()
{
    if (m_name.isEmpty() || m_server.isListening())
        return;
    qCWarning(lcSingleInstance) << "The socket for later starts was closed; listening again";
    listenOn(m_name);
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        if (m_held >= m_limits.connections) {
            // A flood: its later connections find themselves closed, and the descriptors stay
            // free for the window and for the next accept.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        hold(socket);
    }
    keepListening();
}

void SingleInstance::hold(QLocalSocket *socket)
{
    ++m_held;
    connect(socket, &QObject::destroyed, this, [this] {
        --m_held;
        keepListening();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    // A later start writes its line at once; a connection that has not by then is closed.
    auto *lineWait = new QTimer(socket);
    lineWait->setSingleShot(true);
    connect(lineWait, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    lineWait->start(m_limits.lineWait);
}

void SingleInstance::read(QLocalSocket *socket)
{
    if (!socket->canReadLine() && socket->bytesAvailable() <= kMaxMessageBytes)
        return;
    const QByteArray line = socket->readLine(kMaxMessageBytes + 2);
    const std::optional<QUrl> link =
        line.endsWith('\n') ? readMessage(line.chopped(1)) : std::nullopt;
    if (!link) {
        qCWarning(lcSingleInstance) << "Refused a message that is not one link of at most 2 KB";
        answer(socket, kRefused);
        Q_EMIT activationRequested();
        Q_EMIT linkRefused();
        return;
    }
    answer(socket, kAccepted);
    Q_EMIT activationRequested();
    if (!link->isEmpty())
        Q_EMIT linkReceived(*link);
}

void SingleInstance::answer(QLocalSocket *socket, const char *reply)
{
    // One answer per connection: whatever else comes is not read, and the line came in time.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (auto *lineWait = socket->findChild<QTimer *>())
        lineWait->stop();
    socket->readAll();
    socket->write(reply);
    socket->disconnectFromServer();
}

} // namespace melodeck
