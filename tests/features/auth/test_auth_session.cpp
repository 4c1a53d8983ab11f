/*
 * Checks how a session is loaded, stored and ended through authProvider, and the address rules it
 * rests on. Tokens live in the secure storage, the address and cached user records in the
 * preferences. A test seeds those two stores, drives the notifier, then compares the published
 * state, what is left in the stores and one log of side effects. Because the fakes append to the
 * same list, the log shows the order of steps across components as well as their presence. Seeding
 * has to come before the first read of authProvider, which starts the load.
 */
#include "await.h"
#include "core/device_identity_service.h"
#include "fake_google_identity_client.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/notification_tap_navigation.h"
#include "features/auth/data/google_identity_client_provider.h"
#include "features/auth/domain/email_rules.h"
#include "platform_providers.h"
#include "recording_secure_storage.h"
#include "test_registry.h"

#include <QTest>

Q_DECLARE_METATYPE(melodeck::AuthState)

using namespace Qt::StringLiterals;

namespace melodeck::test {
namespace {

// A registry whose credential store, preferences, notification command and Google client
// all write into one ordered log.
struct SessionFixture
{
    // The overrides go in while the registry is built, so a provider created later already
    // resolves to the fakes. The command-clearing callback captures this and may run only once the
    // log exists.
    SessionFixture()
        : storage(std::make_shared<RecordingSecureStorage>()),
          google(std::make_shared<FakeGoogleIdentityClient>()),
          registry({secureStorageProvider.overrideWithValue(storage),
                    googleIdentityClientProvider.overrideWithValue(google),
                    notificationTapNavigationClearProvider.overrideWithValue(
                        [this] { log.append(u"clear notification command"_s); })})
    {
        storage->record = [this](const QString &entry) { log.append(entry); };
        google->onSignOut = [this] { log.append(u"google signOut"_s); };
        // The signal carries just the key, so a removal is recognised by the key being absent
        // afterwards. Writes therefore leave no log entry. Removing a key that was never set is
        // logged too, which logoutWithoutStoredAddressRemovesTheUnscopedKeys counts on for
        // auth_email.
        QObject::connect(registry.preferences.get(), &PreferencesStore::changed,
                         [this](const QString &key) {
                             if (!registry.preferences->containsKey(key))
                                 log.append(u"remove "_s + key);
                         });
    }

    // Waits for the first build to finish; later calls give the session already loaded. With
    // holdReads set it can finish only after answerReads().
    AuthState load() { return await(registry.container->notifier(authProvider).future()); }
    AuthNotifier &notifier() { return registry.container->notifier(authProvider); }
    QString deviceId() { return registry.container->read(deviceIdProvider); }

    std::shared_ptr<RecordingSecureStorage> storage;
    std::shared_ptr<FakeGoogleIdentityClient> google;
    QStringList log;
    // Declared last, so it is built after the log and destroyed before it. The callbacks that
    // append to the log through this thus find it alive even while the registry shuts down.
    TestRegistry registry;
};

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name plus _data. The class
// holds no fields, and a test that needs a session builds its own SessionFixture, so nothing
// stored carries over to the next one.
class AuthSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emailRules_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted local part") << u"ana.maria@example.com"_s << true;
        QTest::newRow("plus tag") << u"ana+band@example.com"_s << true;
        QTest::newRow("sub-domain") << u"ana@mail.example.co.uk"_s << true;
        // Validation has to tolerate outer blanks and capitals, since login() takes raw input and
        // normalises it. A blank inside the address still fails, as the "space inside" row shows.
        QTest::newRow("blanks and capitals") << u"  Ana@Example.COM "_s << true;
        QTest::newRow("no dot after the at sign") << u"ana@example"_s << false;
        QTest::newRow("space inside") << u"ana maria@example.com"_s << false;
        QTest::newRow("non-ASCII letter") << u"anć@example.com"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void emailRules()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmail(address), valid);
    }

    void normalisesAddresses()
    {
        QCOMPARE(normalizeEmail(u"  Ana@Example.COM "_s), u"ana@example.com"_s);
        // Blank input becomes nullopt and not an empty string, so "no address" has a single form
        // for callers to test.
        QCOMPARE(normalizeOptionalEmail(u"   "_s), std::nullopt);
        QCOMPARE(normalizeOptionalEmail(std::nullopt), std::nullopt);
        QCOMPARE(normalizeOptionalEmail(u" A@B.c"_s), std::optional<QString>(u"a@b.c"_s));
    }

    void loadsTheStoredSession_data()
    {
        QTest::addColumn<std::optional<QString>>("access");
        QTest::addColumn<std::optional<QString>>("refresh");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<AuthState>("expected");
        const std::optional<QString> none;
        QTest::newRow("nothing stored") << none << none << none << AuthState::signedOut();
        // An empty access token counts as none: the refresh token and address beside it are
        // ignored, and the state equals signedOut() in full.
        QTest::newRow("empty access token") << std::optional(u""_s) << std::optional(u"r"_s)
                                            << std::optional(u"a@b.c"_s) << AuthState::signedOut();
        QTest::newRow("refresh token without access token")
            << none << std::optional(u"r"_s) << std::optional(u"a@b.c"_s) << AuthState::signedOut();
        // The access token alone decides whether the session is signed in. A missing refresh token
        // or address stays nullopt in the state and does not end the session.
        QTest::newRow("no refresh token")
            << std::optional(u"a"_s) << none << std::optional(u"a@b.c"_s)
            << AuthState{true, u"a"_s, none, u"a@b.c"_s};
        QTest::newRow("no e-mail") << std::optional(u"a"_s) << std::optional(u"r"_s) << none
                                   << AuthState{true, u"a"_s, u"r"_s, none};
        // The address is normalised on loading as well, so a value stored with blanks or capitals
        // still yields the form used in cache keys.
        QTest::newRow("e-mail with blanks and capitals")
            << std::optional(u"a"_s) << std::optional(u"r"_s)
            << std::optional(u"  Ana@Example.COM "_s)
            << AuthState{true, u"a"_s, u"r"_s, u"ana@example.com"_s};
    }
    void loadsTheStoredSession()
    {
        QFETCH(std::optional<QString>, access);
        QFETCH(std::optional<QString>, refresh);
        QFETCH(std::optional<QString>, email);
        QFETCH(AuthState, expected);
        SessionFixture f;
        // A column without a value leaves its key out altogether, which keeps "missing" apart from
        // "present but empty".
        if (access)
            f.storage->store.values.insert(u"access_token"_s, *access);
        if (refresh)
            f.storage->store.values.insert(u"refresh_token"_s, *refresh);
        if (email)
            f.registry.preferences->setString(u"auth_email"_s, *email);
        QCOMPARE(f.load(), expected);
    }

    // At start-up the session is read while the engine loads the first screen: the second
    // read does not wait for the UI thread to hand over the first one's answer.
    void readsBothTokensAtOnce()
    {
        SessionFixture f;
        f.storage->store.values.insert(u"access_token"_s, u"a"_s);
        f.storage->store.values.insert(u"refresh_token"_s, u"r"_s);
        // Reads are logged only on request, so the logs compared in the sign-out tests hold
        // removals and no reads.
        f.storage->recordReads = true;
        f.storage->holdReads = true;
        // Starts the build without waiting for it. Calling load() here would block, because the
        // held reads are answered only further down.
        f.registry.container->read(authProvider);
        f.registry.settle();
        // No answer has been given yet, so a build that awaited the first token before asking for
        // the second would have logged "read access_token" alone.
        QCOMPARE(f.log, (QStringList{u"read access_token"_s, u"read refresh_token"_s}));
        f.storage->answerReads();
        QCOMPARE(f.load(), (AuthState{true, u"a"_s, u"r"_s, std::nullopt}));
    }

    // The program may end while the credential store still reads: the session's answer then
    // arrives after the registry and its preferences are gone, and touches neither.
    void aReadAnsweredAfterTheRegistryEndedTouchesNothing()
    {
        SessionFixture f;
        f.storage->store.values.insert(u"access_token"_s, u"a"_s);
        f.registry.preferences->setString(u"auth_email"_s, u"ana@example.com"_s);
        f.storage->holdReads = true;
        f.registry.container->read(authProvider);
        f.registry.settle();
        // The container goes first and the preferences after it, while the reads are still
        // pending. The test makes no comparison: it passes if the late answer runs through without
        // touching a destroyed object.
        f.registry.container.reset();
        f.registry.preferences.reset();
        f.storage->answerReads();
        QCoreApplication::processEvents();
        // processEvents() outside a running event loop does not carry out deleteLater(), so those
        // deletions are delivered explicitly, inside the test that caused them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loginStoresAndPublishesTheNormalisedAddress()
    {
        SessionFixture f;
        // Loading first keeps the initial signed-out state out of the published list, which then
        // holds what login() publishes and nothing else.
        f.load();
        QList<AuthState> published;
        auto subscription = f.registry.container->listen(
            authProvider, [&](const auto &, const AsyncValue<AuthState> &next) {
                if (next.hasValue())
                    published.append(next.value());
            });
        await(f.notifier().login(u"access"_s, u"  Ana@Example.COM "_s, u"refresh"_s));
        const AuthState expected{true, u"access"_s, u"refresh"_s, u"ana@example.com"_s};
        // The list must hold exactly one state: a login that published the tokens first and the
        // address later would give two entries and fail.
        QCOMPARE(published, QList<AuthState>{expected});
        QCOMPARE(f.storage->store.values.value(u"access_token"_s), u"access"_s);
        QCOMPARE(f.storage->store.values.value(u"refresh_token"_s), u"refresh"_s);
        QCOMPARE(f.registry.preferences->getString(u"auth_email"_s),
                 std::optional(u"ana@example.com"_s));
        QCOMPARE(f.notifier().isAuthenticated(), true);
        QCOMPARE(f.notifier().email(), u"ana@example.com"_s);
    }

    void loginThatCannotStoreTheTokensPublishesNothing()
    {
        SessionFixture f;
        f.load();
        // Set after load(), so the failure hits the writes of login() and not the setup.
        f.storage->store.failWrites = true;
        bool failed = false;
        try {
            await(f.notifier().login(u"access"_s, u"a@b.c"_s, u"refresh"_s));
        } catch (const SecureStorageError &) {
            failed = true;
        }
        QCOMPARE(failed, true);
        QCOMPARE(f.notifier().state().value(), AuthState::signedOut());
        // The address must not be written when the tokens could not be stored, or the preferences
        // would name a user who has no session.
        QCOMPARE(f.registry.preferences->containsKey(u"auth_email"_s), false);
    }

    void logoutRemovesEverythingInOrder()
    {
        SessionFixture f;
        f.storage->store.values = {{u"access_token"_s, u"a"_s}, {u"refresh_token"_s, u"r"_s}};
        // Stored with capitals while the cache keys below use lower case, so the sign-out finds
        // them only if it normalises the address before building the keys.
        f.registry.preferences->setString(u"auth_email"_s, u"Ana@Example.com"_s);
        const QString deviceKey = u"user_me_cache:ana@example.com:"_s + f.deviceId();
        for (const QString &key :
             {u"user_me_cache"_s, u"user_me_cache:ana@example.com"_s, deviceKey})
            f.registry.preferences->setString(key, u"{}"_s);
        f.registry.preferences->setString(u"user_me_cache:bob@example.com:"_s + f.deviceId(),
                                          u"{}"_s);
        QCOMPARE(f.load().isAuthenticated, true);
        // This listener writes to the shared log too, which fixes the moment of publication among
        // the removals.
        auto subscription = f.registry.container->listen(
            authProvider, [&](const auto &, const AsyncValue<AuthState> &next) {
                if (next.hasValue() && !next.value().isAuthenticated)
                    f.log.append(u"signed out"_s);
            });
        f.log.clear();

        await(f.notifier().logout());

        // The signed-out state comes after the local removals, so a listener reacting to it finds
        // neither tokens nor cached user. The Google sign-out follows last. Cached records go from
        // general to specific: the bare key, the key with the address, then the key with address
        // and device.
        QCOMPARE(f.log,
                 (QStringList{u"clear notification command"_s, u"remove access_token"_s,
                              u"remove refresh_token"_s, u"remove auth_email"_s,
                              u"remove user_me_cache"_s, u"remove user_me_cache:ana@example.com"_s,
                              u"remove "_s + deviceKey, u"signed out"_s, u"google signOut"_s}));
        QCOMPARE(f.storage->store.values.isEmpty(), true);
        // Another user's record is not this sign-out's to remove.
        QCOMPARE(
            f.registry.preferences->containsKey(u"user_me_cache:bob@example.com:"_s + f.deviceId()),
            true);
    }

    // A store that fails its first removal still loses the refresh token, and the rest of the
    // sign-out runs before the failure is passed on.
    void logoutRunsEveryStepWhenTheStoreFails()
    {
        SessionFixture f;
        f.storage->store.values = {{u"access_token"_s, u"a"_s}, {u"refresh_token"_s, u"r"_s}};
        f.registry.preferences->setString(u"auth_email"_s, u"ana@example.com"_s);
        f.registry.preferences->setString(u"user_me_cache"_s, u"{}"_s);
        QCOMPARE(f.load().isAuthenticated, true);
        // Exactly one removal fails. The access token is removed first, so it is the one that
        // stays in the store, as the key comparison below confirms.
        f.storage->failingRemovals = 1;
        f.log.clear();
        bool failed = false;
        try {
            await(f.notifier().logout());
        } catch (const SecureStorageError &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(f.log.contains(u"remove refresh_token"_s));
        QVERIFY(f.log.contains(u"google signOut"_s));
        QCOMPARE(f.storage->store.values.keys(), QStringList{u"access_token"_s});
        QCOMPARE(f.registry.preferences->containsKey(u"auth_email"_s), false);
        QCOMPARE(f.registry.preferences->containsKey(u"user_me_cache"_s), false);
        // The published state follows the sign-out and not the store: it is signed out although
        // one removal failed.
        QCOMPARE(f.notifier().isAuthenticated(), false);
    }

    void logoutWithoutStoredAddressRemovesTheUnscopedKeys()
    {
        SessionFixture f;
        f.storage->store.values = {{u"access_token"_s, u"a"_s}};
        f.registry.preferences->setString(u"user_me_cache"_s, u"{}"_s);
        f.load();
        f.log.clear();
        await(f.notifier().logout());
        // Without an address the scoped key shrinks to the prefix plus the device id, and there is
        // no key for an address alone. The refresh token and auth_email are removed although
        // neither was stored. No listener is attached here, so publication leaves no entry.
        QCOMPARE(f.log,
                 (QStringList{u"clear notification command"_s, u"remove access_token"_s,
                              u"remove refresh_token"_s, u"remove auth_email"_s,
                              u"remove user_me_cache"_s, u"remove user_me_cache:"_s + f.deviceId(),
                              u"google signOut"_s}));
        QCOMPARE(f.notifier().isAuthenticated(), false);
    }
};

} // namespace melodeck::test

// A QCoreApplication is enough for these tests. The .moc file has to be included below because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(melodeck::test::AuthSessionTest)
#include "test_auth_session.moc"
