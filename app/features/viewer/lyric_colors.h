#pragma once

#include "features/viewer/song_preview_state.h"

#include <QColor>

namespace melodeck {

// Lyrics in white, fainter outside a chorus and much fainter when dimmed.
QColor lyricColorForState(const SongPreviewState &state, bool chorus);
// White or the chosen hue, at the chosen opacity (never below 35 %).
QColor chordColorForState(const SongPreviewState &state);
// The hue (clamped to 0–360°) at saturation 0.68 and full brightness.
QColor chordColorForHue(double hue);
// The chord size for the lyric size and a size level 0–3 (others count as 1).
double chordSizeForLevel(double fontSize, int level);

} // namespace melodeck
