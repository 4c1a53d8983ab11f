/*
 * Paints an own bubble from the path of mineBubblePath at the item's current size. The appearance
 * properties share one signal, which schedules a repaint.
 */
#include "chat/conversation/bubbles/mine_bubble_shape.h"

#include "chat/conversation/bubbles/mine_bubble_path.h"

#include <QLinearGradient>
#include <QPainter>

namespace melodeck {

MineBubbleShape::MineBubbleShape(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &MineBubbleShape::appearanceChanged, this, [this] { update(); });
}

void MineBubbleShape::paint(QPainter *painter)
{
    const QPainterPath path = mineBubblePath(width(), height(), m_showTail);
    if (path.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    // An invalid bottom colour puts the same colour at both ends, which makes a flat fill.
    gradient.setColorAt(1, m_bottom.isValid() ? m_bottom : m_top);
    painter->fillPath(path, gradient);
    // Stroked after the fill, which would otherwise cover the inner half of the border.
    painter->setPen(QPen(m_border, 1));
    painter->drawPath(path);
}

} // namespace melodeck
