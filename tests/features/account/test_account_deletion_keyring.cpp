/*
 * Signs in with the session kept in the system's credential store, deletes the account and checks
 * that tokens, cached data and the signed-in state are gone. Only the store is real: the service,
 * the preferences and the clock come from the fixture. The test holds the same store object as the
 * container, so it can read the entries directly.
 */
#include "components/app_toast_notifier.h"
#include "features/account/application/account_session.h"
#include "features/auth/application/auth_notifier.h"
#include "idle_frames.h"
#include "organizations_fixture.h"
#include "secure_storage/keychain_secure_storage.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The system's credential store under a service name of this test's own.
std::shared_ptr<SecureStorage> keyring()
{
    // The separate service name keeps these entries apart from those stored under other names.
    return std::make_shared<KeychainSecureStorage>(u"MelodeckAccountDeletionTest"_s);
}

} // namespace

// An account deletion against the real credential store of a private keyring session.
class AccountDeletionKeyringTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aDeletionLeavesNoSessionBehind()
    {
        const auto store = keyring();
        OrganizationsFixture f({secureStorageProvider.overrideWithValue(store)});
        ProviderContainer &container = f.container();
        auto &auth = container.notifier(authProvider);
        QVERIFY(settle(auth.future()).finished);
        QVERIFY(settle(auth.login(jwtExpiringAt(f.registry.clock.now().addDays(1)),
                                  u"ana@example.com"_s, u"refresh-1"_s))
                    .value);
        // Fills two caches by hand so that their absence after the deletion means they were
        // removed, not that they were never written.
        f.registry.preferences->setString(f.cacheKey(), u"{}"_s);
        f.registry.preferences->setString(u"user_me_cache"_s, u"{}"_s);
        // Proves that the token really reached the store; without this the empty reads further
        // down would pass even if login had stored nothing.
        QVERIFY(settle(store->read(u"access_token"_s)).value->has_value());
        f.service.on(u"DELETE"_s, u"/user/me"_s, FakeReply::json(200, envelope(nullptr)));
        container.notifier(appToastProvider).attachHost();

        const auto deleted = settle(deleteAccountAndSignOut(&container));
        QCOMPARE(deleted.value, AccountDeletionOutcome::deleted);
        // The outer value is the finished read and the inner optional the entry, so nullopt here
        // means that the read succeeded and found no entry.
        QCOMPARE(*settle(store->read(u"access_token"_s)).value, std::nullopt);
        QCOMPARE(*settle(store->read(u"refresh_token"_s)).value, std::nullopt);
        QVERIFY(!f.registry.preferences->containsKey(u"auth_email"_s));
        QVERIFY(!f.registry.preferences->containsKey(u"user_me_cache"_s));
        QVERIFY(!f.registry.preferences->containsKey(f.cacheKey()));
        QCOMPARE(auth.isAuthenticated(), false);
        // Nothing follows the deletion.
        const int sent = f.service.requests().size();
        // Five minutes on the fixture's clock set off timers due within that time, such as a
        // delayed retry, and the request count taken before must still hold afterwards.
        f.registry.clock.advance(5min);
        f.registry.settle();
        proveNothingHappensFor(100);
        QCOMPARE(f.service.requests().size(), sent);
        // With the count unchanged, this shows that the DELETE itself was the last request.
        QCOMPARE(f.service.requests().last().method + u' ' + f.service.requests().last().path,
                 u"DELETE /user/me"_s);
    }
};

QTEST_GUILESS_MAIN(AccountDeletionKeyringTest)
#include "test_account_deletion_keyring.moc"
