/*
 * Translates between the service's text values and the chat enums. The readers trim and upper-case
 * the text, compare it with the known spellings and return a fallback for the rest, so unexpected
 * text never raises an error here. The two ApiValue functions go the other way, and what they
 * write reads back as the same member.
 */
#include "chat/models/api/chat_enums.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ConversationType conversationTypeFromString(const QString &text)
{
    const QString value = text.trimmed().toUpper();
    if (value == "ORG"_L1 || value == "ORGANIZATION"_L1)
        return ConversationType::org;
    if (value == "DM"_L1 || value == "DIRECT"_L1 || value == "DIRECT_MESSAGE"_L1)
        return ConversationType::dm;
    // Empty text ends here too; " dm " was normalised to "DM" and matched above.
    return ConversationType::setlist;
}

QString conversationTypeApiValue(ConversationType type)
{
    switch (type) {
    case ConversationType::setlist:
        return u"SETLIST"_s;
    case ConversationType::org:
        return u"ORG"_s;
    case ConversationType::dm:
        return u"DM"_s;
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new member is not handled.
    return u"SETLIST"_s;
}

ChatTimelineItemType chatTimelineItemTypeFromString(const std::optional<QString> &text)
{
    // The presence test comes first because an empty optional must not be dereferenced.
    return text && text->trimmed().toUpper() == "SYSTEM_EVENT"_L1
               ? ChatTimelineItemType::systemEvent
               : ChatTimelineItemType::message;
}

ConversationAttachmentType conversationAttachmentTypeFromString(const QString &text)
{
    const QString value = text.trimmed().toUpper();
    if (value == "SONGBOOK"_L1)
        return ConversationAttachmentType::songbook;
    if (value == "SETLIST"_L1)
        return ConversationAttachmentType::setlist;
    return ConversationAttachmentType::song;
}

QString conversationAttachmentTypeApiValue(ConversationAttachmentType type)
{
    switch (type) {
    case ConversationAttachmentType::song:
        return u"SONG"_s;
    case ConversationAttachmentType::songbook:
        return u"SONGBOOK"_s;
    case ConversationAttachmentType::setlist:
        return u"SETLIST"_s;
    }
    return u"SONG"_s;
}

DmAvailabilityReason dmAvailabilityReasonFromString(const std::optional<QString> &text)
{
    // Absent text becomes an empty string, which matches no name below.
    const QString value = text.value_or(QString()).trimmed().toUpper();
    if (value == "AVAILABLE"_L1)
        return DmAvailabilityReason::available;
    if (value == "NO_SHARED_ORGANIZATION"_L1)
        return DmAvailabilityReason::noSharedOrganization;
    if (value == "USER_DEACTIVATED"_L1)
        return DmAvailabilityReason::userDeactivated;
    return DmAvailabilityReason::unknown;
}

} // namespace melodeck
