#pragma once

#include <QString>

namespace melodeck {

// Where a song added to a running set goes; unknown for a value that cannot be read. The
// service spells them "NOW", "NEXT" and "END", read in any letter case.
enum class LiveSongRequestPosition { now, next, end, unknown };
LiveSongRequestPosition liveSongRequestPositionFromWire(const QString &text);
QString wireForm(LiveSongRequestPosition position);

} // namespace melodeck
