#pragma once

#include <QString>

#include <optional>

namespace melodeck::host {

// Where the installer put the program for this user: the "InstallLocation" of its uninstall
// entry, nothing when there is none or it cannot be read.
class InstallLocationSource
{
public:
    virtual ~InstallLocationSource() = default;
    virtual std::optional<QString> read() const = 0;
};

// Whether two paths name one folder, by file identity rather than by text (Windows: volume
// and file index; elsewhere: device and inode); false when either cannot be read.
bool isSameFolder(const QString &first, const QString &second);

} // namespace melodeck::host
