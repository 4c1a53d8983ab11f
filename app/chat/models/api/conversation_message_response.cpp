/*
 * Turns the service's JSON for a timeline item, its quoted reply, its reactions and its system
 * event data into value types. An item's fromJson reads the nested records first, settles the set
 * list id and the sender from them, and then freezes the result in a shared block of constant
 * fields. Copies of an item point to that block, which is why equality can start with the
 * pointers.
 */
#include "chat/models/api/conversation_message_response.h"

#include "chat/models/api/chat_json.h"
#include "models/api/json_reader.h"

#include <algorithm>

using Json = nlohmann::ordered_json;

namespace melodeck {

ChatSystemEventMetadata ChatSystemEventMetadata::fromJson(const Json &json)
{
    const JsonReader reader(json, "ChatSystemEventMetadata");
    // Validated only.
    static_cast<void>(reader.optionalText("setlist_title"));
    static_cast<void>(reader.optionalText("organization_name"));
    return {reader.optionalInt("setlist_id"), reader.optionalInt("organization_id")};
}

ConversationReplyPreview ConversationReplyPreview::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationReplyPreview");
    // The values are matched to the struct's members by position, so this order must follow the
    // declaration order in the header.
    return {reader.requiredInt("id"),
            reader.requiredNestedObject<ConversationMessageSender>("sender"),
            reader.optionalText("content", QString()),
            reader.nestedObject<ConversationMessageAttachment>("attachment"),
            reader.optionalBool("is_deleted", false),
            requiredInstant(reader, "created_at")};
}

ConversationReactionResponse ConversationReactionResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationReactionResponse");
    static_cast<void>(reader.optionalBool("reacted_by_me"));
    QList<ConversationMessageSender> users = reader.recordList<ConversationMessageSender>("users");
    // The list is read first because its size is the fallback: three users and no count give 3. A
    // count that is sent is kept even when it differs from the list's length.
    const qint64 count = reader.optionalInt("count", users.size());
    return {reader.optionalText("emoji", QString()), count, std::move(users)};
}

bool ConversationReactionResponse::isReactedByUser(std::optional<qint64> userId) const
{
    // The id is tested before it is dereferenced, so without a user the answer is false and the
    // list is not searched.
    return userId && std::ranges::any_of(users, [&](const ConversationMessageSender &user) {
               return user.id() == *userId;
           });
}

ConversationMessageSender
effectiveChatSender(const std::optional<ConversationMessageSender> &sender,
                    const std::optional<ConversationMessageSender> &actor,
                    const std::optional<ConversationMessageSender> &subject)
{
    // The first user present wins, in the order sender, actor, subject. With an actor and a
    // subject but no sender, the actor is returned.
    if (sender)
        return *sender;
    if (actor)
        return *actor;
    if (subject)
        return *subject;
    return ConversationMessageSender::systemSender();
}

// Allocates default fields rather than leaving the pointer null, because the accessors and
// operator== dereference it without a check.
ConversationMessageResponse::ConversationMessageResponse()
    : m_fields(std::make_shared<const Fields>())
{
}

ConversationMessageResponse::ConversationMessageResponse(Fields fields)
    : m_fields(std::make_shared<const Fields>(std::move(fields)))
{
}

ConversationMessageResponse ConversationMessageResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationMessageResponse");
    // Validated only.
    static_cast<void>(reader.optionalInt("conversation_id"));
    static_cast<void>(reader.optionalInt("organization_id"));
    static_cast<void>(reader.optionalText("conversation_type"));

    const auto metadata = reader.nestedObject<ChatSystemEventMetadata>("metadata");
    auto actor = strictNestedObject<ConversationMessageSender>(reader, "actor");
    auto subject = strictNestedObject<ConversationMessageSender>(reader, "subject");
    const auto sender = strictNestedObject<ConversationMessageSender>(reader, "sender");
    std::optional<qint64> setlistId = reader.optionalInt("setlist_id");
    // The item's own id takes precedence: 5 on the item and 7 in the metadata give 5, while no id
    // on the item gives 7.
    if (!setlistId && metadata)
        setlistId = metadata->setlistId;
    // Initialisers in braces run in the order written, so the sender is worked out from actor and
    // subject before the two lines below move them away. Moving those reads after the moves would
    // pick the sender from moved-from values.
    return ConversationMessageResponse(Fields{
        .id = reader.requiredInt("id"),
        .itemType = chatTimelineItemTypeFromString(reader.optionalText("item_type")),
        .eventType = reader.optionalText("event_type"),
        .setlistId = setlistId,
        .sender = effectiveChatSender(sender, actor, subject),
        .actor = std::move(actor),
        .subject = std::move(subject),
        .metadata = metadata,
        .content = reader.optionalText("content", QString()),
        .createdAt = requiredInstant(reader, "created_at"),
        .editedAt = optionalInstant(reader, "edited_at"),
        .isDeleted = reader.optionalBool("is_deleted", false),
        .attachment = reader.nestedObject<ConversationMessageAttachment>("attachment"),
        .replyToMessageId = reader.optionalInt("reply_to_message_id"),
        .replyToMessage = strictNestedObject<ConversationReplyPreview>(reader, "reply_to_message"),
        .reactions = reader.recordList<ConversationReactionResponse>("reactions"),
    });
}

bool ConversationMessageResponse::operator==(const ConversationMessageResponse &other) const
{
    // Copies of one item share a block and match at once; items parsed separately hold different
    // blocks and are compared field by field.
    return m_fields == other.m_fields || *m_fields == *other.m_fields;
}

} // namespace melodeck
