/*
 * Gathers the homes' sources into a single value, so that a screen can listen to one provider
 * instead of many. The attention notifications are built first by a provider of their own, from
 * the notifications port and the import ids, and then join the rest. Loading and error states
 * travel inside the copied values, so one failing source does not hide the others.
 */
#include "shell/dashboards/home_sources.h"

#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "shell/ports/app_updates_port.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::optional<HomeAttentionNotifications>> homeAttentionNotificationsProvider{
    u"homeAttentionNotificationsProvider"_s,
    [](Ref &ref) {
        const NotificationsPort port = ref.watch(notificationsPortProvider);
        // The port receives `ref` as well as the ids, so what it watches through it also becomes a
        // dependency of this provider.
        return port.homeAttentionNotifications(ref, ref.watch(importReviewImportIdsPortProvider));
    },
    true};

const Provider<HomeSources> homeSourcesProvider{
    u"homeSourcesProvider"_s,
    [](Ref &ref) {
        // Every field is filled with watch(), which ties this value to its source; a plain read
        // would leave the homes with an old snapshot after a change.
        HomeSources sources;
        sources.songbooks = ref.watch(allAccessibleSongbooksProvider);
        sources.visitedSongbooks = ref.watch(recentlyVisitedSongbooksProvider);
        sources.recentSongs = ref.watch(recentlyOpenedSongsPageProvider);
        sources.setlists = ref.watch(setlistsApiPortProvider);
        sources.organizations = ref.watch(accessibleOrganizationsProvider);
        sources.knownOrganizations = ref.watch(organizationsApiProvider);
        sources.user = ref.watch(userMeProvider);
        sources.invitations = ref.watch(userInvitationsProvider);
        sources.liveSessions = ref.watch(liveSetlistsPortProvider);
        sources.attentionNotifications = ref.watch(homeAttentionNotificationsProvider);
        sources.import = ref.watch(songImportStatusPortProvider);
        sources.unreadChatCount = ref.watch(chatUnreadCountProvider);
        sources.inboxUnseenCount = ref.watch(inboxUnseenCountProvider);
        sources.homeAnnouncements = ref.watch(homeAnnouncementsPortProvider);
        sources.appUpdate = ref.watch(visibleAppUpdatePortProvider);
        return sources;
    },
    true};

} // namespace melodeck
