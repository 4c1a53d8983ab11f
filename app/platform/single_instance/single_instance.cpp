#include "single_instance/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSingleInstance, "melodeck.single_instance", QtInfoMsg)

namespace melodeck {

namespace {

constexpr char kAccepted[] = "ok\n";

} // namespace

QString SingleInstance::serverName(const QString &preferencesPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(preferencesPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("melodeck-") + QString::fromLatin1(hash.left(24));
}

bool SingleInstance::forward(const QString &name, const QUrl &link, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(link.toEncoded() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance answers once it took the message.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kAccepted;
}

bool SingleInstance::listen(const QString &name)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept,
            Qt::UniqueConnection);
    if (m_server.listen(name))
        return true;
    // Nobody answered on the name (the caller tried forward first): a crashed instance
    // left its socket file behind.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError &&
        QLocalServer::removeServer(name) && m_server.listen(name))
        return true;
    qCWarning(lcSingleInstance) << "Cannot listen for later starts:" << m_server.errorString();
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessageBytes) {
                    qCWarning(lcSingleInstance) << "Dropped an oversized message";
                    socket->abort();
                }
                return;
            }
            const QByteArray line = socket->readLine(kMaxMessageBytes + 2);
            if (!line.endsWith('\n')) {
                qCWarning(lcSingleInstance) << "Dropped an oversized message";
                socket->abort();
                return;
            }
            socket->write(kAccepted);
            socket->disconnectFromServer();
            handleMessage(line.chopped(1));
        });
    }
}

void SingleInstance::handleMessage(const QByteArray &line)
{
    if (line.isEmpty()) {
        Q_EMIT activationRequested();
        return;
    }
    const QUrl link = QUrl::fromEncoded(line, QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty() || line.contains(' ') || line.contains('\r')) {
        qCWarning(lcSingleInstance) << "Dropped a message that is not one link";
        return;
    }
    Q_EMIT activationRequested();
    Q_EMIT linkReceived(link);
}

} // namespace melodeck
