#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The trim editor's gestures over its waveform area (W = `width`): a touch near a trim handle
// (within 20 px) takes that handle, elsewhere it seeks; a drag moves the taken handle or
// scrubs; the playhead and handle grips drag on their own. Reports through its signals;
// ordering the handles and keeping them apart is the host's.
class CompactTrimEditorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width MEMBER m_width NOTIFY geometryChanged)
    Q_PROPERTY(double startFraction MEMBER m_start NOTIFY geometryChanged)
    Q_PROPERTY(double endFraction MEMBER m_end NOTIFY geometryChanged)
    Q_PROPERTY(double playbackFraction MEMBER m_playback NOTIFY geometryChanged)
    // -1 none, 0 the start handle, 1 the end handle.
    Q_PROPERTY(int activeHandle READ activeHandle NOTIFY gestureChanged)
    Q_PROPERTY(bool isScrubbing READ isScrubbing NOTIFY gestureChanged)
    Q_PROPERTY(double startX READ startX NOTIFY geometryChanged)
    Q_PROPERTY(double endX READ endX NOTIFY geometryChanged)
    Q_PROPERTY(double playX READ playX NOTIFY geometryChanged)
    Q_PROPERTY(double playheadGripLeft READ playheadGripLeft NOTIFY geometryChanged)
    Q_PROPERTY(double startGripLeft READ startGripLeft NOTIFY geometryChanged)
    Q_PROPERTY(double endGripLeft READ endGripLeft NOTIFY geometryChanged)
public:
    using QObject::QObject;

    int activeHandle() const { return m_activeHandle; }
    bool isScrubbing() const { return m_scrubbing; }
    double startX() const { return m_start * m_width; }
    double endX() const { return m_end * m_width; }
    double playX() const;
    double playheadGripLeft() const;
    double startGripLeft() const;
    double endGripLeft() const;

    // The painted area.
    Q_INVOKABLE void touchDown(double x);
    Q_INVOKABLE void dragStart(double x);
    Q_INVOKABLE void dragUpdate(double x);
    Q_INVOKABLE void dragEnd();
    // The playhead's grip: a scrub from the playhead's own place.
    Q_INVOKABLE void playheadDragStart();
    Q_INVOKABLE void playheadDragUpdate(double x);
    Q_INVOKABLE void playheadDragEnd();
    // A handle's grip (0 start, 1 end).
    Q_INVOKABLE void handleDragStart(int handle);
    Q_INVOKABLE void handleDragUpdate(int handle, double x);
    Q_INVOKABLE void handleDragEnd();

    // One pointer over the whole area, as the view forwards it: a press reaches the painted
    // area; a drag belongs to the topmost grip under where it started (the end handle's, the
    // start handle's, the playhead's), else to the painted area.
    Q_INVOKABLE void pointerDown(double x);
    Q_INVOKABLE void pointerDragStart(double x);
    Q_INVOKABLE void pointerMove(double x);
    Q_INVOKABLE void pointerUp();

Q_SIGNALS:
    void geometryChanged();
    void gestureChanged();
    void seekRequested(double fraction);
    void scrubStarted(double fraction);
    void scrubEnded();
    void trimChanged(double startFraction, double endFraction);

private:
    void selectHandle(double x);
    void updateHandle(int handle, double x);
    void setGesture(int handle, bool scrubbing);

    enum class Drag { none, area, playhead, startGrip, endGrip };
    Drag m_drag = Drag::none;

    double m_width = 0;
    double m_start = 0;
    double m_end = 1;
    double m_playback = 0;
    int m_activeHandle = -1;
    bool m_scrubbing = false;
};

} // namespace melodeck
