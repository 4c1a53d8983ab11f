#pragma once

#include "models/api/songbook_response.h"
#include "registry/provider.h"

#include <functional>

namespace melodeck {

class ProviderContainer;

// Shares a songbook in a conversation (the chat area fills it) for the calling screen (the
// QObject; gone, nothing opens): `modalPicker` opens the conversation picker over it at any
// window width. Empty until the chat area is built, and the songbook menus then leave the
// entry out.
using ShareSongbookInChat =
    std::function<void(ProviderContainer &, QObject *, const SongbookResponse &, bool modalPicker)>;
extern const Provider<ShareSongbookInChat> shareSongbookInChatProvider;

} // namespace melodeck
