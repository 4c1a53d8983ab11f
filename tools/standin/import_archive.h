#pragma once

#include "import_sources.h"

#include <QByteArray>
#include <QList>

#include <utility>

namespace melodeck::standin {

// The importable entries of a ZIP archive, each an item named by its file name, and the rest
// skipped with their reasons: folders are passed over; an entry whose path leaves the
// archive (an absolute path, a drive, "..", with "/" or "\" between the parts), an encrypted
// one, one of a type not imported and one that cannot be read are skipped. A 422 when the
// bytes are no archive, hold nothing to import, or unpack beyond 50 MiB.
std::pair<QList<ImportSource>, QList<SkippedEntry>> readImportArchive(const QByteArray &bytes);

} // namespace melodeck::standin
