// The version rules, the offer record and the release manifest's reading.
#include "await.h"
#include "fake_service.h"
#include "features/app_updates/data/app_update_source.h"
#include "features/app_updates/data/release_manifest.h"
#include "features/app_updates/domain/app_update.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/domain/app_version.h"
#include "models/api/record_format_error.h"
#include "test_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

// QTest keeps table cells as QVariant, so the enum needs a meta type to be a column in
// newerThanCompareVersionsThenBuilds_data. The macro specializes a global template and therefore
// stands outside every namespace, ahead of the first use.
Q_DECLARE_METATYPE(melodeck::AppUpdatePlatform)

namespace {

// Builds one entry of the manifest's artifacts object. A single key and value pair in braces
// becomes a JSON object here, giving {"url": "..."}.
Json artifact(const std::string &url)
{
    return Json{{"url", url}};
}

// Takes build and artifacts as Json rather than as a number and a map, so a row can put a wrong
// type in either place, such as the text "57" or an array.
Json manifest(const std::string &version, const Json &build, Json artifacts)
{
    return Json{{"version", version}, {"build", build}, {"artifacts", std::move(artifacts)}};
}

// The two addresses select different artifact rules in the rows below. Under https an artifact may
// sit on another host but must be https itself. Under the loopback address it must share the port
// and lie in the release's own folder.
const QUrl kHttpsManifest(u"https://releases.melodeck.example/melodeck/latest.json"_s);
const QUrl kLocalManifest(u"http://127.0.0.1:4100/melodeck/latest.json"_s);

// Runs the callable and returns the message of the expected exception type E, so that a test can
// compare the wording as well as the type. Another std::exception comes back with the prefix
// "other: ", which keeps a matching message of the wrong type from passing. A run that throws
// nothing yields "no failure".
template <typename E, typename F> QString failureOf(F &&run)
{
    try {
        run();
    } catch (const E &error) {
        return QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        return u"other: "_s + QString::fromUtf8(error.what());
    }
    return u"no failure"_s;
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once per row. The tables keep
// rule and expected answer side by side, and the slots below them hold the one shared way of
// asking.
class AppUpdateRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // The core column is left empty for the invalid rows, because the test returns before
    // comparing it.
    void versionsAreReadBySemver_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("core");
        // A missing third number counts as 0, so "1.4" gives major 1, minor 4, patch 0.
        QTest::newRow("two numbers read as x.y.0") << u"1.4"_s << true << u"1.4.0"_s;
        QTest::newRow("pre-release and build") << u"1.5.0-rc.2+70"_s << true << u"1.5.0"_s;
        QTest::newRow("four numbers") << u"1.4.2.1"_s << false << QString();
        QTest::newRow("leading letter") << u"v1.4.2"_s << false << QString();
        QTest::newRow("leading zero") << u"01.4.2"_s << false << QString();
        QTest::newRow("empty pre-release") << u"1.4.2-"_s << false << QString();
        QTest::newRow("one number") << u"1"_s << false << QString();
        // In Qt's regular expressions a closing $ also matches just before a final newline, so a
        // pattern anchored that way would let these three rows through. They cover the full
        // version, the short form and a build suffix, since the newline can follow any of them.
        QTest::newRow("a final newline") << u"1.4.2\n"_s << false << QString();
        QTest::newRow("two numbers and a final newline") << u"1.4\n"_s << false << QString();
        QTest::newRow("a build and a final newline") << u"1.4.2+70\n"_s << false << QString();
    }
    void versionsAreReadBySemver()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, core);
        if (!valid) {
            // An invalid text must throw rather than yield some default version, which could then
            // be compared as if it were real.
            QVERIFY_THROWS_EXCEPTION(AppUpdateFormatError, parseAppVersion(text));
            return;
        }
        const AppVersion version = parseAppVersion(text);
        QCOMPARE(u"%1.%2.%3"_s.arg(version.major).arg(version.minor).arg(version.patch), core);
    }

    // The rows fix the order of the decision: platform and pre-release first, then the version
    // numbers, and the build just as a tie-break for equal versions.
    void newerThanCompareVersionsThenBuilds_data()
    {
        QTest::addColumn<AppUpdatePlatform>("platform");
        QTest::addColumn<QString>("version");
        // QTest checks that a value streamed into a row has exactly the column's type, so the
        // build literals carry the ll suffix to match qint64.
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QString>("installedVersion");
        QTest::addColumn<QString>("installedBuild");
        QTest::addColumn<bool>("newer");
        const auto windows = AppUpdatePlatform::windows;
        // The higher version wins although its build, 1, is far below the installed 99. Comparing
        // builds first would turn this row round.
        QTest::newRow("2.0 over 1.9.9")
            << windows << u"2.0"_s << 1ll << u"1.9.9"_s << u"99"_s << true;
        // Both version and build are higher here, so the pre-release mark alone is what rules the
        // offer out.
        QTest::newRow("pre-release never")
            << windows << u"1.5.0-beta.1"_s << 90ll << u"1.4.0"_s << u"1"_s << false;
        // The installed side may be a pre-release. Its core 1.5.0 equals the offered one, so the
        // builds decide, and 71 is above 70.
        QTest::newRow("installed rc, equal core, higher build")
            << windows << u"1.5.0"_s << 71ll << u"1.5.0-rc.2"_s << u"70"_s << true;
        QTest::newRow("same build")
            << windows << u"1.4.2"_s << 57ll << u"1.4.2"_s << u"57"_s << false;
        QTest::newRow("lower installed build")
            << windows << u"1.4.2"_s << 57ll << u"1.4.2"_s << u"56"_s << true;
        // Equal versions need a build comparison, and "abc" gives no number to compare with. The
        // answer is false, not an exception.
        QTest::newRow("installed build not a number")
            << windows << u"1.4.2"_s << 57ll << u"1.4.2"_s << u"abc"_s << false;
        // The build must not rescue a lower version: 99 is above 1, yet 1.4.1 stays older than
        // 1.4.2.
        QTest::newRow("older offer")
            << windows << u"1.4.1"_s << 99ll << u"1.4.2"_s << u"1"_s << false;
        // The same numbers as the row "lower installed build", which is true on Windows. On iOS
        // the build does not break a tie.
        QTest::newRow("ios equal versions never")
            << AppUpdatePlatform::ios << u"1.4.2"_s << 57ll << u"1.4.2"_s << u"56"_s << false;
        QTest::newRow("unsupported never")
            << AppUpdatePlatform::unsupported << u"9.0.0"_s << 1ll << u"1.0.0"_s << u"1"_s << false;
    }
    void newerThanCompareVersionsThenBuilds()
    {
        QFETCH(AppUpdatePlatform, platform);
        QFETCH(QString, version);
        QFETCH(qint64, build);
        QFETCH(QString, installedVersion);
        QFETCH(QString, installedBuild);
        QFETCH(bool, newer);
        const AppUpdate offer{platform, version, build};
        QCOMPARE(offer.isNewerThan({installedVersion, installedBuild}), newer);
    }

    // An Android offer carries no version, so the installed one must not matter. Build 120 beats
    // 119 even against an installed 9.9.9, while an installed build that is no number gives false
    // even against 1.0.0.
    void androidOffersCompareBuildsOnly()
    {
        const AppUpdate offer{AppUpdatePlatform::android, std::nullopt, 120};
        QVERIFY(offer.isNewerThan({u"9.9.9"_s, u"119"_s}));
        QVERIFY(!offer.isNewerThan({u"1.0.0"_s, u"x"_s}));
    }

    // Build 57 is above 56, but the four-part version cannot be read, so the comparison throws.
    // Answering false would make a broken offer look the same as being up to date.
    void anUnreadableVersionFailsInsteadOfAnswering()
    {
        const AppUpdate offer{AppUpdatePlatform::windows, u"1.4.2.1"_s, 57};
        QVERIFY_THROWS_EXCEPTION(AppUpdateFormatError, offer.isNewerThan({u"1.4.2"_s, u"56"_s}));
    }

    // The id has the form platform:version:build. A missing part leaves its place empty but keeps
    // the colon, so an offer with just a version and one with just a build cannot share an id.
    void offersHaveIdsAndRoundTrip()
    {
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE((AppUpdate{AppUpdatePlatform::windows, u"1.4.2"_s, 57}).id(),
                 u"windows:1.4.2:57"_s);
        QCOMPARE((AppUpdate{AppUpdatePlatform::android, std::nullopt, 57}).id(), u"android::57"_s);
        QCOMPARE((AppUpdate{AppUpdatePlatform::ios, u"2.0.0"_s, std::nullopt}).id(),
                 u"ios:2.0.0:"_s);
        QCOMPARE((AppUpdate{AppUpdatePlatform::windows, std::nullopt, std::nullopt}).id(),
                 u"windows::"_s);
        // An absent build is written as an explicit null, and reading that null back must give an
        // absent build again, or the comparison of the two offers fails.
        const AppUpdate offer{AppUpdatePlatform::linux, u"1.4.2"_s, std::nullopt};
        QCOMPARE(offer.toJson().dump(), R"({"platform":"linux","version":"1.4.2","build":null})");
        QCOMPARE(AppUpdate::fromJson(offer.toJson()), offer);
        // An unknown platform name and a version of the wrong type both fail as a record format
        // error, not as a JSON library exception.
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 AppUpdate::fromJson(Json{{"platform", "beos"}, {"build", 1}}));
        QVERIFY_THROWS_EXCEPTION(
            RecordFormatError, AppUpdate::fromJson(Json{{"platform", "windows"}, {"version", 1}}));
    }

    void destinationsFollowThePlatform()
    {
        // Three different addresses, so that a mix-up between platforms shows up as a failed
        // comparison.
        const AppUpdateLinks links{QUrl(u"https://apps.example/melodeck"_s),
                                   QUrl(u"https://play.example/melodeck"_s),
                                   QUrl(u"https://melodeck.example/download"_s)};
        QCOMPARE((AppUpdate{AppUpdatePlatform::ios, u"1.0"_s, {}}).destination(links),
                 links.appStorePage);
        QCOMPARE((AppUpdate{AppUpdatePlatform::android, {}, 3}).destination(links),
                 links.googlePlayPage);
        QCOMPARE((AppUpdate{AppUpdatePlatform::linux, u"1.0"_s, 3}).destination(links),
                 links.downloadPage);
    }

    // The rows are judged against an installed 1.4.2 with build 57, set in the test below. They
    // separate two results that are easy to confuse: "none" for a sound manifest with nothing
    // newer, and a failure for a manifest that cannot be used.
    void manifestsOfferOnlyValidPublishedReleases_data()
    {
        QTest::addColumn<QUrl>("manifestUrl");
        QTest::addColumn<QString>("manifestText");
        QTest::addColumn<QString>("outcome"); // an offer's id, "none", or the failure
        // Stores the manifest as text in the table, and the test parses it again before use.
        const auto row = [](const char *name, const QUrl &url, const Json &json,
                            const QString &outcome) {
            QTest::newRow(name) << url << QString::fromStdString(json.dump()) << outcome;
        };
        const Json installer = {{"windows-x64-installer", artifact("https://cdn.example/m.exe")}};
        row("newer release offered", kHttpsManifest, manifest("1.5.0", 60, installer),
            u"windows:1.5.0:60"_s);
        row("same version higher build", kHttpsManifest, manifest("1.4.2", 58, installer),
            u"windows:1.4.2:58"_s);
        row("same version same build", kHttpsManifest, manifest("1.4.2", 57, installer), u"none"_s);
        // Version and build are both higher than the installed ones, so "none" comes from the
        // pre-release mark.
        row("pre-release offers nothing", kHttpsManifest, manifest("1.5.0-rc.1", 99, installer),
            u"none"_s);
        // A newer release without a file for Windows is a failure, not "none".
        row("no windows key", kHttpsManifest,
            manifest("2.0.0", 60, {{"linux-x64-deb", artifact("https://cdn.example/m.deb")}}),
            u"format: No installer for this platform"_s);
        // Under an https manifest the artifact's scheme counts: the same host over plain http is
        // treated as if there were no installer.
        row("http artifact under https", kHttpsManifest,
            manifest("2.0.0", 60,
                     {{"windows-x64-installer", artifact("http://cdn.example/m.exe")}}),
            u"format: No installer for this platform"_s);
        row("url a number", kHttpsManifest,
            manifest("2.0.0", 60, {{"windows-x64-installer", Json{{"url", 5}}}}),
            u"format: No installer for this platform"_s);
        // One usable key is enough. The null installer url is passed over, and the portable
        // archive, on yet another host, makes the release count.
        row("only the portable key valid", kHttpsManifest,
            manifest("2.0.0", 60,
                     {{"windows-x64-installer", Json{{"url", nullptr}}},
                      {"windows-x64-portable", artifact("https://other.example/m.zip")}}),
            u"windows:2.0.0:60"_s);
        // The text "57" is not converted to a number. The type prefix shows that this fails as a
        // type error, unlike the missing installers above.
        row("build a text", kHttpsManifest, manifest("2.0.0", "57", installer),
            u"type: The manifest's \"build\" is not an integer"_s);
        row("artifacts not an object", kHttpsManifest, manifest("2.0.0", 57, Json::array()),
            u"type: The manifest's \"artifacts\" is not an object"_s);
        // For a local source the folder is built from the release itself: version 1.4.2 and build
        // 58 give 1.4.2-b58. The next three rows each change one thing in this address, namely the
        // query, the build in the folder and the port, and each loses the installer.
        row("local source, artifact under its release", kLocalManifest,
            manifest("1.4.2", 58,
                     {{"windows-x64-installer",
                       artifact("http://127.0.0.1:4100/melodeck/1.4.2-b58/Melodeck.exe")}}),
            u"windows:1.4.2:58"_s);
        row("local source, query", kLocalManifest,
            manifest("1.4.2", 58,
                     {{"windows-x64-installer",
                       artifact("http://127.0.0.1:4100/melodeck/1.4.2-b58/Melodeck.exe?x=1")}}),
            u"format: No installer for this platform"_s);
        row("local source, another build's folder", kLocalManifest,
            manifest("1.4.2", 58,
                     {{"windows-x64-installer",
                       artifact("http://127.0.0.1:4100/melodeck/1.4.2-b57/Melodeck.exe")}}),
            u"format: No installer for this platform"_s);
        row("local source, another port", kLocalManifest,
            manifest("1.4.2", 58,
                     {{"windows-x64-installer",
                       artifact("http://127.0.0.1:4101/melodeck/1.4.2-b58/Melodeck.exe")}}),
            u"format: No installer for this platform"_s);
    }
    void manifestsOfferOnlyValidPublishedReleases()
    {
        QFETCH(QUrl, manifestUrl);
        QFETCH(QString, manifestText);
        QFETCH(QString, outcome);
        const Json json = Json::parse(manifestText.toStdString());
        QString got;
        // The prefix records which of the two exception types was thrown, so a right message with
        // the wrong type still fails. Other exceptions are not caught and fail the test.
        try {
            const auto offer =
                desktopOffer(json, manifestUrl, AppUpdatePlatform::windows, {u"1.4.2"_s, u"57"_s});
            got = offer ? offer->id() : u"none"_s;
        } catch (const AppUpdateFormatError &error) {
            got = u"format: "_s + QString::fromUtf8(error.what());
        } catch (const AppUpdateTypeError &error) {
            got = u"type: "_s + QString::fromUtf8(error.what());
        }
        QCOMPARE(got, outcome);
    }

    void appStoreLookupsNeedExactlyTheProductsListing()
    {
        ReleaseSettings settings;
        settings.appStoreId = 1234;
        settings.mobileBundleId = u"com.brightkelp.melodeck"_s;
        // The device's OS version, 17.1, is what the listing's minimumOsVersion is measured
        // against: 16.0 passes and 18.0 does not.
        const QVariantMap context{{u"country"_s, u"DE"_s}, {u"osVersion"_s, u"17.1"_s}};
        const Json listing = {{"trackId", 1234},
                              {"bundleId", "com.brightkelp.melodeck"},
                              {"version", "2.0.0"},
                              {"minimumOsVersion", "16.0"}};
        QCOMPARE(appStoreOffer(Json{{"results", Json::array({listing})}}, context, settings).id(),
                 u"ios:2.0.0:"_s);
        // Even two identical listings are refused: the lookup must return exactly one result. An
        // empty list has its own message below, since it means the app is not in that storefront.
        QCOMPARE(failureOf<AppUpdateFormatError>([&] {
                     appStoreOffer(Json{{"results", Json::array({listing, listing})}}, context,
                                   settings);
                 }),
                 u"Unexpected App Store listing"_s);
        QCOMPARE(failureOf<AppUpdateFormatError>([&] {
                     appStoreOffer(Json{{"results", Json::array()}}, context, settings);
                 }),
                 u"App not listed in this storefront"_s);
        // Changes the track id alone, from 1234 to 99. The matching bundle id is not enough to
        // accept the listing.
        Json otherApp = listing;
        otherApp["trackId"] = 99;
        QCOMPARE(failureOf<AppUpdateFormatError>([&] {
                     appStoreOffer(Json{{"results", Json::array({otherApp})}}, context, settings);
                 }),
                 u"Unexpected App Store listing"_s);
        // A release the device cannot run has its own exception type, so callers can tell it from
        // a malformed reply.
        Json newerOs = listing;
        newerOs["minimumOsVersion"] = "18.0";
        QCOMPARE(failureOf<AppUpdateUnsupportedError>([&] {
                     appStoreOffer(Json{{"results", Json::array({newerOs})}}, context, settings);
                 }),
                 u"Latest App Store release requires a newer OS"_s);
    }

    // A missing reply or localTest false means the production manifest. Once localTest is true, a
    // bad address is an error and does not fall back to production.
    void localMacTestSourcesMustBeTheLoopbackAddress_data()
    {
        QTest::addColumn<QVariant>("configuration");
        QTest::addColumn<QString>("outcome");
        const auto local = [](const QString &url) {
            return QVariant(QVariantMap{{u"localTest"_s, true}, {u"manifestUrl"_s, url}});
        };
        QTest::newRow("null reply") << QVariant() << u"production"_s;
        QTest::newRow("localTest false")
            << QVariant(QVariantMap{{u"localTest"_s, false}}) << u"production"_s;
        QTest::newRow("loopback address") << local(u"http://127.0.0.1:4100/melodeck/latest.json"_s)
                                          << u"http://127.0.0.1:4100/melodeck/latest.json"_s;
        // The literal address is required. A host name is refused even where it would resolve to
        // the same machine.
        QTest::newRow("host name")
            << local(u"http://localhost:4100/melodeck/latest.json"_s) << u"invalid"_s;
        QTest::newRow("port 0") << local(u"http://127.0.0.1:0/melodeck/latest.json"_s)
                                << u"invalid"_s;
        QTest::newRow("no port") << local(u"http://127.0.0.1/melodeck/latest.json"_s)
                                 << u"invalid"_s;
        QTest::newRow("https") << local(u"https://127.0.0.1:4100/melodeck/latest.json"_s)
                               << u"invalid"_s;
    }
    void localMacTestSourcesMustBeTheLoopbackAddress()
    {
        QFETCH(QVariant, configuration);
        QFETCH(QString, outcome);
        QString got;
        try {
            const auto url = localTestManifest(configuration);
            got = url ? url->toString() : u"production"_s;
        } catch (const AppUpdateFormatError &) {
            got = u"invalid"_s;
        }
        QCOMPARE(got, outcome);
    }

    // The fake service hands out its four replies in order, one for each check below, so the order
    // of the checks must match the list: an offer, JSON that is an array, text that is not JSON,
    // and a 503.
    void theDesktopSourceReadsTheManifestFromTheReleaseServer()
    {
        TestRegistry r;
        FakeService service;
        ReleaseSettings settings;
        settings.releaseServer = service.baseUrl();
        auto client = std::make_shared<HttpTransport>(QString(), r.clock);
        AppUpdateSource source(AppUpdatePlatform::windows, client, nullptr, settings);
        const QString base = service.baseUrl().toString();
        // The artifact address is built from the service's own base, with the folder 1.9.0-b90
        // matching version 1.9.0 and build 90, as the rule for local sources demands.
        service.onSequence(
            u"GET"_s, u"/melodeck/latest.json"_s,
            {FakeReply::json(200, manifest("1.9.0", 90,
                                           {{"windows-x64-installer",
                                             artifact((base + u"/melodeck/1.9.0-b90/Melodeck.exe"_s)
                                                          .toStdString())}})),
             FakeReply::text(200, "[1, 2]", "application/json"), FakeReply::text(200, "not json"),
             FakeReply::json(503, Json::object())});
        const auto offer = await(source.check({u"1.0.0"_s, u"1"_s}));
        QVERIFY(offer);
        QCOMPARE(offer->id(), u"windows:1.9.0:90"_s);
        QVERIFY_THROWS_EXCEPTION(AppUpdateFormatError, await(source.check({u"1.0.0"_s, u"1"_s})));
        QVERIFY_THROWS_EXCEPTION(AppUpdateFormatError, await(source.check({u"1.0.0"_s, u"1"_s})));
        // A refused request surfaces as the client's error, distinct from the format error for a
        // reply that arrived but could not be read.
        QVERIFY_THROWS_EXCEPTION(ApiClientError, await(source.check({u"1.0.0"_s, u"1"_s})));
    }

    void aReleaseServerOverPlainHttpElsewhereIsRefused()
    {
        ReleaseSettings settings;
        settings.releaseServer = QUrl(u"http://releases.melodeck.example"_s);
        QVERIFY_THROWS_EXCEPTION(AppUpdateFormatError, settings.productionManifest());
        // The trailing slash must not end up doubled: the result has to equal the https address at
        // the top of the file.
        settings.releaseServer = QUrl(u"https://releases.melodeck.example/"_s);
        QCOMPARE(settings.productionManifest(), kHttpsManifest);
    }
};

// Defines main, so this file needs an executable of its own. The .moc include follows because a
// Q_OBJECT class declared in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(AppUpdateRulesTest)
#include "test_app_update_rules.moc"
