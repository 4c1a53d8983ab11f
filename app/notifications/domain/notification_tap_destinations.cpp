/*
 * Chooses the screen that a tapped notification opens, from its type and the ids in its data. The
 * commonly used ids are gathered first, then a chain of checks runs in which the first match
 * returns, so exact types stand before the prefixes that would also catch them. Several checks
 * also need an id and fall through without it; what no check claims ends at the notification list.
 */
#include "notifications/domain/notification_tap_destinations.h"

#include "notifications/domain/notification_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

using Type = NotificationTapDestination::Type;
using notification_data::firstInt;
using notification_data::firstString;

NotificationTapDestination to(Type type, std::optional<qint64> id = std::nullopt)
{
    NotificationTapDestination destination;
    destination.type = type;
    destination.id = id;
    return destination;
}

NotificationTapDestination organizationsAccount()
{
    NotificationTapDestination destination = to(Type::Account);
    destination.accountSection = u"organizations"_s;
    return destination;
}

// Without an organisation id there is no single organisation to open, so the account's
// organizations section stands in. With one, it goes into organizationId and the destination's id
// stays unset.
NotificationTapDestination organization(Type type, std::optional<qint64> organizationId)
{
    if (!organizationId)
        return organizationsAccount();
    NotificationTapDestination destination = to(type);
    destination.organizationId = organizationId;
    return destination;
}

} // namespace

bool opensLiveSetlistSession(const QString &type)
{
    static const QStringList types{
        u"LIVE_SESSION_INVITE_ALL"_s, u"LIVE_SESSION_SONG_REQUEST_CREATED"_s,
        u"LIVE_SESSION_SONG_REQUEST_ACCEPTED"_s, u"LIVE_SESSION_SONG_REQUEST_REJECTED"_s,
        u"LIVE_SESSION_LEADERSHIP_REQUEST_REJECTED"_s};
    return types.contains(type);
}

NotificationTapDestination notificationTapDestinationFromNotification(const Json &data,
                                                                      const QString &type)
{
    // The comparisons below and opensLiveSetlistSession are case-sensitive, so the type is
    // upper-cased once for all of them.
    const QString t = type.toUpper();
    if (t == "ANNOUNCEMENT"_L1)
        return to(Type::Announcements, firstInt(data, {"announcement_id"}));

    // entity_id is the last resort for set list and song alike: data with only entity_id 42 makes
    // both 42, and the type checks below decide which one is used.
    const auto setlist = firstInt(data, {"setlist_id", "setlistId", "target_setlist_id",
                                         "targetSetlistId", "entity_id", "entityId"});
    const auto song = firstInt(
        data, {"song_id", "songId", "target_song_id", "targetSongId", "entity_id", "entityId"});
    // The new id is asked for first: with new_songbook_id 9 and songbook_id 3, a copied songbook
    // opens 9.
    const auto songbook =
        firstInt(data, {"new_songbook_id", "newSongbookId", "songbook_id", "songbookId"});
    const auto organizationId = firstInt(data, {"organization_id", "organizationId"});

    if (t.startsWith("SONG_IMPORT_"_L1))
        return to(Type::Imports, firstInt(data, {"song_import_id", "songImportId"}));
    // Has to precede the SETLIST_ prefix check, which would open the deleted set list whenever its
    // id is present.
    if (t == "SETLIST_DELETED"_L1)
        return to(Type::Sets);
    // Also ahead of the prefix checks: further down, a set list chat would open the set list and
    // an organisation chat the account.
    if (t == "ORG_CHAT_MESSAGE"_L1 || t == "DIRECT_MESSAGE"_L1 || t == "SETLIST_CHAT_MESSAGE"_L1) {
        const auto conversation = firstInt(data, {"conversation_id", "conversationId"});
        if (!conversation)
            return to(Type::Notifications);
        NotificationTapDestination destination = to(Type::ConversationChat, conversation);
        destination.conversationTitle =
            firstString(data, {"conversation_title", "conversationTitle", "title"})
                .value_or(QString());
        destination.conversationType =
            firstString(data, {"conversation_type", "conversationType"}).value_or(QString());
        destination.setlistId = setlist;
        destination.organizationId = organizationId;
        destination.messageId = firstInt(data, {"message_id", "messageId",
                                                "conversation_message_id", "conversationMessageId",
                                                "setlist_chat_message_id", "setlistChatMessageId"});
        destination.actorUserId = firstInt(data, {"actor_user_id", "actorUserId"});
        destination.chatEventType =
            firstString(data, {"chat_event_type", "chatEventType"}).value_or(QString());
        return destination;
    }
    // The general LIVE_SESSION_ check below would otherwise send these to the plain set list, as
    // it does LIVE_SESSION_ENDED.
    if (opensLiveSetlistSession(t) && setlist)
        return to(Type::LiveSetlist, setlist);
    if ((t.startsWith("SETLIST_"_L1) || t.startsWith("LIVE_SESSION_"_L1)) && setlist)
        return to(Type::Setlist, setlist);
    // Without a song the id of the Songs destination carries the organisation, not a song.
    if (t == "SONG_CREATED"_L1)
        return song ? to(Type::Song, song) : to(Type::Songs, organizationId);
    if ((t == "SONGBOOK_CREATED"_L1 || t == "SONGBOOK_COPIED_TO_ORG"_L1) && songbook)
        return to(Type::Songbook, songbook);
    if (t == "SONG_ADDED_TO_SHARED_SONGBOOK"_L1 || t == "SONG_REMOVED_FROM_SHARED_SONGBOOK"_L1) {
        if (songbook)
            return to(Type::Songbook, songbook);
        if (song)
            return to(Type::Song, song);
    }
    // A list of songs takes precedence over a single song id, so this stands before the check that
    // opens one song. With neither, the type falls through to the notification list.
    if (t == "SONG_COPIED_TO_ORG"_L1 && !notification_data::firstIntList(data).isEmpty())
        return to(Type::Songs, organizationId);
    if ((t == "SONG_COPIED_TO_ORG"_L1 || t == "SONG_RECORDING_ADDED"_L1 ||
         t == "SONG_RECORDING_REMOVED"_L1 || t == "SONG_AUDIO_URL_REMOVED"_L1) &&
        song)
        return to(Type::Song, song);
    if (t == "ORG_INVITED"_L1)
        return organization(Type::OrganizationInvitation, organizationId);
    static const QStringList membership{u"ORG_INVITE_ACCEPTED"_s, u"ORG_INVITE_DECLINED"_s,
                                        u"ORG_INVITE_CANCELED"_s, u"ORG_MEMBER_REMOVED"_s,
                                        u"ORG_MEMBER_LEFT"_s,     u"ORG_PERMISSION_CHANGED"_s};
    if (membership.contains(t))
        return organization(Type::OrganizationMembers, organizationId);
    // Catches the ORG_ types left over, such as ORG_RENAMED, and opens the account without a
    // section.
    if (t == "SECURITY_NEW_DEVICE_LOGIN"_L1 || t.startsWith("ORG_"_L1))
        return to(Type::Account);
    return to(Type::Notifications);
}

} // namespace melodeck
