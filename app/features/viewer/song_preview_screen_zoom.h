#pragma once

#include "async/clock_timer.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class SongPreviewScreenState;

// The pinch zoom of one viewer screen and the label that tells the size a pinch or a key
// reached, shown for a moment after the change. Two pointers on the song area start a
// pinch, which ends a swipe; the text or, with diagrams shown, the diagrams grow. The
// screen owns it; QML reaches it as `viewer.zoom`.
class SongPreviewScreenZoom : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pinchActive READ pinchActive NOTIFY changed)
    Q_PROPERTY(bool zoomLabelVisible READ zoomLabelVisible NOTIFY changed)
    Q_PROPERTY(bool zoomLabelShowsDiagrams READ zoomLabelShowsDiagrams NOTIFY changed)
    Q_PROPERTY(QString zoomLabelText READ zoomLabelText NOTIFY changed)
public:
    static constexpr int zoomLabelMs = 700;

    explicit SongPreviewScreenZoom(SongPreviewScreenState &screen);

    // The label's timer runs on the registry's clock.
    void start(Clock &clock);

    bool pinchActive() const { return m_pinchActive; }
    // A pinch runs or two pointers are down: a swipe neither starts nor goes on.
    bool blocksSwipe() const { return m_pinchActive || m_pointers.size() >= 2; }
    bool zoomLabelVisible() const { return m_zoomLabelValue.has_value(); }
    bool zoomLabelShowsDiagrams() const { return m_zoomLabelShowsDiagrams; }
    QString zoomLabelText() const;

    // Every pointer on the song area.
    void handlePointerDown(int id, double x, double y);
    void handlePointerMove(int id, double x, double y);
    void handlePointerEnd(int id);
    // Shows the size a key reached.
    void showTextZoomLabel(bool diagrams, double size);

Q_SIGNALS:
    // Follows the screen's `changed`.
    void changed();

private:
    std::optional<double> currentPointerDistance() const;
    void startPerformancePinchZoom();
    void updatePerformancePinchZoom();
    void finishPerformancePinchZoom();
    void hideZoomLabelLater();

    SongPreviewScreenState &m_screen;
    QList<QPair<int, QPointF>> m_pointers;
    bool m_pinchActive = false;
    std::optional<double> m_pinchStartDistance;
    std::optional<double> m_pinchStartSize;
    bool m_pinchZoomsDiagrams = false;
    std::optional<double> m_zoomLabelValue;
    bool m_zoomLabelShowsDiagrams = false;
    std::unique_ptr<ClockTimer> m_zoomLabelTimer;
};

} // namespace melodeck
