/*
 * Installs a Linux update in place, either by replacing the running AppImage or by giving a
 * package to apt-get through pkexec. The order matters: the signed manifest entry is verified
 * first, then the file is downloaded into a staging folder, verified, and only then installed. A
 * detached shell waits for this process to end and starts the new program. Cancelling yields
 * "handled" and other failures are thrown, with the staging folder removed on either path.
 */
#include "features/app_updates/application/linux_installer.h"

#include "core/api_client_error.h"
#include "features/app_updates/data/release_manifest.h"
#include "features/app_updates/data/update_download_client.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/domain/signed_update.h"
#include "json/bounded_json.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// kill -0 sends no signal and only tells whether the process still exists, so the loop polls every
// 0.2 s until it is gone; exec then replaces the shell with the program. The id and path arrive as
// arguments, so spaces in the path do no harm.
constexpr auto kRelaunchScript =
    R"(while kill -0 "$1" 2>/dev/null; do /bin/sleep 0.2; done; exec "$2")";

struct KindFiles
{
    QString artifactKey;
    QString downloadName;
};

KindFiles filesOf(LinuxInstallKind kind)
{
    // The key picks the manifest entry and is also passed to the signature check; the name is used
    // only inside the staging folder.
    if (kind == LinuxInstallKind::appImage)
        return {u"linux-x64-appimage"_s, u"Melodeck.AppImage"_s};
    return {u"linux-x64-deb"_s, u"melodeck.deb"_s};
}

bool isCancellation(const std::exception_ptr &error)
{
    // Rethrowing is the way to look at the type inside an exception_ptr.
    try {
        std::rethrow_exception(error);
    } catch (const ApiClientError &failure) {
        return failure.kind() == ApiErrorKind::Cancelled;
    } catch (...) {
        return false;
    }
}

const nlohmann::ordered_json &objectMember(const nlohmann::ordered_json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object())
        throw AppUpdateTypeError(std::string("The manifest's \"") + key + "\" is not an object");
    return *found;
}

// The staging folder's clean-up, run however the installation ends.
struct Staging
{
    // Empty until the folder exists. The installer empties it again after its own clean-up, so the
    // destructor then has nothing to do.
    std::optional<QString> folder;
    ~Staging() { discardStaging(folder); }
};

} // namespace

std::optional<LinuxInstallKind> detectLinuxInstallKind(const LinuxInstallEnvironment &system)
{
    // The AppImage runtime sets APPIMAGE to the path of the image file. A relative path or one
    // without a file is ignored, and the package test follows.
    const QString appImage = system.environment.value(u"APPIMAGE"_s);
    if (!appImage.isEmpty() && QDir::isAbsolutePath(appImage) && QFileInfo(appImage).isFile())
        return LinuxInstallKind::appImage;
    // The package route needs the packaged copy to be the one running and both tools to be
    // present; otherwise the caller gets "store".
    if (system.executable == system.packagedExecutable && QFileInfo::exists(system.pkexec) &&
        QFileInfo::exists(system.aptGet))
        return LinuxInstallKind::debianPackage;
    return std::nullopt;
}

QProcessEnvironment restartEnvironment(const QProcessEnvironment &environment)
{
    QProcessEnvironment restart = environment;
    // These may point into the old image's mount, which disappears when this process ends; the new
    // program must not look for its libraries and modules there.
    for (const char *name : {"APPIMAGE", "APPDIR", "ARGV0", "OWD", "LD_LIBRARY_PATH", "LD_PRELOAD",
                             "GIO_EXTRA_MODULES", "GDK_PIXBUF_MODULE_FILE", "GDK_PIXBUF_MODULEDIR",
                             "GTK_PATH", "GTK_EXE_PREFIX", "GTK_DATA_PREFIX"})
        restart.remove(QString::fromLatin1(name));
    return restart;
}

void launchAfterExit(const LinuxInstallEnvironment &system, const QString &processId,
                     const QString &executable)
{
    // After the script, sh takes the first argument as $0, so the process id becomes $1 and the
    // executable $2.
    const QStringList arguments{u"-c"_s, QString::fromLatin1(kRelaunchScript),
                                u"melodeck-relaunch"_s, processId, executable};
    if (!system.startDetached(system.shell, arguments, QFileInfo(executable).absolutePath(),
                              restartEnvironment(system.environment)))
        throw AppUpdateFileSystemError("Cannot start the updated program");
}

void discardStaging(const std::optional<QString> &folder)
{
    if (!folder || !QFileInfo::exists(*folder))
        return;
    // Leftover files are only logged, so they cannot turn a finished update into a failure.
    if (!QDir(*folder).removeRecursively())
        qDebug().noquote() << "[AppUpdates] Could not remove temporary update files";
}

QCoro::Task<QString> installLinuxUpdate(AppUpdate update, CancelToken token,
                                        LinuxInstallProgress progress, LinuxInstallContext context,
                                        Clock &clock)
{
    const LinuxInstallEnvironment &system = context.system;
    const std::optional<LinuxInstallKind> kind = detectLinuxInstallKind(system);
    if (!kind)
        co_return u"store"_s;
    const KindFiles files = filesOf(*kind);

    // The client and the staging owner stand outside the try block because both are still needed
    // after a failure is caught.
    UpdateDownloadClient client(clock);
    Staging staging;
    bool sizeExceeded = false;
    std::exception_ptr failure;
    try {
        auto fetchingManifest = client.get(context.settings.productionManifest(), token);
        const QByteArray manifestText = co_await fetchingManifest;
        const auto manifest = parseJsonOrDiscarded(manifestText);
        if (!manifest.is_object())
            throw AppUpdateFormatError("The release manifest is not a JSON object");
        const auto &entry = objectMember(objectMember(manifest, "artifacts"),
                                         files.artifactKey.toLatin1().constData());
        // The address and size used below come from this verified result, not from the manifest
        // around it.
        const SignedUpdate signedUpdate =
            SignedUpdate::verify(objectMember(entry, "signed_update"), context.publicKey,
                                 files.artifactKey, update, context.settings.releaseServer);

        QString target;
        QString stagingParent = system.temporaryFolder;
        if (*kind == LinuxInstallKind::appImage) {
            // Links are resolved so that the rename replaces the image itself and not a link to
            // it.
            target = QFileInfo(system.environment.value(u"APPIMAGE"_s)).canonicalFilePath();
            // rename works only within one file system, and the temporary folder may be on
            // another, so an AppImage is staged beside its target.
            stagingParent = QFileInfo(target).absolutePath();
        }
        QTemporaryDir folder(QDir(stagingParent).filePath(u".melodeck-update-XXXXXX"_s));
        if (!folder.isValid())
            throw AppUpdateFileSystemError("Cannot create the update folder");
        // Staging takes over the removal, so the folder outlives this block.
        folder.setAutoRemove(false);
        staging.folder = folder.path();
        const QString downloadPath = folder.filePath(files.downloadName);
        progress(u"downloading"_s, 0.0);

        const qint64 signedSize = signedUpdate.size;
        std::function<void(qint64)> received = [&sizeExceeded, signedSize, token,
                                                progress](qint64 bytes) {
            // More bytes than signed stop the download through the shared token. The flag records
            // that this was not the user's cancellation. With a signed size of 1000, 500 bytes
            // report 0.5, while 1001 cancel and report 1.0.
            if (bytes > signedSize && !sizeExceeded) {
                sizeExceeded = true;
                token.cancel();
            }
            progress(u"downloading"_s, std::clamp(double(bytes) / double(signedSize), 0.0, 1.0));
        };
        auto downloading = client.download(signedUpdate.url, downloadPath, token, received);
        co_await downloading;
        // Covers a download that returns normally although the token was cancelled.
        if (token.isCancelled())
            co_return u"handled"_s;
        // Must come before the file is made executable or handed to apt-get.
        auto verifying = verifyDownload(signedUpdate, downloadPath, token);
        co_await verifying;
        progress(u"installing"_s, std::nullopt);

        if (*kind == LinuxInstallKind::appImage) {
            const QStringList chmodArguments{u"755"_s, downloadPath};
            auto making = system.run(system.chmod, chmodArguments);
            if (co_await making != 0)
                throw AppUpdateFileSystemError("Cannot make update executable");
            // A copy, so the target stays in place until the rename, and there is something to go
            // back to.
            const QString previous = folder.filePath(u"previous.AppImage"_s);
            if (!QFile::copy(target, previous))
                throw AppUpdateFileSystemError("Cannot keep the previous AppImage");
            // rename() replaces the target in one step; QFile::rename refuses an existing one.
            if (std::rename(QFile::encodeName(downloadPath).constData(),
                            QFile::encodeName(target).constData()) != 0)
                throw AppUpdateFileSystemError("Cannot replace the AppImage");
            try {
                launchAfterExit(system, system.processId, target);
            } catch (...) {
                // The new image is already in place, so the old one is moved back before the error
                // goes on; the user keeps the version that was running.
                std::rename(QFile::encodeName(previous).constData(),
                            QFile::encodeName(target).constData());
                throw;
            }
        } else {
            const QStringList aptArguments{system.aptGet, u"install"_s, u"-y"_s, downloadPath};
            auto installing = system.run(system.pkexec, aptArguments);
            const int code = co_await installing;
            // pkexec exits with 126 when the user dismisses the password dialog, which is a choice
            // and not a failure.
            if (code == 126)
                co_return u"handled"_s;
            if (code != 0)
                throw AppUpdateFileSystemError("Package installation failed");
            launchAfterExit(system, system.processId, system.packagedExecutable);
        }
    } catch (...) {
        // Kept for later, so the client is closed before the outcome is decided.
        failure = std::current_exception();
    }
    client.close();
    if (failure) {
        // Tested before the cancellation, because an oversized download also ends by cancelling
        // the token and would otherwise pass as the user's choice.
        if (sizeExceeded)
            throw AppUpdateFormatError("Unexpected update size");
        if (isCancellation(failure))
            co_return u"handled"_s;
        std::rethrow_exception(failure);
    }
    // Removed by hand before the exit is requested; the exchange leaves the destructor nothing to
    // remove a second time.
    discardStaging(std::exchange(staging.folder, std::nullopt));
    // The end of this process is what the waiting shell needs to start the new program.
    system.exit(0);
    co_return u"handled"_s;
}

} // namespace melodeck
