/*
 * Turns one JSON frame of the chat socket into a ChatRealtimeEvent. A single table links each
 * event type to its wire name and its log name, and both name functions search it. fromJson reads
 * the envelope leniently where ids are concerned, then hands the payload's nested objects to the
 * strict message reader.
 */
#include "chat/models/api/chat_realtime_event.h"

#include "chat/models/api/chat_json.h"
#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

struct EventTypeName
{
    ChatRealtimeEventType type;
    const char *wire;
    const char *member;
};

// `unknown` has no row, so both lookups reach it through their fallback. A new event type needs a
// row here, or its frames are read as unknown.
constexpr EventTypeName kEventTypes[] = {
    {ChatRealtimeEventType::messageCreated, "message_created", "messageCreated"},
    {ChatRealtimeEventType::messageUpdated, "message_updated", "messageUpdated"},
    {ChatRealtimeEventType::messageDeleted, "message_deleted", "messageDeleted"},
    {ChatRealtimeEventType::reactionAdded, "reaction_added", "reactionAdded"},
    {ChatRealtimeEventType::reactionRemoved, "reaction_removed", "reactionRemoved"},
    {ChatRealtimeEventType::systemEventCreated, "system_event_created", "systemEventCreated"},
};

// An absent id and one that is not an integer both give nothing, so callers cannot tell them
// apart.
std::optional<qint64> envelopeInt(const JsonReader &reader, std::string_view key)
{
    const Json *found = reader.value(key);
    return found ? decimalIntValue(*found) : std::nullopt;
}

} // namespace

ChatRealtimeEventType chatRealtimeEventTypeFromString(const std::optional<QString> &text)
{
    // Unlike the readers of the other chat enums, this one keeps the case: "MESSAGE_CREATED" is
    // unknown.
    const QString value = text.value_or(QString()).trimmed();
    for (const EventTypeName &entry : kEventTypes) {
        if (value == QLatin1StringView(entry.wire))
            return entry.type;
    }
    return ChatRealtimeEventType::unknown;
}

QString chatRealtimeEventTypeName(ChatRealtimeEventType type)
{
    for (const EventTypeName &entry : kEventTypes) {
        if (entry.type == type)
            return QString::fromLatin1(entry.member);
    }
    return u"unknown"_s;
}

ChatRealtimeEvent ChatRealtimeEvent::fromJson(const Json &json)
{
    const JsonReader reader(json, "ChatRealtimeEvent");
    // Checked, not kept ("occurred_at" is not even parsed).
    static_cast<void>(reader.optionalText("conversation_type"));
    static_cast<void>(reader.optionalText("occurred_at"));

    std::optional<ConversationMessageResponse> message;
    std::optional<ConversationMessageResponse> item;
    // A payload that is absent or not an object leaves both items empty, and the event is still
    // returned.
    if (const Json *payload = reader.value("payload"); payload && payload->is_object()) {
        const JsonReader payloadReader(*payload, "ChatRealtimeEvent.payload");
        message = payloadReader.nestedObject<ConversationMessageResponse>("message");
        item = payloadReader.nestedObject<ConversationMessageResponse>("item");
    }
    // A missing or unreadable conversation id becomes 0, while the message and actor ids stay
    // empty.
    return ChatRealtimeEvent{
        .eventId = reader.optionalText("event_id", QString()),
        .eventType = chatRealtimeEventTypeFromString(reader.optionalText("event_type")),
        .conversationId = envelopeInt(reader, "conversation_id").value_or(0),
        .messageId = envelopeInt(reader, "message_id"),
        .actorUserId = envelopeInt(reader, "actor_user_id"),
        .message = std::move(message),
        .item = std::move(item),
    };
}

} // namespace melodeck
