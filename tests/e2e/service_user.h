#pragma once

// A user of the service as another device would be, for the tests that write or read through the
// service beside the program.
#include "e2e_standin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <functional>

namespace melodeck::e2e {

// Writes through the service and reads what it holds, signed in as `email`.
class ServiceUser
{
public:
    ServiceUser(const QString &baseUrl, const QString &email) : m_baseUrl(baseUrl), m_email(email)
    {
    }

    QJsonObject call(const QByteArray &method, const QString &path, const QJsonObject &body = {})
    {
        // Tokens live a minute on this stand-in: every call signs in afresh.
        if (!path.startsWith(u"/auth/"_s) && !path.startsWith(u"/standin/"_s))
            signIn();
        QNetworkRequest request(QUrl(m_baseUrl + path));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("device-id", "chat-e2e-test");
        if (!m_token.isEmpty())
            request.setRawHeader("token", m_token.toUtf8());
        QNetworkReply *reply = m_network.sendCustomRequest(
            request, method,
            body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(stepTimeoutMs);
        m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }
    int status() const { return m_status; }

    // The id of the message written, or 0.
    qint64 post(qint64 conversationId, const QString &content, const QJsonObject &attachment = {})
    {
        QJsonObject body{{u"content"_s, content}};
        if (!attachment.isEmpty())
            body.insert(u"attachment"_s, attachment);
        const QJsonObject answer =
            call("POST", u"/conversations/%1/messages"_s.arg(conversationId), body);
        return answer[u"content"_s][u"id"_s].toInteger();
    }
    // The newest messages of the conversation, newest first.
    QJsonArray messages(qint64 conversationId)
    {
        return call("GET", u"/conversations/%1/messages?page=1&page_size=50"_s.arg(
                               conversationId))[u"content"_s]
            .toArray();
    }
    // The newest message that `accept` takes, or an empty object.
    QJsonObject message(qint64 conversationId,
                        const std::function<bool(const QJsonObject &)> &accept)
    {
        for (const QJsonValue &value : messages(conversationId)) {
            if (accept(value.toObject()))
                return value.toObject();
        }
        return {};
    }
    // Waits until the service holds a message that `accept` takes.
    QJsonObject waitForMessage(qint64 conversationId,
                               const std::function<bool(const QJsonObject &)> &accept)
    {
        QJsonObject found;
        askEvery(100, [&] {
            found = message(conversationId, accept);
            return !found.isEmpty();
        });
        return found;
    }

private:
    void signIn()
    {
        m_token.clear();
        call("POST", u"/auth/otp"_s, {{u"email"_s, m_email}});
        const QJsonObject answer =
            call("POST", u"/auth/token"_s,
                 {{u"email"_s, m_email}, {u"one_time_password"_s, u"123456"_s}});
        m_token = answer[u"content"_s][u"access_token"_s].toString();
    }

    QString m_baseUrl;
    QString m_email;
    QString m_token;
    int m_status = 0;
    QNetworkAccessManager m_network;
};

} // namespace melodeck::e2e
