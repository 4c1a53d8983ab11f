/*
 * Prepares a downloaded archive for installation by a PowerShell script that runs as its own
 * process. launchPortableUpdate makes a staging folder, copies archive and script into it, builds
 * the command line and starts the shell. Once the folder exists, each failing step goes through
 * discardStagingFolder, which removes it and supplies the -1 to return.
 */
#include "updates/portable_update.h"

#include <QDir>
#include <QFile>

namespace melodeck::host {

namespace {

// GetTempPathW's buffer: MAX_PATH characters with the NUL.
constexpr qsizetype kPathBufferCharacters = 260;

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

// Exactly one separator between the parts.
QString joinPath(const QString &folder, const QString &name)
{
    return endsWithSeparator(folder) ? folder + name : folder + QDir::separator() + name;
}

} // namespace

QString windowsQuotedArgument(const QString &argument)
{
    QString quoted(u'"');
    // Length of the current run of backslashes, held back until the next character shows whether
    // it must be doubled. One backslash before a quote comes out as three (2 × 1 + 1) and then the
    // quote; two before a letter stay two.
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each stands for half of a pair.
        quoted += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

QString portableUpdateCommandLine(const QString &script, const QString &archive,
                                  const QString &destination, quint32 processId)
{
    return QStringLiteral(
               "powershell.exe -NoProfile -NonInteractive -ExecutionPolicy Bypass -File ") +
           windowsQuotedArgument(script) + QStringLiteral(" -Archive ") +
           windowsQuotedArgument(archive) + QStringLiteral(" -Destination ") +
           windowsQuotedArgument(destination) + QStringLiteral(" -AppProcessId ") +
           QString::number(processId);
}

int discardStagingFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    return -1;
}

int launchPortableUpdate(const QString &downloadedFile, const QString &programFolder,
                         PortableUpdateSystem &system)
{
    // The path must be non-empty and shorter than 260 characters: 259 passes, 260 is refused.
    // Nothing has been created yet, so these early exits have no folder to remove.
    const std::optional<QString> temporary = system.temporaryFolder();
    if (!temporary || temporary->isEmpty() || temporary->size() >= kPathBufferCharacters)
        return -1;
    // Process 42 at tick 1000 gets melodeck-update-42-1000.
    const QString staging = joinPath(
        *temporary,
        QStringLiteral("melodeck-update-%1-%2").arg(system.processId()).arg(system.tickCount()));
    // A folder of that name already (a second call within the same millisecond) is not ours.
    if (!QDir().mkdir(staging))
        return -1;

    const QString archive = joinPath(staging, QStringLiteral("update.zip"));
    const QString script = joinPath(staging, QStringLiteral("install.ps1"));
    const QString destination = QDir::toNativeSeparators(programFolder);
    // QFile::copy never overwrites.
    if (!QFile::copy(downloadedFile, archive))
        return discardStagingFolder(staging);
    if (!QFile::copy(joinPath(destination, QStringLiteral("update_portable.ps1")), script))
        return discardStagingFolder(staging);

    const QString commandLine =
        portableUpdateCommandLine(script, archive, destination, system.processId());

    const std::optional<QString> systemFolder = system.systemFolder();
    if (!systemFolder || systemFolder->isEmpty())
        return discardStagingFolder(staging);
    // Always this full path: never looked up through the search path.
    const QString shell =
        joinPath(*systemFolder, QStringLiteral("WindowsPowerShell/v1.0/powershell.exe"));
    if (!system.startHidden(shell, commandLine, staging))
        return discardStagingFolder(staging);
    return 1;
}

} // namespace melodeck::host
