#pragma once

#include "registry/provider.h"

#include <QCoroTask>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace melodeck {

// What the Linux installer touches outside the program: fixed paths, the environment, the
// process runner and the program's own exit. The defaults are the system's; tests swap them.
struct LinuxInstallEnvironment
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The running executable with its links resolved.
    QString executable;
    QString processId;
    QString packagedExecutable = QStringLiteral("/opt/melodeck/melodeck");
    QString pkexec = QStringLiteral("/usr/bin/pkexec");
    QString aptGet = QStringLiteral("/usr/bin/apt-get");
    QString chmod = QStringLiteral("/bin/chmod");
    QString shell = QStringLiteral("/bin/sh");
    QString temporaryFolder;

    // Runs a program to its end: its exit code, or -1 when it could not be started.
    std::function<QCoro::Task<int>(QString program, QStringList arguments)> run;
    // Starts a program that outlives this one; false when it could not be started.
    std::function<bool(QString program, QStringList arguments, QString folder,
                       QProcessEnvironment environment)>
        startDetached;
    std::function<void(int code)> exit;

    static LinuxInstallEnvironment system();
};

extern const Provider<LinuxInstallEnvironment> linuxInstallEnvironmentProvider;

// The deployment's Ed25519 public key (base64), from the bundled asset; empty when the build
// carries none, which refuses every installation.
extern const Provider<QString> updatePublicKeyProvider;

} // namespace melodeck
