#include "features/viewer/song_preview_pointer_listener.h"

#include "features/viewer/song_preview_screen_state.h"

#include <QMouseEvent>
#include <QQuickWindow>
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
    return false;
}

bool SongPreviewPointerListener::holds(QPointF scenePosition) const
{
    return contains(mapFromScene(scenePosition));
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
            if (cancelled || point.state() == QEventPoint::Released)
                m_state->zoom()->handlePointerEnd(point.id());
            else if (point.state() == QEventPoint::Pressed && holds(point.scenePosition()))
                m_state->zoom()->handlePointerDown(point.id(), position.x(), position.y());
            else if (point.state() == QEventPoint::Updated)
                m_state->zoom()->handlePointerMove(point.id(), position.x(), position.y());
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
        const QPointF position = mapFromScene(mouse->scenePosition());
        if (event->type() == QEvent::MouseButtonPress && holds(mouse->scenePosition()))
            m_state->zoom()->handlePointerDown(mousePointerId, position.x(), position.y());
        else if (event->type() == QEvent::MouseMove && mouse->buttons() != Qt::NoButton)
            m_state->zoom()->handlePointerMove(mousePointerId, position.x(), position.y());
        else if (event->type() == QEvent::MouseButtonRelease)
            m_state->zoom()->handlePointerEnd(mousePointerId);
        break;
    }
    default:
        break;
    }
}

} // namespace melodeck
