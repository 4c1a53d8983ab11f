#pragma once

#include "features/setlists/ports/setlist_song_picker_port.h"

namespace melodeck {

// The set lists' song picker in chat mode: it lists the organisation's songs that the chat may
// attach and starts from, and keeps, the chat's stored filter.
SetlistSongPickerChatPort chatSongPickerPort();

} // namespace melodeck
