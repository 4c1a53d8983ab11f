/*
 * Turns base64 page text into images and paints them so that they fill their tile. Items share one
 * process-wide cache, and both sides hold an image by shared pointer, so the reference count tells
 * the cache which pages are still in use.
 */
#include "features/presentation_cockpit/workspace/document_tile_image.h"

#include <QCryptographicHash>
#include <QPainter>

namespace melodeck {

DocumentTileImageCache::DocumentTileImageCache(qint64 budgetBytes) : m_budget(budgetBytes) {}

DocumentTileImageCache &DocumentTileImageCache::instance()
{
    static DocumentTileImageCache cache;
    return cache;
}

std::shared_ptr<const QImage> DocumentTileImageCache::image(const QString &base64)
{
    // Keyed by a digest: a page's text runs to megabytes.
    const QByteArray key = QCryptographicHash::hash(base64.toUtf8(), QCryptographicHash::Sha1);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key) {
            // A hit moves to the end, which leaves the least recently used entry at the front,
            // where trim() starts.
            m_entries.move(i, m_entries.size() - 1);
            return m_entries.last().image;
        }
    }
    ++m_decodes;
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1());
    // Text that yields no image is stored too, as a null image of 0 bytes, so it is not decoded
    // again while its entry stays.
    auto image = std::make_shared<const QImage>(decoded ? QImage::fromData(*decoded) : QImage());
    const qint64 bytes = image->sizeInBytes();
    m_entries.append({key, image, bytes});
    m_bytes += bytes;
    // The local pointer is a second reference, so the new entry survives this trim even when it
    // alone exceeds the budget.
    trim();
    return image;
}

void DocumentTileImageCache::trim()
{
    // A page a tile still holds stays, so the tiles on screen never decode again.
    for (qsizetype i = 0; i < m_entries.size() && m_bytes > m_budget;) {
        if (m_entries.at(i).image.use_count() > 1) {
            ++i;
            continue;
        }
        // The index stays put after a removal because the next entry slides into its place.
        m_bytes -= m_entries.at(i).bytes;
        m_entries.removeAt(i);
    }
}

DocumentTileImage::DocumentTileImage(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void DocumentTileImage::setImageBase64(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The old frame stays until the new page is ready.
    m_image = text.isEmpty() ? nullptr : DocumentTileImageCache::instance().image(text);
    Q_EMIT imageChanged();
    update();
}

void DocumentTileImage::paint(QPainter *painter)
{
    if (!hasImage())
        return;
    const QSizeF box = size();
    const QSizeF page = m_image->size();
    // The larger ratio covers the item and the overflow is split evenly. A 100x100 page in a
    // 200x100 item gets scale 2, is drawn 200x200 and starts at y = -50.
    const double scale = std::max(box.width() / page.width(), box.height() / page.height());
    const QSizeF drawn = page * scale;
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, *m_image);
}

} // namespace melodeck
