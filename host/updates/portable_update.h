#pragma once

#include <QString>

#include <optional>

namespace melodeck::host {

// The system calls that the portable hand-over needs (Windows: the user's temporary folder,
// GetTickCount64, the process id, the system folder and a process started without a window).
class PortableUpdateSystem
{
public:
    virtual ~PortableUpdateSystem() = default;

    // The user's temporary folder as the system gives it (Windows: ending in a separator).
    virtual std::optional<QString> temporaryFolder() const = 0;
    // Milliseconds since the system started.
    virtual quint64 tickCount() const = 0;
    virtual quint32 processId() const = 0;
    virtual std::optional<QString> systemFolder() const = 0;
    // Starts `program` hidden, by that full path, with `commandLine` in `workingFolder`, and
    // does not wait for it.
    virtual bool startHidden(const QString &program, const QString &commandLine,
                             const QString &workingFolder) = 0;
};

// Hands a verified release archive to the update script beside the program: stages the
// archive as "update.zip" and "update_portable.ps1" as "install.ps1" in a new folder
// "melodeck-update-<process id>-<tick count>" of the temporary folder, and starts PowerShell
// hidden on it with the archive, the program's folder and the process id. 1 when the script
// runs (the folder is then the script's), -1 on any failure (the folder made for it removed).
// Runs on whatever thread the updater calls it from; it touches only its own values.
int launchPortableUpdate(const QString &downloadedFile, const QString &programFolder,
                         PortableUpdateSystem &system);

// The shell's command line for the staged script: its switches with the three paths each in
// double quotes (`windowsQuotedArgument`) and the process id after the last one.
QString portableUpdateCommandLine(const QString &script, const QString &archive,
                                  const QString &destination, quint32 processId);
// One argument of a Windows command line as the C runtime and CommandLineToArgvW read it
// back: in double quotes, the backslashes before a quote (the closing one too) doubled and an
// inner quote escaped, so that a drive root "D:\" is not read as D:" and the rest with it.
QString windowsQuotedArgument(const QString &argument);

// Removes the staging folder with everything in it, ignoring errors; -1.
int discardStagingFolder(const QString &folder);

} // namespace melodeck::host
