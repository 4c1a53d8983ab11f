/*
 * Gives the picker's chat port an unfilled default: a null song list and empty functions.
 */
#include "features/setlists/ports/setlist_song_picker_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SetlistSongPickerChatPort> setlistSongPickerChatPortProvider{
    u"setlistSongPickerChatPortProvider"_s, [](Ref &) { return SetlistSongPickerChatPort(); }};

} // namespace melodeck
