#pragma once

#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_summary_response.h"

#include <QString>
#include <QStringList>

namespace melodeck {

// The words the chat shows for its records, in the interface language.

// A thread's one-line preview: the system event's sentence, else the trimmed text, else the
// shared item's kind with its title, else "".
QString chatPreviewTextForLastMessage(const ConversationLastMessage &lastMessage);
// The sentence of a system event row.
QString chatSystemEventTextForMessage(const ChatTimelineMessageResponse &message);
// The kind of a shared item in the composer's preview.
QString chatAttachmentTypeLabel(const ConversationMessageAttachment &attachment);
// Why a direct conversation can only be read; "" when it can be written to.
QString dmAvailabilityMessage(const DmAvailabilityResponse &availability);
QString dmAvailabilitySubtitle(const DmAvailabilityResponse &availability);

// The translation key of a system event kind ("chat.system_event.generic" for others).
QString chatSystemEventKey(const std::optional<QString> &eventType);
// Every key the texts above and the timeline's composer and send errors can produce.
QStringList chatTextKeys();

} // namespace melodeck
