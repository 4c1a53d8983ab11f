#pragma once

#include <QString>

namespace melodeck {

// How a song copy resolves a conflict with an existing song; sent under the key "resolution".
enum class SongCopyResolution { newCopy, overwrite };

QString wireForm(SongCopyResolution resolution);

} // namespace melodeck
