// The Linux installer: signed release metadata, the download checked against it, replacing
// the AppImage or installing the package, and the relaunch once the program has ended.
#include "await.h"
#include "core/api_client_error.h"
#include "crypto/ed25519.h"
#include "fake_service.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/linux_installer.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/domain/signed_update.h"
#include "idle_frames.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

const AppUpdate kOffer{AppUpdatePlatform::linux, u"1.9.0"_s, 90};
// The line is 28 bytes long, so the release is 28 * 4096 = 114688 bytes. The size checks in the
// tests below are measured against that figure.
const QByteArray kRelease = QByteArray("Melodeck 1.9.0 release file\n").repeated(4096);
const QByteArray kRunning = "the running version\n";

// Lower-case hex, 64 characters. The case matters: the metadata rules refuse the same digest in
// upper case.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

Json metadataFor(const QUrl &server, const QString &file, const QByteArray &bytes)
{
    return Json{{"schema", 1},
                {"target", "linux-x64-appimage"},
                {"version", "1.9.0"},
                {"build", 90},
                {"url", (server.toString() + u"/melodeck/1.9.0-b90/"_s + file).toStdString()},
                {"file", file.toStdString()},
                {"sha256", sha256(bytes).toStdString()},
                {"size", bytes.size()}};
}

// The signature covers the raw bytes of the dumped JSON, not their base64 form. The same bytes
// travel in the entry, so the verifier can check them as received and need not reproduce the
// dump's key order or spacing.
Json signedEntryOf(const Json &metadata, const QByteArray &privateKey)
{
    const QByteArray payload = QByteArray::fromStdString(metadata.dump());
    return Json{{"payload", payload.toBase64().toStdString()},
                {"signature", ed25519Sign(privateKey, payload).toBase64().toStdString()}};
}

// The URL stands both here, unsigned, and inside the signed payload. The nested braces matter: the
// JSON library turns a list of pairs that start with a string into an object.
Json manifestWith(const char *artifactKey, const Json &metadata, const Json &entry)
{
    return Json{
        {"version", "1.9.0"},
        {"build", 90},
        {"artifacts", {{artifactKey, {{"url", metadata["url"]}, {"signed_update", entry}}}}}};
}

// The failure's kind and text, or nothing when the call succeeds.
QString messageOf(const std::function<void()> &run)
{
    // Handlers are tried in order, so the general one has to come last or it could take the update
    // errors and report them as "other". The prefix lets a test pin the kind of error along with
    // its text.
    try {
        run();
    } catch (const AppUpdateFormatError &error) {
        return u"format: "_s + QString::fromUtf8(error.what());
    } catch (const AppUpdateTypeError &error) {
        return u"type: "_s + QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        return u"other: "_s + QString::fromUtf8(error.what());
    }
    return {};
}

// A release server on the loopback address and a running AppImage to replace; the relaunch
// and the program's exit are recorded instead of done.
struct InstallerFixture
{
    // Order matters here: the AppImage file exists before its path goes into the environment, and
    // the release is published only after the keys, as members, have been generated.
    InstallerFixture()
    {
        appImage = dir.filePath(u"Melodeck.AppImage"_s);
        QFile file(appImage);
        if (file.open(QIODevice::WriteOnly))
            file.write(kRunning);
        file.close();
        system = LinuxInstallEnvironment::system();
        QProcessEnvironment environment;
        environment.insert(u"APPIMAGE"_s, appImage);
        // This variable and the library path below belong to the mounted AppImage and must not
        // reach the relaunched program; HOME must. The relaunch test checks that HOME is the only
        // one left.
        environment.insert(u"APPDIR"_s, u"/tmp/.mount_Melodeck"_s);
        environment.insert(u"LD_LIBRARY_PATH"_s, u"/tmp/.mount_Melodeck/usr/lib"_s);
        environment.insert(u"HOME"_s, dir.path());
        system.environment = environment;
        system.processId = u"4242"_s;
        // Both callbacks capture this, so the fixture has to stay where it was built.
        // launchSucceeds is read when the launch happens, so a test can change it after
        // construction.
        system.startDetached = [this](QString program, QStringList arguments, QString folder,
                                      QProcessEnvironment environment) {
            launches.append({program, arguments, folder, environment});
            return launchSucceeds;
        };
        system.exit = [this](int code) { exits.append(code); };
        settings.releaseServer = service.baseUrl();
        publish(kRelease);
    }

    // The metadata describes kRelease whatever bytes are served, which is how a test gets a
    // download that disagrees with its signed size or digest. An empty signingKey means the
    // fixture's own key. A test may call this again to put other answers in place of the
    // constructor's.
    void publish(const QByteArray &served, const QByteArray &signingKey = {})
    {
        const Json metadata = metadataFor(service.baseUrl(), u"Melodeck.AppImage"_s, kRelease);
        const Json entry =
            signedEntryOf(metadata, signingKey.isEmpty() ? keys.privateKey : signingKey);
        service.on(u"GET"_s, u"/melodeck/latest.json"_s,
                   FakeReply::json(200, manifestWith("linux-x64-appimage", metadata, entry)));
        service.on(u"GET"_s, u"/melodeck/1.9.0-b90/Melodeck.AppImage"_s,
                   FakeReply::text(200, served, "application/octet-stream"));
    }

    // Stays the fixture's key even when publish() signed with another one, so such a release has
    // to fail the signature check.
    QString publicKey() const { return QString::fromLatin1(keys.publicKey.toBase64()); }

    // Runs the installer to its end and lets its exceptions through to the caller. The context,
    // token and progress callback are locals, which works because await returns only once the task
    // has ended; handing the task out unawaited could leave it with dangling references.
    QString install()
    {
        LinuxInstallProgress progress = [this](QString status, std::optional<double> value) {
            reports.append({status, value});
        };
        const LinuxInstallContext context{system, settings, publicKey()};
        const CancelToken token;
        auto installing = installLinuxUpdate(kOffer, token, progress, context, registry.clock);
        return await(std::move(installing));
    }

    // A file that cannot be opened reads as empty, so a vanished AppImage shows up as a failed
    // comparison with kRunning or kRelease.
    QByteArray appImageBytes() const
    {
        QFile file(appImage);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder names start with a dot, so without QDir::Hidden the list would be empty and the
    // checks for leftovers would pass whatever the installer left behind.
    QStringList stagingFolders() const
    {
        return QDir(dir.path())
            .entryList({u".melodeck-update-*"_s}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    int downloads() const
    {
        return service.count(u"GET"_s, u"/melodeck/1.9.0-b90/Melodeck.AppImage"_s);
    }

    struct Launch
    {
        QString program;
        QStringList arguments;
        QString folder;
        QProcessEnvironment environment;
    };

    QTemporaryDir dir;
    TestRegistry registry;
    FakeService service;
    Ed25519KeyPair keys = ed25519Generate();
    ReleaseSettings settings;
    LinuxInstallEnvironment system;
    QString appImage;
    QList<Launch> launches;
    QList<int> exits;
    bool launchSucceeds = true;
    // Kept in the order of arrival. A report without a value means a phase whose progress is not
    // measured.
    QList<QPair<QString, std::optional<double>>> reports;
};

} // namespace

class AppUpdateLinuxInstallTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row merges its changes into valid metadata and names the server to verify against.
    // Where a row changes the version or the file, it mostly changes the URL to match, so that the
    // refusal is owed to the rule under test and not to a URL that disagrees.
    void signedMetadataRules_data()
    {
        QTest::addColumn<Json>("changes");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("failure"); // empty: accepted

        const QString local = u"http://127.0.0.1:9"_s;
        const QString mismatch = u"format: Update metadata does not match this release"_s;
        const std::string base = "http://127.0.0.1:9/melodeck/1.9.0-b90/";
        QTest::newRow("as published") << Json::object() << false << local << QString();
        QTest::newRow("another key")
            << Json::object() << true << local << u"format: Invalid update signature"_s;
        QTest::newRow("build one lower") << Json{{"build", 89}} << false << local << mismatch;
        // Consistent in itself: version, build and URL all say 1.8.0 build 80. It must be refused
        // because the offer is for 1.9.0 build 90, so an old release with a valid signature cannot
        // be passed off as the new one.
        QTest::newRow("an older release (downgrade)")
            << Json{{"version", "1.8.0"},
                    {"build", 80},
                    {"url", "http://127.0.0.1:9/melodeck/1.8.0-b80/Melodeck.AppImage"}}
            << false << local << mismatch;
        QTest::newRow("another host")
            << Json{{"url", "http://127.0.0.2:9/melodeck/1.9.0-b90/Melodeck.AppImage"}} << false
            << local << mismatch;
        QTest::newRow("a query") << Json{{"url", base + "Melodeck.AppImage?x=1"}} << false << local
                                 << mismatch;
        QTest::newRow("a fragment")
            << Json{{"url", base + "Melodeck.AppImage#x"}} << false << local << mismatch;
        QTest::newRow("user information")
            << Json{{"url", "http://me@127.0.0.1:9/melodeck/1.9.0-b90/Melodeck.AppImage"}} << false
            << local << mismatch;
        QTest::newRow("another file name")
            << Json{{"file", "Other.AppImage"}} << false << local << mismatch;
        QTest::newRow("a slash in the file")
            << Json{{"file", "x/Melodeck.AppImage"}, {"url", base + "x/Melodeck.AppImage"}} << false
            << local << mismatch;
        // %5C is the encoded backslash, so the URL names the same file as the metadata and only
        // the character itself is at fault.
        QTest::newRow("a backslash in the file")
            << Json{{"file", "x\\Melodeck.AppImage"}, {"url", base + "x%5CMelodeck.AppImage"}}
            << false << local << mismatch;
        QTest::newRow("another port")
            << Json{{"url", "http://127.0.0.1:10/melodeck/1.9.0-b90/Melodeck.AppImage"}} << false
            << local << mismatch;
        // The server has no explicit port, which for https means 443, so 8443 is a different
        // origin.
        QTest::newRow("https on a port of its own")
            << Json{{"url", "https://downloads.example:8443/melodeck/1.9.0-b90/Melodeck.AppImage"}}
            << false << u"https://downloads.example"_s << mismatch;
        // Accepted: 443 is the default port of https, so writing it out names the same origin.
        // Comparing the URLs as plain text would refuse this row.
        QTest::newRow("https on its own port written out")
            << Json{{"url", "https://downloads.example:443/melodeck/1.9.0-b90/Melodeck.AppImage"}}
            << false << u"https://downloads.example"_s << QString();
        // Host and port are the same as the server's; only the scheme differs.
        QTest::newRow("https from a local http server")
            << Json{{"url", "https://127.0.0.1:9/melodeck/1.9.0-b90/Melodeck.AppImage"}} << false
            << local << mismatch;
        // File and URL agree in each of these rows, so the name itself has to be refused. The
        // encoded forms matter as much as the plain ones: %2E%2E decodes to "..", x%2fy to "x/y"
        // and x%5Cy to "x\y", with the hex digits in either case.
        for (const char *file :
             {".", "..", "%2E%2E", "x%2FMelodeck.AppImage", "x%2fy", "x%5Cy", "%2e"}) {
            QTest::addRow("the file %s", file)
                << Json{{"file", file}, {"url", base + file}} << false << local << mismatch;
        }
        // The limit is inclusive: 2147483648 is accepted and 2147483649 refused. Both are beyond a
        // signed 32-bit integer, so the size has to be held in 64 bits throughout. No download
        // takes place here, so the figure need not fit the file.
        QTest::newRow("2 GiB") << Json{{"size", 2147483648LL}} << false << local << QString();
        QTest::newRow("one byte over 2 GiB")
            << Json{{"size", 2147483649LL}} << false << local << mismatch;
        QTest::newRow("size 0") << Json{{"size", 0}} << false << local << mismatch;
        QTest::newRow("schema 2") << Json{{"schema", 2}} << false << local << mismatch;
        QTest::newRow("another target")
            << Json{{"target", "linux-x64-deb"}} << false << local << mismatch;
        QTest::newRow("an upper-case digest")
            << Json{{"sha256", sha256(kRelease).toUpper().toStdString()}} << false << local
            << mismatch;
        // A pattern that ends in $ also matches before a final newline, so a digest check written
        // that way would let this one through.
        QTest::newRow("a digest with a trailing newline")
            << Json{{"sha256", sha256(kRelease).toStdString() + "\n"}} << false << local
            << mismatch;
        QTest::newRow("http from an https server")
            << Json{{"url", "http://downloads.example/melodeck/1.9.0-b90/Melodeck.AppImage"}}
            << false << u"https://downloads.example"_s << mismatch;
        // A wrong JSON type is reported as a type error, apart from the format error for values
        // that do not match.
        QTest::newRow("size as text")
            << Json{{"size", "12"}} << false << local
            << u"type: The update metadata's \"size\" is not an integer"_s;
    }

    void signedMetadataRules()
    {
        QFETCH(Json, changes);
        QFETCH(bool, otherKey);
        QFETCH(QString, server);
        QFETCH(QString, failure);
        Json metadata =
            metadataFor(QUrl(u"http://127.0.0.1:9"_s), u"Melodeck.AppImage"_s, kRelease);
        // The changes go in before signing, so the signature is valid for the altered metadata.
        // Except in the row with another key, a refusal therefore comes from the metadata rules
        // and not from the signature.
        metadata.update(changes);
        const Ed25519KeyPair keys = ed25519Generate();
        const Ed25519KeyPair other = ed25519Generate();
        const Json entry = signedEntryOf(metadata, otherKey ? other.privateKey : keys.privateKey);
        const QString key = QString::fromLatin1(keys.publicKey.toBase64());
        std::optional<SignedUpdate> verified;
        QCOMPARE(messageOf([&] {
                     verified = SignedUpdate::verify(entry, key, u"linux-x64-appimage"_s, kOffer,
                                                     QUrl(server));
                 }),
                 failure);
        // verified is filled only when verify() returned, so it may be read only in the accepted
        // rows. The unchanged row gives 114688.
        if (failure.isEmpty())
            QCOMPARE(verified->size, metadata["size"].get<qint64>());
    }

    void malformedKeysAndEncodingsAreRefused_data()
    {
        QTest::addColumn<QString>("payload"); // empty: a well-formed signed payload
        QTest::addColumn<QString>("key");     // empty: the signer's key
        QTest::addColumn<QString>("failure");
        QTest::newRow("no key (the repository's empty asset)")
            << QString() << u" \n"_s << u"format: Invalid base64 in the update public key"_s;
        // Well-formed base64, but it decodes to 3 bytes where an Ed25519 public key has 32. This
        // is reported as a bad signature and not as bad base64.
        QTest::newRow("a key of 3 bytes")
            << QString() << u"AAAA"_s << u"format: Invalid update signature"_s;
        // 18 characters are not a multiple of four, so two padding signs are missing; a lenient
        // decoder would accept the text.
        QTest::newRow("padding missing")
            << u"eyJzY2hlbWEiOjF9eQ"_s << QString() << u"format: Invalid base64 in the payload"_s;
        // 16 characters long, so the length is right and only the asterisk is wrong.
        QTest::newRow("outside the alphabet")
            << u"eyJzY2hlbWEi*jF9"_s << QString() << u"format: Invalid base64 in the payload"_s;
    }

    void malformedKeysAndEncodingsAreRefused()
    {
        QFETCH(QString, payload);
        QFETCH(QString, key);
        QFETCH(QString, failure);
        const Ed25519KeyPair keys = ed25519Generate();
        Json entry = signedEntryOf(Json{{"schema", 1}}, keys.privateKey);
        // The signature still belongs to the original payload, so it would not fit the replacement
        // either. The expected base64 error shows that decoding comes before the signature check.
        if (!payload.isEmpty())
            entry["payload"] = payload.toStdString();
        const QString publicKey =
            key.isEmpty() ? QString::fromLatin1(keys.publicKey.toBase64()) : key;
        QCOMPARE(messageOf([&] {
                     SignedUpdate::verify(entry, publicKey, u"linux-x64-appimage"_s, kOffer,
                                          QUrl(u"http://127.0.0.1:9"_s));
                 }),
                 failure);
    }

    void aVerifiedReleaseReplacesTheAppImageAndRelaunchesIt()
    {
        InstallerFixture f;
        QCOMPARE(f.install(), u"handled"_s);
        QCOMPARE(f.appImageBytes(), kRelease);
        // A downloaded file does not get the executable bit by itself, and without it the relaunch
        // could not start the new version.
        QVERIFY(QFileInfo(f.appImage).permissions().testFlag(QFileDevice::ExeOwner));
        QCOMPARE(f.launches.size(), 1);
        const auto &launch = f.launches.constFirst();
        QCOMPARE(launch.program, u"/bin/sh"_s);
        // After the script, sh takes the first argument as $0, so 4242 becomes $1 and the
        // AppImage's path $2. kill -0 sends no signal and only tells whether the process exists;
        // the loop polls every 0.2 seconds and then exec turns the shell into the new program. The
        // path is passed as an argument and not written into the script, so spaces or quotes in it
        // do no harm.
        QCOMPARE(
            launch.arguments,
            (QStringList{u"-c"_s,
                         uR"(while kill -0 "$1" 2>/dev/null; do /bin/sleep 0.2; done; exec "$2")"_s,
                         u"melodeck-relaunch"_s, u"4242"_s, f.appImage}));
        QCOMPARE(launch.folder, f.dir.path());
        QCOMPARE(launch.environment.keys(), QStringList{u"HOME"_s});
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.stagingFolders().isEmpty());
        // The first report comes at 0.0, before any bytes count, and the last one has no value
        // because replacing the file is not measured.
        QCOMPARE(f.reports.constFirst().first, u"downloading"_s);
        QCOMPARE(f.reports.constFirst().second, std::optional<double>(0.0));
        QCOMPARE(f.reports.constLast().first, u"installing"_s);
        QCOMPARE(f.reports.constLast().second, std::nullopt);
    }

    void aRefusedDownloadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("downloads");
        QByteArray changed = kRelease;
        // The copy keeps its 114688 bytes, so the size checks pass and only the digest can notice.
        // Byte 100 is 3 * 28 + 16, the first "e" of "release" in the fourth line.
        changed[100] = 'X';
        // No download is expected here: the signature is checked before the file is requested.
        QTest::newRow("signed with another key")
            << kRelease << true << u"format: Invalid update signature"_s << 0;
        // Four bytes over the signed 114688. Too many bytes and too few have separate messages, so
        // the two rows cannot stand in for each other.
        QTest::newRow("more bytes than signed")
            << kRelease + "more" << false << u"format: Unexpected update size"_s << 1;
        QTest::newRow("fewer bytes than signed")
            << kRelease.left(10) << false << u"format: Update size mismatch"_s << 1;
        QTest::newRow("one byte changed")
            << changed << false << u"format: Update checksum mismatch"_s << 1;
    }

    void aRefusedDownloadChangesNothing()
    {
        QFETCH(QByteArray, served);
        QFETCH(bool, otherKey);
        QFETCH(QString, failure);
        QFETCH(int, downloads);
        InstallerFixture f;
        f.publish(served, otherKey ? ed25519Generate().privateKey : QByteArray());
        // The outcome is not compared because the call must throw. What follows checks that the
        // running program was left as it was: same bytes, no launch, no exit and no staging
        // folder.
        QCOMPARE(messageOf([&] { f.install(); }), failure);
        QCOMPARE(f.downloads(), downloads);
        QCOMPARE(f.appImageBytes(), kRunning);
        QVERIFY(f.launches.isEmpty());
        QVERIFY(f.exits.isEmpty());
        QVERIFY(f.stagingFolders().isEmpty());
    }

    // By the time the launch is tried the new file is already in place, so a failure has to undo
    // the replacement. The program must not exit either, since nothing would take over from it.
    void aFailedRelaunchPutsThePreviousAppImageBack()
    {
        InstallerFixture f;
        f.launchSucceeds = false;
        QCOMPARE(messageOf([&] { f.install(); }), u"other: Cannot start the updated program"_s);
        QCOMPARE(f.launches.size(), 1);
        QCOMPARE(f.appImageBytes(), kRunning);
        QVERIFY(f.exits.isEmpty());
        QVERIFY(f.stagingFolders().isEmpty());
    }

    void theDebianPackageIsInstalledWithAdministratorRights_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("result");
        QTest::newRow("installed") << 0 << u"handled"_s;
        // pkexec exits with 126 when the user dismisses the authentication dialog. That is a
        // choice and not an error, so the result is "handled", but nothing is installed and
        // nothing may be relaunched.
        QTest::newRow("prompt dismissed") << 126 << u"handled"_s;
        QTest::newRow("apt failed") << 1 << u"other: Package installation failed"_s;
    }

    void theDebianPackageIsInstalledWithAdministratorRights()
    {
        QFETCH(int, code);
        QFETCH(QString, result);
        InstallerFixture f;
        const QByteArray package = "a package\n";
        Json metadata = metadataFor(f.service.baseUrl(), u"melodeck.deb"_s, package);
        // Changed before signing, so that the signature covers the package target.
        metadata["target"] = "linux-x64-deb";
        f.service.on(
            u"GET"_s, u"/melodeck/latest.json"_s,
            FakeReply::json(200, manifestWith("linux-x64-deb", metadata,
                                              signedEntryOf(metadata, f.keys.privateKey))));
        f.service.on(u"GET"_s, u"/melodeck/1.9.0-b90/melodeck.deb"_s,
                     FakeReply::text(200, package, "application/octet-stream"));
        // The packaged program at its fixed place, with both tools present.
        f.system.environment.remove(u"APPIMAGE"_s);
        // Being the packaged program is decided by comparing the two paths; no file is ever
        // written at this one.
        f.system.packagedExecutable = f.dir.filePath(u"melodeck"_s);
        f.system.executable = f.system.packagedExecutable;
        // Both tools point at a file that exists, since run is replaced below and neither is
        // executed. This is why the command checked further down begins with the same path twice:
        // pkexec first, then apt-get.
        f.system.pkexec = f.appImage;
        f.system.aptGet = f.appImage;
        // Staging goes to the fixture's folder, where stagingFolders() can find anything left
        // behind.
        f.system.temporaryFolder = f.dir.path();
        QList<QStringList> runs;
        // A coroutine lambda reads its captures from the lambda object, so that object has to
        // outlive the task. It does, as it is stored in f.system for the whole test.
        f.system.run = [&runs, code](QString program, QStringList arguments) -> QCoro::Task<int> {
            runs.append(QStringList{program} + arguments);
            co_return code;
        };
        QString outcome;
        const QString message = messageOf([&] { outcome = f.install(); });
        // outcome stays empty when the installer throws, so the result column holds either the
        // returned text or the failure's text.
        QCOMPARE(message.isEmpty() ? outcome : message, result);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().mid(0, 4),
                 (QStringList{f.appImage, f.appImage, u"install"_s, u"-y"_s}));
        QVERIFY(runs.constFirst().constLast().endsWith(u"/melodeck.deb"_s));
        QCOMPARE(f.launches.size(), code == 0 ? 1 : 0);
        // The relaunch starts the installed program, not the package file.
        if (code == 0)
            QCOMPARE(f.launches.constFirst().arguments.constLast(), f.system.packagedExecutable);
        QCOMPARE(f.exits, code == 0 ? QList<int>{0} : QList<int>());
        QVERIFY(f.stagingFolders().isEmpty());
    }

    // The kind of installation is settled before the network is used, so "store" comes back
    // without a single request.
    void neitherKindGoesToTheStore()
    {
        InstallerFixture f;
        f.system.environment.remove(u"APPIMAGE"_s);
        QCOMPARE(f.install(), u"store"_s);
        QVERIFY(f.service.requests().isEmpty());
        // The packaged program without its package tools cannot install either.
        f.system.executable = f.system.packagedExecutable;
        f.system.pkexec = f.dir.filePath(u"no-pkexec"_s);
        QCOMPARE(detectLinuxInstallKind(f.system), std::nullopt);
    }

    void aCancelledDownloadIsHandledAndLeavesNoStaging()
    {
        InstallerFixture f;
        // The download hangs, which leaves time to look at the state in the middle and to cancel.
        f.service.on(u"GET"_s, u"/melodeck/1.9.0-b90/Melodeck.AppImage"_s, FakeReply::noAnswer());
        // The cancellation goes through the notifier, so this registry gets the fixture's
        // environment, settings and key as overrides; the fixture's own registry has none of them.
        TestRegistry registry({
            appUpdatePlatformProvider.overrideWithValue(AppUpdatePlatform::linux),
            linuxInstallEnvironmentProvider.overrideWithValue(f.system),
            releaseSettingsProvider.overrideWithValue(f.settings),
            updatePublicKeyProvider.overrideWithValue(f.publicKey()),
        });
        auto &installs = registry.container->notifier(appInstallProvider);
        auto installing = installs.install(kOffer);
        // The first request is for latest.json and the second for the file, so after two the
        // installer is waiting for the download itself.
        QVERIFY(f.service.waitForRequests(2));
        QCOMPARE(installs.status(), u"downloading"_s);
        QCOMPARE(installs.progressValue(), 0.0);
        // Proves that staging exists before the cancel; otherwise the empty list at the end would
        // show nothing.
        QCOMPARE(f.stagingFolders().size(), 1);
        installs.cancel();
        // A cancellation ends as an ordinary result, not as an exception.
        QCOMPARE(await(std::move(installing)), u"handled"_s);
        QCOMPARE(installs.status(), u"idle"_s);
        QVERIFY(!installs.hasProgress());
        QVERIFY(f.stagingFolders().isEmpty());
        QCOMPARE(f.appImageBytes(), kRunning);
    }

    // Runs the real shell script against a real process, where the other tests only record the
    // launch.
    void theRelaunchWaitsForTheProgramToEnd()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(u"started"_s);
        const QString newVersion = dir.filePath(u"new-version"_s);
        QFile script(newVersion);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The environment is written under another name and then renamed, so once the marker
        // exists its content is complete and the test cannot read half of it.
        script.write("#!/bin/sh\nenv > \"" + QFile::encodeName(marker) + ".part\"\nmv \"" +
                     QFile::encodeName(marker) + ".part\" \"" + QFile::encodeName(marker) + "\"\n");
        // Closed before it is run: Linux refuses to execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Stands for the running program: it ends when its input closes.
        QProcess program;
        program.start(u"/bin/sh"_s, {u"-c"_s, u"read line"_s});
        QVERIFY(program.waitForStarted());
        LinuxInstallEnvironment system = LinuxInstallEnvironment::system();
        QProcessEnvironment environment;
        // This one and ARGV0 come from the old AppImage and have to be dropped; KEPT shows that
        // the rest of the environment is passed on.
        environment.insert(u"APPIMAGE"_s, newVersion);
        environment.insert(u"ARGV0"_s, u"Melodeck"_s);
        environment.insert(u"KEPT"_s, u"yes"_s);
        system.environment = environment;
        launchAfterExit(system, QString::number(program.processId()), newVersion);
        // Several rounds of its poll pass while the program runs.
        proveNothingHappensFor(700);
        QVERIFY(!QFile::exists(marker));
        program.closeWriteChannel();
        // Also collects the ended child. Until then it would remain as a zombie, which kill -0
        // still reports as existing, and the relaunch would go on waiting.
        QVERIFY(program.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        const QByteArray lines = started.readAll();
        QVERIFY(lines.contains("KEPT=yes"));
        QVERIFY(!lines.contains("APPIMAGE="));
        QVERIFY(!lines.contains("ARGV0="));
    }
};

// These tests create no window, so they can run without a display.
QTEST_GUILESS_MAIN(AppUpdateLinuxInstallTest)
#include "test_app_update_linux_install.moc"
