#include "core/reply_body.h"

#include <QNetworkReply>

namespace melodeck {

namespace {

// What Qt reads ahead of the body taken so far.
constexpr qint64 kInFlightBytes = 1024 * 1024;

} // namespace

ReplyBody::ReplyBody(QNetworkReply &reply, qint64 maxBytes) : m_reply(reply), m_maxBytes(maxBytes)
{
    reply.setReadBufferSize(kInFlightBytes);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply, [this] { check(); });
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [this] { check(); });
}

QByteArray ReplyBody::take()
{
    check();
    return std::exchange(m_body, {});
}

void ReplyBody::check()
{
    if (m_tooLarge) {
        m_reply.readAll();
        return;
    }
    const QVariant declared = m_reply.header(QNetworkRequest::ContentLengthHeader);
    if (!declared.isValid() || declared.toLongLong() <= m_maxBytes) {
        m_body += m_reply.readAll();
        if (m_body.size() <= m_maxBytes)
            return;
    }
    m_tooLarge = true;
    m_body.clear();
    m_body.squeeze();
    m_reply.readAll();
    // Not from inside the reply's own signal: the request's awaiter would resume there.
    QMetaObject::invokeMethod(&m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

} // namespace melodeck
