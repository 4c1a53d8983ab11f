/*
 * Draws an arc whose angle advances on a clock timer while the item is visible. Completion of the
 * component creates the timer, and both completion and visibility changes go through one method
 * that starts or stops it. Each tick moves the turn and requests a repaint.
 */
#include "features/song_recordings/presentation/compact_loading_ring.h"

#include "async/clock_timer.h"
#include "components/control_clock.h"

#include <QPainter>

#include <cmath>

namespace melodeck {

CompactLoadingRing::CompactLoadingRing(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &CompactLoadingRing::colorChanged, this, [this] { update(); });
}

// Defined here because the header only forward-declares ClockTimer, and destroying the unique_ptr
// needs the full type.
CompactLoadingRing::~CompactLoadingRing() = default;

void CompactLoadingRing::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_timer = std::make_unique<ClockTimer>(controlClock(this));
    turnWhileVisible();
}

void CompactLoadingRing::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        turnWhileVisible();
}

void CompactLoadingRing::turnWhileVisible()
{
    // Visibility can change before the component is complete, when there is no timer yet;
    // completion calls this again.
    if (!m_timer)
        return;
    if (!isVisible()) {
        m_timer->stop();
        return;
    }
    if (m_timer->isActive())
        return;
    m_timer->start(
        Milliseconds(33),
        [this] {
            // The turn wraps within 0..1: 0.99 is followed by 0.045. A full turn takes about 600
            // ms.
            m_turn = std::fmod(m_turn + 0.055, 1.0);
            Q_EMIT turnChanged();
            update();
        },
        true);
}

void CompactLoadingRing::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boundingRect().adjusted(5, 5, -5, -5);
    painter->translate(box.center());
    painter->rotate(m_turn * 360.0);
    painter->translate(-box.center());
    // Half the pen's width of 3.2 on each side, so the stroke stays inside the box.
    const QRectF arc = box.adjusted(1.6, 1.6, -1.6, -1.6);
    painter->setPen(QPen(m_color, 3.2, Qt::SolidLine, Qt::RoundCap));
    // From twelve o'clock, 0.725 of a turn clockwise (Qt counts sixteenths of a degree,
    // counter-clockwise).
    painter->drawArc(arc, 90 * 16, -int(std::lround(0.725 * 360 * 16)));
}

} // namespace melodeck
