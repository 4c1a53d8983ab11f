/*
 * Drives ClockTimer and the clock's sleep with a fake clock, so time passes only through advance()
 * and no test really waits. The tests cover restarting, repeating, destruction of the timer before
 * its clock and of the clock before its timer, and a coroutine resumed by the clock.
 */
#include "async/clock_timer.h"
#include "fake_clock.h"

#include <QCoroTask>

#include <QTest>

using namespace melodeck;
using namespace std::chrono_literals;

class ClockTimerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restartingDebounces()
    {
        test::FakeClock clock;
        ClockTimer timer(clock);
        int fired = 0;
        for (int i = 0; i < 3; ++i) {
            timer.start(700ms, [&] { ++fired; });
            // The starts fall at 0, 300 and 600 ms, each replacing the one before. The loop ends
            // at 900 ms with the last due at 1300 ms, which the further 400 ms reaches exactly.
            clock.advance(300ms);
        }
        QCOMPARE(fired, 0);
        clock.advance(400ms);
        QCOMPARE(fired, 1);
        QVERIFY(!timer.isActive());
    }

    void periodicUntilStoppedOrDestroyed()
    {
        test::FakeClock clock;
        int fired = 0;
        {
            ClockTimer timer(clock);
            timer.start(
                15s, [&] { ++fired; }, true);
            clock.advance(46s);
            // Due at 15, 30 and 45 s, so three times within 46 s.
            QCOMPARE(fired, 3);
        }
        clock.advance(60s);
        QCOMPARE(fired, 3);
        QCOMPARE(clock.pendingTimers(), 0);
    }

    // A request still in flight can end after its registry's clock is gone.
    void outlivingItsClockLeavesItAlone()
    {
        struct CountingClock final : Clock
        {
            // Counts schedule and cancel alike, in an integer outside the clock, so that it can
            // still be read once the clock is destroyed.
            explicit CountingClock(int &calls) : calls(calls) {}
            QDateTime now() const override { return {}; }
            TimerId schedule(Milliseconds, std::function<void()>) override { return ++calls; }
            void cancel(TimerId) override { ++calls; }
            int &calls;
        };
        int calls = 0;
        auto clock = std::make_unique<CountingClock>(calls);
        ClockTimer timer(*clock);
        timer.start(1s, [] {});
        QCOMPARE(calls, 1);
        clock.reset();
        timer.stop();
        timer.start(1s, [] {});
        QVERIFY(!timer.isActive());
        QCOMPARE(calls, 1);
    }

    void sleepResumesAtTheDueTime()
    {
        test::FakeClock clock;
        bool done = false;
        auto sleepOneSecond = [&]() -> QCoro::Task<> {
            co_await clock.sleep(1s);
            done = true;
        };
        // The coroutine reaches its captures through the lambda object, which is therefore a named
        // variable that outlives the task.
        auto task = sleepOneSecond();
        clock.advance(999ms);
        QVERIFY(!done);
        clock.advance(1ms);
        QVERIFY(done);
    }
};

QTEST_GUILESS_MAIN(ClockTimerTest)
#include "clock_timer_test.moc"
