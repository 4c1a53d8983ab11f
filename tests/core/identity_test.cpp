/*
 * Checks how the program identifies itself and its user: device id, version headers, tokens, cache
 * keys per user, the configuration file and the documents folder. Secure storage is replaced by a
 * map in memory that can refuse writes, files live in temporary folders, and delays run on the
 * test registry's clock, so nothing waits in real time. The documents folder is state of the whole
 * process, so its test relies on no earlier code in this program having set it.
 */
#include "core/app_client_headers.h"
#include "core/app_config.h"
#include "core/app_paths.h"
#include "core/device_identity_service.h"
#include "core/not_initialized_error.h"
#include "core/secure_storage_service.h"
#include "core/settings_cache_keys.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Flattens the headers into one line so that a row can state them as text. The order is that of
// the container's iteration, which the expected strings follow: build, platform, version. No
// headers at all gives an empty string.
QString describe(const ClientHeaders &headers)
{
    QStringList entries;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        entries.append(it.key() + u'=' + it.value());
    return entries.join(u", "_s);
}

// Fails chosen writes, counting every call.
class ScriptedSecureStorage final : public SecureStorage
{
public:
    // Reads leave no entry in `calls`, so the expected lists hold writes and removals only.
    QCoro::Task<std::optional<QString>> read(const QString &key) override
    {
        if (auto it = values.constFind(key); it != values.constEnd())
            co_return *it;
        co_return std::nullopt;
    }
    QCoro::Task<void> write(const QString &key, const QString &value) override
    {
        // Recorded before the refusal below, so a failed write shows up in the list as well.
        calls.append(u"write "_s + key);
        // Each refusal uses up one of the count: 1 fails the first attempt and lets a retry
        // through, 2 fails both. Other keys are never refused, and a refused write leaves the old
        // value in place.
        if (failingWrites > 0 && key == failingKey) {
            --failingWrites;
            throw SecureStorageError("write refused");
        }
        values.insert(key, value);
        // Nothing here suspends, but without a co_return the function would not be a coroutine and
        // would have no Task to return.
        co_return;
    }
    QCoro::Task<void> remove(const QString &key) override
    {
        calls.append(u"remove "_s + key);
        values.remove(key);
        co_return;
    }

    // Tests fill this directly to start from a stored state, which leaves no trace in `calls`.
    QHash<QString, QString> values;
    QStringList calls;
    QString failingKey;
    int failingWrites = 0;
};

// A version provider that answers after `delay` on the registry's clock.
Override versionAfter(Milliseconds delay, AppVersionInfo info)
{
    // Both values are captured by copy, because the provider is built and run after this function
    // has returned.
    return appVersionInfoProvider.overrideWith([delay, info](Ref &ref) {
        return std::make_unique<FutureNotifier<AppVersionInfo>>(
            ref, [delay, info](Ref &r) -> QCoro::Task<AppVersionInfo> {
                Clock &clock = r.clock();
                co_await clock.sleep(delay);
                co_return info;
            });
    });
}

} // namespace

class IdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceId_data();
    void deviceId();
    void deviceIdProviderKeepsTheId();
    void deviceIdOutlivesAnUnreadableFile();
    void clientHeaders_data();
    void clientHeaders();
    void clientHeadersWaitAtMostThreeSeconds_data();
    void clientHeadersWaitAtMostThreeSeconds();
    void tokenStore();
    void saveTokensRetriesOnce();
    void saveTokensFailsWhenTheRetryFails();
    void settingsCacheKeys_data();
    void settingsCacheKeys();
    void configuration_data();
    void configuration();
    void configurationFileMustExistAndHoldSomething_data();
    void configurationFileMustExistAndHoldSomething();
    void configurationMustBeLoaded();
    void documentsFolderIsSetOnce();
};

void IdentityTest::deviceId_data()
{
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<bool>("kept");

    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("three letters") << u"abc"_s << false;
    // Exactly eight characters, with each of the four punctuation marks an id may hold.
    QTest::newRow("eight characters") << u"a.b_c:d-"_s << true;
    // 64 is the upper limit: 32 + 32 characters pass, and one more in the next row is refused.
    QTest::newRow("64 letters and digits") << QString(32, u'a') + QString(32, u'7') << true;
    QTest::newRow("65 characters") << QString(65, u'a') << false;
    QTest::newRow("a blank inside") << u"abcd efgh"_s << false;
    QTest::newRow("a uuid") << u"3f2c8a9e-1b4d-4c6a-9e7f-2a1b3c4d5e6f"_s << true;
    // A pattern ending in $ would also match before a last newline, so the check has to cover the
    // whole text. A newline must not get into an id that is kept and used again.
    QTest::newRow("a trailing newline") << u"3f2c8a9e-1b4d-4c6a-9e7f-2a1b3c4d5e6f\n"_s << false;
}

void IdentityTest::deviceId()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
    // A null string leaves the preference unset, which is a different start from storing an
    // unusable one.
    if (!stored.isNull())
        preferences->setString(u"melodeck_device_id"_s, stored);
    int generated = 0;
    // A fixed id from a counting generator shows whether the stored id was used or a new one made.
    DeviceIdentityService service(*preferences, [&generated] {
        ++generated;
        return u"11111111-2222-4333-8444-555555555555"_s;
    });

    const QString first = service.getOrCreate();
    // The second call has to return the id of the first without generating again, so the count
    // ends at 1 at most.
    const QString second = service.getOrCreate();
    QCOMPARE(first, kept ? stored : u"11111111-2222-4333-8444-555555555555"_s);
    QCOMPARE(second, first);
    QCOMPARE(generated, kept ? 0 : 1);
    // A new id is written back over the refused one. Otherwise the next start would generate yet
    // another.
    QCOMPARE(preferences->getString(u"melodeck_device_id"_s), std::optional<QString>(first));
    QCOMPARE(isValidDeviceId(first), true);
}

void IdentityTest::deviceIdProviderKeepsTheId()
{
    TestRegistry registry;
    const QString id = registry.container->read(deviceIdProvider);
    // 32 hexadecimal digits and 4 hyphens; the braces QUuid adds by default would make it 38.
    QCOMPARE(id.size(), 36);
    QCOMPARE(QUuid::fromString(id).version(), QUuid::Random);
    QCOMPARE(registry.preferences->getString(u"melodeck_device_id"_s), std::optional<QString>(id));
    QCOMPARE(isValidDeviceId(std::nullopt), false);
}

// The service knows the device by its id: a preferences file that no longer reads starts
// over with the id it held.
void IdentityTest::deviceIdOutlivesAnUnreadableFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"preferences.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The id is intact, but 1e400 is beyond the largest double, about 1.8e308, and that number is
    // what keeps the file from being read.
    file.write(R"({"melodeck_device_id":"3f2c8a9e-1b4d-4c6a-9e7f-2a1b3c4d5e6f","zoom":1e400})");
    file.close();
    // The second argument names the keys to carry over from a file that can't be read. Without it
    // the store would start empty and the service would make a new id.
    auto preferences = PreferencesStore::open(path, {deviceIdPreferenceKey});
    int generated = 0;
    DeviceIdentityService service(*preferences, [&generated] {
        ++generated;
        return u"11111111-2222-4333-8444-555555555555"_s;
    });
    QCOMPARE(service.getOrCreate(), u"3f2c8a9e-1b4d-4c6a-9e7f-2a1b3c4d5e6f"_s);
    QCOMPARE(generated, 0);
}

void IdentityTest::clientHeaders_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("expected");

    QTest::newRow("version and build")
        << u"3.1.0"_s << u"12"_s << u"app-build=12, app-platform=WINDOWS, app-version=3.1.0"_s;
    // The build is treated as a number, so " 0012 " becomes 12, while the version only loses its
    // outer blanks.
    QTest::newRow("blanks trimmed, build normalised")
        << u" 3.1 "_s << u" 0012 "_s << u"app-build=12, app-platform=WINDOWS, app-version=3.1"_s;
    QTest::newRow("four groups") << u"1.2.3.4"_s << u"0"_s
                                 << u"app-build=0, app-platform=WINDOWS, app-version=1.2.3.4"_s;
    // A version that doesn't fit drops every header, even the platform and a good build.
    QTest::newRow("pre-release version") << u"3.1.0-beta"_s << u"12"_s << QString();
    QTest::newRow("five groups") << u"1.2.3.4.5"_s << u"12"_s << QString();
    QTest::newRow("longer than 32") << QString(33, u'1') << u"12"_s << QString();
    // A build that doesn't fit costs only its own header; version and platform are still sent.
    QTest::newRow("build of letters")
        << u"3.1.0"_s << u"abc"_s << u"app-platform=WINDOWS, app-version=3.1.0"_s;
    QTest::newRow("negative build")
        << u"3.1.0"_s << u"-1"_s << u"app-platform=WINDOWS, app-version=3.1.0"_s;
}

void IdentityTest::clientHeaders()
{
    QFETCH(QString, version);
    QFETCH(QString, build);
    QFETCH(QString, expected);
    QCOMPARE(describe(buildAppClientHeaders(AppVersionInfo{version, build})), expected);
}

void IdentityTest::clientHeadersWaitAtMostThreeSeconds_data()
{
    QTest::addColumn<int>("versionDelayMs");
    QTest::addColumn<QString>("expected");

    // The delays lie one millisecond either side of the 3000 ms limit.
    QTest::newRow("answers in time")
        << 2999 << u"app-build=12, app-platform=WINDOWS, app-version=3.1.0"_s;
    // A late version isn't an error: the provider still ends with a value, an empty set of
    // headers, so requests can go out without them.
    QTest::newRow("answers too late") << 3001 << QString();
}

void IdentityTest::clientHeadersWaitAtMostThreeSeconds()
{
    QFETCH(int, versionDelayMs);
    QFETCH(QString, expected);

    TestRegistry registry(
        {versionAfter(Milliseconds(versionDelayMs), AppVersionInfo{u"3.1.0"_s, u"12"_s})});
    // This first read starts the provider. Settling next lets it reach its sleep, so that its
    // timers exist before the clock moves.
    registry.container->read(appClientHeadersProvider);
    registry.settle();
    // Goes past both the limit and the delay in one step. The earlier timer has to win: 2999 beats
    // 3000, and 3000 beats 3001.
    registry.clock.advance(3500ms);
    registry.settle();
    const auto state = registry.container->read(appClientHeadersProvider);
    QVERIFY(state.hasValue());
    QCOMPARE(describe(state.value()), expected);
}

void IdentityTest::tokenStore()
{
    auto storage = std::make_shared<ScriptedSecureStorage>();
    SecureStorageService tokens(storage);
    QCOMPARE(await(tokens.getAccessToken()), std::nullopt);

    await(tokens.saveTokens(u"access-1"_s, u"refresh-1"_s));
    QCOMPARE(await(tokens.getAccessToken()), std::optional<QString>(u"access-1"_s));
    QCOMPARE(await(tokens.getRefreshToken()), std::optional<QString>(u"refresh-1"_s));

    await(tokens.deleteTokens());
    // The order counts as well: access token before refresh token, for saving and for deleting.
    QCOMPARE(storage->calls, (QStringList{u"write access_token"_s, u"write refresh_token"_s,
                                          u"remove access_token"_s, u"remove refresh_token"_s}));
    QCOMPARE(storage->values.isEmpty(), true);
}

void IdentityTest::saveTokensRetriesOnce()
{
    auto storage = std::make_shared<ScriptedSecureStorage>();
    // An older token is already stored, so that a refused write could leave it behind beside the
    // new access token.
    storage->values.insert(u"refresh_token"_s, u"old-refresh"_s);
    storage->failingKey = u"refresh_token"_s;
    storage->failingWrites = 1;
    SecureStorageService tokens(storage);

    await(tokens.saveTokens(u"access-2"_s, u"refresh-2"_s));
    // The refused refresh write is followed by removing both keys and then writing both again.
    // Clearing first means that no moment of the retry pairs the new access token with
    // "old-refresh".
    QCOMPARE(storage->calls, (QStringList{u"write access_token"_s, u"write refresh_token"_s,
                                          u"remove access_token"_s, u"remove refresh_token"_s,
                                          u"write access_token"_s, u"write refresh_token"_s}));
    QCOMPARE(storage->values.value(u"access_token"_s), u"access-2"_s);
    QCOMPARE(storage->values.value(u"refresh_token"_s), u"refresh-2"_s);
}

void IdentityTest::saveTokensFailsWhenTheRetryFails()
{
    auto storage = std::make_shared<ScriptedSecureStorage>();
    storage->failingKey = u"refresh_token"_s;
    // Enough to refuse the first attempt and its single retry; after that the error has to reach
    // the caller.
    storage->failingWrites = 2;
    SecureStorageService tokens(storage);

    bool failed = false;
    // The closure has a name so that it outlives the coroutine: captures of a coroutine lambda
    // live in the closure, not in the coroutine's own frame.
    auto attempt = [&]() -> QCoro::Task<bool> {
        try {
            co_await tokens.saveTokens(u"access-2"_s, u"refresh-2"_s);
        } catch (const SecureStorageError &) {
            failed = true;
        }
        co_return true;
    };
    await(attempt());
    QCOMPARE(failed, true);
    // No stale refresh token is left beside the new access token.
    QCOMPARE(storage->values.contains(u"refresh_token"_s), false);
}

void IdentityTest::settingsCacheKeys_data()
{
    QTest::addColumn<QString>("scope"); // null: no user
    QTest::addColumn<QString>("accountKey");
    QTest::addColumn<QString>("deviceKey");
    QTest::addColumn<QString>("cacheScope");

    // The address is trimmed and lowered, then + becomes %2B and @ becomes %40, so different
    // spellings of one address share their entries. The account key leaves out the device; the
    // other two carry dev-1.
    QTest::newRow("e-mail with capitals and blanks")
        << u"  Ana.Horvat+band@Example.COM "_s
        << u"settings:ana.horvat%2Bband%40example.com:account:text_size"_s
        << u"settings:ana.horvat%2Bband%40example.com:device:dev-1:text_size"_s
        << u"ana.horvat%2Bband%40example.com:dev-1"_s;
    QTest::newRow("no user") << QString() << u"settings:signed-out:account:text_size"_s
                             << u"settings:signed-out:device:dev-1:text_size"_s
                             << u"signed-out:dev-1"_s;
    // Blanks trim down to nothing, which has to count as signed out and not as a user with an
    // empty name.
    QTest::newRow("blank user") << u"   "_s << u"settings:signed-out:account:text_size"_s
                                << u"settings:signed-out:device:dev-1:text_size"_s
                                << u"signed-out:dev-1"_s;
    // These are the marks encodeURIComponent leaves alone. QUrl::toPercentEncoding by default
    // would also encode ! ' ( ) and *, which would change the keys.
    QTest::newRow("characters a URI component keeps")
        << u"o'neil(x)!~*@a.b"_s << u"settings:o'neil(x)!~*%40a.b:account:text_size"_s
        << u"settings:o'neil(x)!~*%40a.b:device:dev-1:text_size"_s << u"o'neil(x)!~*%40a.b:dev-1"_s;
}

void IdentityTest::settingsCacheKeys()
{
    QFETCH(QString, scope);
    QFETCH(QString, accountKey);
    QFETCH(QString, deviceKey);
    QFETCH(QString, cacheScope);
    // Only a null row becomes "no user". The blank row is passed on as a real value, so the key
    // functions themselves have to recognise it.
    const std::optional<QString> user = scope.isNull() ? std::nullopt : std::optional(scope);
    QCOMPARE(settingsAccountCacheKey(u"text_size"_s, user), accountKey);
    QCOMPARE(settingsDeviceCacheKey(u"text_size"_s, u"dev-1"_s, user), deviceKey);
    QCOMPARE(settingsCacheScope(u"dev-1"_s, user), cacheScope);
}

void IdentityTest::configuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("clientSecret");

    QTest::newRow("plain")
        << u"API_BASE_URL=https://api.example.test\nGOOGLE_DESKTOP_CLIENT_SECRET=s3\n"_s
        << u"https://api.example.test"_s << u"s3"_s;
    // One text covers several rules: comment and empty lines are skipped, blanks around key and
    // value and a carriage return are dropped, and either kind of quote is removed. "x=y" shows
    // that a line is split at its first = only.
    QTest::newRow("comments, blanks and quotes")
        << u"# service\n\n  API_BASE_URL = \"https://a.test/v1\"  \r\nGOOGLE_DESKTOP_CLIENT_SECRET='x=y'\n"_s
        << u"https://a.test/v1"_s << u"x=y"_s;
    // A key that isn't there reads as an empty string; parsing itself doesn't fail.
    QTest::newRow("missing key") << u"GOOGLE_DESKTOP_CLIENT_ID=abc\n"_s << QString() << QString();
    // A line with nothing before the = is passed over, and the lines after it still count.
    QTest::newRow("line without a key")
        << u"=value\nAPI_BASE_URL=http://h\n"_s << u"http://h"_s << QString();
}

void IdentityTest::configuration()
{
    QFETCH(QString, text);
    QFETCH(QString, baseUrl);
    QFETCH(QString, clientSecret);
    const AppConfig config = AppConfig::parse(text);
    QCOMPARE(config.apiBaseUrl(), baseUrl);
    QCOMPARE(config.googleDesktopClientSecret(), clientSecret);
}

void IdentityTest::configurationFileMustExistAndHoldSomething_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("error");

    QTest::newRow("missing") << QByteArray() << u"does not exist"_s;
    // QByteArray("") is empty but not null, so a file of zero bytes is written, whereas the row
    // above writes none.
    QTest::newRow("empty") << QByteArray("") << u"is empty"_s;
    QTest::newRow("only blanks") << QByteArray(" \n\t\n") << u"is empty"_s;
    QTest::newRow("with a key") << QByteArray("API_BASE_URL=http://h\n") << QString();
}

void IdentityTest::configurationFileMustExistAndHoldSomething()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(u".env"_s);
    // The file object lives only in this block: its destructor flushes and closes it before load()
    // opens the path.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        const AppConfig config = AppConfig::load(path);
        // Reached only if load() didn't throw, so a row that expects an error fails here.
        QVERIFY(error.isEmpty());
        QCOMPARE(config.apiBaseUrl(), u"http://h"_s);
    } catch (const AppConfigError &failure) {
        // Prints the message if a row that should load was refused.
        QVERIFY2(!error.isEmpty(), failure.what());
        QVERIFY(QString::fromUtf8(failure.what()).contains(error));
        // The message has to name the path, so that whoever reads it knows which file to mend.
        QVERIFY(QString::fromUtf8(failure.what()).contains(path));
    }
}

void IdentityTest::configurationMustBeLoaded()
{
    TestRegistry registry;
    // The registry gets no configuration override here, so reading the provider has to throw
    // instead of handing out an empty configuration.
    QVERIFY_THROWS_EXCEPTION(NotInitializedError, registry.container->read(appConfigProvider));
}

void IdentityTest::documentsFolderIsSetOnce()
{
    // Makes QStandardPaths use separate test locations for the settings and data folders of the
    // user running the tests.
    QStandardPaths::setTestModeEnabled(true);
    // Before init() the folder is an empty string, not an error, so this has to be checked first:
    // nothing here can unset it again.
    QCOMPARE(AppPaths::documentsDir(), QString());
    AppPaths::init();
    QVERIFY(!AppPaths::documentsDir().isEmpty());
    QVERIFY(QDir::isAbsolutePath(AppPaths::documentsDir()));
    // A second call throws, so the folder can't change under code that has already read it.
    QVERIFY_THROWS_EXCEPTION(ProgrammingError, AppPaths::init());
}

QTEST_MAIN(IdentityTest)
#include "identity_test.moc"
