#pragma once

#include <QString>

namespace melodeck {

// How a song copy resolves a conflict with an existing song; sent under the key "resolution".
enum class SongCopyResolution { newCopy, overwrite };
// A songbook copy decides each song the same two ways, with the same wire texts.
using SongbookCopyResolution = SongCopyResolution;

QString wireForm(SongCopyResolution resolution);

} // namespace melodeck
