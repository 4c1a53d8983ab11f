/*
 * Exercises the provider registry: building, watching, listening, disposing, keeping alive and
 * retrying. The providers at the top form a small graph rooted at counterProvider, from which
 * plain values are derived and to which an async loader adds a scripted result. Most tests make
 * their own TestRegistry, so provider values do not leak between them, while the build counts and
 * the script are globals that init resets. The registry's time moves when a test advances its
 * clock, and rebuilds and disposals put off to the next turn are run by settle.
 */
#include "preferences/shared_preferences_provider.h"
#include "registry/family.h"
#include "test_registry.h"

#include <QCoroTimer>
#include <QJSEngine>
#include <QTest>

#include <stdexcept>

using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

// Holds one int that starts at 0. Both changes go through setState, which is how watchers and
// listeners come to hear of them.
class Counter : public Notifier<int>
{
public:
    explicit Counter(Ref &ref) : Notifier<int>(ref, 0) {}
    void increment() { setState(state() + 1); }
    void set(int value) { setState(value); }
};

const NotifierProvider<Counter> counterProvider{QStringLiteral("counterProvider")};

// Counted inside the build function, so a test can tell a cached value from a rebuilt one.
int g_doubledBuilds = 0;
int g_doubledDisposals = 0;
const Provider<int> doubledProvider{QStringLiteral("doubledProvider"), [](Ref &ref) {
                                        ++g_doubledBuilds;
                                        // Registered again by each build, so every build that ends
                                        // adds one to the count.
                                        ref.onDispose([] { ++g_doubledDisposals; });
                                        // watch returns the value and also makes the counter a
                                        // dependency: a change there makes this result out of
                                        // date.
                                        return ref.watch(counterProvider) * 2;
                                    }};

int g_labelBuilds = 0;
// The end of a chain: it watches the doubled value, which watches the counter. Only this link is
// dropped when unused.
const Provider<QString> labelProvider{QStringLiteral("labelProvider"),
                                      [](Ref &ref) {
                                          ++g_labelBuilds;
                                          ref.onDispose([] {});
                                          return QString::number(ref.watch(doubledProvider));
                                      },
                                      /*autoDispose=*/true};

// Counts its listeners' comings and goings, and keeps itself alive.
QStringList g_listenerNotes;
const Provider<int> countedProvider{
    QStringLiteral("countedProvider"),
    [](Ref &ref) {
        // The dispose hook holds the link too, so it lives on after this function returns and
        // keeps the value until the build is disposed.
        auto link = std::make_shared<KeepAliveLink>(ref.keepAlive());
        ref.onCancel([] { g_listenerNotes.append(QStringLiteral("cancel")); });
        ref.onResume([] { g_listenerNotes.append(QStringLiteral("resume")); });
        ref.onDispose([link] { link->reset(); });
        return 1;
    },
    /*autoDispose=*/true};
const Provider<int> countedWatcherProvider{QStringLiteral("countedWatcherProvider"),
                                           [](Ref &ref) { return ref.watch(countedProvider) + 1; },
                                           /*autoDispose=*/true};

// Makes one provider per key. The key is also the counter's first value, so a member that is built
// again goes back to its key.
const NotifierFamily<int, Counter>
    counterFamily(QStringLiteral("counterFamily"), [](const QString &name, const int &key) {
        return std::make_unique<NotifierProvider<Counter>>(
            name,
            [key](Ref &ref) {
                auto counter = std::make_unique<Counter>(ref);
                counter->set(key);
                return counter;
            },
            true);
    });

// An async holder whose next result the test decides.
struct Script
{
    // Raised at the start of a build, so builds that fail or are still waiting count as well.
    int builds = 0;
    // Asked for only after the build's wait, so a test can still change the outcome of a build
    // that is under way.
    std::function<int()> result = [] { return 1; };
};
Script g_script;

class Loader : public AsyncNotifier<int>
{
public:
    explicit Loader(Ref &ref) : AsyncNotifier<int>(ref) {}

protected:
    QCoro::Task<int> build() override
    {
        ++g_script.builds;
        // Read before the wait: a counter change during the sleep does not alter this result but
        // calls for another build.
        const int base = ref().watch(counterProvider);
        // Sleeps on the registry's clock, so the loader stays loading until the test advances it
        // by 10 ms.
        co_await ref().clock().sleep(10ms);
        co_return base + g_script.result();
    }
};
const NotifierProvider<Loader> loaderProvider{QStringLiteral("loaderProvider")};
// The same holder, which only a refresh asks again.
const NotifierProvider<Loader> unretriedLoaderProvider{
    QStringLiteral("unretriedLoaderProvider"),
    [](Ref &ref) { return std::make_unique<Loader>(ref); }, false, neverRetryPolicy};

// Reads the loader while it builds, as a screen's derived value does.
const Provider<int> loadedOrZeroProvider{
    QStringLiteral("loadedOrZeroProvider"),
    [](Ref &ref) { return ref.watch(loaderProvider).valueOrNull().value_or(0); }};

// A failure that the default policy does retry.
struct TransientFailure : std::runtime_error
{
    TransientFailure() : std::runtime_error("bad response") {}
};
// A type of its own, so that a retry policy can tell it from other failures.
struct OfflineFailure : std::runtime_error
{
    OfflineFailure() : std::runtime_error("offline") {}
};

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // g_listenerNotes is not reset here; the one test that reads it clears it itself.
        g_doubledBuilds = g_doubledDisposals = g_labelBuilds = 0;
        g_script = Script{};
    }

    void watchRebuildsDependentsLazily()
    {
        TestRegistry r;
        QCOMPARE(r.container->read(doubledProvider), 0);
        QCOMPARE(g_doubledBuilds, 1);
        r.container->notifier(counterProvider).increment();
        // Nobody listens to the dependent, so it is only rebuilt when read.
        QCOMPARE(g_doubledBuilds, 1);
        // The old value is disposed as soon as the counter changes, while the new build waits for
        // a read.
        QCOMPARE(g_doubledDisposals, 1);
        QCOMPARE(r.container->read(doubledProvider), 2);
        QCOMPARE(g_doubledBuilds, 2);
    }

    void listenGetsPreviousAndNextButNotTheHeldValue()
    {
        TestRegistry r;
        r.container->notifier(counterProvider).set(5);
        QList<std::pair<std::optional<int>, int>> seen;
        auto subscription = r.container->listen(
            counterProvider, [&](const std::optional<int> &previous, const int &next) {
                seen.append({previous, next});
            });
        QCOMPARE(seen.size(), 0);
        r.container->notifier(counterProvider).set(7);
        r.container->notifier(counterProvider).set(7); // equal: no notice
        QCOMPARE(seen.size(), 1);
        // The 5 was held before listening began. It brings no notice of its own and first appears
        // here, as the previous value.
        QCOMPARE(seen[0].first, std::optional<int>(5));
        QCOMPARE(seen[0].second, 7);
        subscription.reset();
        r.container->notifier(counterProvider).set(9);
        QCOMPARE(seen.size(), 1);
    }

    void listenedDependentIsRebuiltOnNextTurnAndToldTheChange()
    {
        TestRegistry r;
        QList<int> seen;
        auto subscription =
            r.container->listen(doubledProvider, [&](const std::optional<int> &, const int &next) {
                seen.append(next);
            });
        auto &counter = r.container->notifier(counterProvider);
        counter.increment();
        counter.increment();
        // Even with a listener, the rebuild waits for the turn to end.
        QCOMPARE(g_doubledBuilds, 1);
        r.settle();
        // Two changes in one turn rebuild once.
        QCOMPARE(g_doubledBuilds, 2);
        // The counter went 0, 1, 2, so the single notice carries 2 * 2 = 4; the value for 1 is
        // never built or told.
        QCOMPARE(seen, QList<int>{4});
    }

    // A provider rebuilt while another builds tells its listeners once that build has
    // returned: a listener that reads the registry (a screen updating itself) finds no
    // provider half built, and the one being built does not fail as circular.
    void listenersHearOfChangesAfterTheBuildThatCausedThem()
    {
        TestRegistry r;
        QList<int> seenByListener;
        auto subscription = r.container->listen(
            loaderProvider, [&](const std::optional<AsyncValue<int>> &, const AsyncValue<int> &) {
                seenByListener.append(r.container->read(loadedOrZeroProvider));
            });
        r.clock.advance(10ms);
        r.settle();
        QCOMPARE(r.container->read(loadedOrZeroProvider), 1);

        // The loader is dropped; a read of the derived value builds it again first.
        r.container->notifier(counterProvider).increment();
        // From here on the list holds only the notices that the next read causes.
        seenByListener.clear();
        QCOMPARE(r.container->read(loadedOrZeroProvider), 1);
        // The rebuilt loader is loading again but still carries its old value, so the listener's
        // own read gives 1 and not the fallback 0.
        QCOMPARE(seenByListener, QList<int>{1});
        r.clock.advance(10ms);
        r.settle();
        // The counter is now 1 and the script adds 1.
        QCOMPARE(r.container->read(loadedOrZeroProvider), 2);
    }

    void invalidateIsLazyAndRefreshIsEager()
    {
        TestRegistry r;
        r.container->read(doubledProvider);
        r.container->invalidate(doubledProvider);
        // invalidate disposes the value at once and builds nothing. refresh below builds without
        // waiting for a read, which takes the count from 1 to 2.
        QCOMPARE(g_doubledDisposals, 1);
        QCOMPARE(g_doubledBuilds, 1);
        r.container->refresh(doubledProvider);
        QCOMPARE(g_doubledBuilds, 2);
    }

    void autoDisposeDropsUnusedValuesUnlessKeptAlive()
    {
        TestRegistry r;
        // Subscribing builds the label and, through its watch, the doubled value, which is checked
        // at the end.
        auto subscription = r.container->subscribe(labelProvider, [] {});
        QVERIFY(r.container->exists(labelProvider));
        subscription.reset();
        QVERIFY(r.container->exists(labelProvider)); // checked on the next turn
        r.settle();
        QVERIFY(!r.container->exists(labelProvider));
        // Keep-alive providers stay.
        QVERIFY(r.container->exists(doubledProvider));
    }

    void cancelAndResumeFollowTheListeners()
    {
        TestRegistry r;
        g_listenerNotes.clear();
        auto first = r.container->subscribe(countedProvider, [] {});
        auto second = r.container->listen(countedProvider, [](const auto &, int) {});
        first.reset();
        // resume marks the step from no listener to one, and cancel the step back to none. The
        // second listener joining and the first one leaving therefore add nothing.
        QCOMPARE(g_listenerNotes, QStringList{QStringLiteral("resume")});
        second.reset();
        QCOMPARE(g_listenerNotes,
                 (QStringList{QStringLiteral("resume"), QStringLiteral("cancel")}));
        // A watcher counts; the keep-alive link does not, and holds the value.
        auto watcher = r.container->subscribe(countedWatcherProvider, [] {});
        watcher.reset();
        r.settle();
        // Nothing listens to the watcher any more, so countedProvider is left without a listener
        // too and notes its second cancel.
        QCOMPARE(g_listenerNotes,
                 (QStringList{QStringLiteral("resume"), QStringLiteral("cancel"),
                              QStringLiteral("resume"), QStringLiteral("cancel")}));
        // It is an auto-dispose provider without listeners; only its keep-alive link holds it
        // through settle.
        QVERIFY(r.container->exists(countedProvider));
        // A rebuild forgets the hooks of the build before.
        r.container->invalidate(countedProvider);
        r.container->read(countedProvider);
        g_listenerNotes.clear();
        auto again = r.container->subscribe(countedProvider, [] {});
        // Had the first build's hooks been kept, resume would be noted twice.
        QCOMPARE(g_listenerNotes, QStringList{QStringLiteral("resume")});
    }

    void resubscribingInTheSameTurnKeepsTheValue()
    {
        TestRegistry r;
        auto first = r.container->subscribe(labelProvider, [] {});
        first.reset();
        auto second = r.container->subscribe(labelProvider, [] {});
        // The check for unused values runs here and finds the second subscriber, so the value
        // built for the first one stays.
        r.settle();
        QVERIFY(r.container->exists(labelProvider));
        QCOMPARE(g_labelBuilds, 1);
    }

    void familiesAreKeyedByValue()
    {
        TestRegistry r;
        // Equal keys give the very same provider object, so callers can write counterFamily(3)
        // anew each time and still reach one value.
        QCOMPARE(&counterFamily(3), &counterFamily(3));
        QVERIFY(&counterFamily(3) != &counterFamily(4));
        QCOMPARE(r.container->read(counterFamily(3)), 3);
        QCOMPARE(r.container->read(counterFamily(4)), 4);
        auto a = r.container->subscribe(counterFamily(3), [] {});
        auto b = r.container->subscribe(counterFamily(4), [] {});
        r.container->notifier(counterFamily(3)).set(30);
        r.container->notifier(counterFamily(4)).set(40);
        // Invalidates the values of all keys together. The reads below build each one again from
        // its key, so 30 and 40 go back to 3 and 4.
        r.container->invalidateFamily(&counterFamily);
        QCOMPARE(r.container->read(counterFamily(3)), 3);
        QCOMPARE(r.container->read(counterFamily(4)), 4);
    }

    void missingOverrideFailsWithItsMessage()
    {
        ProviderContainer container;
        // Caught by hand because the message is checked as well as the type.
        try {
            container.read(sharedPreferencesProvider);
            QFAIL("expected a failure");
        } catch (const ProgrammingError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("sharedPreferencesProvider must be overridden"));
        }
    }

    void asyncValueLoadsThenHoldsData()
    {
        TestRegistry r;
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        QVERIFY(r.container->read(loaderProvider).isLoading());
        QVERIFY(!r.container->read(loaderProvider).hasValue());
        // Ends the build's sleep, and the result is published without a settle.
        r.clock.advance(10ms);
        const auto value = r.container->read(loaderProvider);
        QCOMPARE(value.kind(), AsyncValue<int>::Kind::Data);
        QCOMPARE(value.value(), 1);
    }

    void reloadAfterInvalidateIsToldApartFromDependencyChange()
    {
        TestRegistry r;
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        r.clock.advance(10ms);

        r.container->invalidate(loaderProvider);
        r.settle();
        auto refreshing = r.container->read(loaderProvider);
        // The inputs are unchanged, so the old value is still right for them and the new load
        // counts as a refresh.
        QVERIFY(refreshing.isRefreshing());
        QVERIFY(!refreshing.isReloading());
        QCOMPARE(refreshing.value(), 1);
        r.clock.advance(10ms);

        r.container->notifier(counterProvider).set(10);
        r.settle();
        auto reloading = r.container->read(loaderProvider);
        // Here an input changed. The old 1 = 0 + 1 no longer fits the counter's 10, so the load
        // counts as a reload; the value stays readable until 10 + 1 = 11 arrives.
        QVERIFY(reloading.isReloading());
        QCOMPARE(reloading.value(), 1);
        r.clock.advance(10ms);
        QCOMPARE(r.container->read(loaderProvider).value(), 11);
    }

    void failedBuildKeepsPreviousValueAndRetriesWithBackOff()
    {
        TestRegistry r;
        // The listener matters: with it, settle starts due builds by itself, whereas without one
        // they would wait for a read and the counts below would not move.
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        r.clock.advance(10ms);
        // The return type must be spelled out: a lambda that only throws is deduced to return
        // void, which does not fit std::function<int()>.
        g_script.result = []() -> int { throw TransientFailure(); };
        r.container->invalidate(loaderProvider);
        r.settle();
        r.clock.advance(10ms);
        auto failed = r.container->read(loaderProvider);
        QVERIFY(failed.hasError());
        // A failure does not wipe out the last good value; both can be read.
        QCOMPARE(failed.value(), 1);
        // The first build and the one after invalidate; no retry has started yet.
        QCOMPARE(g_script.builds, 2);

        // Retries after 200 ms, then 400 ms (each build itself takes 10 ms).
        r.clock.advance(199ms);
        r.settle();
        QCOMPARE(g_script.builds, 2);
        r.clock.advance(1ms);
        r.settle();
        QCOMPARE(g_script.builds, 3);
        // The third build takes 10 ms to fail, and then 399 of the 400 ms pass. The last
        // millisecond, below, starts the fourth build.
        r.clock.advance(10ms + 399ms);
        r.settle();
        QCOMPARE(g_script.builds, 3);
        r.clock.advance(1ms);
        r.settle();
        QCOMPARE(g_script.builds, 4);

        // The fourth build is already sleeping, but it asks for its result only afterwards, so it
        // gives 0 + 2.
        g_script.result = [] { return 2; };
        r.clock.advance(10ms);
        QCOMPARE(r.container->read(loaderProvider).value(), 2);
    }

    void retryPolicyCanRefuseAFailure()
    {
        // As at start-up: no retry after an offline failure.
        TestRegistry r({}, [](int count, std::exception_ptr error) -> std::optional<Milliseconds> {
            // An exception_ptr shows its type only when rethrown. An offline failure returns no
            // delay, which means no retry; any other one falls through to the default policy.
            try {
                std::rethrow_exception(error);
            } catch (const OfflineFailure &) {
                return std::nullopt;
            } catch (...) {
            }
            return defaultRetryPolicy(count, error);
        });
        g_script.result = []() -> int { throw OfflineFailure(); };
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        r.clock.advance(10ms);
        QVERIFY(r.container->read(loaderProvider).hasError());
        r.clock.advance(60s);
        r.settle();
        QCOMPARE(g_script.builds, 1);
        // No timer is left, so no retry is waiting beyond the 60 seconds either.
        QCOMPARE(r.clock.pendingTimers(), 0);
    }

    void aProviderCanDeclineTheContainersRetries()
    {
        TestRegistry r;
        g_script.result = []() -> int { throw TransientFailure(); };
        auto subscription = r.container->subscribe(unretriedLoaderProvider, [] {});
        r.clock.advance(10ms);
        QVERIFY(r.container->read(unretriedLoaderProvider).hasError());
        r.clock.advance(60s);
        r.settle();
        QCOMPARE(g_script.builds, 1);
        QCOMPARE(r.clock.pendingTimers(), 0);
        // The container's own policy still holds for every other provider.
        auto other = r.container->subscribe(loaderProvider, [] {});
        // The build needs 10 ms to fail, and the first retry comes 200 ms after that.
        r.clock.advance(10ms + 200ms);
        r.settle();
        // Both loaders count in the same script: one build of the first, then a build and a retry
        // of the other.
        QCOMPARE(g_script.builds, 3);
        g_script.result = [] { return 2; };
        // A provider that declines retries can still be asked again by hand.
        r.container->refresh(unretriedLoaderProvider);
        r.clock.advance(10ms);
        r.settle();
        QCOMPARE(r.container->read(unretriedLoaderProvider).value(), 2);
    }

    void programmingErrorsAreNotRetried()
    {
        QCOMPARE(defaultRetryPolicy(0, std::make_exception_ptr(ProgrammingError("misuse"))),
                 std::optional<Milliseconds>());
        QCOMPARE(defaultRetryPolicy(0, std::make_exception_ptr(TransientFailure())),
                 std::optional<Milliseconds>(200ms));
        // The delay doubles with the count: 200 ms * 2^5 = 6400 ms.
        QCOMPARE(defaultRetryPolicy(5, std::make_exception_ptr(TransientFailure())),
                 std::optional<Milliseconds>(6400ms));
        // Doubling alone would give 200 ms * 2^9 = 102400 ms, but the delay is capped at 6400 ms.
        QCOMPARE(defaultRetryPolicy(9, std::make_exception_ptr(TransientFailure())),
                 std::optional<Milliseconds>(6400ms));
        // At a count of 10 the policy gives up.
        QCOMPARE(defaultRetryPolicy(10, std::make_exception_ptr(TransientFailure())),
                 std::optional<Milliseconds>());
    }

    void disposedHolderPublishesNothingAfterAwait()
    {
        TestRegistry r;
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        QPointer<Loader> first = &r.container->notifier(loaderProvider);
        r.container->invalidate(loaderProvider);
        // The holder learns of its disposal at once, before the new build starts in settle, so a
        // build that is still waiting can tell that it is no longer wanted.
        QVERIFY(!first->mounted());
        r.settle();
        // The clock has not moved since either build began, so this is the moment at which both
        // could deliver a result.
        r.clock.advance(10ms);
        // Only the second build's result arrives; the first holder stayed silent.
        QCOMPARE(g_script.builds, 2);
        QCOMPARE(r.container->read(loaderProvider).value(), 1);
    }

    void aScriptEngineNeverDeletesAHolder()
    {
        TestRegistry r;
        QPointer<Counter> counter = &r.container->notifier(counterProvider);
        {
            QJSEngine engine;
            // newQObject can give the engine ownership of an object that has no parent, in which
            // case collecting its wrapper would delete the holder.
            engine.globalObject().setProperty(u"holder"_qs, engine.newQObject(counter));
            // Without this the global object would still refer to the wrapper and it could not be
            // collected.
            engine.globalObject().deleteProperty(u"holder"_qs);
            engine.collectGarbage();
        }
        // A deletion asked for with deleteLater takes effect only here; without this line the
        // check below could pass too early.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(counter);
        counter->increment();
        QCOMPARE(r.container->read(counterProvider), 1);
    }

    void futureWaitsForTheFirstValue()
    {
        TestRegistry r;
        auto subscription = r.container->subscribe(loaderProvider, [] {});
        std::optional<int> got;
        // The lambda has a name because the coroutine reaches its captures through the lambda
        // object, which must outlive it.
        auto waitForValue = [&]() -> QCoro::Task<> {
            got = co_await r.container->notifier(loaderProvider).future();
        };
        auto waiter = waitForValue();
        r.settle();
        // Turns alone do not finish the load; the clock has to move too.
        QVERIFY(!got);
        r.clock.advance(10ms);
        r.settle();
        QCOMPARE(got, std::optional<int>(1));
    }

    void awaitRethrowsWhatTheTaskThrows()
    {
        // A failing task once left await() spinning until the test program timed out.
        auto failAfterATurn = []() -> QCoro::Task<int> {
            // Puts the throw into a later turn of the event loop, while the task below fails
            // before it ever suspends. await must pass on both.
            co_await QCoro::sleepFor(0ms);
            throw std::runtime_error("refused");
        };
        auto failAtOnce = []() -> QCoro::Task<> {
            throw std::runtime_error("refused");
            // Never reached, but without it this would be a plain function that throws before
            // await is given a task.
            co_return;
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(failAfterATurn()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(failAtOnce()));
    }
};

QTEST_GUILESS_MAIN(RegistryTest)
#include "registry_test.moc"
