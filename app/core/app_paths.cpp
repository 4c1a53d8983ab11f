/*
 * Holds one process-wide path that init() writes and documentsDir() reads; the empty string means
 * "not recorded yet".
 */
#include "core/app_paths.h"

#include "registry/provider_errors.h"

#include <QDir>
#include <QStandardPaths>

namespace melodeck {

namespace {

QString &storedDocumentsDir()
{
    static QString path;
    return path;
}

} // namespace

void AppPaths::init()
{
    if (!storedDocumentsDir().isEmpty())
        throw ProgrammingError("AppPaths.init was called twice");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        throw AppPathsError("Unable to get application documents directory");
    // Stored only after the check above, so an init() that threw AppPathsError can be called
    // again.
    storedDocumentsDir() = QDir(documents).absolutePath();
}

QString AppPaths::documentsDir()
{
    return storedDocumentsDir();
}

} // namespace melodeck
