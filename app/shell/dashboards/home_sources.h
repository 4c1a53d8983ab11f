#pragma once

#include "models/api/invitation_response.h"
#include "models/api/organization_response.h"
#include "models/api/paginated_response.h"
#include "models/api/setlist_response.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "models/api/user_response.h"
#include "registry/provider.h"
#include "shell/ports/import_port.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/notifications_port.h"

#include <QList>

#include <optional>

namespace melodeck {

// Everything the homes read, as the registry holds it now. A source of an area not built
// yet holds no value (std::nullopt), and the homes take no room for it.
struct HomeSources
{
    AsyncValue<QList<SongbookResponse>> songbooks = AsyncValue<QList<SongbookResponse>>::loading();
    AsyncValue<QList<SongbookResponse>> visitedSongbooks =
        AsyncValue<QList<SongbookResponse>>::loading();
    AsyncValue<PaginatedResponse<SongResponse>> recentSongs =
        AsyncValue<PaginatedResponse<SongResponse>>::loading();
    std::optional<AsyncValue<QList<SetlistResponse>>> setlists;
    // The organisations the user can reach.
    AsyncValue<QList<OrganizationResponse>> organizations =
        AsyncValue<QList<OrganizationResponse>>::loading();
    // The user's organisation list, for the organisation names of songbooks.
    AsyncValue<QList<OrganizationResponse>> knownOrganizations =
        AsyncValue<QList<OrganizationResponse>>::loading();
    AsyncValue<std::optional<UserResponse>> user =
        AsyncValue<std::optional<UserResponse>>::loading();
    AsyncValue<QList<InvitationResponse>> invitations =
        AsyncValue<QList<InvitationResponse>>::loading();
    std::optional<AsyncValue<QList<LiveSessionSummary>>> liveSessions;
    std::optional<HomeAttentionNotifications> attentionNotifications;
    RunningSongImport import;
    int unreadChatCount = 0;
    int inboxUnseenCount = 0;
    bool homeAnnouncements = false;
    bool appUpdate = false;
};

// The homes' sources, read together: a change of any of them makes a new value.
extern const Provider<HomeSources> homeSourcesProvider;

// The attention notifications of the inbox, given the imports with review batches.
extern const Provider<std::optional<HomeAttentionNotifications>> homeAttentionNotificationsProvider;

} // namespace melodeck
