/*
 * Fetches public media files to a local folder and keeps recently used image bytes in memory. A
 * request to the cache first joins a download already running for its address, then looks on disk,
 * and only then goes to the network. Concurrent callers share one outcome, whether a path or an
 * exception. The bytes in memory are a separate store that the cache itself neither fills nor
 * reads.
 */
#include "features/lyrics_presentation/media/presentation_media_cache.h"

#include "async/background_work.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <coroutine>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// File names are derived from this value, so changing it would leave the files already in the
// folder unfound.
const QUuid kUrlNamespace(u"6ba7b811-9dad-11d1-80b4-00c04fd430c8"_s);

bool isPlainExtension(const QString &extension)
{
    if (extension.isEmpty() || extension.size() > 10)
        return false;
    for (const QChar c : extension) {
        // The ASCII test is needed because isLetterOrNumber also accepts letters of other scripts,
        // such as é.
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

} // namespace

// One download that every request for its address waits on.
struct PresentationMediaCache::Download
{
    // Once this is true, the path or the failure is final and a new caller need not wait.
    bool settled = false;
    QString path;
    std::exception_ptr failure;
    QList<std::coroutine_handle<>> waiters;

    // The flag is set and the list emptied before anyone is resumed, because a resumed coroutine
    // runs at once and may come back to this object.
    void settle()
    {
        settled = true;
        const auto waiting = std::exchange(waiters, {});
        for (const auto handle : waiting)
            handle.resume();
    }
};

PresentationMediaCache::PresentationMediaCache(QString folder, Clock &clock)
    : m_folder(std::move(folder)), m_clock(clock),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    // A reply must outlive its finished signal: download still reads its remaining data and
    // status, then deletes it itself.
    m_network->setAutoDeleteReplies(false);
}

// A file call may still be suspended when the cache goes. It holds its own reference to this flag
// and checks it before touching the members.
PresentationMediaCache::~PresentationMediaCache()
{
    *m_alive = false;
}

QString PresentationMediaCache::cachedFileName(const QString &address)
{
    const QString id = QUuid::createUuidV5(kUrlNamespace, address).toString(QUuid::WithoutBraces);
    // Only the path is searched, so a query changes the id but not the extension: a path ending in
    // clips/intro.mp4 gives the id plus .mp4.
    const QString fileName = QUrl(address).path().section(u'/', -1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? fileName.mid(dot + 1) : QString();
    return isPlainExtension(extension) ? id + u'.' + extension : id;
}

QCoro::Task<QString> PresentationMediaCache::file(QString address)
{
    // This reference keeps the download alive for the caller after its entry has left the map.
    std::shared_ptr<Download> shared = m_inFlight.value(address);
    if (!shared) {
        shared = std::make_shared<Download>();
        m_inFlight.insert(address, shared);
        const auto alive = m_alive;
        try {
            QDir().mkpath(m_folder);
            const QUrl url(address);
            if (url.scheme() != "https"_L1 && url.scheme() != "http"_L1)
                throw PresentationMediaCacheError("Expected a public media URL.");
            const QString root = QDir::cleanPath(QDir(m_folder).absolutePath());
            const QString path = QDir::cleanPath(QDir(root).filePath(cachedFileName(address)));
            // The slash matters: without it, a root named media would also accept a path in a
            // neighbouring folder named media2.
            if (!path.startsWith(root + u'/'))
                throw PresentationMediaCacheError("The cached file would leave the cache folder.");
            if (QFileInfo::exists(path)) {
                shared->path = path;
            } else {
                auto downloading = download(address, path);
                shared->path = co_await downloading;
            }
        } catch (...) {
            // The failure is stored, not thrown from here, because the waiters must still be
            // resumed; an exception leaving now would suspend them for good.
            shared->failure = std::current_exception();
        }
        // The entry goes after success and failure alike: a later request finds the file on disk
        // or tries again. The flag is tested first because the cache may have been destroyed
        // during the download.
        if (*alive && m_inFlight.value(address) == shared)
            m_inFlight.remove(address);
        // Comes after the removal, so a resumed waiter that asks for the address again does not
        // meet this finished entry. From here on only locals are used.
        shared->settle();
    } else if (!shared->settled) {
        struct Awaiter
        {
            Download *download;
            bool await_ready() const noexcept { return download->settled; }
            void await_suspend(std::coroutine_handle<> handle) { download->waiters.append(handle); }
            void await_resume() const noexcept {}
        };
        // The raw pointer stays valid because shared lives in this coroutine's frame while it is
        // suspended.
        co_await Awaiter{shared.get()};
    }
    if (shared->failure)
        std::rethrow_exception(shared->failure);
    // A copy: every waiter returns the same path.
    QString path = shared->path;
    co_return path;
}

QCoro::Task<QString> PresentationMediaCache::download(QString address, QString path)
{
    // The random part gives each attempt its own file, so two instances fetching the same address
    // do not write into each other's data.
    const QString partial =
        path + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".part"_s;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(int(kTransferTimeout.count()));
    // Redirects are followed except from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    auto target = std::make_shared<QFile>(partial);
    if (!target->open(QIODevice::WriteOnly))
        throw PresentationMediaCacheError("The media file could not be written.");
    const QPointer<QNetworkReply> reply = m_network->get(request);
    // Data is written as it arrives, so a long video does not pile up in memory. The handler
    // shares ownership of the file.
    QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(),
                     [raw = reply.data(), target] { target->write(raw->readAll()); });
    // Connected once the request is out (or an answer began): the connect limit ends there.
    auto connectLimit = std::make_shared<std::optional<Clock::TimerId>>();
    auto unanswered = std::make_shared<bool>(false);
    *connectLimit = m_clock.schedule(kConnectTimeout, [reply, connectLimit, unanswered] {
        // The timer has fired, so its id is dropped and connected will not try to cancel it.
        connectLimit->reset();
        if (reply && !reply->isFinished()) {
            *unanswered = true;
            reply->abort();
        }
    });
    Clock &clock = m_clock;
    // Holds the clock and not the cache, and takes the timer id out on first use, so the two
    // signals and the call after the wait may all run it.
    const auto connected = [&clock, connectLimit] {
        if (const auto timer = std::exchange(*connectLimit, std::nullopt))
            clock.cancel(*timer);
    };
    QObject::connect(reply.data(), &QNetworkReply::requestSent, reply.data(), connected);
    QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, reply.data(), connected);
    co_await qCoro(reply.data()).waitForFinished();
    // Covers a reply that ended without either signal, such as a refused connection.
    connected();
    if (*unanswered) {
        target->close();
        QFile::remove(partial);
        if (reply)
            reply->deleteLater();
        throw PresentationMediaCacheError("The media server did not answer within 20 seconds.");
    }
    if (!reply) {
        target->close();
        QFile::remove(partial);
        throw PresentationMediaCacheError("The media download was cancelled.");
    }
    reply->deleteLater();
    // Picks up what arrived after the last readyRead; closing then flushes the file before it is
    // renamed.
    target->write(reply->readAll());
    target->close();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status reads as 0 and fails the range test, as does 304.
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    // QFile::rename does not overwrite, so it also fails when the other instance has finished
    // first; its file then counts as success below.
    if (!ok || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        if (QFileInfo::exists(path) && ok)
            co_return path; // another instance put it in place first
        throw PresentationMediaCacheError(
            (u"The media file could not be downloaded: "_s + reply->errorString()).toStdString());
    }
    QFile::remove(partial);
    co_return path;
}

// A failed download throws, but a file that cannot be opened gives empty bytes. The read runs in
// the background and captures only the path, not the cache.
QCoro::Task<QByteArray> PresentationMediaCache::imageBytes(QString address)
{
    auto finding = file(std::move(address));
    const QString path = co_await finding;
    auto reading = runInBackground([path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    });
    QByteArray bytes = co_await reading;
    co_return bytes;
}

PresentationMediaImageMemory &PresentationMediaImageMemory::shared()
{
    static PresentationMediaImageMemory memory;
    return memory;
}

QByteArray PresentationMediaImageMemory::take(const QString &address)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == address) {
            auto entry = m_entries.takeAt(i);
            // Moved to the back because remember evicts from the front.
            m_entries.append(entry);
            return entry.second;
        }
    }
    return {};
}

bool PresentationMediaImageMemory::contains(const QString &address) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const auto &entry) { return entry.first == address; });
}

void PresentationMediaImageMemory::remember(const QString &address, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == address) {
            // The old size is taken off first, or replacing an entry would count its address
            // twice.
            m_total -= m_entries[i].second.size();
            m_entries.removeAt(i);
            break;
        }
    }
    m_entries.append({address, bytes});
    m_total += bytes.size();
    // With 20 MiB held, adding another 20 makes 40, over the budget, so the older entry goes and
    // 20 remain. A single 50 MiB entry stays because of the size test.
    while (m_total > kBudget && m_entries.size() > 1)
        m_total -= m_entries.takeFirst().second.size();
}

void PresentationMediaImageMemory::clear()
{
    m_entries.clear();
    m_total = 0;
}

const Provider<QString> presentationMediaCacheFolderProvider{
    u"presentationMediaCacheFolderProvider"_s, [](Ref &) {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(u"presentation_media"_s);
    }};

const Provider<std::shared_ptr<PresentationMediaCache>> presentationMediaCacheProvider{
    u"presentationMediaCacheProvider"_s, [](Ref &ref) {
        return std::make_shared<PresentationMediaCache>(
            ref.watch(presentationMediaCacheFolderProvider), ref.clock());
    }};

} // namespace melodeck
