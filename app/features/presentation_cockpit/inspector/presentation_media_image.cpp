/*
 * Fetches a picture by its address and paints it to cover a QML item. A new address, the item's
 * completion or a retry starts a load, which takes the bytes from the shared memory or the media
 * cache, decodes them on a worker and hands the image to `deliver`. Loads may overlap, so each
 * takes a new generation number and `deliver` accepts only the latest one.
 */
#include "features/presentation_cockpit/inspector/presentation_media_image.h"

#include "async/background_work.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Limits the short side, so the long side may exceed `maxSide`: with 512, a 4000x2000 picture is
// read at 1024x512. When the reader can't tell the size, it is -1 by -1 and the picture is read
// unscaled.
QImage decodeScaled(const QByteArray &bytes, int maxSide)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const int shortSide = std::min(size.width(), size.height());
    if (shortSide > maxSide)
        reader.setScaledSize(size * (double(maxSide) / shortSide));
    return reader.read();
}

// The bytes from memory or the cache's file, decoded on a worker.
QCoro::Task<> fetchPicture(QPointer<PresentationMediaImage> self, quint64 generation, QString url,
                           std::shared_ptr<PresentationMediaCache> cache, QByteArray held)
{
    QByteArray bytes = held;
    QImage image;
    try {
        if (bytes.isEmpty()) {
            auto reading = cache->imageBytes(url);
            bytes = co_await reading;
            PresentationMediaImageMemory::shared().remember(url, bytes);
        }
        // A std::function, so that the worker's frame names a type with linkage.
        const std::function<QImage()> decode = [bytes] {
            return decodeScaled(bytes, PresentationMediaImage::kMaxDecodedSide);
        };
        auto decoding = runInBackground(decode);
        image = co_await decoding;
    } catch (...) {
        // A failed read ends as a null image, just as undecodable bytes do, so `deliver` reports
        // both as "failed".
        image = QImage();
    }
    // The tile may have gone while this waited.
    if (self)
        self->deliver(generation, std::move(image));
}

} // namespace

PresentationMediaImage::PresentationMediaImage(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void PresentationMediaImage::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // While QML is still creating the item, only the address is kept; `componentComplete` starts
    // the first load.
    if (isComponentComplete())
        load();
}

void PresentationMediaImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void PresentationMediaImage::reload()
{
    if (m_status == u"failed"_s)
        load();
}

void PresentationMediaImage::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void PresentationMediaImage::load()
{
    // Counted before the empty check, so clearing the address also outdates a fetch still under
    // way.
    const quint64 generation = ++m_generation;
    if (m_url.isEmpty()) {
        m_image = QImage();
        Q_EMIT imageChanged();
        setStatus(u"empty"_s);
        update();
        return;
    }
    const QByteArray held = PresentationMediaImageMemory::shared().take(m_url);
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    std::shared_ptr<PresentationMediaCache> cache =
        container ? container->read(presentationMediaCacheProvider) : nullptr;
    // Held bytes need no cache, so a missing one matters only without them.
    if (held.isEmpty() && !cache) {
        setStatus(u"failed"_s);
        return;
    }
    setStatus(held.isEmpty() ? u"loading"_s : u"ready"_s);
    const QPointer<PresentationMediaImage> self(this);
    auto fetching = fetchPicture(self, generation, m_url, std::move(cache), held);
    Q_UNUSED(fetching);
}

void PresentationMediaImage::deliver(quint64 generation, QImage image)
{
    // If load 1 finishes after load 2 has begun, 1 differs from 2 and its image is dropped.
    if (generation != m_generation)
        return;
    if (image.isNull()) {
        setStatus(u"failed"_s);
        return;
    }
    m_image = std::move(image);
    Q_EMIT imageChanged();
    setStatus(u"ready"_s);
    update();
}

void PresentationMediaImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    // Covers the item, centred, cropping what overflows.
    const QSizeF box = size();
    const QSizeF picture = m_image.size();
    // The larger ratio leaves no gap: a 400x400 picture in a 200x100 box gets max(0.5, 0.25), is
    // drawn 200x200 and starts at y = -50.
    const double scale = std::max(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF drawn = picture * scale;
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace melodeck
