/*
 * Gives the chat port an unfilled default, whose functions are empty and need testing before a
 * call.
 */
#include "features/setlists/ports/setlist_chat_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SetlistChatPort> setlistChatPortProvider{u"setlistChatPortProvider"_s,
                                                        [](Ref &) { return SetlistChatPort(); }};

} // namespace melodeck
