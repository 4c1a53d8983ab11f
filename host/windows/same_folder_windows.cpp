/*
 * Decides whether two paths lead to the same existing folder by asking the file system for each
 * one's identity instead of comparing text. Different spellings of one folder therefore match,
 * while a path that is empty, cannot be opened or names a file matches nothing.
 */
#include "updates/install_location.h"

#include <QDir>

#include <windows.h>

namespace melodeck::host {

namespace {

struct FolderIdentity
{
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    // Tells a real identity from the zeros of a failed read; without it, two missing folders would
    // compare as equal.
    bool read = false;
};

FolderIdentity identityOf(const QString &path)
{
    FolderIdentity identity;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // Backup semantics open folders; the handle asks for no access to their content.
    HANDLE handle =
        CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.volume = information.dwVolumeSerialNumber;
        identity.indexHigh = information.nFileIndexHigh;
        identity.indexLow = information.nFileIndexLow;
        identity.read = true;
    }
    // Reached whether or not the information could be read, so the handle is closed on both paths.
    CloseHandle(handle);
    return identity;
}

} // namespace

bool isSameFolder(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const FolderIdentity a = identityOf(first);
    const FolderIdentity b = identityOf(second);
    return a.read && b.read && a.volume == b.volume && a.indexHigh == b.indexHigh &&
           a.indexLow == b.indexLow;
}

} // namespace melodeck::host
