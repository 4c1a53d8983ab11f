#pragma once

#include "components/clock_animation.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class Clock;

// How one action of the leader's live strip shows and hides: showing expands it (220 ms),
// then fades it in (160 ms); hiding fades it out, then collapses it. A hide waits while the
// strip is busy, a show happens at once; under reduced motion both happen at once. Runs on
// the registry's clock.
class LiveStripActionMotion : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY inputsChanged)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY inputsChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY inputsChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY changed)
    Q_PROPERTY(bool opaque READ isOpaque NOTIFY changed)
    Q_PROPERTY(bool resizing READ isResizing NOTIFY changed)
    // 0..1 of the action's width, anchored to its right edge.
    Q_PROPERTY(double widthFactor READ widthFactor NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool acceptsInput READ acceptsInput NOTIFY changed)
    // Hidden from accessibility while it is not visible or not opaque.
    Q_PROPERTY(bool accessible READ accessible NOTIFY changed)
public:
    static constexpr int kExpandMs = 220;
    static constexpr int kFadeMs = 160;

    explicit LiveStripActionMotion(QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);

    bool isVisible() const { return m_visible; }
    bool isExpanded() const { return m_expanded; }
    bool isOpaque() const { return m_opaque; }
    bool isResizing() const { return m_resizing; }
    double widthFactor() const { return m_size.value(); }
    double opacity() const { return m_fade.value(); }
    bool acceptsInput() const { return m_shown && !m_busy && m_opaque; }
    bool accessible() const { return m_visible && m_opaque; }

    // For tests without an engine.
    void setClock(Clock *clock);

    void classBegin() override {}
    // Starts in the first `shown`, without animating.
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void update();
    void snapToVisible();
    void fadeEnded();
    void sizeEnded();
    void applyDurations();

    bool m_shown = false;
    bool m_busy = false;
    bool m_reduceMotion = false;
    bool m_mounted = false;
    bool m_visible = false;
    bool m_expanded = false;
    bool m_opaque = false;
    bool m_resizing = false;
    Clock *m_clock = nullptr;
    ClockAnimation m_size;
    ClockAnimation m_fade;
};

} // namespace melodeck
