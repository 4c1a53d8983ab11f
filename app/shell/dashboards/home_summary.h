#pragma once

#include "shell/dashboards/home_sources.h"

#include <QDateTime>

#include <optional>

namespace melodeck {

// The counts the homes derive on every change, and what is not known yet. An unknown count
// is never taken for zero. Without the set lists area the homes show no set counts and
// wait for none (`setsAvailable` false, `setsUnknown` false).
struct HomeCounts
{
    std::optional<int> songs;
    std::optional<int> songbooks;
    std::optional<int> upcomingSets;
    bool setsAvailable = false;
    bool songsUnknown = true;
    bool songbooksUnknown = true;
    bool setsUnknown = false;
    bool hasSongs = false;
    bool hasSongbooks = false;
    bool hasUpcoming = false;
    bool hasOrganizations = false;
};
HomeCounts homeCounts(const HomeSources &sources, const QDateTime &now);

// The user's invitations still waiting for an answer; 0 while unknown.
int pendingInvitationCount(const AsyncValue<QList<InvitationResponse>> &invitations);

// What decides whether the attention digest has a card of its own.
HomeAttentionInputs homeAttentionInputs(const HomeSources &sources);
// The attention module shows for an offered update, an announcement kept on the home, or a
// card of the digest's own.
bool homeAttentionShown(const HomeSources &sources, const NotificationsPort &notifications);

// The desktop home's quick actions wait until no library list is on its first load.
bool desktopQuickActionsReady(const HomeSources &sources);
// The mobile dashboard's wait until every count is known.
bool mobileQuickActionsReady(const HomeCounts &counts);

// On its first load: loading, and no value yet.
template <typename T> bool isFirstLoad(const AsyncValue<T> &value)
{
    return value.isLoading() && !value.hasValue();
}

} // namespace melodeck
