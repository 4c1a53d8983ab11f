/*
 * Supplies the real system behind the Linux installer: paths, process id, process runners and
 * exit, plus the public key from the bundled resources.
 */
#include "features/app_updates/application/linux_install_environment.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QCoro::Task<int> runToEnd(QString program, QStringList arguments)
{
    // Owned by the coroutine, so the process object stays alive while the coroutine is suspended.
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto starting = qCoro(*process).start();
    if (!co_await starting)
        co_return -1;
    // The -1 means no time limit, since pkexec may be waiting for the user's password.
    auto finishing = qCoro(*process).waitForFinished(-1);
    co_await finishing;
    // A crash also gives -1, so callers that test for zero treat it as a failure.
    co_return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

bool startDetachedProcess(QString program, QStringList arguments, QString folder,
                          QProcessEnvironment environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    // The child is detached and goes on after the local QProcess is destroyed.
    return process.startDetached();
}

} // namespace

LinuxInstallEnvironment LinuxInstallEnvironment::system()
{
    LinuxInstallEnvironment system;
    // Links are resolved because detectLinuxInstallKind compares this path as text; starting
    // through a link would otherwise not match the packaged path.
    system.executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    system.processId = QString::number(QCoreApplication::applicationPid());
    system.temporaryFolder = QDir::tempPath();
    system.run = runToEnd;
    system.startDetached = startDetachedProcess;
    // Only asks the event loop to end, so the code after the call still runs.
    system.exit = [](int code) { QCoreApplication::exit(code); };
    return system;
}

const Provider<LinuxInstallEnvironment> linuxInstallEnvironmentProvider{
    u"linuxInstallEnvironmentProvider"_s, [](Ref &) { return LinuxInstallEnvironment::system(); }};

const Provider<QString> updatePublicKeyProvider{
    u"updatePublicKeyProvider"_s, [](Ref &) {
        QFile asset(u":/assets/update_public_key.txt"_s);
        if (!asset.open(QIODevice::ReadOnly))
            return QString();
        // Trimming removes a line break at the end of the asset, which is not part of the key.
        return QString::fromLatin1(asset.readAll()).trimmed();
    }};

} // namespace melodeck
