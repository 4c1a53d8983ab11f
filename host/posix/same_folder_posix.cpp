#include "updates/install_location.h"

#include <QFile>

#include <sys/stat.h>

namespace melodeck::host {

bool isSameFolder(const QString &first, const QString &second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    // stat follows links and resolves "..", so every spelling of a folder meets here.
    if (first.isEmpty() || second.isEmpty() ||
        ::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return S_ISDIR(a.st_mode) && S_ISDIR(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace melodeck::host
