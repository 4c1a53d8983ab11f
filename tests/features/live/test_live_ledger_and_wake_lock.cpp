/*
 * Checks two rules of live set lists: which session reports the ledger accepts, and when the
 * screen wake lock is switched. The ledger tests feed it active and terminal reports in different
 * orders, directly or through a fixture when signing in and out matters. The wake lock tests
 * replace the desktop's lock with a recorder on a fake clock, so a switch stays unfinished until
 * the test advances the time. That makes overlap, order and failure visible without real waiting.
 */
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/application/live_setlist_wake_lock_coordinator.h"
#include "live_fixture.h"
#include "platform_providers.h"

#include <QTest>

#include <stdexcept>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Records each switch; each takes 10 ms on the fake clock and may be told to fail.
class RecordingWakeLock final : public WakeLock
{
public:
    explicit RecordingWakeLock(Clock &clock) : m_clock(clock) {}

    // A switch is noted in calls when it starts and in finished when it succeeds, so a refused one
    // appears in calls alone. Between the two it is suspended on the clock, which is when a second
    // switch could overlap it and raise maxRunning to 2.
    QCoro::Task<void> setEnabled(bool enabled) override
    {
        calls.append(enabled ? u"on"_s : u"off"_s);
        ++running;
        maxRunning = std::max(maxRunning, running);
        co_await m_clock.sleep(10ms);
        --running;
        // Clears itself before throwing, so one switch fails and the next goes through. The throw
        // comes after running has dropped and before m_enabled changes, which keeps both true to
        // the facts.
        if (failNext) {
            failNext = false;
            throw std::runtime_error("refused by the desktop");
        }
        m_enabled = enabled;
        // calls.last() is this very switch only as long as no other has started meanwhile, that
        // is, while switches run one at a time.
        finished.append(calls.last());
    }
    bool isEnabled() const override { return m_enabled; }

    QStringList calls;
    QStringList finished;
    int running = 0;
    int maxRunning = 0;
    bool failNext = false;

private:
    Clock &m_clock;
    bool m_enabled = false;
};

} // namespace

class LiveLedgerAndWakeLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptance();
    void terminalFirstRefusesOlder();
    void confirmInactive();
    void deletedRefusesAllUntilSignOut();
    void clearsOnlyWhenTheUserChanges();
    void wakeLockFollowsTheLiveSetlists();
    void wakeLockRequestsRunOneAtATimeInOrder();
    void failedWakeLockIsLoggedAndLaterOnesGoOut();
};

void LiveLedgerAndWakeLockTest::acceptance()
{
    LiveSetlistLifecycleLedger ledger;
    // An id of 0 is refused, whether it is the set list's or the session's.
    QVERIFY(!ledger.acceptActive(0, 10));
    QVERIFY(!ledger.acceptTerminal(5, 0));
    // Repeating the running session is welcome, but once 10 has ended, both reports about it are
    // refused. A higher id, 11, opens a new session, after which 9 is too old. Set list 6 has its
    // own record, so its session 1 is not measured against 11.
    QVERIFY(ledger.acceptActive(5, 10));
    QVERIFY(ledger.acceptActive(5, 10));
    QVERIFY(ledger.isCurrentActiveSession(5, 10));
    QVERIFY(ledger.acceptTerminal(5, 10));
    QVERIFY(!ledger.acceptActive(5, 10));
    QVERIFY(!ledger.acceptTerminal(5, 10));
    QVERIFY(!ledger.isCurrentActiveSession(5, 10));
    QVERIFY(ledger.acceptActive(5, 11));
    QVERIFY(!ledger.acceptActive(5, 9));
    QVERIFY(ledger.acceptActive(6, 1));
}

void LiveLedgerAndWakeLockTest::terminalFirstRefusesOlder()
{
    LiveSetlistLifecycleLedger ledger;
    // An end may arrive before its start was ever seen. It still sets the bar: 11 and 12 are
    // refused, 13 is accepted.
    QVERIFY(ledger.acceptTerminal(5, 12));
    QVERIFY(!ledger.acceptActive(5, 11));
    QVERIFY(!ledger.acceptActive(5, 12));
    QVERIFY(ledger.acceptActive(5, 13));
}

void LiveLedgerAndWakeLockTest::confirmInactive()
{
    LiveSetlistLifecycleLedger ledger;
    ledger.confirmInactive(5);
    // Nothing recorded: any session is still welcome.
    QVERIFY(ledger.acceptActive(5, 3));
    // With session 3 recorded, the same call now ends it: 3 is refused from here on and 4 is the
    // first accepted.
    ledger.confirmInactive(5);
    QVERIFY(!ledger.isCurrentActiveSession(5, 3));
    QVERIFY(!ledger.acceptActive(5, 3));
    QVERIFY(ledger.acceptActive(5, 4));
}

void LiveLedgerAndWakeLockTest::deletedRefusesAllUntilSignOut()
{
    LiveFixture f;
    const auto ledger = f.container().read(liveSetlistLifecycleLedgerProvider);
    QVERIFY(ledger->acceptActive(5, 10));
    ledger->markDeleted(5);
    QVERIFY(ledger->isDeleted(5));
    QVERIFY(!ledger->isCurrentActiveSession(5, 10));
    // Unlike an ended session, a deleted set list does not give way to higher ids: even 500 is
    // refused. Signing out empties the record, after which session 1 is accepted.
    for (const qint64 session : {9, 10, 11, 500}) {
        QVERIFY(!ledger->acceptActive(5, session));
        QVERIFY(!ledger->acceptTerminal(5, session));
    }
    f.session().signOut();
    f.settle();
    QVERIFY(!ledger->isDeleted(5));
    QVERIFY(ledger->acceptActive(5, 1));
}

void LiveLedgerAndWakeLockTest::clearsOnlyWhenTheUserChanges()
{
    LiveFixture f;
    const auto ledger = f.container().read(liveSetlistLifecycleLedgerProvider);
    QVERIFY(ledger->acceptActive(5, 10));
    // The first sign-in leaves the user the same, so session 10 stays current; the second brings
    // in another user and the record is dropped.
    f.session().signIn(u"ann@example.com"_s);
    f.settle();
    QVERIFY(ledger->isCurrentActiveSession(5, 10));
    f.session().signIn(u"jonas@melodeck.test"_s);
    f.settle();
    QVERIFY(!ledger->isCurrentActiveSession(5, 10));
}

void LiveLedgerAndWakeLockTest::wakeLockFollowsTheLiveSetlists()
{
    FakeClock clock;
    auto lock = std::make_shared<RecordingWakeLock>(clock);
    TestRegistry registry({wakeLockProvider.overrideWithValue(std::shared_ptr<WakeLock>(lock))});
    const auto coordinator = registry.container->read(liveSetlistWakeLockCoordinatorProvider);
    // Switching off a set list that was not live sends nothing. The first live one sends "on", and
    // neither a second one nor its repeat sends another. "off" waits for the last: 3 leaves while
    // 4 is still live, so nothing goes out until 4 leaves too.
    coordinator->setActive(3, false);
    coordinator->setActive(3, true);
    coordinator->setActive(4, true);
    coordinator->setActive(4, true);
    QCOMPARE(lock->calls, QStringList{u"on"_s});
    coordinator->setActive(3, false);
    QCOMPARE(lock->calls, QStringList{u"on"_s});
    clock.advance(10ms);
    coordinator->setActive(4, false);
    clock.advance(10ms);
    QCOMPARE(lock->calls, (QStringList{u"on"_s, u"off"_s}));
    QVERIFY(!coordinator->wakeLockEnabled());
}

void LiveLedgerAndWakeLockTest::wakeLockRequestsRunOneAtATimeInOrder()
{
    FakeClock clock;
    auto lock = std::make_shared<RecordingWakeLock>(clock);
    const auto shared = std::make_shared<LiveSetlistWakeLockCoordinator>(
        [lock](bool enabled) { return lock->setEnabled(enabled); });
    shared->setActive(7, true);
    shared->setActive(7, false);
    shared->setActive(7, true);
    // The second waits for the first to finish.
    QCOMPARE(lock->calls, QStringList{u"on"_s});
    clock.advance(10ms);
    QCOMPARE(lock->calls, (QStringList{u"on"_s, u"off"_s}));
    // Two separate steps, because the third switch starts only when the second ends: the first
    // step finishes "off", the next finishes "on".
    clock.advance(10ms);
    clock.advance(10ms);
    QCOMPARE(lock->finished, (QStringList{u"on"_s, u"off"_s, u"on"_s}));
    QCOMPARE(lock->maxRunning, 1);
    QVERIFY(lock->isEnabled());
}

void LiveLedgerAndWakeLockTest::failedWakeLockIsLoggedAndLaterOnesGoOut()
{
    FakeClock clock;
    auto lock = std::make_shared<RecordingWakeLock>(clock);
    const auto coordinator = std::make_shared<LiveSetlistWakeLockCoordinator>(
        [lock](bool enabled) { return lock->setEnabled(enabled); });
    // Made before the failing switch so that its message is caught.
    LogCapture log;
    lock->failNext = true;
    coordinator->setActive(2, true);
    coordinator->setActive(2, false);
    // The first step lets "on" fail and the waiting "off" start; the second lets "off" finish. A
    // failure must not block the queue behind it.
    clock.advance(10ms);
    clock.advance(10ms);
    QCOMPARE(lock->calls, (QStringList{u"on"_s, u"off"_s}));
    QCOMPARE(lock->finished, QStringList{u"off"_s});
    QVERIFY(log.anyContains(u"Could not enable LIVE screen wake lock: refused by the desktop"_s));
}

QTEST_GUILESS_MAIN(LiveLedgerAndWakeLockTest)
#include "test_live_ledger_and_wake_lock.moc"
