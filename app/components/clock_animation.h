#pragma once

#include "async/clock.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// An animation controller on the screen's clock (a fake one in tests): `value` moves
// linearly from where it is to 1 (forward) or 0 (reverse) over the share of `duration`
// (`reverseDuration` backwards) that is left, in frames of 16 ms. A zero duration gets
// there at once. Callers apply their curves to `value`.
class ClockAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY durationChanged)
    Q_PROPERTY(
        int reverseDuration READ reverseDuration WRITE setReverseDuration NOTIFY durationChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // True from reverse() on until the next forward(): curves pick their reverse form.
    Q_PROPERTY(bool reversing READ reversing NOTIFY runningChanged)
public:
    static constexpr Milliseconds kFrame{16};

    explicit ClockAnimation(QObject *parent = nullptr);
    ~ClockAnimation() override;

    int reverseDuration() const { return m_reverseDuration < 0 ? m_duration : m_reverseDuration; }
    void setReverseDuration(int duration);
    double value() const { return m_value; }
    // Jumps there and stops.
    void setValue(double value);
    bool running() const { return m_timer != 0; }
    bool reversing() const { return m_reversing; }
    void setClock(Clock *clock) { m_clock = clock; }

    Q_INVOKABLE void forward();
    Q_INVOKABLE void reverse();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void durationChanged();
    void valueChanged();
    void runningChanged();
    void completed(); // reached 1 running forward
    void dismissed(); // reached 0 running in reverse

private:
    Clock &clock() const;
    void cancelTimer();
    void scheduleFrame();
    void run(double target);
    void tick();
    void applyValue(double value);

    int m_duration = 0;
    int m_reverseDuration = -1;
    double m_value = 0;
    bool m_reversing = false;
    double m_from = 0;
    double m_target = 0;
    double m_spanMs = 0;
    QDateTime m_started;
    Clock::TimerId m_timer = 0;
    Clock *m_timerClock = nullptr;
    std::weak_ptr<const void> m_timerClockLifetime;
    Clock *m_clock = nullptr;
};

} // namespace melodeck
