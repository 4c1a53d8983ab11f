/*
 * Performs a GET request as a coroutine, with a bound on the body size and a time limit for each
 * of two phases. A connect timer runs until the first sign of a reply, then a receive timer takes
 * over. Once the reply has finished, the outcome is judged in a fixed order: too long, timed out,
 * no HTTP status, and only then a normal reply.
 */
#include "features/chords/chord_catalog_http_client.h"

#include "async/clock_timer.h"
#include "core/reply_body.h"
#include "core/transport_limits.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QUrl requestUrl(QString base, const QString &path, const ChordCatalogHttpClient::Query &query)
{
    // Trailing slashes are cut so that a base ending in "/api/" and the path "/x" join as
    // "/api/x"; the path has to bring its own leading slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    QUrl url(base + path);
    QUrlQuery urlQuery;
    for (const auto &[key, value] : query)
        urlQuery.addQueryItem(key, value);
    url.setQuery(urlQuery);
    return url;
}

// Values of one header; a reply may repeat it, and Qt joins repeats with commas.
QList<QByteArray> headerValues(const QNetworkReply &reply, const QByteArray &name)
{
    QList<QByteArray> values;
    for (const auto &[key, value] : reply.rawHeaderPairs()) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A comma inside quotes belongs to the value, so "a,b", "c" gives two values and not
        // three. The index runs up to size() so that the last piece is stored as well.
        bool quoted = false;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= value.size(); ++i) {
            if (i < value.size() && value.at(i) == '"')
                quoted = !quoted;
            if (i == value.size() || (value.at(i) == ',' && !quoted)) {
                values.append(value.mid(start, i - start).trimmed());
                start = i + 1;
            }
        }
    }
    return values;
}

} // namespace

ChordCatalogHttpClient::ChordCatalogHttpClient(QString baseUrl, Clock &clock,
                                               Milliseconds connectTimeout,
                                               Milliseconds receiveTimeout)
    : m_baseUrl(std::move(baseUrl)), m_clock(clock), m_connectTimeout(connectTimeout),
      m_receiveTimeout(receiveTimeout), m_manager(std::make_unique<QNetworkAccessManager>())
{
}

// Defined here, where QNetworkAccessManager is a complete type, as the unique_ptr needs that to
// delete it.
ChordCatalogHttpClient::~ChordCatalogHttpClient() = default;

// The parameters are taken by value because the coroutine can outlive the caller's expression, and
// references could dangle after the co_await.
QCoro::Task<ChordCatalogHttpReply> ChordCatalogHttpClient::get(QString path, Query query,
                                                               Headers headers)
{
    QNetworkRequest request(requestUrl(m_baseUrl, path, query));
    for (const auto &[name, value] : std::as_const(headers))
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_manager->get(request);
    // The slots refer to locals of this coroutine, so the reply's signals are cut before its
    // deletion is left to the event loop, also when an exception ends the call.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply,
                                                                          [](QNetworkReply *r) {
                                                                              r->disconnect();
                                                                              r->deleteLater();
                                                                          });
    // Held whole to be read, so bounded as it arrives, like the service's other replies.
    const qint64 maxBytes = TransportLimits{}.replyBytes;
    ReplyBody body(*reply, maxBytes);

    bool timedOut = false;
    // Aborted on the next turn, so the reply never finishes inside a timer's callback.
    const auto abort = [&timedOut, reply] {
        timedOut = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    ClockTimer connectTimer(m_clock);
    ClockTimer receiveTimer(m_clock);
    connectTimer.start(m_connectTimeout, abort);
    const auto receiving = [&] {
        connectTimer.stop();
        receiveTimer.start(m_receiveTimeout, abort);
    };
    // Either signal stops the connect timer, so a reply whose headers have arrived is no longer
    // held to the connect limit.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, receiving);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, receiving);

    co_await qCoro(reply).waitForFinished();
    connectTimer.stop();
    receiveTimer.stop();
    reply->disconnect();

    if (body.tooLarge())
        throw ChordCatalogFetchError("The chord catalogue reply is longer than " +
                                     std::to_string(maxBytes) + " bytes");
    if (timedOut)
        throw ChordCatalogFetchError("The chord catalogue request timed out");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer came, as with a refused connection. A 404 has one and
    // goes back to the caller.
    if (!status.isValid())
        throw ChordCatalogFetchError("The chord catalogue request failed: " +
                                     reply->errorString().toStdString());
    co_return ChordCatalogHttpReply{status.toInt(), body.take(), headerValues(*reply, "ETag")};
}

} // namespace melodeck
