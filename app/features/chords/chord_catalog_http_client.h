#pragma once

#include "async/clock.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>

class QNetworkAccessManager;

namespace melodeck {

// A transport failure or time-out of the catalogue client.
class ChordCatalogFetchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ChordCatalogHttpReply
{
    int status = 0;
    QByteArray body;
    // Every value sent under the ETag header.
    QList<QByteArray> etags;
};

// The catalogue's own plain HTTP client on the service's base address: no
// session, device, version or correlation headers and no token refresh.
class ChordCatalogHttpClient
{
public:
    using Query = QList<std::pair<QString, QString>>;
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    ChordCatalogHttpClient(QString baseUrl, Clock &clock,
                           Milliseconds connectTimeout = std::chrono::seconds(15),
                           Milliseconds receiveTimeout = std::chrono::seconds(30));
    ~ChordCatalogHttpClient();
    ChordCatalogHttpClient(const ChordCatalogHttpClient &) = delete;
    ChordCatalogHttpClient &operator=(const ChordCatalogHttpClient &) = delete;

    const QString &baseUrl() const { return m_baseUrl; }

    // Any status comes back as a reply; a transport failure, a time-out or a reply past the
    // transport's byte bound (16 MiB) raises ChordCatalogFetchError.
    QCoro::Task<ChordCatalogHttpReply> get(QString path, Query query, Headers headers);

private:
    QString m_baseUrl;
    Clock &m_clock;
    Milliseconds m_connectTimeout;
    Milliseconds m_receiveTimeout;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace melodeck
