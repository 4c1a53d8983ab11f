/*
 * Reduces the gathered sources to counts, flags and attention inputs that the homes can show or
 * decide by. homeCounts() feeds both the slots and the mobile quick actions, while
 * homeAttentionInputs() feeds the test for showing the attention module. The functions keep no
 * state, so the same arguments can be evaluated again at any time.
 */
#include "shell/dashboards/home_summary.h"

#include "shell/dashboards/upcoming_sets.h"

#include <algorithm>

namespace melodeck {

HomeCounts homeCounts(const HomeSources &sources, const QDateTime &now)
{
    HomeCounts counts;
    // Takes the total from the page's meta data, not the length of the page: 20 loaded songs out
    // of 57 count as 57.
    if (const auto &page = sources.recentSongs.valueOrNull())
        counts.songs = static_cast<int>(page->meta().totalItems());
    if (const auto &songbooks = sources.songbooks.valueOrNull())
        counts.songbooks = static_cast<int>(songbooks->size());
    const auto &organizations = sources.organizations.valueOrNull();
    counts.setsAvailable = sources.setlists.has_value();
    // Without the area the count stays absent yet is not flagged unknown, so nothing waits for it.
    if (counts.setsAvailable) {
        counts.upcomingSets = upcomingSetCount(sources.setlists->valueOrNull(), organizations, now);
        counts.setsUnknown = !counts.upcomingSets;
    }
    counts.songsUnknown = !counts.songs;
    counts.songbooksUnknown = !counts.songbooks;
    counts.hasSongs = counts.songs.value_or(0) > 0;
    counts.hasSongbooks = counts.songbooks.value_or(0) > 0;
    counts.hasUpcoming = counts.upcomingSets.value_or(0) > 0;
    // False both for an empty list and for one without a value yet.
    counts.hasOrganizations = organizations && !organizations->isEmpty();
    return counts;
}

int pendingInvitationCount(const AsyncValue<QList<InvitationResponse>> &invitations)
{
    const auto &list = invitations.valueOrNull();
    if (!list)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        *list, [](const InvitationResponse &i) { return i.status() == MemberStatus::pending; }));
}

HomeAttentionInputs homeAttentionInputs(const HomeSources &sources)
{
    HomeAttentionInputs inputs;
    const auto &live = sources.liveSessions;
    if (live && live->hasValue())
        inputs.liveSessionCount = static_cast<int>(live->value().size());
    if (sources.attentionNotifications)
        inputs.notifications = *sources.attentionNotifications;
    inputs.activeImportId = sources.import.currentImportId;
    inputs.importActive = sources.import.active;
    // An absent live sessions area does not count as loading, and neither does a reload over an
    // earlier value.
    inputs.loading = inputs.notifications.initialLoading || (live && isFirstLoad(*live)) ||
                     isFirstLoad(sources.invitations);
    inputs.pendingInvitationCount = pendingInvitationCount(sources.invitations);
    inputs.unreadChatCount = sources.unreadChatCount;
    return inputs;
}

bool homeAttentionShown(const HomeSources &sources, const NotificationsPort &notifications)
{
    // An update or announcement settles the answer before the digest is consulted.
    return sources.appUpdate || sources.homeAnnouncements ||
           notifications.hasRenderableHomeAttention(homeAttentionInputs(sources));
}

bool desktopQuickActionsReady(const HomeSources &sources)
{
    // A list that reloads over an earlier value does not hold the actions back.
    return !isFirstLoad(sources.visitedSongbooks) && !isFirstLoad(sources.songbooks) &&
           !isFirstLoad(sources.recentSongs) &&
           !(sources.setlists && isFirstLoad(*sources.setlists)) &&
           !isFirstLoad(sources.organizations);
}

bool mobileQuickActionsReady(const HomeCounts &counts)
{
    // A source that failed without a value leaves its count unknown, so the actions keep waiting.
    return !counts.songsUnknown && !counts.songbooksUnknown && !counts.setsUnknown;
}

} // namespace melodeck
