/*
 * Downloads images through the engine's network manager and hands each to everyone who asked for
 * its address. A request is answered from the decoded images or joins its address's waiting list;
 * the first to wait starts the download, whose end fills the cache and empties the list. The
 * object is a child of the engine, which is how of() finds it again.
 */
#include "core/shared_network_images.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>

namespace melodeck {

namespace {

// A 1000 x 1000 image at four bytes a pixel costs 3906 of these 65536 units.
constexpr int kCacheKilobytes = 64 * 1024;

} // namespace

SharedNetworkImages::SharedNetworkImages(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network), m_images(kCacheKilobytes)
{
}

SharedNetworkImages &SharedNetworkImages::of(QQmlEngine &engine)
{
    if (auto *images =
            engine.findChild<SharedNetworkImages *>(QString(), Qt::FindDirectChildrenOnly))
        return *images;
    return *new SharedNetworkImages(engine.networkAccessManager(), &engine);
}

void SharedNetworkImages::request(const QUrl &url, QObject *receiver,
                                  std::function<void(const QImage &)> done)
{
    if (const QImage *image = cached(url)) {
        // Runs before request() returns, so the caller must be ready for it by then.
        done(*image);
        return;
    }
    // Asked before the next line, which creates the entry.
    const bool onItsWay = m_waiting.contains(url);
    m_waiting[url].append({receiver, std::move(done)});
    if (onItsWay)
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        // The waiters get this copy, since QCache drops an image that costs more than its limit.
        const QImage image = reply->error() == QNetworkReply::NoError
                                 ? QImage::fromData(reply->readAll())
                                 : QImage();
        // A failure is not kept: the next view asks again.
        if (!image.isNull())
            m_images.insert(url, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        // The list is taken out before the callbacks run, so one that asks again after a failure
        // starts a new download instead of joining a finished one.
        for (const Waiter &waiter : m_waiting.take(url)) {
            if (waiter.receiver)
                waiter.done(image);
        }
    });
}

} // namespace melodeck
