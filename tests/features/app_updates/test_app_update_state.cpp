// The update state holder on the fake clock: restore, throttles, time limit, skip and later.
#include "await.h"
#include "fake_url_opener.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/app_update_storage.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "log_capture.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <deque>
#include <variant>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

const AppVersionInfo kInstalled{u"1.4.2"_s, u"57"_s};
const AppUpdate kOffer{AppUpdatePlatform::windows, u"1.5.0"_s, 60};
const AppUpdate kNewerOffer{AppUpdatePlatform::windows, u"1.6.0"_s, 61};

// An empty tag type: its presence in the variant is the whole message.
struct Slow
{
};
using Outcome = std::variant<std::optional<AppUpdate>, std::string, Slow>;

// Answers each check with the next scripted outcome: an offer or none, a failure, or no
// answer for 20 s.
class ScriptedSource final : public AppUpdateSource
{
public:
    // The base gets no client, which is enough because check is overridden and does no request.
    explicit ScriptedSource(Clock &clock)
        : AppUpdateSource(AppUpdatePlatform::windows, nullptr, nullptr, {}), m_clock(clock)
    {
    }

    // Copies the front outcome before removing it, as popping destroys the element. An empty queue
    // counts as "no offer", so a test need not script checks whose answer it ignores. The counter
    // rises before the outcome is looked at, so failed and slow checks are counted too.
    QCoro::Task<std::optional<AppUpdate>> check(AppVersionInfo) override
    {
        ++calls;
        const Outcome outcome = outcomes.empty() ? Outcome(std::nullopt) : outcomes.front();
        if (!outcomes.empty())
            outcomes.pop_front();
        if (std::holds_alternative<Slow>(outcome)) {
            // Sleeps on the fake clock, so this check stays open until the test advances the time.
            co_await m_clock.sleep(20s);
            co_return std::nullopt;
        }
        if (const auto *failure = std::get_if<std::string>(&outcome))
            throw AppUpdateFormatError(*failure);
        co_return std::get<std::optional<AppUpdate>>(outcome);
    }

    std::deque<Outcome> outcomes;
    int calls = 0;

private:
    Clock &m_clock;
};

// Wires a notifier to the scripted source, a fake opener and a fixed installed version. The
// overrides capture this, so a fixture must stay where it was built and not be copied or moved.
struct Fixture
{
    explicit Fixture(std::optional<QString> stored = std::nullopt)
        : source(std::make_shared<ScriptedSource>(r.clock))
    {
        // Written in the constructor, before a test can ask for the notifier, so that the restore
        // finds the text.
        if (stored)
            r.preferences->setString(QString::fromLatin1(kAppUpdatesPreferenceKey), *stored);
    }

    AppUpdateNotifier &updates() { return r.container->notifier(appUpdateProvider); }
    const AppUpdateState &state() { return updates().state(); }
    // Waits for the check to end, which suits outcomes that answer at once. Tests with a Slow
    // outcome call the notifier directly, since they must advance the clock between start and
    // wait.
    void check(bool force = false) { await(updates().check(force)); }
    // Reads the saved preference rather than the notifier's state, which shows what a restart
    // would find. It needs a value to be stored already.
    Json stored()
    {
        return Json::parse(
            r.preferences->getString(QString::fromLatin1(kAppUpdatesPreferenceKey))->toStdString());
    }

    // Declared first: the registry's overrides hand out the source.
    std::shared_ptr<ScriptedSource> source;
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    TestRegistry r{{appUpdatePlatformProvider.overrideWithValue(AppUpdatePlatform::windows),
                    appVersionInfoProvider.overrideWith([](Ref &ref) {
                        return std::make_unique<FutureNotifier<AppVersionInfo>>(
                            ref,
                            [](Ref &) -> QCoro::Task<AppVersionInfo> { co_return kInstalled; });
                    }),
                    appUpdateSourceProvider.overrideWith([this](Ref &) {
                        return std::static_pointer_cast<AppUpdateSource>(source);
                    }),
                    urlOpenerProvider.overrideWith(
                        [this](Ref &) { return std::static_pointer_cast<UrlOpener>(opener); })}};
};

// Builds the saved record by hand. The Json parameters accept either a value or nullptr for "not
// set". Skipped and snoozed hold an offer's id, not the offer.
QString storedText(const QString &installed, const QString &checkedAt, const Json &update,
                   const Json &skipped, const Json &snoozed, const Json &snoozedUntil)
{
    return QString::fromStdString(Json{
        {"installed", installed.toStdString()},
        {"checkedAt", checkedAt.toStdString()},
        {"update", update},
        {"skipped", skipped},
        {"snoozed", snoozed},
        {"snoozedUntil",
         snoozedUntil}}.dump());
}

// The format has no zone or offset, so the text stands for local time, and the conversion must
// come first.
QString localIso(const QDateTime &time)
{
    return time.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

} // namespace

// Several tests build their stored text before the fixture and its clock exist, so they take the
// time from a separate FakeClock. They rely on both clocks starting at the same moment.
class AppUpdateStateTest : public QObject
{
    Q_OBJECT

private slots:
    void aStoredSkippedOfferIsAvailableButHidden()
    {
        FakeClock probe;
        Fixture f(storedText(kInstalled.combined(), localIso(probe.now()), kOffer.toJson(),
                             kOffer.id().toStdString(), nullptr, nullptr));
        f.check();
        // A skip hides the offer without forgetting it: the status stays available and the offer
        // stays in the state, while the provider of visible offers has nothing.
        QCOMPARE(f.state().status, AppUpdateStatus::available);
        QCOMPARE(f.state().update, kOffer);
        QVERIFY(!f.state().visible);
        QVERIFY(!f.r.container->read(visibleAppUpdateProvider));
        // Checked just now: the throttle holds.
        QCOMPARE(f.source->calls, 0);
    }

    void aSnoozedOfferShowsWhenThePostponementEndsWithoutACheck()
    {
        FakeClock probe;
        Fixture f(storedText(kInstalled.combined(), localIso(probe.now()), kOffer.toJson(), nullptr,
                             kOffer.id().toStdString(),
                             localIso(probe.now().addSecs(3 * 3600)).toStdString()));
        f.check();
        QVERIFY(!f.state().visible);
        // Tests both sides of the end of the postponement: hidden after 2:59:59, shown at 3:00:00.
        // No check runs in between, so the change must come from the passing time alone.
        f.r.clock.advance(3h - 1s);
        QVERIFY(!f.state().visible);
        f.r.clock.advance(1s);
        QVERIFY(f.state().visible);
        QCOMPARE(f.r.container->read(visibleAppUpdateProvider), kOffer);
        QCOMPARE(f.source->calls, 0);
    }

    void anotherInstalledVersionRestartsTheThrottleAndDropsAnOfferNoLongerNewer()
    {
        FakeClock probe;
        const AppUpdate installedNow{AppUpdatePlatform::windows, u"1.4.2"_s, 57};
        // The record was saved under another installed version, and its offer, 1.4.2 with build
        // 57, is by now what is installed. The check time is the present moment, so the throttle
        // would block the check if it were not restarted.
        Fixture f(storedText(u"1.4.1 (50)"_s, localIso(probe.now()), installedNow.toJson(), nullptr,
                             nullptr, nullptr));
        f.source->outcomes.push_back(std::optional<AppUpdate>());
        f.check();
        QCOMPARE(f.source->calls, 1);
        QCOMPARE(f.state().status, AppUpdateStatus::upToDate);
        QVERIFY(!f.state().update);
        QCOMPARE(f.stored()["installed"].get<std::string>(), kInstalled.combined().toStdString());
        QVERIFY(f.stored()["update"].is_null());
    }

    void storedTextThatIsNotJsonIsIgnored()
    {
        // Broken text acts like no record at all: no throttle applies, the source is asked and its
        // offer is shown.
        Fixture f(u"{not json"_s);
        f.source->outcomes.push_back(kOffer);
        f.check();
        QCOMPARE(f.source->calls, 1);
        QVERIFY(f.state().visible);
    }

    void checksAreThrottledAfterFailuresAndSuccesses()
    {
        Fixture f;
        // Two failures and then an offer. The fourth check finds the queue empty and gets "no
        // offer", which is enough for counting calls.
        f.source->outcomes = {std::string("down"), std::string("down"), kOffer};
        f.check();
        QCOMPARE(f.state().status, AppUpdateStatus::unavailable);
        // After a failure, 14 minutes are too short for an unforced check, while a forced one goes
        // through at once. That second failure restarts the wait, so the next unforced check runs
        // 15 minutes later, at minute 29.
        f.r.clock.advance(14min);
        f.check();
        QCOMPARE(f.source->calls, 1);
        f.check(true);
        QCOMPARE(f.source->calls, 2);
        f.r.clock.advance(15min);
        f.check();
        QCOMPARE(f.source->calls, 3);
        QCOMPARE(f.state().status, AppUpdateStatus::available);
        // A success holds unforced checks for 6 hours.
        f.r.clock.advance(5h);
        f.check();
        QCOMPARE(f.source->calls, 3);
        f.r.clock.advance(1h);
        f.check();
        QCOMPARE(f.source->calls, 4);
    }

    void aForcedCheckJoinsTheOneInFlight()
    {
        Fixture f;
        f.source->outcomes = {Slow{}};
        // Neither task is awaited before the clock moves, because the source is asleep on that
        // clock and waiting first would not end. The forced call must share the running check, so
        // the source is asked once.
        auto first = f.updates().check();
        auto second = f.updates().check(true);
        QCOMPARE(f.state().status, AppUpdateStatus::checking);
        f.r.clock.advance(20s);
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(f.source->calls, 1);
    }

    void aSourceSlowerThanTwelveSecondsLeavesTheOfferAndLogs()
    {
        Fixture f;
        f.source->outcomes = {kOffer, Slow{}};
        f.check();
        // Created after the first check, so the captured lines belong to the slow one. The rule
        // switches on debug output for the category.
        LogCapture log(u"melodeck.app_updates.debug=true"_s);
        auto checking = f.updates().check(true);
        // The source would need 20 s, so at 12 s the time limit ends the check. The earlier offer
        // survives, and the timeout goes to the log while the state gives no reason.
        f.r.clock.advance(12s);
        await(std::move(checking));
        QCOMPARE(f.state().status, AppUpdateStatus::unavailable);
        QCOMPARE(f.state().update, kOffer);
        QVERIFY(!f.state().unavailableReason);
        QVERIFY(log.anyContains(u"[AppUpdates] Check unavailable (windows): TimeoutException"_s));
    }

    void aRefusedSkipYieldsFalseAndTheOfferStays()
    {
        Fixture f;
        f.source->outcomes = {kOffer};
        f.check();
        // The store's file turns into a folder: every write fails.
        const QString path = f.r.preferences->path();
        // The removal succeeds only if the check has already written the file. A folder of the
        // same name then makes the write fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        // The offer is hidden after a successful write and not before. Otherwise it would vanish
        // now and return at the next start.
        QVERIFY(!await(f.updates().skip(kOffer)));
        QVERIFY(f.state().visible);
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(await(f.updates().skip(kOffer)));
        QVERIFY(!f.state().visible);
        QCOMPARE(f.stored()["skipped"].get<std::string>(), kOffer.id().toStdString());
    }

    void laterThenANewerReleaseIsVisibleAtOnce()
    {
        Fixture f;
        f.source->outcomes = {kOffer, kNewerOffer};
        f.check();
        QVERIFY(await(f.updates().later(kOffer)));
        QVERIFY(!f.state().visible);
        QCOMPARE(f.stored()["snoozed"].get<std::string>(), kOffer.id().toStdString());
        // Forced, because the first success would hold back an unforced check for 6 hours. The
        // postponement is tied to the id of 1.5.0, so 1.6.0 is shown without waiting for it to
        // end.
        f.check(true);
        QVERIFY(f.state().visible);
        QCOMPARE(f.state().update, kNewerOffer);
    }
};

QTEST_MAIN(AppUpdateStateTest)
#include "test_app_update_state.moc"
