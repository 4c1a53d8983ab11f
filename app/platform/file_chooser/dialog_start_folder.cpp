/*
 * Takes Qt's documents folder only when it exists on disk, since Qt can name a folder that was
 * never created.
 */
#include "file_chooser/dialog_start_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace melodeck {

QString dialogStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace melodeck
