#pragma once

#include "features/viewer/song_preview_screen_state.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// Sees every pointer that comes down on it (touch points and the mouse) before the items
// below do and without taking part in gesture recognition, and tells the viewer state,
// which runs the pinch zoom. It also tells of a tap (one pointer down and up again within
// the drag distance), before what the tap lands on hears of it.
class SongPreviewPointerListener : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SongPreviewScreenState *state MEMBER m_state)
public:
    explicit SongPreviewPointerListener(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void tapped(QPointF scenePosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void forward(QEvent *event);
    bool holds(QPointF scenePosition) const;
    // A tap follows one pointer from its press; another pointer or a drag ends it.
    void tapPressed(int pointer, QPointF scenePosition);
    void tapMoved(int pointer, QPointF scenePosition);
    void tapReleased(int pointer, QPointF scenePosition);

    QPointer<SongPreviewScreenState> m_state;
    QPointer<QQuickWindow> m_window;
    std::optional<int> m_tapPointer;
    QPointF m_tapStart;
};

} // namespace melodeck
