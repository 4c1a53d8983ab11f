#pragma once

#include "async/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A one-shot wait on the screen's registry clock (tests move it): `start(ms)`, then
// `elapsed`. Stopped when destroyed.
class ClockDelay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    ~ClockDelay() override;

    Q_INVOKABLE void start(int milliseconds);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void elapsed();

private:
    Clock *m_clock = nullptr;
    Clock::TimerId m_timer = 0;
};

} // namespace melodeck
