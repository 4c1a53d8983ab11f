#pragma once

#include "features/song_import/domain/song_import_response.h"

#include <QVariantMap>

namespace melodeck {

// What an import's row or tile draws, for the history screen and the workspace alike: id,
// title, date, kind, progress and its text, the history's status label, bar colour (null:
// the accent), chips and error line, the workspace's status label, colour and chips, and
// whether it has ended (only then can it be deleted).
QVariantMap importTileMap(const SongImportResponse &import);

} // namespace melodeck
