/*
 * Runs an HTTP server on the loopback address that answers POST requests to /token and /revoke and
 * keeps their parsed form bodies for the test to inspect. Token requests are recorded before
 * tokenReply is called, so the script can also count the requests so far. The server listens from
 * the constructor on, and baseUrl() gives the address to configure in the client.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

#include <functional>

namespace melodeck::test {

// Google's token and revocation endpoints on the loopback address, scripted per test.
class FakeGoogle
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
    };

    FakeGoogle()
    {
        m_server.route(QStringLiteral("/token"), QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest &request) {
                           tokenRequests.append(QUrlQuery(QString::fromUtf8(request.body())));
                           tokenContentTypes.append(request.value("Content-Type"));
                           // Without a script the answer is status 200 with an empty JSON object,
                           // so a success that carries no token.
                           const Reply reply = tokenReply ? tokenReply(tokenRequests.constLast())
                                                          : Reply{200, "{}"};
                           return QHttpServerResponse(
                               "application/json", reply.body,
                               static_cast<QHttpServerResponse::StatusCode>(reply.status));
                       });
        m_server.route(QStringLiteral("/revoke"), QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest &request) {
                           revokeRequests.append(QUrlQuery(QString::fromUtf8(request.body())));
                           return QHttpServerResponse("application/json", "{}",
                                                      QHttpServerResponse::StatusCode::Ok);
                       });
        // Port 0 lets the system choose a free port; listen() returns the chosen one.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    std::function<Reply(const QUrlQuery &form)> tokenReply;
    QList<QUrlQuery> tokenRequests;
    QList<QByteArray> tokenContentTypes;
    QList<QUrlQuery> revokeRequests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// A Google identity token whose payload is `payload` (not signed: the client never verifies it).
inline QString fakeIdToken(const QByteArray &payload)
{
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Three parts joined by dots, as in a JWT; the URL-safe alphabet without padding keeps '+',
    // '/' and '=' out of them.
    return QString::fromLatin1(encode(R"({"alg":"none"})") + '.' + encode(payload) + ".c2ln");
}

} // namespace melodeck::test
