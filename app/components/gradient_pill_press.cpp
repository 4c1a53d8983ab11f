/*
 * Runs an action for a press and drives the busy flag and scale around it: 0.92 while the action
 * runs, 0.86 for kSettle after it succeeds, then 1. A failure skips the settle step and is
 * rethrown; for a QML action it reaches the view as the failed signal.
 */
#include "components/gradient_pill_press.h"

#include "components/control_clock.h"

#include <QPointer>
#include <QQmlEngine>

namespace melodeck {

void GradientPillPress::set(bool busy, double scale)
{
    if (busy == m_busy && scale == m_scale)
        return;
    m_busy = busy;
    m_scale = scale;
    Q_EMIT changed();
}

void GradientPillPress::tap(const QJSValue &action)
{
    [](QPointer<GradientPillPress> self, AsyncAction action) -> QCoro::Task<> {
        try {
            co_await self->tap(std::move(action));
        } catch (const std::exception &error) {
            if (self)
                Q_EMIT self->failed(QString::fromStdString(error.what()));
        }
    }(this, jsAsyncAction(qmlEngine(this), action));
}

QCoro::Task<> GradientPillPress::tap(AsyncAction action)
{
    // A tap while busy is dropped, not queued.
    if (m_busy || !action)
        co_return;
    // This object may be deleted during a wait, so self is checked after each one.
    QPointer<GradientPillPress> self(this);
    Clock &clock = m_clock ? *m_clock : controlClock(this);
    set(true, 0.92);
    try {
        co_await action();
    } catch (...) {
        if (self)
            self->set(false, 1);
        throw;
    }
    if (!self)
        co_return;
    set(true, 0.86);
    co_await clock.sleep(kSettle);
    if (self)
        self->set(false, 1);
}

} // namespace melodeck
