#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The kinds of conversation, in the service's order.
enum class ConversationType { setlist, org, dm };
// "SETLIST"; "ORG" or "ORGANIZATION"; "DM", "DIRECT" or "DIRECT_MESSAGE" (trimmed, any case);
// anything else is a set-list conversation.
ConversationType conversationTypeFromString(const QString &text);
// "SETLIST", "ORG", "DM".
QString conversationTypeApiValue(ConversationType type);

enum class ChatTimelineItemType { message, systemEvent };
// "SYSTEM_EVENT" (trimmed, any case) is a system event; anything else, or nothing, a message.
ChatTimelineItemType chatTimelineItemTypeFromString(const std::optional<QString> &text);

enum class ConversationAttachmentType { song, songbook, setlist };
// "SONG", "SONGBOOK", "SETLIST" (trimmed, any case); anything else is a song.
ConversationAttachmentType conversationAttachmentTypeFromString(const QString &text);
QString conversationAttachmentTypeApiValue(ConversationAttachmentType type);

enum class DmAvailabilityReason { available, noSharedOrganization, userDeactivated, unknown };
// "AVAILABLE", "NO_SHARED_ORGANIZATION", "USER_DEACTIVATED" (trimmed, any case); anything
// else, or nothing, is unknown.
DmAvailabilityReason dmAvailabilityReasonFromString(const std::optional<QString> &text);

} // namespace melodeck
