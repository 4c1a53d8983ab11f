/*
 * Drives the pull-to-refresh controller and the gradient pill with actions that the test holds
 * open, on a clock that moves only when advanced. Gate counts each start of its action and ends it
 * on open(), normally or with a failure chosen beforehand. A test starts the control, checks its
 * busy state, then opens the gate or advances the clock and checks again. Expected warnings are
 * announced before the step that logs them.
 */
#include "components/gradient_pill_press.h"
#include "components/pull_to_refresh_controller.h"
#include "fake_clock.h"

#include <QCoroSignal>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

// An action that finishes (or fails) when the test says so.
class Gate : public QObject
{
    Q_OBJECT
public:
    AsyncAction action()
    {
        // The coroutine reaches the gate through the lambda's captured this, so the gate and the
        // stored action both have to outlive a run.
        return [this]() -> QCoro::Task<> {
            // Counted before the wait, so runs shows how often the action was started even while
            // the gate is closed.
            ++runs;
            co_await qCoro(this, &Gate::opened);
            // The flags are read after the gate opens, so a test can set them at any time before
            // open(). If both are set, this one wins.
            if (fail)
                throw std::runtime_error("service unavailable");
            // An int is not a std::exception, so it passes by handlers for that type and tests the
            // fallback.
            if (failWithoutException)
                throw 42;
        };
    }
    // Resumes what waits for the gate (signal waits resume on the next turn).
    void open()
    {
        Q_EMIT opened();
        // Several turns, because one resumed coroutine can wake another that waits for it on a
        // later turn.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    int runs = 0;
    bool fail = false;
    bool failWithoutException = false;
Q_SIGNALS:
    void opened();
};

// A pull-to-refresh controller on a fake clock whose action waits for a gate.
struct PullToRefresh
{
    PullToRefresh()
    {
        controller.setClock(&clock);
        controller.setAsyncAction(gate.action());
    }

    // Members are destroyed in reverse order, so the controller goes first, while the clock and
    // the gate it was given still exist.
    FakeClock clock;
    Gate gate;
    PullToRefreshController controller;
};

} // namespace

class AsyncControlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pullsDuringARefreshShareIt()
    {
        PullToRefresh refresh;
        auto &[clock, gate, controller] = refresh;
        controller.refresh();
        // The second pull joins the refresh under way, so the action is started once.
        controller.refresh();
        QCOMPARE(gate.runs, 1);
        QCOMPARE(controller.refreshing(), true);
        gate.open();
        QCOMPARE(controller.refreshing(), false);
    }

    void pullSoonAfterARefreshOnlyShowsTheIndicator()
    {
        PullToRefresh refresh;
        auto &[clock, gate, controller] = refresh;
        controller.refresh();
        gate.open();
        // One second after a finished refresh is too soon for another: the pull shows the
        // indicator for 250 ms without starting the action.
        clock.advance(1s);
        controller.refresh();
        QCOMPARE(gate.runs, 1);
        QCOMPARE(controller.refreshing(), true);
        clock.advance(250ms);
        QCOMPARE(controller.refreshing(), false);
        // By now 2.25 s have passed since the real refresh ended, and a pull starts the action
        // again.
        clock.advance(1s);
        controller.refresh();
        QCOMPARE(gate.runs, 2);
    }

    void actionThatNeverEndsIsReleasedAfter8s()
    {
        PullToRefresh refresh;
        auto &[clock, gate, controller] = refresh;
        controller.refresh();
        clock.advance(7999ms);
        QCOMPARE(controller.refreshing(), true);
        // Must be set before the clock moves, because the warning is logged during advance(). If
        // it does not come, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "Pull-to-refresh failed: timed out after 8 s");
        clock.advance(1ms);
        QCOMPARE(controller.refreshing(), false);
        // The timeout has already released the controller, so the late end of the action must not
        // touch its state.
        gate.open(); // finishing late changes nothing
        QCOMPARE(controller.refreshing(), false);
    }

    void failedActionIsLoggedNotPassedOn()
    {
        PullToRefresh refresh;
        auto &[clock, gate, controller] = refresh;
        gate.fail = true;
        controller.refresh();
        QTest::ignoreMessage(QtWarningMsg, "Pull-to-refresh failed: service unavailable");
        gate.open();
        QCOMPARE(controller.refreshing(), false);
        // Moves past the pause after a refresh, to show that a failure does not block the next
        // pull.
        clock.advance(3s);
        controller.refresh();
        QCOMPARE(gate.runs, 2);
    }

    void failureOtherThanAnExceptionIsLogged()
    {
        PullToRefresh refresh;
        auto &[clock, gate, controller] = refresh;
        gate.failWithoutException = true;
        controller.refresh();
        QTest::ignoreMessage(QtWarningMsg, "Pull-to-refresh failed: unknown error");
        gate.open();
        QCOMPARE(controller.refreshing(), false);
    }

    void pillDipsAndBouncesBack()
    {
        FakeClock clock;
        Gate gate;
        GradientPillPress press;
        press.setClock(&clock);
        // The returned task is not awaited; the checks below hold at once because tap() sets its
        // state before it first waits.
        press.tap(gate.action());
        QCOMPARE(press.busy(), true);
        QCOMPARE(press.scale(), 0.92);
        press.tap(gate.action()); // ignored while busy
        QCOMPARE(gate.runs, 1);
        gate.open();
        // The end of the action starts a deeper dip of 120 ms, during which the pill is still
        // busy. The steps of 119 and 1 ms below pin down that limit.
        QCOMPARE(press.scale(), 0.86);
        QCOMPARE(press.busy(), true);
        clock.advance(119ms);
        QCOMPARE(press.scale(), 0.86);
        clock.advance(1ms);
        QCOMPARE(press.busy(), false);
        QCOMPARE(press.scale(), 1.0);
    }

    void failedPillActionRestoresTheIdleState()
    {
        FakeClock clock;
        Gate gate;
        gate.fail = true;
        GradientPillPress press;
        press.setClock(&clock);
        bool failed = false;
        // A coroutine lambda without captures, because the lambda object is gone after this
        // statement while the coroutine is still waiting. What it needs goes in as parameters,
        // whose referents live until the test ends.
        [](GradientPillPress &press, AsyncAction action, bool &failed) -> QCoro::Task<> {
            try {
                // Unlike refresh(), tap() passes the failure on to whoever awaits it.
                co_await press.tap(std::move(action));
            } catch (const std::runtime_error &) {
                failed = true;
            }
        }(press, gate.action(), failed);
        gate.open();
        QCOMPARE(failed, true);
        // A failure skips the dip after success: the pill is idle again without the clock moving.
        QCOMPARE(press.busy(), false);
        QCOMPARE(press.scale(), 1.0);
    }
};

QTEST_GUILESS_MAIN(AsyncControlsTest)
#include "async_controls_test.moc"
