#pragma once

#include "async/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// Hands a dragged value on at most once per `interval` ms (the latest one, an interval
// after the change that started it) and once more when the drag ends, so that a slider
// previews without flooding what it drives. Runs on the screen's clock.
class SliderCommitThrottle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval MEMBER m_interval NOTIFY intervalChanged)
public:
    explicit SliderCommitThrottle(QObject *parent = nullptr);
    ~SliderCommitThrottle() override;

    void setClock(Clock *clock) { m_clock = clock; }

    // A value while dragging.
    Q_INVOKABLE void push(double value);
    // The drag ended on `value`: drops what waits and hands the final value on.
    Q_INVOKABLE void finish(double value);
    // Drops what waits without handing it on (a reset, or the slider going).
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void intervalChanged();
    void committed(double value);

private:
    Clock &clock() const;
    void fire();
    void cancelTimer();

    int m_interval = 33;
    std::optional<double> m_pending;
    Clock::TimerId m_timer = 0;
    // The clock the waiting commit is on: a destroyed slider's engine may be gone already.
    Clock *m_timerClock = nullptr;
    std::weak_ptr<const void> m_timerClockLifetime;
    Clock *m_clock = nullptr;
};

} // namespace melodeck
