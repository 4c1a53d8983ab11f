/*
 * Builds the key of a chat timeline from a conversation summary, and hashes that key over the same
 * four fields that its equality compares.
 */
#include "chat/models/conversation_chat_target.h"

#include "chat/models/api/conversation_summary_response.h"

namespace melodeck {

ConversationChatTarget
ConversationChatTarget::fromSummary(const ConversationSummaryResponse &summary)
{
    return {summary.conversationId(), summary.type(), summary.setlistId(),
            summary.organizationId()};
}

size_t qHash(const ConversationChatTarget &target, size_t seed)
{
    // Hashing has_value beside value_or(0) gives an absent id and an id of 0 different input.
    return qHashMulti(seed, target.conversationId, static_cast<int>(target.type),
                      target.setlistId.value_or(0), target.setlistId.has_value(),
                      target.organizationId.value_or(0), target.organizationId.has_value());
}

} // namespace melodeck
