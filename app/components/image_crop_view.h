#pragma once

#include "components/crop_geometry.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The interactive crop area: the picture under a frame of the preset's shape, the
// outside covered in black at 80 %. Round frames stay put while the picture moves and
// zooms under them; rectangular ones move and resize within their aspect ratio.
class ImageCropView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY imageChanged)
    Q_PROPERTY(bool circular READ circular WRITE setCircular NOTIFY imageChanged)
    Q_PROPERTY(QRectF frame READ frame NOTIFY geometryUpdated)
    // Everything drawn stays inside a rounded rectangle of this radius.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY imageChanged)
public:
    explicit ImageCropView(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    double aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(double aspectRatio);
    bool circular() const { return m_circular; }
    void setCircular(bool circular);
    QRectF frame() const { return m_geometry.frame(); }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    Q_INVOKABLE void pan(double dx, double dy);
    Q_INVOKABLE void zoomAt(double x, double y, double steps);
    Q_INVOKABLE void moveFrame(double dx, double dy);
    Q_INVOKABLE void dragCorner(int corner, double x, double y);
    // The frame's area in the picture's own pixels.
    QRectF sourceRect() const { return m_geometry.sourceRect(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void imageChanged();
    void geometryUpdated();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void resetGeometry();
    void changed();

    QImage m_image;
    double m_aspectRatio = 1;
    bool m_circular = false;
    double m_cornerRadius = 0;
    CropGeometry m_geometry;
};

} // namespace melodeck
