/*
 * Implements the portable update's system calls on Windows: folder lookups, the tick count, the
 * process id and starting a program without a console window. Failures come back as an empty
 * optional or false, so callers must check each result before they use it.
 */
#include "updates/host_updater_parts.h"

#include <windows.h>

#include <vector>

namespace melodeck::host {

namespace {

constexpr DWORD kPathBuffer = 260;

class WindowsPortableUpdateSystem final : public PortableUpdateSystem
{
public:
    std::optional<QString> temporaryFolder() const override
    {
        wchar_t buffer[kPathBuffer];
        const DWORD length = GetTempPathW(kPathBuffer, buffer);
        // Longer than the buffer: the system gives the size it needs instead.
        if (length == 0 || length >= kPathBuffer)
            return std::nullopt;
        return QString::fromWCharArray(buffer, qsizetype(length));
    }
    quint64 tickCount() const override { return GetTickCount64(); }
    quint32 processId() const override { return GetCurrentProcessId(); }
    std::optional<QString> systemFolder() const override
    {
        wchar_t buffer[kPathBuffer];
        const UINT length = GetSystemDirectoryW(buffer, kPathBuffer);
        // On success the length leaves out the terminating null, so 259 characters are the most
        // that fit and 260 already means failure.
        if (length == 0 || length >= kPathBuffer)
            return std::nullopt;
        return QString::fromWCharArray(buffer, qsizetype(length));
    }
    bool startHidden(const QString &program, const QString &commandLine,
                     const QString &workingFolder) override
    {
        const std::wstring application = program.toStdWString();
        const std::wstring folder = workingFolder.toStdWString();
        // CreateProcessW may write into the command line.
        std::vector<wchar_t> line(commandLine.size() + 1, L'\0');
        // toWCharArray writes no terminating null; the extra zeroed element supplies it, so 10
        // characters need a line of 11.
        commandLine.toWCharArray(line.data());
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE,
                            CREATE_NO_WINDOW, nullptr, folder.c_str(), &startup, &process))
            return false;
        // Closing both handles does not end the new program. It only gives up this process's
        // references, which would otherwise leak with each start.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

} // namespace

std::unique_ptr<PortableUpdateSystem> systemPortableUpdate()
{
    return std::make_unique<WindowsPortableUpdateSystem>();
}

} // namespace melodeck::host
