#pragma once

#include "async/clock.h"
#include "components/js_async_action.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The press-and-release bounce of AppGradientPillButton around its action: busy at 0.92
// while the action runs, a dip to 0.86 for 120 ms after it, then idle at 1. A tap while
// busy is ignored; a failed action restores the idle state and is reported.
class GradientPillPress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
public:
    static constexpr Milliseconds kSettle{120};

    explicit GradientPillPress(QObject *parent = nullptr) : QObject(parent) {}

    bool busy() const { return m_busy; }
    double scale() const { return m_scale; }
    void setClock(Clock *clock) { m_clock = clock; }

    Q_INVOKABLE void tap(const QJSValue &action);
    // Throws what the action throws, after restoring the idle state.
    QCoro::Task<> tap(AsyncAction action);

Q_SIGNALS:
    void changed();
    void failed(const QString &error);

private:
    void set(bool busy, double scale);

    Clock *m_clock = nullptr;
    bool m_busy = false;
    double m_scale = 1;
};

} // namespace melodeck
