/*
 * Draws a picture under a crop frame and passes gestures on to a CropGeometry, which holds the
 * placement of both. A new image, ratio or item size rebuilds that geometry and so discards the
 * user's pan and zoom, while a gesture alters it in place. Both paths end in changed(), which
 * repaints and notifies, so the painting, frame() and sourceRect() stay in step.
 */
#include "components/image_crop_view.h"

#include "components/rounded_corners.h"

#include <QPainter>
#include <QPainterPath>

namespace melodeck {

ImageCropView::ImageCropView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ImageCropView::setImage(const QImage &image)
{
    m_image = image;
    resetGeometry();
    Q_EMIT imageChanged();
}

void ImageCropView::setAspectRatio(double aspectRatio)
{
    // Zero and negative ratios are refused. Setting the current ratio again is ignored too, which
    // keeps the user's pan and zoom.
    if (aspectRatio == m_aspectRatio || aspectRatio <= 0)
        return;
    m_aspectRatio = aspectRatio;
    resetGeometry();
    Q_EMIT imageChanged();
}

void ImageCropView::setCircular(bool circular)
{
    if (circular == m_circular)
        return;
    m_circular = circular;
    // Only the drawn hole depends on the shape, so a repaint is enough and the geometry stays as
    // it is.
    update();
    Q_EMIT imageChanged();
}

void ImageCropView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item without resizing it keeps the current crop.
    if (newGeometry.size() != oldGeometry.size())
        resetGeometry();
}

void ImageCropView::resetGeometry()
{
    m_geometry = CropGeometry(m_image.size(), size(), m_aspectRatio);
    changed();
}

void ImageCropView::changed()
{
    update();
    Q_EMIT geometryUpdated();
}

void ImageCropView::pan(double dx, double dy)
{
    m_geometry.pan(dx, dy);
    changed();
}

void ImageCropView::zoomAt(double x, double y, double steps)
{
    m_geometry.zoomAt(QPointF(x, y), steps);
    changed();
}

void ImageCropView::moveFrame(double dx, double dy)
{
    m_geometry.moveFrame(dx, dy);
    changed();
}

void ImageCropView::dragCorner(int corner, double x, double y)
{
    m_geometry.dragCorner(corner, QPointF(x, y));
    changed();
}

void ImageCropView::setCornerRadius(double radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    update();
    Q_EMIT imageChanged();
}

void ImageCropView::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double r = m_cornerRadius;
    // The clip comes before the first fill, so nothing, not even the black ground, reaches the
    // corners.
    painter->setClipPath(roundedRectPath(boundingRect(), {r, r, r, r}));
    painter->fillRect(boundingRect(), Qt::black);
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(m_geometry.imageRect(), m_image);
    QPainterPath outside;
    outside.addRect(boundingRect());
    QPainterPath hole;
    if (m_circular)
        hole.addEllipse(m_geometry.frame());
    else
        hole.addRect(m_geometry.frame());
    // The full rectangle minus the frame is what gets darkened; alpha 204 of 255 is the 80 %
    // cover.
    painter->fillPath(outside.subtracted(hole), QColor(0, 0, 0, 204));
    painter->setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(hole);
}

} // namespace melodeck
