/*
 * Watches the window's touch and mouse events through an event filter and hands them to the viewer
 * state's zoom in this item's coordinates. The same events run a small tap tracker that follows
 * one pointer from press to release and emits tapped in scene coordinates. The filter moves along
 * when the item changes windows, and nothing is forwarded while the item is hidden, disabled or
 * without a state.
 */
#include "features/viewer/song_preview_pointer_listener.h"

#include "features/viewer/song_preview_screen_state.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>

namespace melodeck {

namespace {

// The mouse counts as one pointer, apart from the touch points.
constexpr int mousePointerId = -1;

} // namespace

SongPreviewPointerListener::SongPreviewPointerListener(QQuickItem *parent) : QQuickItem(parent) {}

// The window's events are watched, not taken: the song below still scrolls and the swipe
// still drags.
void SongPreviewPointerListener::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        // The old window must lose the filter first, or this item would go on hearing a window it
        // has left. The guarded pointer is null if that window is already destroyed.
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = value.window;
        if (m_window)
            m_window->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

bool SongPreviewPointerListener::eventFilter(QObject *, QEvent *event)
{
    if (isVisible() && isEnabled())
        forward(event);
    // False lets the event go on to its normal receiver, whatever was done with it here.
    return false;
}

bool SongPreviewPointerListener::holds(QPointF scenePosition) const
{
    return contains(mapFromScene(scenePosition));
}

void SongPreviewPointerListener::tapPressed(int pointer, QPointF scenePosition)
{
    // A second press while one is followed means a gesture of several fingers, so the tap is given
    // up and the new pointer is not followed in its place.
    if (m_tapPointer) {
        m_tapPointer.reset();
        return;
    }
    m_tapPointer = pointer;
    m_tapStart = scenePosition;
}

void SongPreviewPointerListener::tapMoved(int pointer, QPointF scenePosition)
{
    if (m_tapPointer == pointer && QLineF(m_tapStart, scenePosition).length() >
                                       QGuiApplication::styleHints()->startDragDistance())
        m_tapPointer.reset();
}

void SongPreviewPointerListener::tapReleased(int pointer, QPointF scenePosition)
{
    if (m_tapPointer != pointer)
        return;
    // The release position is tested like a move, since the pointer may have travelled too far
    // since the last one reported. That test may clear the tap.
    tapMoved(pointer, scenePosition);
    if (!m_tapPointer)
        return;
    m_tapPointer.reset();
    Q_EMIT tapped(scenePosition);
}

void SongPreviewPointerListener::forward(QEvent *event)
{
    if (!m_state)
        return;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *touch = static_cast<QTouchEvent *>(event);
        for (const QEventPoint &point : touch->points()) {
            const QPointF position = mapFromScene(point.scenePosition());
            const bool cancelled = event->type() == QEvent::TouchCancel;
            if (cancelled || point.state() == QEventPoint::Released) {
                // Ends and moves are passed on without asking where they happen, so a pointer that
                // slides off the item still moves and ends for the zoom. Only a press must lie
                // inside.
                m_state->zoom()->handlePointerEnd(point.id());
                if (cancelled)
                    m_tapPointer.reset();
                else
                    tapReleased(point.id(), point.scenePosition());
            } else if (point.state() == QEventPoint::Pressed && holds(point.scenePosition())) {
                m_state->zoom()->handlePointerDown(point.id(), position.x(), position.y());
                tapPressed(point.id(), point.scenePosition());
            } else if (point.state() == QEventPoint::Updated) {
                m_state->zoom()->handlePointerMove(point.id(), position.x(), position.y());
                tapMoved(point.id(), point.scenePosition());
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Touch delivered again as the mouse is already counted.
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            return;
        const QPointF scenePosition = mouse->scenePosition();
        const QPointF position = mapFromScene(scenePosition);
        if (event->type() == QEvent::MouseButtonPress && holds(scenePosition)) {
            m_state->zoom()->handlePointerDown(mousePointerId, position.x(), position.y());
            tapPressed(mousePointerId, scenePosition);
        } else if (event->type() == QEvent::MouseMove && mouse->buttons() != Qt::NoButton) {
            // Moves with no button held are hovering and are left out.
            m_state->zoom()->handlePointerMove(mousePointerId, position.x(), position.y());
            tapMoved(mousePointerId, scenePosition);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_state->zoom()->handlePointerEnd(mousePointerId);
            tapReleased(mousePointerId, scenePosition);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace melodeck
