#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"

#include <QVariantMap>

#include <optional>

namespace melodeck {

// A screen's `target` { conversationId, type, setlistId, organizationId } (-1 or absent for
// none) and its `dmAvailability` { isAvailable, reason }.
ConversationChatTarget chatTargetFromMap(const QVariantMap &map);
DmAvailabilityResponse dmAvailabilityFromMap(const QVariantMap &map);
std::optional<qint64> positiveChatId(const QVariant &value);
// The conversation screen's inputs (the shell's chat port lists them) for a summary.
QVariantMap conversationScreenProperties(
    const ConversationSummaryResponse &summary, const QString &fallbackTitle,
    const std::optional<ConversationMessageAttachment> &attachment, bool showOpenSet);

} // namespace melodeck
