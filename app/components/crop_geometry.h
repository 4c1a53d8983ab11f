#pragma once

#include <QRectF>
#include <QSizeF>

namespace melodeck {

// The crop view's geometry in view coordinates: the frame and the image under it (its top
// left corner and scale). The image always covers the frame; a fixed frame (round presets)
// stays put while the image moves and zooms under it, a free frame moves and resizes within
// its aspect ratio over the image.
class CropGeometry
{
public:
    static constexpr double kMargin = 24;
    static constexpr double kMinFrame = 48;
    static constexpr double kMaxZoom = 8;
    static constexpr double kWheelSensitivity = 0.05;

    CropGeometry() = default;
    CropGeometry(const QSizeF &image, const QSizeF &view, double aspectRatio);

    QRectF frame() const { return m_frame; }
    QRectF imageRect() const;
    double scale() const { return m_scale; }
    // The frame in the image's own pixels.
    QRectF sourceRect() const;

    void pan(double dx, double dy);
    // Wheel steps (one notch = 1) zoom by 5 % each about the point.
    void zoomAt(const QPointF &point, double steps);
    void moveFrame(double dx, double dy);
    // Corner 0 top left, 1 top right, 2 bottom right, 3 bottom left; the opposite corner stays.
    void dragCorner(int corner, const QPointF &to);

private:
    double minScale() const;
    void keepImageOverFrame();

    QSizeF m_image;
    QSizeF m_view;
    double m_aspect = 1;
    QRectF m_frame;
    QPointF m_origin;
    double m_scale = 1;
};

} // namespace melodeck
