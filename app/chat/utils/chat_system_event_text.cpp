/*
 * Turns chat records into interface-language texts in two steps: a translation key is chosen, then
 * Tr::t supplies the words and fills in names or titles. System events from the thread list and
 * from the timeline meet in one sentence builder, so both read alike. chatTextKeys collects keys
 * from the same table and functions, so a new table entry is listed without further work, while a
 * key written directly in a function has to be added to its literal list.
 */
#include "chat/utils/chat_system_event_text.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct EventKey
{
    const char *type;
    const char *key;
};

// The types must be in upper case: chatSystemEventKey upper-cases the incoming type before
// comparing, so an entry with a lower-case letter would never match.
constexpr EventKey kEventKeys[] = {
    {"SET_PARTICIPANT_ADDED", "chat.system_event.set_participant_added"},
    {"SET_PARTICIPANT_JOINED", "chat.system_event.set_participant_joined"},
    {"SET_PARTICIPANT_REMOVED", "chat.system_event.set_participant_removed"},
    {"SET_PARTICIPANT_LEFT", "chat.system_event.set_participant_left"},
    {"ORG_MEMBER_LEFT", "chat.system_event.org_member_left"},
    {"ORG_MEMBER_REMOVED", "chat.system_event.org_member_removed"},
    {"DM_PARTICIPANT_UNAVAILABLE", "chat.system_event.dm_participant_unavailable"},
    {"DM_PARTICIPANT_AVAILABLE_AGAIN", "chat.system_event.dm_participant_available_again"},
};
constexpr auto kGenericEvent = "chat.system_event.generic";

// A missing or blank name is "someone".
QString nameOrSomeone(const std::optional<QString> &name)
{
    // The trimmed form is also what is shown, so " Ann " appears as "Ann".
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? Tr::t(u"chat.someone"_s) : trimmed;
}

QString systemEventText(const std::optional<QString> &eventType,
                        const std::optional<ConversationMessageSender> &actor,
                        const ConversationMessageSender &sender,
                        const std::optional<ConversationMessageSender> &subject)
{
    std::optional<QString> actorName;
    // An explicit actor wins, and otherwise the sender stands in unless it is the system. With
    // neither, actorName stays empty and becomes "someone" below.
    if (actor)
        actorName = actor->displayName();
    else if (!sender.isSystem())
        actorName = sender.displayName();
    const std::optional<QString> subjectName =
        subject ? std::optional(subject->displayName()) : std::nullopt;
    // Both names are passed whatever the event kind, so the kinds need no cases of their own here.
    return Tr::t(chatSystemEventKey(eventType), {{u"actor"_s, nameOrSomeone(actorName)},
                                                 {u"subject"_s, nameOrSomeone(subjectName)}});
}

QString sharedKey(ConversationAttachmentType type)
{
    switch (type) {
    case ConversationAttachmentType::song:
        return u"chat.shared_song"_s;
    case ConversationAttachmentType::songbook:
        return u"chat.shared_songbook"_s;
    case ConversationAttachmentType::setlist:
        return u"chat.shared_set"_s;
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when a new enumerator lacks a case.
    return u"chat.shared_song"_s;
}

QString sharedLabelKey(ConversationAttachmentType type)
{
    switch (type) {
    case ConversationAttachmentType::song:
        return u"chat.shared_song_label"_s;
    case ConversationAttachmentType::songbook:
        return u"chat.shared_songbook_label"_s;
    case ConversationAttachmentType::setlist:
        return u"chat.shared_set_label"_s;
    }
    return u"chat.shared_song_label"_s;
}

QString unavailableKey(DmAvailabilityReason reason)
{
    switch (reason) {
    case DmAvailabilityReason::noSharedOrganization:
        return u"chat.dm_unavailable_no_shared_org"_s;
    case DmAvailabilityReason::userDeactivated:
        return u"chat.dm_unavailable_user_deactivated"_s;
    // An available reason still gets a text, because dmAvailabilityMessage decides by isAvailable
    // and not by the reason: isAvailable false with reason available yields this generic sentence.
    case DmAvailabilityReason::available:
    case DmAvailabilityReason::unknown:
        return u"chat.dm_unavailable_generic"_s;
    }
    return u"chat.dm_unavailable_generic"_s;
}

} // namespace

QString chatSystemEventKey(const std::optional<QString> &eventType)
{
    // Stray spaces and letter case do not matter: " org_member_left " finds ORG_MEMBER_LEFT. An
    // absent type becomes an empty string, matches no entry and ends at the generic key.
    const QString type = eventType.value_or(QString()).trimmed().toUpper();
    for (const EventKey &entry : kEventKeys) {
        if (type == QLatin1StringView(entry.type))
            return QString::fromLatin1(entry.key);
    }
    return QString::fromLatin1(kGenericEvent);
}

QString chatPreviewTextForLastMessage(const ConversationLastMessage &lastMessage)
{
    // System events are settled first, so a content preview they may carry is not shown.
    if (lastMessage.itemType == ChatTimelineItemType::systemEvent)
        return systemEventText(lastMessage.eventType, lastMessage.actor, lastMessage.sender,
                               lastMessage.subject);
    const QString text = lastMessage.contentPreview.trimmed();
    if (!text.isEmpty())
        return text;
    if (!lastMessage.attachment)
        return QString();
    // A blank title is replaced by a general word, since the translated sentence has a place for
    // it and would otherwise show a gap there.
    QString title = lastMessage.attachment->title().trimmed();
    if (title.isEmpty())
        title = Tr::t(u"chat.attachment_item"_s);
    return Tr::t(sharedKey(lastMessage.attachment->type()), {{u"title"_s, title}});
}

QString chatSystemEventTextForMessage(const ChatTimelineMessageResponse &message)
{
    const ChatTimelineMessageResponse::Fields &fields = message.fields();
    // The timeline's sender is converted to the type the thread list uses, which lets both share
    // systemEventText.
    return systemEventText(fields.eventType, fields.actor, fields.sender.toMessageSender(),
                           fields.subject);
}

QString chatAttachmentTypeLabel(const ConversationMessageAttachment &attachment)
{
    return Tr::t(sharedLabelKey(attachment.type()));
}

QString dmAvailabilityMessage(const DmAvailabilityResponse &availability)
{
    return availability.isAvailable ? QString() : Tr::t(unavailableKey(availability.reason));
}

QString dmAvailabilitySubtitle(const DmAvailabilityResponse &availability)
{
    return Tr::t(availability.isAvailable ? u"chat.thread_type_dm"_s
                                          : u"chat.dm_status_unavailable"_s);
}

QStringList chatTextKeys()
{
    QStringList keys{QString::fromLatin1(kGenericEvent),
                     u"chat.someone"_s,
                     u"chat.attachment_item"_s,
                     u"chat.thread_type_dm"_s,
                     u"chat.dm_status_unavailable"_s,
                     u"chat.empty_message"_s,
                     u"chat.too_long"_s,
                     u"chat.send_error"_s,
                     u"chat.load_error"_s,
                     u"chat.attachment_personal_item"_s};
    for (const EventKey &entry : kEventKeys)
        keys.append(QString::fromLatin1(entry.key));
    for (const auto type : {ConversationAttachmentType::song, ConversationAttachmentType::songbook,
                            ConversationAttachmentType::setlist}) {
        keys.append(sharedKey(type));
        keys.append(sharedLabelKey(type));
    }
    // All four reasons are asked for, though available and unknown give the same key; the repeat
    // is dropped by removeDuplicates, which keeps the first occurrence and the order.
    for (const auto reason :
         {DmAvailabilityReason::available, DmAvailabilityReason::noSharedOrganization,
          DmAvailabilityReason::userDeactivated, DmAvailabilityReason::unknown})
        keys.append(unavailableKey(reason));
    keys.removeDuplicates();
    return keys;
}

} // namespace melodeck
