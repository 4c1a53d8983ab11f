/*
 * Names the cache file of a recording and fills it from the network. The download coroutine owns
 * its network manager and writes each chunk to a QSaveFile as it arrives. Transport error, HTTP
 * status and write result are judged together at the end, and only then does the file take its
 * final name.
 */
#include "features/song_recordings/saved/saved_recording_download.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// No byte for this long: the download is given up.
constexpr int kTransferTimeoutMs = 30'000;

// The query is ignored and the last dot decides: a path ending in "take.tar.gz" gives ".gz".
QString safeExtension(const QString &playbackUrl)
{
    const QUrl url(playbackUrl, QUrl::StrictMode);
    if (!url.isValid())
        return u".audio"_s;
    const QString last = url.path(QUrl::FullyDecoded).section(u'/', -1);
    const qsizetype dot = last.lastIndexOf(u'.');
    if (dot < 0)
        return u".audio"_s;
    static const QRegularExpression safe(u"^[A-Za-z0-9]{1,8}\\z"_s);
    const QString extension = last.mid(dot + 1);
    return safe.match(extension).hasMatch() ? u'.' + extension : u".audio"_s;
}

} // namespace

QString savedRecordingCacheFileName(qint64 recordingId, const QString &playbackUrl)
{
    return u"melodeck-recording-%1%2"_s.arg(recordingId).arg(safeExtension(playbackUrl));
}

// Both parameters are taken by value, because the coroutine goes on after the caller's expression
// has ended.
QCoro::Task<> downloadRecordingFile(QUrl url, QString path)
{
    auto manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // QSaveFile writes beside the target and renames only on commit, so a broken
    // download never takes the cache name.
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        throw RecordingDownloadError("The recording's cache file cannot be written.");
    QPointer<QNetworkReply> reply = manager->get(request);
    auto writeFailed = std::make_shared<bool>(false);
    // Draining each chunk keeps the whole body out of memory. A short write is only noted here and
    // turned into an exception by the coroutine after the reply ends.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file, writeFailed] {
        const QByteArray chunk = reply->readAll();
        if (file->write(chunk) != chunk.size())
            *writeFailed = true;
    });
    // The finished signal comes once, so waiting on an already finished reply would never resume.
    if (!reply->isFinished())
        co_await qCoro(reply.data(), &QNetworkReply::finished);
    const QByteArray rest = reply->readAll();
    if (file->write(rest) != rest.size())
        *writeFailed = true;
    // A reply without an HTTP status converts to 0 and therefore counts as failed.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool complete =
        reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && !*writeFailed;
    reply->deleteLater();
    if (!complete) {
        file->cancelWriting();
        throw RecordingDownloadError("The recording could not be downloaded.");
    }
    if (!file->commit())
        throw RecordingDownloadError("The recording's cache file cannot be written.");
}

} // namespace melodeck
