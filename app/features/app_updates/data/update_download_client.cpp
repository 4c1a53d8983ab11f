/*
 * Fetches update files over HTTP, into memory with get or to disk with download. Both hand fetch a
 * sink that receives the body chunk by chunk and returns false to refuse more. fetch owns the
 * reply, lets a ReplyWatch apply the time limits and the cancel token, and reports failures as
 * ApiClientError only once the reply has finished.
 */
#include "features/app_updates/data/update_download_client.h"

#include "core/api_client_error.h"
#include "core/reply_watch.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// A release file of up to 2 GiB on a slow line: only the connect and per-part limits bound it.
constexpr Milliseconds kNoOverallLimit = std::chrono::hours(24);

// Describes the request for error reports, leaving out any user name and password in the address.
ApiRequest requestFor(const QUrl &url)
{
    ApiRequest request;
    request.path = url.toString(QUrl::RemoveUserInfo);
    return request;
}

} // namespace

UpdateDownloadClient::UpdateDownloadClient(Clock &clock)
    : m_clock(clock), m_manager(std::make_unique<QNetworkAccessManager>())
{
}

UpdateDownloadClient::~UpdateDownloadClient() = default;

void UpdateDownloadClient::close()
{
    // Replies are children of the manager that made them, so this finds the ones still alive. An
    // aborted reply finishes, which wakes the fetch awaiting it.
    for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>())
        reply->abort();
}

QCoro::Task<QByteArray> UpdateDownloadClient::get(QUrl url, CancelToken token)
{
    auto body = std::make_shared<QByteArray>();
    Sink sink = [body](const QByteArray &chunk) {
        body->append(chunk);
        return true;
    };
    auto fetching = fetch(url, token, std::move(sink));
    co_await fetching;
    co_return *body;
}

QCoro::Task<> UpdateDownloadClient::download(QUrl url, QString path, CancelToken token,
                                             std::function<void(qint64)> received)
{
    auto file = std::make_shared<QFile>(path);
    // Opened before any request is sent, so an unwritable path costs no traffic. An existing file
    // is emptied here, and a later failure leaves the partial file for the caller to deal with.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ApiClientError(ApiErrorKind::Other, requestFor(url), std::nullopt,
                             u"The update file cannot be written"_s);
    auto total = std::make_shared<qint64>(0);
    Sink sink = [file, total, received, token](const QByteArray &chunk) {
        // Nothing more is written once the caller gave up on the download.
        if (token.isCancelled() || file->write(chunk) != chunk.size())
            return false;
        *total += chunk.size();
        // Reports the running total, not the chunk: chunks of 1000 and 500 bytes give 1000, then
        // 1500.
        if (received)
            received(*total);
        return true;
    };
    auto fetching = fetch(url, token, std::move(sink));
    co_await fetching;
    // QFile buffers its writes, so a full disk may show only here, after each write has seemed to
    // succeed.
    if (!file->flush())
        throw ApiClientError(ApiErrorKind::Other, requestFor(url), std::nullopt,
                             u"The update file cannot be written"_s);
}

QCoro::Task<> UpdateDownloadClient::fetch(QUrl url, CancelToken token, Sink sink)
{
    if (token.isCancelled())
        throw ApiClientError(ApiErrorKind::Cancelled, requestFor(url), std::nullopt);
    QNetworkRequest request(url);
    // Redirects are not followed: a 302 ends below as a BadResponse with "HTTP 302".
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply,
                                                                          [](QNetworkReply *r) {
                                                                              // Disconnecting first matters, because drain refers
                                                                              // to locals of this coroutine and must not run after
                                                                              // they are gone. deleteLater leaves the deletion to
                                                                              // the event loop, in case the reply is still
                                                                              // emitting a signal.
                                                                              r->disconnect();
                                                                              r->deleteLater();
                                                                          });
    ReplyWatch watch(*reply, m_clock, {15s, 60s, kNoOverallLimit}, token);
    bool sinkFailed = false;
    const auto drain = [reply, &sink, &sinkFailed] {
        if (!reply->isOpen())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only a success's body is kept.
        if (sinkFailed || status < 200 || status > 299) {
            // Reading and dropping the bytes keeps an unwanted body from piling up in the reply. A
            // status not yet known reads as 0 and is treated the same way.
            reply->readAll();
            return;
        }
        if (!sink(reply->readAll()))
            sinkFailed = true;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    co_await qCoro(reply).waitForFinished();
    // Takes the bytes that no readyRead has delivered by the time the reply finishes.
    drain();
    watch.stop();
    reply->disconnect();

    const QNetworkReply::NetworkError error = reply->error();
    // The watch's reason is asked first, since a timeout would otherwise pass for a plain
    // connection error. It counts only if the reply really ended as cancelled or the watch
    // outlived its clock.
    if (const auto aborted = watch.abortedAs();
        aborted && (error == QNetworkReply::OperationCanceledError || watch.outlivedClock()))
        throw ApiClientError(*aborted, requestFor(url), std::nullopt);
    // Must precede the sinkFailed test: download's sink also refuses chunks after a cancellation,
    // which would then be reported as a write failure.
    if (token.isCancelled())
        throw ApiClientError(ApiErrorKind::Cancelled, requestFor(url), std::nullopt);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before the network error, because Qt also sets an error for statuses such as 404, and
    // that would hide the status behind ConnectionError.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        throw ApiClientError(ApiErrorKind::BadResponse, requestFor(url), std::nullopt,
                             u"HTTP %1"_s.arg(status.toInt()));
    if (error != QNetworkReply::NoError || !status.isValid())
        throw ApiClientError(ApiErrorKind::ConnectionError, requestFor(url), std::nullopt,
                             reply->errorString());
    if (sinkFailed)
        throw ApiClientError(ApiErrorKind::Other, requestFor(url), std::nullopt,
                             u"The update file cannot be written"_s);
}

} // namespace melodeck
