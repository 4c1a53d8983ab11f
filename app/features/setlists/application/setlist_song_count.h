#pragma once

#include "registry/family.h"

namespace melodeck {

// A set list's song count for tiles and cards: the loaded list's count when it has one, else
// the detail's (which this starts loading); 0 while none is known. Never fails.
extern const Family<qint64, Provider<qint64>> setlistSongCountApiProvider;

} // namespace melodeck
