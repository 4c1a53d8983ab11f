#pragma once

#include "async/clock.h"
#include "core/cancel_token.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace melodeck {

// The Linux installer's own client: none of the service's headers, 15 s to connect, 60 s
// for each part of the answer, and no redirect followed (any status outside 200-299 fails
// as a bad response). Failures throw ApiClientError; a cancellation has the kind cancelled.
class UpdateDownloadClient
{
public:
    explicit UpdateDownloadClient(Clock &clock);
    ~UpdateDownloadClient();
    UpdateDownloadClient(const UpdateDownloadClient &) = delete;
    UpdateDownloadClient &operator=(const UpdateDownloadClient &) = delete;

    QCoro::Task<QByteArray> get(QUrl url, CancelToken token);
    // Streams the body into the file at `path`, calling `received` with the bytes so far
    // after every part; the caller may cancel the token from there.
    QCoro::Task<> download(QUrl url, QString path, CancelToken token,
                           std::function<void(qint64)> received);
    // Ends every request still running.
    void close();

private:
    using Sink = std::function<bool(const QByteArray &)>;
    QCoro::Task<> fetch(QUrl url, CancelToken token, Sink sink);

    Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace melodeck
