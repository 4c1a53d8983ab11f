/*
 * Builds the section maps a phone-sized home shows and opens the record a user taps in them. Each
 * refresh runs derive(), which works out a section's phase from its source and the phase shown
 * last, stores that phase, and hands it to a builder for that section. The builders return early
 * for loading and error, so the code after those checks can read the source's records. A data map
 * carries a key made of the shown ids, so a changed selection or order gives a new key. The open
 * methods do nothing without a registry or when the variant holds another type.
 */
#include "shell/dashboards/mobile_dashboard_state.h"

#include "features/library/song_open_workflows.h"
#include "shell/dashboards/home_records.h"
#include "shell/dashboards/home_section_variants.h"
#include "shell/dashboards/home_slots.h"
#include "shell/dashboards/upcoming_sets.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/songbook_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The cap includes the set shown as next: ten visible sets give one next and nine following.
constexpr int kShownSets = 10;
constexpr int kShownSongs = 8;

QVariantMap sectionsVariant(const MobileSections &s)
{
    return {{u"upcomingSets"_s, s.upcomingSets}, {u"recentSongs"_s, s.recentSongs},
            {u"quickActions"_s, s.quickActions}, {u"songbooks"_s, s.songbooks},
            {u"songsPrompt"_s, s.songsPrompt},   {u"songbooksPrompt"_s, s.songbooksPrompt},
            {u"setsEmpty"_s, s.setsEmpty}};
}

QVariantMap upcomingSetsVariant(const HomeSources &sources, SectionPhase phase,
                                std::optional<qint64> userId, const QDateTime &now)
{
    if (phase == SectionPhase::Loading)
        return sectionVariant(u"loading"_s, u"loading"_s, false);
    // The set lists are dereferenced here, so the caller must have checked that they are present,
    // as derive() does.
    if (phase == SectionPhase::Error)
        return sectionVariant(u"error"_s, u"sets-error"_s, isOfflineFailure(*sources.setlists));
    const auto &organizations = sources.organizations;
    // The organisations are judged only once the set lists themselves are past loading and error,
    // because filtering and item building below both read organizations.value().
    switch (mobileUpcomingPhase(organizations)) {
    case UpcomingPhase::OrganizationsLoading:
        return sectionVariant(u"organizationsLoading"_s, u"org-loading"_s, false);
    case UpcomingPhase::OrganizationsError:
        return sectionVariant(u"organizationsError"_s, u"sets-org-error"_s,
                              isOfflineFailure(organizations));
    case UpcomingPhase::Sets:
        break;
    }
    // The cap comes after filtering and sorting, so the ten kept are the earliest ones. Set lists
    // without a value count as an empty list and end in the "empty" phase below.
    const QList<SetlistResponse> upcoming =
        sources.setlists->hasValue()
            ? visibleUpcomingSets(sources.setlists->value(), organizations.value(), now)
                  .mid(0, kShownSets)
            : QList<SetlistResponse>();
    if (upcoming.isEmpty())
        return sectionVariant(u"empty"_s, u"sets-empty"_s, false);
    QList<qint64> ids;
    for (const SetlistResponse &setlist : upcoming)
        ids.append(setlist.id());
    QVariantList following;
    // With a single upcoming set mid(1) is empty, so following is an empty list while next is
    // still filled.
    for (const SetlistResponse &setlist : upcoming.mid(1))
        following.append(homeSetItem(setlist, organizations.value(), userId, now));
    // Sets 4 and 7 give the key "sets-data-4-7". A set whose details change while the ids and
    // their order stay the same keeps its key.
    QVariantMap section = sectionVariant(u"data"_s, u"sets-data-"_s + idsKey(ids), false);
    section[u"next"_s] = homeSetItem(upcoming.first(), organizations.value(), userId, now);
    section[u"following"_s] = following;
    return section;
}

QVariantMap recentSongsVariant(const AsyncValue<PaginatedResponse<SongResponse>> &page,
                               SectionPhase phase)
{
    if (phase == SectionPhase::Loading)
        return sectionVariant(u"loading"_s, u"loading"_s, false);
    if (phase == SectionPhase::Error)
        return sectionVariant(u"error"_s, u"recent-songs-error"_s, isOfflineFailure(page));
    // The page's value is read only after the loading and error phases have returned. The songs
    // keep the order of the page, and only its first eight are used.
    const QList<SongResponse> songs = page.value().content().mid(0, kShownSongs);
    if (songs.isEmpty())
        return sectionVariant(u"empty"_s, u"empty"_s, false);
    QList<qint64> ids;
    QVariantList items;
    for (const SongResponse &song : songs) {
        ids.append(song.id());
        items.append(homeSongItem(song));
    }
    QVariantMap section = sectionVariant(u"data"_s, u"recent-songs-data-"_s + idsKey(ids), false);
    section[u"items"_s] = items;
    return section;
}

QVariantMap songbooksVariant(const HomeSources &sources, SectionPhase phase)
{
    const auto &visited = sources.visitedSongbooks;
    if (phase == SectionPhase::Loading)
        return sectionVariant(u"loading"_s, u"loading"_s, false);
    if (phase == SectionPhase::Error)
        return sectionVariant(u"error"_s, u"songbooks-error"_s, isOfflineFailure(visited));
    // A missing value is read as an empty list here, so the check below decides between loading
    // and empty.
    const QList<SongbookResponse> songbooks =
        visited.valueOrNull().value_or(QList<SongbookResponse>());
    if (songbooks.isEmpty()) {
        // No visited songbooks is not yet an answer while the songbooks themselves load for the
        // first time, so the section stays in loading instead of showing its empty state too
        // early.
        return isFirstLoad(sources.songbooks) ? sectionVariant(u"loading"_s, u"loading"_s, false)
                                              : sectionVariant(u"empty"_s, u"empty"_s, false);
    }
    // The organisations are optional for this section: without them the songbook items are built
    // against an empty list and still appear.
    const QList<OrganizationResponse> known =
        sources.knownOrganizations.valueOrNull().value_or(QList<OrganizationResponse>());
    QList<qint64> ids;
    QVariantList items;
    for (const SongbookResponse &songbook : songbooks) {
        ids.append(songbook.id());
        items.append(homeSongbookItem(songbook, known));
    }
    QVariantMap section = sectionVariant(u"data"_s, u"songbooks-data-"_s + idsKey(ids), false);
    section[u"items"_s] = items;
    return section;
}

} // namespace

void MobileDashboardState::derive(const HomeSources &sources, const HomeCounts &counts,
                                  const QDateTime &now)
{
    const std::optional<qint64> userId = signedInUserId();
    m_sections = sectionsVariant(mobileSections(counts));
    if (sources.setlists) {
        // The phase shown last goes in and the new one is stored before the builder runs, so the
        // next derive() continues from what the user saw.
        m_shownSets = mobileSectionPhase(*sources.setlists, m_shownSets, true);
        m_upcomingSets = upcomingSetsVariant(sources, *m_shownSets, userId, now);
    } else {
        // Absent set lists show as loading, and m_shownSets keeps its earlier phase for the next
        // call that has them.
        m_upcomingSets = sectionVariant(u"loading"_s, u"loading"_s, false);
    }
    m_shownSongs = mobileSectionPhase(sources.recentSongs, m_shownSongs, true);
    m_recentSongs = recentSongsVariant(sources.recentSongs, *m_shownSongs);
    m_shownSongbooks = mobileSectionPhase(sources.visitedSongbooks, m_shownSongbooks, false);
    m_songbooks = songbooksVariant(sources, *m_shownSongbooks);
    m_inboxUnseenCount = sources.inboxUnseenCount;
    m_unreadChatCount = sources.unreadChatCount;
}

void MobileDashboardState::openSong(const QVariant &song, const QVariantList &column)
{
    if (!registry() || !song.canConvert<SongResponse>())
        return;
    SongOpenRequest request;
    request.song = song.value<SongResponse>();
    // Entries of another type are left out, and the remaining songs keep the column's order.
    for (const QVariant &entry : column) {
        if (entry.canConvert<SongResponse>())
            request.songs.append(entry.value<SongResponse>());
    }
    openSongFromList(*registry(), std::move(request));
}

void MobileDashboardState::openSongbook(const QVariant &songbook)
{
    if (!registry() || !songbook.canConvert<SongbookResponse>())
        return;
    // The page receives both the id and the record that was tapped.
    registry()
        ->read(shellNavigatorProvider)
        ->push(registry()->read(songbookScreensPortProvider).songbookScreen,
               {{u"songbookId"_s, songbook.value<SongbookResponse>().id()},
                {u"songbook"_s, songbook}});
}

void MobileDashboardState::openSet(const QVariant &setlist)
{
    if (!registry() || !setlist.canConvert<SetlistResponse>())
        return;
    const qint64 id = setlist.value<SetlistResponse>().id();
    registry()
        ->read(shellNavigatorProvider)
        ->pushNamed(registry()->read(setlistsPortProvider).detailScreen,
                    {{u"setlistId"_s, id}, {u"setlist"_s, setlist}}, setlistDetailRouteName(id));
}

} // namespace melodeck
