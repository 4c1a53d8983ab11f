#pragma once

#include "chat/models/api/conversation_message_response.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace melodeck {

// The reply to marking a conversation read; it is only checked.
struct ConversationReadResponse
{
    static ConversationReadResponse fromJson(const nlohmann::ordered_json &json);
};

// The messages around one message.
struct ConversationContextResponse
{
    qint64 targetMessageId = 0;
    QList<ConversationMessageResponse> messages;

    static ConversationContextResponse fromJson(const nlohmann::ordered_json &json);
};

// The unread totals over every conversation of the user.
struct ConversationUnreadSummaryResponse
{
    qint64 unreadMessages = 0;

    static ConversationUnreadSummaryResponse fromJson(const nlohmann::ordered_json &json);
    // Nothing unread, where no reply exists.
    static ConversationUnreadSummaryResponse none() { return {}; }
    bool operator==(const ConversationUnreadSummaryResponse &) const = default;
};

} // namespace melodeck
