// What a push message makes stale: the cached state of the areas it is about, by its type.
#include "notifications/application/notification_device_registration_coordinator.h"

#include "features/auth/application/user_invitations_notifier.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/domain/notification_response.h"
#include "notifications/domain/notification_values.h"
#include "notifications/ports/notification_chat_port.h"
#include "notifications/ports/notification_live_sessions_port.h"
#include "notifications/ports/notification_setlists_port.h"
#include "organizations/application/organization_access_cleanup_coordinator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "shell/main_screen/detached.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/setlists_port.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

using notification_data::firstInt;

std::optional<qint64> organizationOf(const Json &data)
{
    return firstInt(data, {"organization_id", "organizationId"});
}

// The generic entity id stands last in the key list, after the keys that name a setlist. songOf
// falls back on the same two entity keys, so the message type must decide which of the two helpers
// is asked.
std::optional<qint64> setlistOf(const Json &data)
{
    return firstInt(data, {"setlist_id", "setlistId", "target_setlist_id", "targetSetlistId",
                           "entity_id", "entityId"});
}

std::optional<qint64> songOf(const Json &data)
{
    return firstInt(
        data, {"song_id", "songId", "target_song_id", "targetSongId", "entity_id", "entityId"});
}

std::optional<qint64> sessionOf(const Json &data)
{
    return firstInt(data, {"session_id", "sessionId"});
}

// The affected user, else the user the message names.
std::optional<qint64> affectedUserOf(const Json &data)
{
    if (auto affected = firstInt(data, {"affected_user_id", "affectedUserId", "removed_user_id",
                                        "removedUserId", "member_user_id", "memberUserId"}))
        return affected;
    return firstInt(data, {"user_id", "userId"});
}

// Drops both the optimistic copy and the API state of one song. The two belong together: with only
// one dropped, a reader of the other could still get the song as it was before the push.
void forgetSong(ProviderContainer &container, qint64 songId)
{
    removeOptimisticSongCache(container, songId);
    container.invalidate(songApiProvider(songId));
}

// Starts the cleanup of an organization the user can no longer reach and returns without waiting,
// since the callers are plain functions that cannot await. The reason string tells the cleanup
// which message led to it.
void cleanUp(ProviderContainer &container, qint64 organizationId, const QString &reason)
{
    runDetached(container.read(organizationAccessCleanupProvider)
                    ->cleanupLostOrganizationAccess(organizationId, reason));
}

// Also serves archive and delete messages that carry no organization id. The id may therefore be
// empty here and is handed on as it is, while the organization list is invalidated in either case.
void refreshRenamedOrganization(ProviderContainer &container, std::optional<qint64> organizationId)
{
    container.invalidate(organizationsApiProvider);
    container.read(organizationAccessCleanupProvider)
        ->refreshOrganizationDerivedLibraryState(organizationId);
}

// Narrows the refresh to one setlist when the message names one, and otherwise invalidates the
// live setlists as a whole. Invitations call it with active true and refreshRow false, ended or
// stale sessions with active false and refreshRow true.
void invalidateLive(ProviderContainer &container, const Json &data, bool active, bool refreshRow)
{
    const NotificationLiveSessionsPort live = container.read(notificationLiveSessionsPortProvider);
    if (const auto setlist = setlistOf(data))
        live.invalidateSetlistLiveOverviewCaches(
            container, LiveOverviewRefresh{*setlist, active, sessionOf(data), refreshRow});
    else
        live.invalidateLiveSetlists(container);
}

} // namespace

// Used when another member joined, declined, left or was removed, so the user's own access stays.
// Besides the member list it renews the library state, chat threads and unread summary derived
// from the organization. The container is dereferenced unchecked, so callers test it first.
void NotificationDeviceRegistrationCoordinator::refreshMembership(qint64 organizationId)
{
    ProviderContainer &container = *m_container;
    runDetached(container.notifier(organizationMembersApiProvider(organizationId)).refresh());
    container.read(organizationAccessCleanupProvider)
        ->refreshOrganizationDerivedLibraryState(organizationId);
    container.read(notificationChatPortProvider).refreshAllThreads(container);
    container.read(chatPortProvider).refreshUnreadSummary(container);
}

// Both the foreground and the opened path run this before anything else they do with a message.
// The type picks one branch; a missing type becomes an empty string, which matches no branch, so
// nothing is refreshed. Network work is started detached, and the function returns before it
// finishes.
void NotificationDeviceRegistrationCoordinator::refreshDomainStateForNotification(
    const FirebaseNotificationPayload &payload)
{
    if (!m_container)
        return;
    ProviderContainer &container = *m_container;
    const QString type = payload.notificationTypeKey().value_or(QString());
    const Json data = payload.dataJson();
    const std::optional<qint64> organization = organizationOf(data);
    const std::optional<qint64> setlist = setlistOf(data);
    const std::optional<qint64> own = ownUserId();

    if (type == "ANNOUNCEMENT"_L1) {
        container.notifier(announcementsProvider).refresh();
    } else if (type == "ORG_INVITED"_L1) {
        runDetached(container.notifier(userInvitationsProvider).refresh());
    } else if (type == "ORG_INVITE_CANCELED"_L1) {
        if (organization) {
            auto &invitations = container.notifier(userInvitationsProvider);
            const std::optional<qint64> user = firstInt(data, {"user_id", "userId"});
            // The invitation is marked before the refresh starts, so the local state changes
            // without waiting for the answer. A message that names no user is taken to concern the
            // signed-in one; if that id is unknown too, an empty value is passed on.
            invitations.markCanceledForOrganization(*organization, user ? user : own);
            runDetached(invitations.refresh());
        }
    } else if (type == "ORG_INVITE_ACCEPTED"_L1 || type == "ORG_INVITE_DECLINED"_L1 ||
               type == "ORG_MEMBER_LEFT"_L1) {
        if (organization) {
            const std::optional<qint64> affected = affectedUserOf(data);
            // Cleanup needs proof that the user is the one affected. With own id 5, an affected id
            // of 5 cleans up, while 9 or no id at all only refreshes the membership.
            if (affected && own && *affected == *own)
                cleanUp(container, *organization, u"member_left_notification"_s);
            else
                refreshMembership(*organization);
        }
    } else if (type == "ORG_MEMBER_REMOVED"_L1) {
        if (organization) {
            const std::optional<qint64> affected = affectedUserOf(data);
            // Here a message without an affected user counts as the user's own removal, the
            // reverse of the branch above. With own id 5, a missing id or 5 cleans up and 9
            // refreshes the membership; a known id with own id unknown also refreshes.
            if (!affected || (own && *affected == *own))
                cleanUp(container, *organization, u"member_removed_notification"_s);
            else
                refreshMembership(*organization);
        }
    } else if (type == "ORG_PERMISSION_CHANGED"_L1) {
        if (organization) {
            runDetached(
                container.notifier(organizationMembersApiProvider(*organization)).refresh());
            // The changed permission may be the user's own, and the message is not checked for
            // whom it concerns. Membership and access policy are therefore both dropped, so that
            // later reads work them out again.
            container.invalidate(currentUserMembershipProvider(*organization));
            container.invalidate(organizationAccessPolicyProvider(*organization));
            container.read(organizationAccessCleanupProvider)
                ->refreshOrganizationDerivedLibraryState(*organization);
        }
    } else if (type == "ORG_ARCHIVED"_L1 || type == "ORG_DELETED"_L1) {
        // With an id, the access to that organization is cleaned up under a reason that tells
        // archived from deleted. Without one there is nothing to clean up by, so the organization
        // list and the derived library state are renewed instead.
        if (organization)
            cleanUp(container, *organization,
                    type == "ORG_ARCHIVED"_L1 ? u"organization_archived_notification"_s
                                              : u"organization_deleted_notification"_s);
        else
            refreshRenamedOrganization(container, organization);
    } else if (type == "ORG_RENAMED"_L1) {
        refreshRenamedOrganization(container, organization);
    } else if (QStringList{u"SETLIST_PARTICIPANT_ADDED"_s, u"SETLIST_PARTICIPANT_REMOVED"_s,
                           u"SETLIST_UPDATED"_s, u"SETLIST_SONG_ADDED"_s, u"SETLIST_SONG_REMOVED"_s,
                           u"SETLIST_SONG_UPDATED"_s, u"SETLIST_REMINDER"_s}
                   .contains(type)) {
        if (setlist) {
            container.read(notificationSetlistsPortProvider).refreshSetlist(container, *setlist);
            // A changed song also shows outside its setlist, so the song itself, the paged song
            // lists and the recently opened songs are dropped too. This happens only when both a
            // setlist and a song id can be read.
            if (type == "SETLIST_SONG_UPDATED"_L1) {
                if (const auto song = songOf(data)) {
                    forgetSong(container, *song);
                    container.invalidateFamily(&pagedSongsProvider);
                    container.invalidate(recentlyOpenedSongsApiProvider);
                }
            }
        }
    } else if (type == "LIVE_SESSION_INVITE_ALL"_L1) {
        invalidateLive(container, data, true, false);
    } else if (type == "LIVE_SESSION_STALE_CLOSED"_L1 || type == "LIVE_SESSION_ENDED"_L1) {
        invalidateLive(container, data, false, true);
    } else if (type == "SETLIST_CREATED"_L1) {
        // The list is refreshed even when the message names no setlist, since a new entry changes
        // it either way. The detail state can only be dropped by id.
        container.read(setlistsPortProvider).refreshSilently(container);
        if (setlist)
            container.invalidate(setlistDetailApiProvider(*setlist));
    } else if (type == "SETLIST_CHAT_MESSAGE"_L1 || type == "ORG_CHAT_MESSAGE"_L1 ||
               type == "DIRECT_MESSAGE"_L1) {
        if (type == "SETLIST_CHAT_MESSAGE"_L1)
            markSetlistConversationUnreadFromPush(payload);
        // refreshConversationChatForPush dereferences the conversation id, so this test must stay
        // in front of it. The unread mark above does not need the id and runs without it.
        if (payload.conversationId())
            refreshConversationChatForPush(payload);
    } else if (type == "SETLIST_DELETED"_L1) {
        // A known setlist is removed through the live sessions port. Without an id it cannot be
        // singled out, so the setlists are invalidated as a whole.
        if (setlist)
            container.read(notificationLiveSessionsPortProvider)
                .removeDeletedSetlist(container, *setlist);
        else
            container.read(notificationSetlistsPortProvider).invalidateSetlists(container);
    } else if (type == "SONG_CREATED"_L1 || type == "SONG_COPIED_TO_ORG"_L1) {
        container.invalidateFamily(&pagedSongsProvider);
        container.invalidate(recentlyOpenedSongsApiProvider);
        // One message can name a single song, a list of songs or both. Each id found is forgotten
        // on its own; an id present in both places is merely dropped twice.
        if (const auto song = songOf(data))
            forgetSong(container, *song);
        for (const qint64 id : notification_data::firstIntList(data))
            forgetSong(container, id);
    } else if (QStringList{u"SONGBOOK_CREATED"_s, u"SONGBOOK_COPIED_TO_ORG"_s,
                           u"SONG_ADDED_TO_SHARED_SONGBOOK"_s,
                           u"SONG_REMOVED_FROM_SHARED_SONGBOOK"_s}
                   .contains(type)) {
        container.invalidate(songbooksApiProvider);
        container.invalidate(allAccessibleSongbooksProvider);
        container.invalidate(recentlyVisitedSongbooksProvider);
        // The keys of a new songbook come before the plain ones. The general songbook lists above
        // are dropped even without an id, while the song count, memberships and paged songs wait
        // for one.
        if (const auto songbook =
                firstInt(data, {"new_songbook_id", "newSongbookId", "songbook_id", "songbookId"})) {
            container.invalidate(songbookSongCountApiProvider(*songbook));
            container.invalidate(songbookMembershipsBySongIdProvider(*songbook));
            container.invalidateFamily(&pagedSongbookSongsProvider);
        }
    }
}

// Finds the setlist in the message or, failing that, in the conversation already loaded, then
// marks its chat unread locally. Nothing is marked when neither source gives a setlist.
void NotificationDeviceRegistrationCoordinator::markSetlistConversationUnreadFromPush(
    const FirebaseNotificationPayload &payload)
{
    ProviderContainer &container = *m_container;
    const std::optional<qint64> conversation = payload.conversationId();
    const NotificationChatPort chat = container.read(notificationChatPortProvider);
    std::optional<qint64> setlist = setlistOf(payload.dataJson());
    if (!setlist && conversation) {
        if (const auto loaded = chat.loadedConversation(container, *conversation))
            setlist = loaded->setlistId;
    }
    // A conversation that is open now is being read, so its setlist gets no unread mark. A message
    // with a setlist but no conversation id cannot be compared and is marked.
    if (!setlist || (conversation && chat.activeConversationId(container) == conversation))
        return;
    container.read(notificationSetlistsPortProvider).markChatUnreadLocally(container, *setlist);
}

// Threads and the unread summary are refreshed for every conversation, but messages are reloaded
// only for the one that is open. The caller must have checked that the payload has a conversation
// id.
void NotificationDeviceRegistrationCoordinator::refreshConversationChatForPush(
    const FirebaseNotificationPayload &payload)
{
    ProviderContainer &container = *m_container;
    const ChatPort shellChat = container.read(chatPortProvider);
    shellChat.refreshThreads(container);
    shellChat.refreshUnreadSummary(container);
    const qint64 conversation = *payload.conversationId();
    const NotificationChatPort chat = container.read(notificationChatPortProvider);
    if (chat.activeConversationId(container) != conversation)
        return;
    std::optional<NotificationConversationTarget> target =
        chat.loadedConversation(container, conversation);
    // The open conversation may not be loaded yet. Its target is then built from the message,
    // which works only if the conversation type can be normalized; otherwise the reload is
    // skipped.
    if (!target) {
        const Json data = payload.dataJson();
        const std::optional<QString> type = normalizedConversationType(
            notification_data::firstString(data, {"conversation_type", "conversationType"})
                .value_or(QString()));
        if (!type)
            return;
        target = NotificationConversationTarget{conversation, *type, setlistOf(data),
                                                organizationOf(data)};
    }
    chat.refreshLoadedConversation(container, *target);
}

// The counterpart for an item read from the inbox instead of a push. It looks only at the two
// setlist keys, without the target and entity fallbacks of setlistOf, and does nothing if they
// give no id. The container must be set.
void NotificationDeviceRegistrationCoordinator::refreshDomainStateForInboxNotification(
    const NotificationResponse &notification)
{
    ProviderContainer &container = *m_container;
    const std::optional<qint64> setlist =
        firstInt(notification.data(), {"setlist_id", "setlistId"});
    if (!setlist)
        return;
    // The comparisons below are case-sensitive, so a type stored as "setlist_deleted" matches only
    // after upper-casing.
    const QString type = notification.type().toUpper();
    const NotificationLiveSessionsPort live = container.read(notificationLiveSessionsPortProvider);
    const std::optional<qint64> session = sessionOf(notification.data());
    if (type == "SETLIST_DELETED"_L1)
        live.removeDeletedSetlist(container, *setlist);
    else if (type == "LIVE_SESSION_INVITE_ALL"_L1)
        live.invalidateSetlistLiveOverviewCaches(
            container, LiveOverviewRefresh{*setlist, true, session, false});
    else if (type == "LIVE_SESSION_STALE_CLOSED"_L1 || type == "LIVE_SESSION_ENDED"_L1)
        live.invalidateSetlistLiveOverviewCaches(
            container, LiveOverviewRefresh{*setlist, false, session, true});
}

} // namespace melodeck
