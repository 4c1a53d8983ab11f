/*
 * Keeps a crop frame and a scaled image in view coordinates, and converts the frame to image
 * pixels for the crop. pan() and zoomAt() change the image and then pull it back until it covers
 * the frame; moveFrame() and dragCorner() change the frame within the visible part of the image.
 */
#include "components/crop_geometry.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

CropGeometry::CropGeometry(const QSizeF &image, const QSizeF &view, double aspectRatio)
    : m_image(image), m_view(view), m_aspect(aspectRatio > 0 ? aspectRatio : 1)
{
    // The widest frame of this aspect ratio inside the margins: room of 300 by 400 at ratio 1.5
    // gives 300 by 200. The floor of 1 keeps the width positive in a tiny view.
    const double width = std::max(
        1.0, std::min(view.width() - 2 * kMargin, (view.height() - 2 * kMargin) * m_aspect));
    const double height = width / m_aspect;
    m_frame = QRectF((view.width() - width) / 2, (view.height() - height) / 2, width, height);
    // minScale() reads m_frame, so the frame has to be set first.
    m_scale = minScale();
    m_origin = QPointF(m_frame.center().x() - image.width() * m_scale / 2,
                       m_frame.center().y() - image.height() * m_scale / 2);
}

QRectF CropGeometry::imageRect() const
{
    return QRectF(m_origin, m_image * m_scale);
}

QRectF CropGeometry::sourceRect() const
{
    if (m_scale <= 0)
        return {};
    // Undoes the origin, then the scale: a frame left of 50 with origin 10 and scale 0.5 is image
    // pixel 80.
    return QRectF((m_frame.topLeft() - m_origin) / m_scale, m_frame.size() / m_scale);
}

double CropGeometry::minScale() const
{
    if (m_image.isEmpty())
        return 1;
    // The larger ratio makes the image cover the frame both ways: a 200 by 200 frame over 400 by
    // 800 needs 0.5, not 0.25.
    return std::max(m_frame.width() / m_image.width(), m_frame.height() / m_image.height());
}

void CropGeometry::keepImageOverFrame()
{
    // The scale comes first: the clamps below need an image at least as large as the frame.
    m_scale = std::max(m_scale, minScale());
    const QSizeF size = m_image * m_scale;
    m_origin.setX(std::clamp(m_origin.x(), m_frame.right() - size.width(), m_frame.left()));
    m_origin.setY(std::clamp(m_origin.y(), m_frame.bottom() - size.height(), m_frame.top()));
}

void CropGeometry::pan(double dx, double dy)
{
    m_origin += QPointF(dx, dy);
    keepImageOverFrame();
}

void CropGeometry::zoomAt(const QPointF &point, double steps)
{
    const double lowest = minScale();
    const double next =
        std::clamp(m_scale * (1 + kWheelSensitivity * steps), lowest, lowest * kMaxZoom);
    // Keeps the image spot under `point` in place: with point 100 and origin 40, doubling the
    // scale moves the origin to -20.
    m_origin = point - (point - m_origin) * (next / m_scale);
    m_scale = next;
    keepImageOverFrame();
}

void CropGeometry::moveFrame(double dx, double dy)
{
    const QRectF bounds = imageRect().intersected(QRectF(QPointF(0, 0), m_view));
    m_frame.moveLeft(
        std::clamp(m_frame.left() + dx, bounds.left(), bounds.right() - m_frame.width()));
    m_frame.moveTop(
        std::clamp(m_frame.top() + dy, bounds.top(), bounds.bottom() - m_frame.height()));
}

void CropGeometry::dragCorner(int corner, const QPointF &to)
{
    const QRectF bounds = imageRect().intersected(QRectF(QPointF(0, 0), m_view));
    // Corners count clockwise from 0 at the top left; the opposite corner stays fixed.
    const bool left = corner == 0 || corner == 3;
    const bool top = corner == 0 || corner == 1;
    const QPointF fixed(left ? m_frame.right() : m_frame.left(),
                        top ? m_frame.bottom() : m_frame.top());
    const double roomX = left ? fixed.x() - bounds.left() : bounds.right() - fixed.x();
    const double roomY = top ? fixed.y() - bounds.top() : bounds.bottom() - fixed.y();
    // The direction asking for the larger frame wins, measured as a width: at ratio 2, a drag of
    // 100 across and 80 down wants 160.
    const double wanted =
        std::max(std::abs(to.x() - fixed.x()), std::abs(to.y() - fixed.y()) * m_aspect);
    const double width =
        std::clamp(wanted, std::min(kMinFrame, roomX), std::min(roomX, roomY * m_aspect));
    const double height = width / m_aspect;
    m_frame = QRectF(left ? fixed.x() - width : fixed.x(), top ? fixed.y() - height : fixed.y(),
                     width, height);
}

} // namespace melodeck
