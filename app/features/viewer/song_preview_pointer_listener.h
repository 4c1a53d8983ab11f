#pragma once

#include "features/viewer/song_preview_screen_state.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Sees every pointer that comes down on it (touch points and the mouse) before the items
// below do and without taking part in gesture recognition, and tells the viewer state,
// which runs the pinch zoom.
class SongPreviewPointerListener : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SongPreviewScreenState *state MEMBER m_state)
public:
    explicit SongPreviewPointerListener(QQuickItem *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void forward(QEvent *event);
    bool holds(QPointF scenePosition) const;

    QPointer<SongPreviewScreenState> m_state;
    QPointer<QQuickWindow> m_window;
};

} // namespace melodeck
