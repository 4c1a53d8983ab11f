// The stand-in's release manifest, its artifact files and download page, read by the
// program's own update source.
#include "await.h"
#include "features/app_updates/data/app_update_source.h"
#include "features/app_updates/domain/signed_update.h"
#include "standin_client.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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
        // The source returns an empty optional when it finds nothing; value_or turns that into a
        // default AppUpdate, whose id is this text. An update found by mistake then shows up by
        // its id in the failure message.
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
        // One build lower, or an unlisted file name in the right folder, gives 404: release and
        // file name both have to match what is offered.
        QCOMPARE(client.send("GET", u"/melodeck/1.9.0-b89/Melodeck.AppImage"_s).status, 404);
        QCOMPARE(client.send("GET", u"/melodeck/1.9.0-b90/other.bin"_s).status, 404);
        const Answer page = client.send("GET", u"/download"_s);
        QCOMPARE(page.status, 200);
        QVERIFY(page.raw.contains("Melodeck 1.9.0 (90)"));
    }

    void linuxArtifactsCarryEntriesSignedWithTheFoldersKey_data()
    {
        QTest::addColumn<QString>("artifactKey");
        QTest::addColumn<QString>("file");
        QTest::newRow("AppImage") << u"linux-x64-appimage"_s << u"Melodeck.AppImage"_s;
        QTest::newRow("package") << u"linux-x64-deb"_s << u"melodeck.deb"_s;
    }

    void linuxArtifactsCarryEntriesSignedWithTheFoldersKey()
    {
        QFETCH(QString, artifactKey);
        QFETCH(QString, file);
        StandinOptions options;
        options.offerVersion = u"1.9.0"_s;
        options.offerBuild = 90;
        StandinClient client(options);
        const Answer manifest = client.send("GET", u"/melodeck/latest.json"_s);
        QFile keyFile(QDir(client.folder()).filePath(u"update_public_key.txt"_s));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        const QString key = QString::fromLatin1(keyFile.readAll());
        const SignedUpdate verified = SignedUpdate::verify(
            manifest.body["artifacts"][artifactKey.toStdString()]["signed_update"], key,
            artifactKey, AppUpdate{AppUpdatePlatform::linux, u"1.9.0"_s, 90},
            QUrl(client.standin().baseUrl()));
        QCOMPARE(verified.url.path(), u"/melodeck/1.9.0-b90/"_s + file);
        const Answer served = client.send("GET", verified.url.path());
        // Size and hash are taken from the bytes really served, so a signed entry made for other
        // contents fails here even if its signature holds.
        QCOMPARE(served.raw.size(), verified.size);
        QCOMPARE(QString::fromLatin1(
                     QCryptographicHash::hash(served.raw, QCryptographicHash::Sha256).toHex()),
                 verified.sha256);
        // The same folder keeps its key; the Windows artifacts carry no signed entry.
        const Answer again = client.send("GET", u"/melodeck/latest.json"_s);
        const std::string signedKey = artifactKey.toStdString();
        QVERIFY(again.body["artifacts"][signedKey]["signed_update"] ==
                manifest.body["artifacts"][signedKey]["signed_update"]);
        // Tests for the key itself: an entry present but null would fail too.
        QVERIFY(!manifest.body["artifacts"]["windows-x64-installer"].contains("signed_update"));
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
