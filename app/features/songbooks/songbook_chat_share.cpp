/*
 * Provides an empty std::function by default; calling it unchecked throws std::bad_function_call.
 */
#include "features/songbooks/songbook_chat_share.h"

namespace melodeck {

const Provider<ShareSongbookInChat> shareSongbookInChatProvider{
    QStringLiteral("shareSongbookInChatProvider"), [](Ref &) { return ShareSongbookInChat(); }};

} // namespace melodeck
