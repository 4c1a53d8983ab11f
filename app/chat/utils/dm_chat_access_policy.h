#pragma once

#include "chat/models/api/chat_enums.h"
#include "chat/models/api/conversation_summary_response.h"

namespace melodeck {

// A direct conversation whose peer is not available can only be read.
struct DmChatAccessPolicy
{
    bool isReadOnly = false;

    static DmChatAccessPolicy forConversation(const DmAvailabilityResponse &availability,
                                              ConversationType type)
    {
        return {type == ConversationType::dm && !availability.isAvailable};
    }
};

} // namespace melodeck
