/*
 * Translates live positions to and from the service's spelling, with `unknown` standing in for
 * text that matches none of them.
 */
#include "features/setlists/ports/live_song_request_position.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LiveSongRequestPosition liveSongRequestPositionFromWire(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == "NOW"_L1)
        return LiveSongRequestPosition::now;
    if (upper == "NEXT"_L1)
        return LiveSongRequestPosition::next;
    if (upper == "END"_L1)
        return LiveSongRequestPosition::end;
    return LiveSongRequestPosition::unknown;
}

QString wireForm(LiveSongRequestPosition position)
{
    // Without a default case, a compiler's switch warning can point out a new enumerator.
    switch (position) {
    case LiveSongRequestPosition::now:
        return u"NOW"_s;
    case LiveSongRequestPosition::next:
        return u"NEXT"_s;
    case LiveSongRequestPosition::end:
        return u"END"_s;
    case LiveSongRequestPosition::unknown:
        break;
    }
    // Reading this text back gives `unknown` again.
    return u"UNKNOWN"_s;
}

} // namespace melodeck
