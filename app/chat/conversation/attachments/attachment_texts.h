#pragma once

#include "chat/models/api/conversation_message_attachment.h"
#include "models/api/setlist_response.h"

#include <QDate>
#include <QString>

#include <optional>

namespace melodeck {

// The card's second line: a set's type, date and song count, a songbook's song count, a
// song's author and key, the parts that exist joined by " • ".
QString attachmentSubtitle(const ConversationMessageAttachment &attachment);
// The organisation line: its trimmed name, or empty.
QString attachmentMeta(const ConversationMessageAttachment &attachment);
// A set type's wire value in the interface language; anything else as sent.
QString localizedAttachmentSetType(const QString &setType);
// "Unavailable" for an attachment the reader may not open, else empty.
QString
attachmentAccessMetadataLabel(const std::optional<ConversationMessageAttachment> &attachment);
// The card's title, or "Shared item" when it has none.
QString attachmentCardTitle(const ConversationMessageAttachment &attachment);

// The set picker's order: upcoming sets soonest first, then past sets newest first, then
// undated ones by title. Negative when `a` goes first.
int compareSetAttachmentTarget(const SetlistResponse &a, const SetlistResponse &b, QDate today);

// The set picker's and the songbook picker's search: the query trimmed and lower-cased is in
// one of the texts (lower-cased).
bool attachmentPickerMatches(const QString &query, const QStringList &texts);

} // namespace melodeck
