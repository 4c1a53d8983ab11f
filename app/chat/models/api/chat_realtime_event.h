#pragma once

#include "chat/models/api/conversation_message_response.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

enum class ChatRealtimeEventType {
    messageCreated,
    messageUpdated,
    messageDeleted,
    reactionAdded,
    reactionRemoved,
    systemEventCreated,
    unknown,
};
// The wire names ("message_created", ...), trimmed and compared exactly.
ChatRealtimeEventType chatRealtimeEventTypeFromString(const std::optional<QString> &text);
// The member's name ("messageCreated"), for log lines.
QString chatRealtimeEventTypeName(ChatRealtimeEventType type);

// One event frame of the chat socket. Its ids are lenient (a number or a decimal text); the
// payload's "message" and "item" are strict timeline items, and a bad one fails the event.
struct ChatRealtimeEvent
{
    QString eventId;
    ChatRealtimeEventType eventType = ChatRealtimeEventType::unknown;
    qint64 conversationId = 0;
    std::optional<qint64> messageId;
    std::optional<qint64> actorUserId;
    std::optional<ConversationMessageResponse> message;
    std::optional<ConversationMessageResponse> item;

    static ChatRealtimeEvent fromJson(const nlohmann::ordered_json &json);
};

} // namespace melodeck
