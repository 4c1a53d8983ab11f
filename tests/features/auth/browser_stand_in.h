#pragma once

#include <QCoroAbstractSocket>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace melodeck::test {

// What a browser got back from the loopback listener.
struct LoopbackPage
{
    int status = 0;
    QByteArray body;
    QByteArray contentSecurityPolicy;
};

// Stands in for the system browser: records every URL it is asked to open and, for
// an authorisation URL, goes back to its redirect address as Google would, with the
// query that `answer` makes from the authorisation query.
class BrowserStandIn : public QObject
{
public:
    bool open(const QUrl &url)
    {
        opened.append(url);
        if (!openResult)
            return false;
        const QUrlQuery authorization(url);
        const QString redirect =
            authorization.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
        if (redirect.isEmpty() || !answer)
            return true;
        QUrl callback(redirect);
        callback.setQuery(answer(authorization));
        QTimer::singleShot(0, this, [this, callback] { visit(callback); });
        return true;
    }

    // The state and a code, as Google answers a granted request.
    static QUrlQuery grant(const QUrlQuery &authorization,
                           const QString &code = QStringLiteral("auth-code"))
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("state"),
                           authorization.queryItemValue(QStringLiteral("state")));
        query.addQueryItem(QStringLiteral("code"), code);
        return query;
    }

    void visit(const QUrl &url)
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            pages.append(
                LoopbackPage{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             reply->readAll(), reply->rawHeader("Content-Security-Policy")});
            reply->deleteLater();
        });
    }

    QList<QUrl> opened;
    QList<LoopbackPage> pages;
    bool openResult = true;
    std::function<QUrlQuery(const QUrlQuery &authorization)> answer =
        [](const QUrlQuery &authorization) { return grant(authorization); };

private:
    QNetworkAccessManager m_network;
};

// Sends `request` as written to the loopback port and reads the whole answer.
inline QCoro::Task<LoopbackPage> sendRaw(quint16 port, QByteArray request)
{
    QTcpSocket socket;
    co_await qCoro(socket).connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    // The listener closes the connection after its one answer; what it sent stays readable.
    if (socket.state() == QAbstractSocket::ConnectedState)
        co_await qCoro(socket).waitForDisconnected(std::chrono::seconds(5));
    const QByteArray answer = socket.readAll();
    LoopbackPage page;
    const QList<QByteArray> parts = answer.left(answer.indexOf("\r\n")).split(' ');
    page.status = parts.value(1).toInt();
    page.body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    co_return page;
}

} // namespace melodeck::test
