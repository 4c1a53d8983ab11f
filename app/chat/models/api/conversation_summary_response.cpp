/*
 * Builds conversation summaries from JSON, along with their last-message preview and the
 * availability of direct conversations. Parsing settles the type first, because the type decides
 * whether an organisation is required and which availability applies when none is sent. A finished
 * summary holds constant fields shared between its copies, so a local change goes through
 * copyWith(), which builds a new block.
 */
#include "chat/models/api/conversation_summary_response.h"

#include "chat/models/api/chat_json.h"
#include "chat/models/api/conversation_message_response.h"
#include "models/api/json_reader.h"
#include "models/api/record_format_error.h"

using Json = nlohmann::ordered_json;

namespace melodeck {

DmAvailabilityResponse DmAvailabilityResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "DmAvailabilityResponse");
    const Json *flag = reader.value("is_available");
    // This returns before the other keys are read, so without a boolean flag any reason or change
    // time in the JSON is ignored.
    if (flag == nullptr || !flag->is_boolean())
        return unavailable(DmAvailabilityReason::unknown);
    return {flag->get<bool>(), dmAvailabilityReasonFromString(reader.optionalText("reason")),
            optionalInstant(reader, "changed_at")};
}

DmAvailabilityResponse DmAvailabilityResponse::available()
{
    return {true, DmAvailabilityReason::available, std::nullopt};
}

DmAvailabilityResponse DmAvailabilityResponse::unavailable(DmAvailabilityReason reason)
{
    return {false, reason, std::nullopt};
}

ConversationLastMessage ConversationLastMessage::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationLastMessage");
    // Validated only.
    static_cast<void>(requiredInstant(reader, "created_at"));
    static_cast<void>(reader.nestedObject<ChatSystemEventMetadata>("metadata"));
    auto actor = strictNestedObject<ConversationMessageSender>(reader, "actor");
    auto subject = strictNestedObject<ConversationMessageSender>(reader, "subject");
    const auto sender = strictNestedObject<ConversationMessageSender>(reader, "sender");
    // The sender is picked before actor and subject are moved into their own fields; the order of
    // these initialisers keeps both values intact for that choice.
    return ConversationLastMessage{
        .id = reader.requiredInt("id"),
        .itemType = chatTimelineItemTypeFromString(reader.optionalText("item_type")),
        .eventType = reader.optionalText("event_type"),
        .contentPreview = reader.optionalText("content_preview", QString()),
        .sender = effectiveChatSender(sender, actor, subject),
        .actor = std::move(actor),
        .subject = std::move(subject),
        .attachment = reader.nestedObject<ConversationMessageAttachment>("attachment"),
        .isDeleted = reader.optionalBool("is_deleted", false),
    };
}

ConversationSummaryResponse ConversationSummaryResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationSummaryResponse");
    // A summary without a type counts as a set list conversation, and so falls under the
    // organisation rule below.
    const ConversationType type =
        conversationTypeFromString(reader.optionalText("type", QStringLiteral("SETLIST")));
    std::optional<qint64> organizationId = reader.optionalInt("organization_id");
    // A direct conversation drops an organisation id even if one was sent; any other type without
    // one is rejected. An id of 4 is thus kept for a set list conversation and cleared for a
    // direct one.
    if (type == ConversationType::dm)
        organizationId.reset();
    else if (!organizationId)
        throw RecordFormatError(conversationTypeApiValue(type).toStdString() +
                                " conversation is missing organization_id.");
    QList<ConversationMessageSender> participants =
        reader.recordList<ConversationMessageSender>("participants");
    // Taken before the list is moved into the fields below. Two listed participants and no count
    // give 2, while a sent count of 30 stays 30 beside a shorter list.
    const qint64 participantsCount = reader.optionalInt("participants_count", participants.size());
    std::optional<DmAvailabilityResponse> availability =
        strictNestedObject<DmAvailabilityResponse>(reader, "dm_availability");
    // With no availability record, a direct conversation is treated as closed for an unknown
    // reason, and the other types as open.
    if (!availability) {
        availability = type == ConversationType::dm
                           ? DmAvailabilityResponse::unavailable(DmAvailabilityReason::unknown)
                           : DmAvailabilityResponse::available();
    }
    return ConversationSummaryResponse(Fields{
        .conversationId = reader.requiredInt("conversation_id"),
        .type = type,
        .title = reader.optionalText("title", QString()),
        .organizationId = organizationId,
        .setlistId = reader.optionalInt("setlist_id"),
        .peer = strictNestedObject<ConversationMessageSender>(reader, "peer"),
        .participants = std::move(participants),
        .participantsCount = participantsCount,
        .unreadCount = reader.optionalInt("unread_count", 0),
        .lastMessage = strictNestedObject<ConversationLastMessage>(reader, "last_message"),
        .lastActivityAt = requiredInstant(reader, "last_activity_at"),
        .dmAvailability = *availability,
    });
}

const ConversationSummaryResponse::Fields &ConversationSummaryResponse::defaultFields()
{
    // A default-constructed summary holds a null pointer, and fields() then returns this one
    // static object. Being static, it outlives the call, so the returned reference stays valid.
    static const Fields defaults;
    return defaults;
}

ConversationSummaryResponse ConversationSummaryResponse::copyWith(const Changes &changes) const
{
    // The shared block is constant and may belong to other copies, so the patch is applied to a
    // copy of it. Fields that Changes does not offer, such as the participants, carry over as they
    // are.
    Fields fields = this->fields();
    if (changes.unreadCount)
        fields.unreadCount = *changes.unreadCount;
    // An empty optional means "keep", so a patch can replace the last message but cannot clear it.
    if (changes.lastMessage)
        fields.lastMessage = changes.lastMessage;
    if (changes.lastActivityAt)
        fields.lastActivityAt = *changes.lastActivityAt;
    if (changes.dmAvailability)
        fields.dmAvailability = *changes.dmAvailability;
    // The result has its own block even when nothing changed; comparing it with the source then
    // goes through the fields instead of ending at the pointers.
    return ConversationSummaryResponse(std::move(fields));
}

} // namespace melodeck
