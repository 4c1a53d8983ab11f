// The stand-in's release manifest, its artifact files and download page, read by the
// program's own update source.
#include "await.h"
#include "features/app_updates/data/app_update_source.h"
#include "standin_client.h"
#include "test_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

class StandinReleasesTest : public QObject
{
    Q_OBJECT

private slots:
    void byDefaultNothingNewerIsPublished()
    {
        StandinClient client;
        const Answer manifest = client.send("GET", u"/melodeck/latest.json"_s);
        QCOMPARE(manifest.status, 200);
        const AppVersionInfo own = AppVersionInfo::current();
        QCOMPARE(QString::fromStdString(manifest.body["version"].get<std::string>()), own.version);
        QCOMPARE(manifest.body["build"].get<qint64>(), own.build.toLongLong());
        QCOMPARE(sourceFor(client).value_or(AppUpdate()).id(), u"unsupported::"_s);
    }

    void anOfferedReleaseIsReadByTheUpdateSource()
    {
        StandinOptions options;
        options.offerVersion = u"1.9.0"_s;
        options.offerBuild = 90;
        StandinClient client(options);
        QCOMPARE(sourceFor(client).value_or(AppUpdate()).id(), u"linux:1.9.0:90"_s);
        const Answer manifest = client.send("GET", u"/melodeck/latest.json"_s);
        const QUrl appImage(QString::fromStdString(
            manifest.body["artifacts"]["linux-x64-appimage"]["url"].get<std::string>()));
        QCOMPARE(appImage.path(), u"/melodeck/1.9.0-b90/Melodeck.AppImage"_s);
        const Answer file = client.send("GET", appImage.path());
        QCOMPARE(file.status, 200);
        QVERIFY(file.raw.startsWith("Melodeck 1.9.0-b90 Melodeck.AppImage\n"));
        QCOMPARE(client.send("GET", u"/melodeck/1.9.0-b89/Melodeck.AppImage"_s).status, 404);
        QCOMPARE(client.send("GET", u"/melodeck/1.9.0-b90/other.bin"_s).status, 404);
        const Answer page = client.send("GET", u"/download"_s);
        QCOMPARE(page.status, 200);
        QVERIFY(page.raw.contains("Melodeck 1.9.0 (90)"));
    }

    void unknownQueriesAreRefused()
    {
        StandinClient client;
        QCOMPARE(client.send("GET", u"/melodeck/latest.json?channel=beta"_s).status, 422);
    }

private:
    static std::optional<AppUpdate> sourceFor(StandinClient &client)
    {
        melodeck::test::TestRegistry registry;
        ReleaseSettings settings;
        settings.releaseServer = QUrl(client.standin().baseUrl());
        auto transport = std::make_shared<HttpTransport>(QString(), registry.clock);
        AppUpdateSource source(AppUpdatePlatform::linux, transport, nullptr, settings);
        return melodeck::test::await(source.check(AppVersionInfo::current()));
    }
};

QTEST_MAIN(StandinReleasesTest)
#include "standin_releases_test.moc"
