/*
 * Reduces a set list and the signed-in user to one access mode, from which both yes-or-no checks
 * are derived, so the answers cannot disagree.
 */
#include "features/setlists/domain/setlist_chat_access.h"

namespace melodeck {

SetlistChatAccessMode setlistChatAccessMode(const SetlistResponse &setlist,
                                            const std::optional<UserResponse> &currentUser)
{
    // Tested before participation: a chat participant whose set offers no chat gets `hidden`, not
    // `open`.
    if (!currentUser || !setlist.chatAvailable())
        return SetlistChatAccessMode::hidden;
    return setlist.isChatParticipant() ? SetlistChatAccessMode::open
                                       : SetlistChatAccessMode::joinRequired;
}

bool canCurrentUserAccessSetlistChat(const SetlistResponse &setlist,
                                     const std::optional<UserResponse> &currentUser)
{
    return setlistChatAccessMode(setlist, currentUser) == SetlistChatAccessMode::open;
}

bool canCurrentUserRunSetlistChatAction(const SetlistResponse &setlist,
                                        const std::optional<UserResponse> &currentUser)
{
    // `joinRequired` passes here but fails the access check above.
    return setlistChatAccessMode(setlist, currentUser) != SetlistChatAccessMode::hidden;
}

} // namespace melodeck
