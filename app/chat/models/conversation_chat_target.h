#pragma once

#include "chat/models/api/chat_enums.h"

#include <QHash>

#include <optional>

namespace melodeck {

class ConversationSummaryResponse;

// Which conversation a chat view shows, and the key of its timeline holder. Targets that
// name one conversation but differ in kind, set list or organisation are different keys.
struct ConversationChatTarget
{
    qint64 conversationId = 0;
    ConversationType type = ConversationType::dm;
    std::optional<qint64> setlistId;
    std::optional<qint64> organizationId;

    static ConversationChatTarget fromSummary(const ConversationSummaryResponse &summary);
    bool operator==(const ConversationChatTarget &) const = default;
};

size_t qHash(const ConversationChatTarget &target, size_t seed = 0);

} // namespace melodeck
