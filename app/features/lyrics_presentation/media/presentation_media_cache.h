#pragma once

#include "async/clock.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

#include <memory>
#include <stdexcept>

namespace melodeck {

// An address the cache does not fetch ("Expected a public media URL.").
class PresentationMediaCacheError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One local copy of each public media file, in a folder both engine instances share. A file is
// downloaded once (concurrent requests for an address share the download) into a ".part" file
// beside it and renamed into place, so a reader never sees half a file; it is never refreshed.
// Its own client: public addresses get no session headers. A server that does not take the
// connection within 20 s (on the clock) fails the download; once the request is out, it fails
// after 300 s without data.
class PresentationMediaCache
{
public:
    static constexpr Milliseconds kConnectTimeout{20000};
    static constexpr Milliseconds kTransferTimeout{300000};

    PresentationMediaCache(QString folder, Clock &clock);
    ~PresentationMediaCache();

    // The UUID v5 of the address in the URL namespace, plus the path's extension when it is
    // 1 to 10 letters or digits (anything else, such as "mp4:alt", gives none).
    static QString cachedFileName(const QString &address);

    QCoro::Task<QString> file(QString address);
    QCoro::Task<QByteArray> imageBytes(QString address);
    QCoro::Task<QString> videoPath(QString address) { return file(std::move(address)); }

    const QString &folder() const { return m_folder; }

private:
    struct Download;
    QCoro::Task<QString> download(QString address, QString path);

    QString m_folder;
    Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QHash<QString, std::shared_ptr<Download>> m_inFlight;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Recently shown image bytes, least recently used first, within 32 MiB (one entry is always
// kept, however large).
class PresentationMediaImageMemory
{
public:
    static constexpr qint64 kBudget = 32 * 1024 * 1024;

    static PresentationMediaImageMemory &shared();

    // The bytes, now the most recent; empty when not held.
    QByteArray take(const QString &address);
    void remember(const QString &address, const QByteArray &bytes);
    bool contains(const QString &address) const;
    qint64 total() const { return m_total; }
    void clear();

private:
    QList<std::pair<QString, QByteArray>> m_entries;
    qint64 m_total = 0;
};

// "presentation_media" in the application's data folder (tests give their own).
extern const Provider<QString> presentationMediaCacheFolderProvider;
extern const Provider<std::shared_ptr<PresentationMediaCache>> presentationMediaCacheProvider;

} // namespace melodeck
