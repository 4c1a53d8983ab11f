#pragma once

#include "async/clock.h"
#include "core/cancel_token.h"
#include "features/app_updates/application/linux_install_environment.h"
#include "features/app_updates/data/release_settings.h"
#include "features/app_updates/domain/app_update.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

enum class LinuxInstallKind { appImage, debianPackage };

// How this copy of the program was installed, or nothing when it cannot replace itself.
std::optional<LinuxInstallKind> detectLinuxInstallKind(const LinuxInstallEnvironment &system);

// The program's environment without what an AppImage's runtime set for this copy.
QProcessEnvironment restartEnvironment(const QProcessEnvironment &environment);

// Starts, detached, a shell that waits until process `processId` has ended and then
// replaces itself with `executable`. Throws AppUpdateFileSystemError when it cannot start.
void launchAfterExit(const LinuxInstallEnvironment &system, const QString &processId,
                     const QString &executable);

// Removes the staging folder with its contents; a failure is only logged.
void discardStaging(const std::optional<QString> &folder);

struct LinuxInstallContext
{
    LinuxInstallEnvironment system;
    ReleaseSettings settings;
    QString publicKey;
};

using LinuxInstallProgress = std::function<void(QString status, std::optional<double> progress)>;

// Installs the offered release in place and exits the program, after which the new version
// starts. Yields "store" when this copy cannot be replaced and "handled" when the user
// cancelled; every other failure throws, with nothing installed changed.
QCoro::Task<QString> installLinuxUpdate(AppUpdate update, CancelToken token,
                                        LinuxInstallProgress progress, LinuxInstallContext context,
                                        Clock &clock);

} // namespace melodeck
