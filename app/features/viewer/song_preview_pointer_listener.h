#pragma once

#include "features/viewer/song_preview_screen_state.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Sees every pointer over its children (touch points and the mouse) without taking part
// in gesture recognition, and tells the viewer state, which runs the pinch zoom.
class SongPreviewPointerListener : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SongPreviewScreenState *state MEMBER m_state)
public:
    explicit SongPreviewPointerListener(QQuickItem *parent = nullptr);

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void forward(QEvent *event);

    QPointer<SongPreviewScreenState> m_state;
};

} // namespace melodeck
