#include "single_instance/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QLoggingCategory>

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

bool SingleInstance::listen(const QString &name)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept,
            Qt::UniqueConnection);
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

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    }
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
    // One answer per connection: whatever else comes is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->readAll();
    socket->write(reply);
    socket->disconnectFromServer();
}

} // namespace melodeck
