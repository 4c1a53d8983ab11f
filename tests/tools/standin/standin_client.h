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

// A table of requests: each row's method, path, seeded user ("mara", "jonas"), body and the
// reply's status and code. A test adds its own columns after these.
inline void addRequestColumns()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
}
inline QTestData &addRequestRow(const char *name, const char *method, const QString &path,
                                const char *who, const Json &body, int status, const char *code)
{
    return QTest::newRow(name) << QByteArray(method) << path << QString::fromLatin1(who)
                               << (body.is_null() ? QByteArray()
                                                  : QByteArray::fromStdString(body.dump()))
                               << status << QString::fromLatin1(code);
}

// A part of a multipart/form-data body; a file's part has a file name and a type.
struct FormPart
{
    QByteArray name;
    QByteArray value;
    QByteArray fileName = {};
    QByteArray type = {};
};

inline const QByteArray formBoundary = "form-boundary";

inline QByteArray multipartForm(const QList<FormPart> &parts)
{
    QByteArray body;
    for (const FormPart &part : parts) {
        body +=
            "--" + formBoundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + '"';
        if (!part.fileName.isEmpty())
            body += "; filename=\"" + part.fileName + '"';
        body += "\r\n";
        if (!part.type.isEmpty())
            body += "Content-Type: " + part.type + "\r\n";
        body += "\r\n" + part.value + "\r\n";
    }
    return body + "--" + formBoundary + "--\r\n";
}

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

    // The request with its body as it stands, as the holder of the token sends it.
    Answer sendAs(const QString &token, const QByteArray &method, const QString &path,
                  const QByteArray &body)
    {
        return send(method, path, body, {{"device-id", "test-device"}, {"token", token.toUtf8()}});
    }

    // A multipart/form-data POST of the parts, as the holder of the token sends it.
    Answer postForm(const QString &path, const QString &token, const QList<FormPart> &parts)
    {
        return send("POST", path, multipartForm(parts),
                    {{"device-id", "test-device"},
                     {"token", token.toUtf8()},
                     {"Content-Type", "multipart/form-data; boundary=" + formBoundary}});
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
