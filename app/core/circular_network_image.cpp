#include "core/circular_network_image.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace melodeck {

CircularNetworkImage::CircularNetworkImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

CircularNetworkImage::~CircularNetworkImage()
{
    if (m_reply)
        m_reply->abort();
}

void CircularNetworkImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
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
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    m_image = QImage();
    update();
    QQmlEngine *engine = qmlEngine(this);
    if (m_source.isEmpty() || !engine) {
        setStatus(Null);
        return;
    }
    setStatus(Loading);
    QNetworkRequest request(m_source);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = engine->networkAccessManager()->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        const QImage image = reply->error() == QNetworkReply::NoError
                                 ? QImage::fromData(reply->readAll())
                                 : QImage();
        m_image = image;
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
    if (m_cornerRadius < 0)
        outline.addEllipse(bounds);
    else
        outline.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    painter->setClipPath(outline);
    // Cover: fill the outline, cropping what lies outside.
    const QSizeF scaled =
        QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(bounds.center().x() - scaled.width() / 2,
                        bounds.center().y() - scaled.height() / 2, scaled.width(), scaled.height());
    painter->drawImage(target, m_image);
}

} // namespace melodeck
