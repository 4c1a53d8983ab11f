#pragma once

#include "features/song_import/domain/song_import_response.h"

#include <QString>

namespace melodeck {

// The import surfaces that name an import's status in a word or two.
enum class ImportStatusSurface { workspace, history };

// The text key `surface` shows for `import`: its stage while it runs and has one, else its
// status. The history words a running archive and a partial result with counts of its own
// (importHistoryStatusLabel); this is the key it falls back on.
QString importStatusKey(const SongImportResponse &import, ImportStatusSurface surface);

} // namespace melodeck
