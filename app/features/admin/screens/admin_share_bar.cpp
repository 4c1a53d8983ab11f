/*
 * Paints proportional coloured segments side by side inside a rounded track. Both setters ignore
 * an equal value, and otherwise signal and request the repaint that runs paint().
 */
#include "admin_share_bar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

AdminShareBar::AdminShareBar(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AdminShareBar::setSegments(const QVariantList &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    Q_EMIT segmentsChanged();
    update();
}

void AdminShareBar::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    Q_EMIT segmentsChanged();
    update();
}

void AdminShareBar::paint(QPainter *painter)
{
    const QRectF area(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(area, 5, 5);
    // Segments are plain rectangles; this clip gives the outer ones their round corners.
    painter->setClipPath(clip);
    painter->fillRect(area, QColor::fromRgbF(1, 1, 1, 0.05));
    double offset = 0;
    for (const QVariant &entry : std::as_const(m_segments)) {
        const QVariantMap segment = entry.toMap();
        const double span = std::clamp(segment.value(u"share"_s).toDouble(), 0.0, 1.0) * width();
        // At width 200, shares 0.25 and 0.5 start at 0 and 50 from left to right, and at 150 and
        // 50 from right to left.
        const double left = m_rightToLeft ? width() - offset - span : offset;
        painter->fillRect(QRectF(left, 0, span, height()),
                          segment.value(u"color"_s).value<QColor>());
        offset += span;
    }
}

} // namespace melodeck
