/*
 * Parses three small replies of the chat service: marking as read, the messages around a target,
 * and the unread totals. Values that callers have no use for are still read and dropped, so the
 * reader's checks apply to them too.
 */
#include "chat/models/api/conversation_replies.h"

#include "chat/models/api/chat_json.h"
#include "models/api/json_reader.h"

using Json = nlohmann::ordered_json;

namespace melodeck {

ConversationReadResponse ConversationReadResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationReadResponse");
    static_cast<void>(requiredInstant(reader, "last_read_at"));
    static_cast<void>(reader.optionalInt("unread_count"));
    // The struct has no members, so a caller learns only that the reads above went through.
    return {};
}

ConversationContextResponse ConversationContextResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationContextResponse");
    static_cast<void>(reader.optionalBool("has_more_before"));
    static_cast<void>(reader.optionalBool("has_more_after"));
    return {reader.requiredInt("target_message_id"),
            reader.recordList<ConversationMessageResponse>("messages")};
}

ConversationUnreadSummaryResponse ConversationUnreadSummaryResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationUnreadSummaryResponse");
    // The flag and the conversation count must be present although only the message total is kept.
    static_cast<void>(reader.requiredBool("has_unread"));
    static_cast<void>(reader.requiredInt("unread_conversations"));
    return {reader.requiredInt("unread_messages")};
}

} // namespace melodeck
