/*
 * Turns the home's sources into the variant maps that the desktop QML binds to. Each derive()
 * rebuilds every module from scratch, so no map carries entries over from an earlier state. The
 * modules share one pattern: choose a phase, build the section with its key and offline flag, and
 * add items only once the data is there.
 */
#include "shell/dashboards/desktop_home_state.h"

#include "shell/dashboards/home_records.h"
#include "shell/dashboards/home_section_variants.h"
#include "shell/dashboards/home_slots.h"
#include "shell/dashboards/upcoming_sets.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr int kShownSongs = 6;
constexpr int kShownSongbooks = 6;
// Counted without the hero, so the next-up module shows up to four sets.
constexpr int kFollowingSets = 3;

QVariantMap slotVariant(const HomeSlot &slot)
{
    return {{u"visible"_s, slot.visible}, {u"leadingGap"_s, slot.leadingGap}};
}

QVariantMap leftPaneVariant(const DesktopLeftPane &pane)
{
    return {{u"nextUp"_s, slotVariant(pane.nextUp)},
            {u"recentSongs"_s, slotVariant(pane.recentSongs)},
            {u"songbooks"_s, slotVariant(pane.songbooks)},
            {u"songsGuidance"_s, slotVariant(pane.songsGuidance)},
            {u"songbooksGuidance"_s, slotVariant(pane.songbooksGuidance)},
            {u"setGuidance"_s, slotVariant(pane.setGuidance)}};
}

// Values are read only after the switch has let the Data phase through; the other phases return
// before that. With no upcoming set the phase is still "data", but the map has neither "hero" nor
// "following".
QVariantMap nextUpVariant(const HomeSources &sources, std::optional<qint64> userId,
                          const QDateTime &now)
{
    // Here the set lists source itself is absent, which is shown as loading and not as an error.
    if (!sources.setlists)
        return sectionVariant(u"loading"_s, u"desktop-next-up-loading"_s, false);
    const auto &setlists = *sources.setlists;
    const auto &organizations = sources.organizations;
    switch (desktopNextUpPhase(setlists, organizations)) {
    case NextUpPhase::SetsError:
        return sectionVariant(u"setsError"_s, u"desktop-next-up-error"_s,
                              isOfflineFailure(setlists));
    case NextUpPhase::OrganizationsError:
        return sectionVariant(u"organizationsError"_s, u"desktop-next-up-org-error"_s,
                              isOfflineFailure(organizations));
    case NextUpPhase::Loading:
        return sectionVariant(u"loading"_s, u"desktop-next-up-loading"_s, false);
    case NextUpPhase::Data:
        break;
    }
    const QList<SetlistResponse> upcoming =
        visibleUpcomingSets(setlists.value(), organizations.value(), now);
    QVariantMap section = sectionVariant(u"data"_s, u"desktop-next-up-data"_s, false);
    if (upcoming.isEmpty())
        return section;
    section[u"hero"_s] = homeSetItem(upcoming.first(), organizations.value(), userId, now);
    QVariantList following;
    // The hero is entry 0, so the row starts at entry 1: of five upcoming sets, entries 1 to 3
    // follow and entry 4 is left out. With a single set the list is empty.
    for (const SetlistResponse &setlist : upcoming.mid(1, kFollowingSets))
        following.append(homeSetItem(setlist, organizations.value(), userId, now));
    section[u"following"_s] = following;
    return section;
}

QVariantMap recentSongsVariant(const HomeSources &sources)
{
    const auto &page = sources.recentSongs;
    const SectionPhase phase = desktopSectionPhase(page);
    QVariantMap section = sectionVariant(sectionPhaseName(phase),
                                         phase == SectionPhase::Error
                                             ? u"desktop-recent-songs-error"_s
                                             : u"desktop-recent-songs-"_s + sectionPhaseName(phase),
                                         isOfflineFailure(page));
    if (phase != SectionPhase::Data)
        return section;
    QVariantList items;
    for (const SongResponse &song : page.value().content().mid(0, kShownSongs))
        items.append(homeSongItem(song));
    // Only the phase changes to "empty"; the key keeps the ending it got from the data phase. In
    // the songbooks module the key follows the name and ends in "empty" too.
    if (items.isEmpty())
        section[u"phase"_s] = u"empty"_s;
    section[u"items"_s] = items;
    return section;
}

QVariantMap songbooksVariant(const HomeSources &sources,
                             const QList<OrganizationResponse> &knownOrganizations)
{
    const auto &visited = sources.visitedSongbooks;
    SectionPhase phase = desktopSectionPhase(visited);
    // A visited list that is empty while the songbooks themselves are still unknown says
    // nothing yet.
    if (phase == SectionPhase::Data && visited.value().isEmpty() && !sources.songbooks.hasValue())
        phase = SectionPhase::Loading;
    QString name = sectionPhaseName(phase);
    // An empty list that is still in the data phase here is truly empty, since the check above has
    // turned the undecided case into loading. With songbooks known and none visited, the name
    // becomes "empty" and the map is returned without "items".
    if (phase == SectionPhase::Data && visited.value().isEmpty())
        name = u"empty"_s;
    QVariantMap section =
        sectionVariant(name,
                       phase == SectionPhase::Error ? u"desktop-songbooks-error"_s
                                                    : u"desktop-songbooks-"_s + name,
                       isOfflineFailure(visited));
    if (name != u"data"_s)
        return section;
    QVariantList items;
    for (const SongbookResponse &songbook : visited.value().mid(0, kShownSongbooks))
        items.append(homeSongbookItem(songbook, knownOrganizations));
    section[u"items"_s] = items;
    return section;
}

} // namespace

void DesktopHomeState::derive(const HomeSources &sources, const HomeCounts &counts,
                              const QDateTime &now)
{
    const std::optional<qint64> userId = signedInUserId();
    // While the organizations are unknown an empty list stands in, so songbook cards appear at
    // once with a blank organization name.
    const auto &known = sources.knownOrganizations.valueOrNull();
    m_leftPane = leftPaneVariant(desktopLeftPane(counts));
    m_nextUp = nextUpVariant(sources, userId, now);
    m_recentSongs = recentSongsVariant(sources);
    m_songbooks = songbooksVariant(sources, known.value_or(QList<OrganizationResponse>()));
    m_quickActionsReady = desktopQuickActionsReady(sources);
}

} // namespace melodeck
