/*
 * Runs sign-out, account deletion and the profile refresh against the fake service, without any
 * window. SessionFixture restores a signed-in user from seeded tokens and preferences; tests then
 * delete the account or reset the session and check the toast, the sign-in state and what is left
 * in both stores. settle() is used for work that should end by itself, while start() leaves it
 * running so that a test can look at it halfway and move the clock. The refresh tests use
 * OrganizationsFixture alone.
 */
#include "components/app_toast_notifier.h"
#include "features/account/application/account_session.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/auth/application/auth_notifier.h"
#include "idle_frames.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/screens/profile_refresh.h"
#include "organizations_fixture.h"
#include "recording_secure_storage.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

// The device's push clean-up as a test scripts it: answered at once, or never.
struct Unregistration
{
    // Read at each call. When false, the clean-up sleeps for an hour, far longer than the sign-out
    // may wait.
    bool answers = true;
    int calls = 0;
};

Override unregistrationPort(std::shared_ptr<Unregistration> script)
{
    DeviceNotificationsPort port;
    port.unregisterForLogout = [script](ProviderContainer &container) -> QCoro::Task<void> {
        // Counted before the possible wait, so a clean-up that does not answer still counts as
        // called.
        ++script->calls;
        if (!script->answers)
            co_await container.clock().sleep(std::chrono::hours(1));
    };
    return deviceNotificationsPortProvider.overrideWithValue(port);
}

// A signed-in user (ana@example.com) whose credential store records every removal.
struct SessionFixture
{
    // Prepares everything before authProvider is first read, so that the user is restored from the
    // stored tokens without a sign-in.
    explicit SessionFixture(
        std::shared_ptr<Unregistration> script = std::make_shared<Unregistration>())
        : unregistration(std::move(script)), storage(std::make_shared<RecordingSecureStorage>()),
          organizations({secureStorageProvider.overrideWithValue(storage),
                         unregistrationPort(unregistration)})
    {
        storage->store.values = {{u"access_token"_s, u"access"_s},
                                 {u"refresh_token"_s, u"refresh"_s}};
        // Captures this, so the fixture must stay where it was built and not be copied or moved.
        storage->record = [this](const QString &entry) { log.append(entry); };
        // These entries are there to be removed. Without them, the later checks that the keys are
        // gone would pass even if signing out left the preferences alone.
        auto &preferences = *organizations.registry.preferences;
        preferences.setString(u"auth_email"_s, u"ana@example.com"_s);
        preferences.setString(u"user_me_cache"_s, u"{}"_s);
        preferences.setString(organizations.cacheKey(), u"{}"_s);
        container().notifier(appToastProvider).attachHost();
        // Waits until the stored session has been restored and requires that it counts as signed
        // in.
        QVERIFY(settle(container().notifier(authProvider).future()).value);
    }

    ProviderContainer &container() { return *organizations.registry.container; }
    FakeService &service() { return organizations.service; }
    bool signedIn() { return container().notifier(authProvider).isAuthenticated(); }
    QString toast() { return container().notifier(appToastProvider).message(); }
    Outcome<AccountDeletionOutcome> deleteAccount()
    {
        return settle(deleteAccountAndSignOut(&container()));
    }

    // The order of these members matters. They are initialised from top to bottom, and
    // organizations is built from the first two. It is also destroyed first, while the log that
    // the storage writes to still exists.
    std::shared_ptr<Unregistration> unregistration;
    std::shared_ptr<RecordingSecureStorage> storage;
    QStringList log;
    OrganizationsFixture organizations;
};

} // namespace

// Signing out and deleting the account from the profile, against the fake service.
class AccountSessionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aDeletedAccountSignsOutAndSendsNothingMore()
    {
        SessionFixture f;
        f.service().on(u"DELETE"_s, u"/user/me"_s, FakeReply::json(200, envelope(nullptr)));
        const auto deleted = f.deleteAccount();
        QCOMPARE(deleted.value, AccountDeletionOutcome::deleted);
        QCOMPARE(f.toast(), u"Your account was deleted."_s);
        QCOMPARE(f.signedIn(), false);
        QCOMPARE(f.unregistration->calls, 1);
        QVERIFY(f.storage->store.values.isEmpty());
        auto &preferences = *f.organizations.registry.preferences;
        QVERIFY(!preferences.containsKey(u"auth_email"_s));
        QVERIFY(!preferences.containsKey(u"user_me_cache"_s));
        QVERIFY(!preferences.containsKey(f.organizations.cacheKey()));
        // Taken after the sign-out; the minute on the clock and the 50 that follow give delayed
        // work a chance to show itself.
        const int sent = f.service().requests().size();
        f.organizations.registry.clock.advance(1min);
        f.organizations.registry.settle();
        proveNothingHappensFor(50);
        QCOMPARE(f.service().requests().size(), sent);
        // Also covers the sign-out itself: anything sent after the deletion but before the count
        // was taken would be last here instead.
        QCOMPARE(f.service().requests().last().method, u"DELETE"_s);
    }

    // Once the service has deleted the account, a failing credential store is no failed
    // deletion: both entries are still removed and the user is signed out.
    void aSignOutStepFailingAfterTheDeletionStillSignsOut()
    {
        SessionFixture f;
        f.service().on(u"DELETE"_s, u"/user/me"_s, FakeReply::json(200, envelope(nullptr)));
        // Makes one removal fail. The log must show that both were tried, while only the refresh
        // token is required to be gone from the store.
        f.storage->failingRemovals = 1;
        const auto deleted = f.deleteAccount();
        QCOMPARE(deleted.value, AccountDeletionOutcome::deleted);
        QCOMPARE(f.toast(), u"Your account was deleted."_s);
        QCOMPARE(f.signedIn(), false);
        QVERIFY(f.log.contains(u"remove access_token"_s));
        QVERIFY(f.log.contains(u"remove refresh_token"_s));
        QVERIFY(!f.storage->store.values.contains(u"refresh_token"_s));
        QVERIFY(!f.organizations.registry.preferences->containsKey(u"auth_email"_s));
    }

    void aRefusedDeletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("signedIn");
        // The code picks the specific message about owned groups; the 500 row has no code and gets
        // the general one. Both leave the user signed in.
        QTest::newRow("owner") << 409 << u"USER_OWNS_ORGANIZATIONS"_s
                               << int(AccountDeletionOutcome::failed)
                               << u"You still own groups. Hand them over or delete them first."_s
                               << true;
        QTest::newRow("server") << 500 << QString() << int(AccountDeletionOutcome::failed)
                                << u"Something went wrong on our side. Please try again later."_s
                                << true;
        // A 403 ends the session instead of reporting a failure: the outcome is signedOut and no
        // toast is shown.
        QTest::newRow("forbidden")
            << 403 << QString() << int(AccountDeletionOutcome::signedOut) << QString() << false;
    }
    void aRefusedDeletion()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(int, outcome);
        QFETCH(QString, toast);
        QFETCH(bool, signedIn);
        SessionFixture f;
        Json body{{"detail", "refused"}};
        if (!code.isEmpty())
            body["code"] = code.toStdString();
        f.service().on(u"DELETE"_s, u"/user/me"_s, FakeReply::json(status, body));
        const auto deleted = f.deleteAccount();
        QCOMPARE(int(*deleted.value), outcome);
        QCOMPARE(f.toast(), toast);
        QCOMPARE(f.signedIn(), signedIn);
        // The tokens must go exactly when the user is signed out: with signedIn true, an empty
        // store is a failure.
        QCOMPARE(f.storage->store.values.isEmpty(), !signedIn);
    }

    // A clean-up that never answers holds the sign-out for 2 s, and no longer.
    void aSilentUnregistrationDelaysTheSignOutBy2s()
    {
        auto script = std::make_shared<Unregistration>();
        script->answers = false;
        SessionFixture f(script);
        const auto reset = start(resetAuthSession(&f.container()));
        // Lets the reset reach its wait before the clock moves, so that the 2 s are counted from
        // here: 1999 ms is still too early, and 1 ms more completes them.
        f.organizations.registry.settle();
        f.organizations.registry.clock.advance(1999ms);
        f.organizations.registry.settle();
        QCOMPARE(reset->finished, false);
        // Still signed in at this point, so the clean-up gets its chance before the session is
        // ended.
        QCOMPARE(f.signedIn(), true);
        f.organizations.registry.clock.advance(1ms);
        QTRY_VERIFY(reset->finished);
        QCOMPARE(f.signedIn(), false);
        QVERIFY(f.storage->store.values.isEmpty());
    }

    // When the organisations cannot be reloaded, the members of those already held are.
    void membersAreRefreshedWhenTheOrganizationsFail()
    {
        OrganizationsFixture f;
        // Organisation 3 is listed twice on purpose: its members must not be requested more often
        // than those of 4.
        f.loadOrganizations({3, 4, 3});
        // Registered after the first load, so the organisations are already held when the reload
        // fails.
        f.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(500, {{"detail", "down"}}));
        f.service.on(u"GET"_s, u"/user/me/invitations"_s,
                     FakeReply::json(200, Json{{"content", Json::array()}}));
        for (const char *path : {"/organization/3/members", "/organization/4/members"})
            f.service.on(u"GET"_s, QString::fromLatin1(path),
                         FakeReply::json(200, envelope(Json::array())));
        const auto refreshed = settle(refreshProfileData(f.container()));
        QVERIFY(refreshed.finished);
        // Each held organisation once (a new member list loads as it is made, then refreshes).
        const int third = f.service.count(u"GET"_s, u"/organization/3/members"_s);
        // The exact number is left open. Equal counts for 3 and 4 are what show that the duplicate
        // was dropped.
        QVERIFY(third >= 1);
        QCOMPARE(f.service.count(u"GET"_s, u"/organization/4/members"_s), third);
    }

    // A step that does not answer ends the refresh 6 s after it started.
    void aSilentStepEndsTheRefreshAfter6s()
    {
        OrganizationsFixture f;
        f.loadOrganizations({});
        f.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, organizationList({})));
        f.service.on(u"GET"_s, u"/user/me/invitations"_s, FakeReply::noAnswer());
        const auto refreshed = start(refreshProfileData(f.container()));
        // Makes sure the refresh is well under way before the test claims that it is stuck.
        QVERIFY(f.service.waitForRequests(3));
        proveNothingHappensFor(50);
        QCOMPARE(refreshed->finished, false);
        // Nothing has answered in the meantime, so only the time limit can end the refresh now.
        f.registry.clock.advance(6s);
        QTRY_VERIFY(refreshed->finished);
    }
};

// Supplies a main() without a GUI application, so tests added here cannot create windows.
QTEST_GUILESS_MAIN(AccountSessionTest)
#include "test_account_session.moc"
