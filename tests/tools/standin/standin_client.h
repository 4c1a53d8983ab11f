#pragma once

#include "standin.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

namespace melodeck::standin::test {

using Json = nlohmann::ordered_json;

struct Answer
{
    int status = 0;
    Json body;
    QByteArray raw;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    QString code() const
    {
        return body.is_object() && body.contains("code") && body["code"].is_string()
                   ? QString::fromStdString(body["code"].get<std::string>())
                   : QString();
    }
};

// A stand-in in a temporary folder on a free port, with a clock the test moves, and a
// plain HTTP client that talks to it the way the program does.
class StandinClient
{
public:
    explicit StandinClient(StandinOptions options = {}, QString folder = {})
    {
        options.port = 0;
        options.fixedCode = QStringLiteral("123456");
        options.dataDir = folder.isEmpty() ? m_dir.path() : folder;
        options.now = [this] { return m_now; };
        m_standin = std::make_unique<Standin>(std::move(options));
        if (!m_standin->listen())
            qFatal("The stand-in could not listen");
    }

    QString folder() const { return m_dir.path(); }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    const QDateTime &now() const { return m_now; }
    Standin &standin() { return *m_standin; }

    Answer send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                const QList<QPair<QByteArray, QByteArray>> &headers = {
                    {"device-id", "test-device"}})
    {
        QNetworkRequest request(QUrl(m_standin->baseUrl() + path));
        request.setRawHeader("Content-Type", "application/json");
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(20000);
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.raw = reply->readAll();
        answer.error = reply->error();
        answer.body = Json::parse(answer.raw.constBegin(), answer.raw.constEnd(), nullptr, false);
        reply->deleteLater();
        return answer;
    }

    Answer call(const QByteArray &method, const QString &path, const QString &token,
                const Json &body = nullptr, QList<QPair<QByteArray, QByteArray>> extra = {})
    {
        QList<QPair<QByteArray, QByteArray>> headers{{"device-id", "test-device"}};
        if (!token.isEmpty())
            headers.append(qMakePair(QByteArray("token"), token.toUtf8()));
        headers += extra;
        return send(method, path,
                    body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()),
                    headers);
    }

    // The token pair of a fresh sign-in with the fixed code.
    Json signIn(const QString &email)
    {
        send("POST", QStringLiteral("/auth/otp"),
             QByteArray::fromStdString(Json{{"email", email.toStdString()}}.dump()));
        const Answer answer =
            send("POST", QStringLiteral("/auth/token"),
                 QByteArray::fromStdString(
                     Json{{"email", email.toStdString()}, {"one_time_password", "123456"}}.dump()));
        return answer.body.value("content", Json::object());
    }

    QString accessToken(const QString &email)
    {
        return QString::fromStdString(signIn(email)["access_token"].get<std::string>());
    }

private:
    QTemporaryDir m_dir;
    QDateTime m_now = QDateTime::currentDateTimeUtc();
    std::unique_ptr<Standin> m_standin;
    QNetworkAccessManager m_network;
};

} // namespace melodeck::standin::test
