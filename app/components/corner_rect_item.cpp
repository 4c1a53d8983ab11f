/*
 * Fills its whole area with one path whose corners have their own radii; all five properties share
 * one change signal, which schedules the repaint.
 */
#include "components/corner_rect_item.h"

#include "components/rounded_corners.h"

#include <QPainter>

namespace melodeck {

CornerRectItem::CornerRectItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CornerRectItem::shapeChanged, this, [this] { update(); });
}

void CornerRectItem::paint(QPainter *painter)
{
    if (m_color.alpha() == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // The radii go clockwise from the top left.
    painter->fillPath(roundedRectPath(QRectF(0, 0, width(), height()),
                                      {m_topLeft, m_topRight, m_bottomRight, m_bottomLeft}),
                      m_color);
}

} // namespace melodeck
