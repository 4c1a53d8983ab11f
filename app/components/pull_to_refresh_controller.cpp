/*
 * Runs the refresh action for a pull and drives the indicator through the refreshing property.
 * handleRefresh joins a run in flight, shows a short pause during the cooldown, or starts a run;
 * runRefresh races the action against a timeout. Both wait on a Pending, whose done signal wakes
 * the waiters.
 */
#include "components/pull_to_refresh_controller.h"

#include "components/control_clock.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcRefresh, "melodeck.components", QtInfoMsg)

namespace melodeck {

// One refresh in flight that later pulls wait for.
struct PullToRefreshController::Pending : QObject
{
    Q_OBJECT
public:
    void finish()
    {
        if (finished)
            return;
        // Set before the signal, so done is emitted once and resumed waiters already see the end.
        // A waiter has to test the flag first, as a signal that has passed would never wake it.
        finished = true;
        Q_EMIT done();
    }
    bool finished = false;
Q_SIGNALS:
    void done();
};

PullToRefreshController::PullToRefreshController(QObject *parent) : QObject(parent) {}

PullToRefreshController::~PullToRefreshController() = default;

void PullToRefreshController::setAction(const QJSValue &action)
{
    // The script value is kept for the property's getter; the wrapped form is what runs.
    m_jsAction = action;
    m_action = jsAsyncAction(qmlEngine(this), action);
    Q_EMIT actionChanged();
}

Clock &PullToRefreshController::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void PullToRefreshController::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    Q_EMIT refreshingChanged();
}

void PullToRefreshController::refresh()
{
    handleRefresh();
}

QCoro::Task<> PullToRefreshController::handleRefresh()
{
    // The controller may be destroyed during a wait, so members are touched afterwards only if
    // this pointer still holds.
    QPointer<PullToRefreshController> self(this);
    if (m_pending) {
        auto pending = m_pending;
        if (!pending->finished)
            co_await qCoro(pending.get(), &Pending::done);
        co_return;
    }
    // Counted from the end of the last run, failed or timed out ones included: a pull after 1999
    // ms only pauses, one after 2000 ms runs. The pause does not renew the cooldown.
    if (m_lastCompleted && m_lastCompleted->msecsTo(clock().now()) < kCooldown.count()) {
        setRefreshing(true);
        co_await clock().sleep(kCooldownPause);
        if (self)
            setRefreshing(false);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    setRefreshing(true);
    co_await runRefresh();
    if (self) {
        m_lastCompleted = clock().now();
        m_pending.reset();
        setRefreshing(false);
    }
    // Outside the check, so that joined pulls resume even when the controller is gone.
    pending->finish();
}

QCoro::Task<> PullToRefreshController::runRefresh()
{
    auto outcome = std::make_shared<Pending>();
    AsyncAction action = m_action;
    Clock &timer = clock();
    const Clock::TimerId timeout = timer.schedule(kTimeout, [outcome] {
        if (!outcome->finished)
            qCWarning(lcRefresh) << "Pull-to-refresh failed: timed out after 8 s";
        outcome->finish();
    });
    // Action and outcome are parameters, not captures: parameters live in the coroutine's frame,
    // while the closure is destroyed at the end of this statement. The task is not awaited, so an
    // action slower than the timeout runs on, and its late failure is not logged.
    [](AsyncAction action, std::shared_ptr<Pending> outcome) -> QCoro::Task<> {
        try {
            if (action)
                co_await action();
        } catch (const std::exception &error) {
            if (!outcome->finished)
                qCWarning(lcRefresh) << "Pull-to-refresh failed:" << error.what();
        } catch (...) {
            // A script's rejection or any other throw is as much a failure.
            if (!outcome->finished)
                qCWarning(lcRefresh) << "Pull-to-refresh failed: unknown error";
        }
        outcome->finish();
    }(std::move(action), outcome);
    // An empty action, or one that ends without suspending, has already finished here.
    if (!outcome->finished)
        co_await qCoro(outcome.get(), &Pending::done);
    timer.cancel(timeout);
}

} // namespace melodeck

#include "pull_to_refresh_controller.moc"
