#pragma once

#include <QString>

namespace melodeck {

// The file name stem of a document's title: ASCII letters, digits, "_" and "-" kept, white
// space runs as one "_", lower case; "melodeck_export" when nothing is left.
QString songExportBaseFileName(const QString &title);

// "base.ext" for the first page (index 0), "base_page_N.ext" for page N after it.
QString pageFileName(const QString &base, int index, const QString &extension);

} // namespace melodeck
