/*
 * Loads an image for a QML item and paints it cropped to its outline. A new source or the end of
 * component creation leads to load(), which drops the old image and asks SharedNetworkImages; the
 * answer sets image and status, and update() schedules paint().
 */
#include "core/circular_network_image.h"

#include "core/shared_network_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace melodeck {

CircularNetworkImage::CircularNetworkImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CircularNetworkImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // During creation the source is only kept; componentComplete() then starts the load.
    if (isComponentComplete())
        load();
}

void CircularNetworkImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void CircularNetworkImage::load()
{
    // Counted before the early return below, so clearing the source also outdates an answer still
    // on its way.
    ++m_load;
    m_image = QImage();
    update();
    QQmlEngine *engine = qmlEngine(this);
    if (m_source.isEmpty() || !engine) {
        setStatus(Null);
        return;
    }
    setStatus(Loading);
    const quint64 load = m_load;
    SharedNetworkImages::of(*engine).request(m_source, this, [this, load](const QImage &image) {
        // An answer for an address this item no longer shows.
        if (load != m_load)
            return;
        m_image = image;
        // A null image is how a failed load shows here.
        setStatus(image.isNull() ? Error : Ready);
        update();
    });
}

void CircularNetworkImage::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void CircularNetworkImage::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
    update();
}

void CircularNetworkImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds = boundingRect();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    // The default of -1 selects the ellipse, which is a circle only when the item is square; 0
    // gives plain corners.
    if (m_cornerRadius < 0)
        outline.addEllipse(bounds);
    else
        outline.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    painter->setClipPath(outline);
    // Cover: fill the outline, cropping what lies outside.
    const QSizeF scaled =
        QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    // Centres the scaled image: 200x100 in a 50x50 item scales to 100x50 and starts at x = 25 - 50
    // = -25, so 25 are cropped on each side.
    const QRectF target(bounds.center().x() - scaled.width() / 2,
                        bounds.center().y() - scaled.height() / 2, scaled.width(), scaled.height());
    painter->drawImage(target, m_image);
}

} // namespace melodeck
