/*
 * Turns an ApiRequest into one Qt network call, and its outcome into an ApiResponse or an
 * ApiClientError. send() builds the address and the body, hands them to the manager and suspends
 * until the reply finishes, while a watch keeps the time limits and a body reader the size limit.
 * The outcome is then judged in a fixed order: oversized body, time-out or cancellation, HTTP
 * status, and last a transport failure. An earlier check hides the later ones, so this order
 * decides which error the caller sees.
 */
#include "core/http_transport.h"

#include "async/work_in_flight.h"
#include "core/log_redaction.h"
#include "core/reply_body.h"
#include "core/reply_watch.h"
#include "json/bounded_json.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A path that is already a full http or https address is used as it is. Otherwise the slashes at
// the end of the base are dropped and one is put in if the path has none, so a base ending in "//"
// and the path "songs" meet in a single slash. Query items, when there are any, replace a query
// already written in the path.
QUrl requestUrl(const QString &baseUrl, const ApiRequest &request)
{
    QString address = request.path;
    if (!address.startsWith("http://"_L1) && !address.startsWith("https://"_L1)) {
        QString base = baseUrl;
        while (base.endsWith(u'/'))
            base.chop(1);
        address = base + (address.startsWith(u'/') ? address : u'/' + address);
    }
    QUrl url(address);
    if (!request.query.isEmpty()) {
        QString query;
        for (const auto &[key, value] : request.query) {
            if (!query.isEmpty())
                query += u'&';
            // Encoding each key and value by itself keeps their characters apart from the query's
            // own separators: the value "a&b" goes out as "a%26b" and stays one item.
            query += QString::fromLatin1(QUrl::toPercentEncoding(key)) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(value));
        }
        // Strict mode takes the text as already encoded and corrects nothing in it.
        url.setQuery(query, QUrl::StrictMode);
    }
    return url;
}

// The caller owns the result. A file opened here is a child of the multipart object, so it stays
// open while the parts are sent and goes away with them.
QHttpMultiPart *buildMultipart(const MultipartForm &form)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // As browsers do: a quote or a line break in a name would end the header early.
    auto quoted = [](const QString &text) {
        QString escaped = text;
        escaped.replace(u'"', "%22"_L1);
        escaped.replace(u'\r', "%0D"_L1);
        escaped.replace(u'\n', "%0A"_L1);
        return u'"' + escaped + u'"';
    };
    for (const MultipartForm::Part &entry : form.parts()) {
        QHttpPart part;
        if (const auto *field = std::get_if<MultipartForm::Field>(&entry)) {
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           u"form-data; name="_s + quoted(field->first));
            part.setBody(field->second.toUtf8());
        } else {
            const auto &file = std::get<MultipartForm::File>(entry);
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           u"form-data; name="_s + quoted(file.field) + u"; filename="_s +
                               quoted(file.fileName));
            if (!file.contentType.isEmpty())
                part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
            if (file.path) {
                // Streamed from disk as it is sent, so a large file is never held in memory.
                auto *device = new QFile(*file.path, multipart);
                if (!device->open(QIODevice::ReadOnly)) {
                    // Copied before the delete below, which destroys the device along with its
                    // parent.
                    const QString reason = device->errorString();
                    delete multipart;
                    throw std::runtime_error("The file to upload cannot be read: " +
                                             reason.toStdString());
                }
                part.setBodyDevice(device);
            } else {
                part.setBody(file.data);
            }
        }
        multipart->append(part);
    }
    return multipart;
}

// The status and headers of a reply, without its body.
ApiResponse responseHead(QNetworkReply &reply, int status)
{
    ApiResponse response;
    response.status = status;
    for (const auto &[name, value] : reply.rawHeaderPairs())
        response.headers.set(QString::fromLatin1(name), QString::fromLatin1(value));
    return response;
}

// The data becomes parsed JSON when the content type mentions json and the body parses, and the
// body as text otherwise, so a broken JSON body arrives as a string and not as an error. An empty
// body leaves the data untouched.
ApiResponse readResponse(QNetworkReply &reply, int status, ReplyBody &body)
{
    ApiResponse response = responseHead(reply, status);
    response.rawBody = body.take();
    if (response.rawBody.isEmpty())
        return response;
    const QString contentType = response.headers.value(u"Content-Type"_s).value_or(QString());
    if (contentType.contains("json"_L1, Qt::CaseInsensitive)) {
        auto parsed = parseJsonOrDiscarded(response.rawBody);
        if (!parsed.is_discarded()) {
            response.data = std::move(parsed);
            return response;
        }
    }
    // The round trip through QString replaces invalid bytes, so the stored string is valid UTF-8,
    // which dump() of the JSON library insists on.
    response.data = QString::fromUtf8(response.rawBody).toStdString();
    return response;
}

// The kinds matter to isOfflineError(): a cancellation is not offline, while the other three kinds
// returned here are. An error not listed becomes Other and so counts as offline.
ApiErrorKind kindOfTransportFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return ApiErrorKind::ConnectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return ApiErrorKind::ConnectionTimeout;
    case QNetworkReply::OperationCanceledError:
        return ApiErrorKind::Cancelled;
    default:
        return ApiErrorKind::Other;
    }
}

} // namespace

// The clock is held by reference and must outlive the transport.
HttpTransport::HttpTransport(QString baseUrl, Clock &clock, TransportLimits limits)
    : m_baseUrl(std::move(baseUrl)), m_clock(clock), m_limits(limits),
      m_manager(std::make_unique<QNetworkAccessManager>())
{
}

// Defined here, where QNetworkAccessManager is a complete type, which the unique_ptr needs to
// delete it.
HttpTransport::~HttpTransport() = default;

// The request is taken by value, so it lives in the coroutine's frame across the wait. Each
// ApiClientError takes it over by move, for callers that look into the failed request as
// organizationIdFromError() does.
QCoro::Task<ApiResponse> HttpTransport::send(ApiRequest request)
{
    if (request.cancelToken && request.cancelToken->isCancelled())
        throw ApiClientError(ApiErrorKind::Cancelled, std::move(request), std::nullopt);

    QNetworkRequest networkRequest(requestUrl(m_baseUrl, request));
    // Qt would follow a redirect to any host with the session token and the device id, and
    // read that host's page as the service's: only the same scheme, host and port are
    // followed; any other redirect arrives as the bad response it is.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::SameOriginRedirectPolicy);
    const bool form = std::holds_alternative<MultipartForm>(request.body) ||
                      std::holds_alternative<UrlEncodedForm>(request.body);
    for (const auto &[name, value] : request.headers.entries()) {
        // A form sets its own content type (a multipart one with its boundary).
        if (form && name.compare("Content-Type"_L1, Qt::CaseInsensitive) == 0)
            continue;
        networkRequest.setRawHeader(name.toLatin1(), value.toUtf8());
    }

    const QByteArray verb = request.method.toUpper().toLatin1();
    const WorkInFlight inFlight;
    QNetworkReply *reply = nullptr;
    if (const auto *json = std::get_if<nlohmann::ordered_json>(&request.body)) {
        // The content type of a JSON body is whatever the request's headers say; none is set here.
        reply = m_manager->sendCustomRequest(networkRequest, verb,
                                             QByteArray::fromStdString(json->dump()));
    } else if (const auto *multipart = std::get_if<MultipartForm>(&request.body)) {
        QHttpMultiPart *parts = buildMultipart(*multipart);
        reply = m_manager->sendCustomRequest(networkRequest, verb, parts);
        // The manager does not take ownership of the form, which has to live until it is sent, so
        // the reply becomes its parent.
        parts->setParent(reply);
    } else if (const auto *fields = std::get_if<UrlEncodedForm>(&request.body)) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 u"application/x-www-form-urlencoded"_s);
        reply = m_manager->sendCustomRequest(networkRequest, verb, fields->encoded());
    } else {
        reply = m_manager->sendCustomRequest(networkRequest, verb);
    }
    // Releases the reply on every way out, exceptions included. It is declared before the watch
    // and the body reader, which refer to the reply, so both are destroyed first.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply,
                                                                          [](QNetworkReply *r) {
                                                                              r->disconnect();
                                                                              // Deferred, because this coroutine may have been
                                                                              // resumed from one of the reply's own signals.
                                                                              r->deleteLater();
                                                                          });

    // The limits run from here; sending has a limit of its own only when the request sets one.
    ReplyWatch watch(*reply, m_clock,
                     {m_limits.connect, request.receiveTimeout.value_or(m_limits.receive),
                      request.deadline.value_or(m_limits.total), request.sendTimeout},
                     request.cancelToken);
    // Set up before the wait, like the progress handler: the reply's signals come from the event
    // loop, which does not run again until the coroutine suspends.
    ReplyBody body(*reply, m_limits.replyBytes);
    if (request.onSendProgress) {
        // The handler holds the request by reference. That is valid only while this frame lives
        // and the request has not been moved, so the reply is disconnected before either ends.
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                         [&request](qint64 sent, qint64 total) {
                             // Qt ends an upload with a report of 0 of 0, which would undo the last
                             // one.
                             if (sent == 0 && total == 0)
                                 return;
                             request.onSendProgress(sent, total);
                         });
    }

    co_await qCoro(reply).waitForFinished();
    watch.stop();
    reply->disconnect();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked first, so an oversized body is reported as such, with its status and headers,
    // whatever error the reply ended with.
    if (body.tooLarge()) {
        throw ApiClientError(ApiErrorKind::BadResponse, std::move(request),
                             responseHead(*reply, status.toInt()),
                             u"The reply is longer than %1 bytes"_s.arg(m_limits.replyBytes));
    }
    // The watch having aborted is not enough: unless the reply ended as cancelled or the watch
    // outlived its clock, the reply's own outcome stands and is judged below.
    if (const auto aborted = watch.abortedAs();
        aborted && (error == QNetworkReply::OperationCanceledError || watch.outlivedClock())) {
        throw ApiClientError(*aborted, std::move(request), std::nullopt);
    }
    // A reply cut short (closed before its length, refused as too large when unpacked) has a
    // status but fails as the transport failure it is, never as a success.
    const bool cut = status.isValid() && status.toInt() >= 200 && status.toInt() <= 299 &&
                     error != QNetworkReply::NoError;
    // Qt reports an error for a 404 too, yet its status is an answer, so it is read with its body
    // and thrown as a bad response. A 200 whose connection closed early is cut and falls through
    // to a connection error, as does a reply that never got a status.
    if (status.isValid() && !cut) {
        ApiResponse response = readResponse(*reply, status.toInt(), body);
        if (response.status >= 200 && response.status <= 299)
            co_return response;
        throw ApiClientError(ApiErrorKind::BadResponse, std::move(request), std::move(response));
    }
    // Qt's error text can quote the request's address with its query, so tokens are taken out
    // before it is kept.
    throw ApiClientError(kindOfTransportFailure(error), std::move(request), std::nullopt,
                         redactTokens(reply->errorString()));
}

} // namespace melodeck
