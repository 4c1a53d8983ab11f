#pragma once

#include "models/api/setlist_response.h"
#include "models/api/user_response.h"

#include <optional>

namespace melodeck {

// Whether the signed-in user sees a set list's chat, must join it first, or may use it.
enum class SetlistChatAccessMode { hidden, joinRequired, open };

// Hidden without a user or when the service offers no chat; open for a chat participant.
SetlistChatAccessMode setlistChatAccessMode(const SetlistResponse &setlist,
                                            const std::optional<UserResponse> &currentUser);
bool canCurrentUserAccessSetlistChat(const SetlistResponse &setlist,
                                     const std::optional<UserResponse> &currentUser);
// Joining counts as an action.
bool canCurrentUserRunSetlistChatAction(const SetlistResponse &setlist,
                                        const std::optional<UserResponse> &currentUser);

} // namespace melodeck
