/*
 * Answers whether songs of one library have a songbook or set list to go into. Both checks turn
 * the editable organisations into a set of ids and look for the first collection that passes
 * takesSongsOf; set lists must also pass the date check. Nothing is stored between calls.
 */
#include "features/library/collection_targets.h"

#include <QSet>

namespace melodeck {

namespace {

QSet<qint64> idsOf(const std::optional<QList<OrganizationResponse>> &organizations)
{
    // A list that is not there gives an empty set: organisation songs then find no target, while
    // personal songs are unaffected.
    QSet<qint64> ids;
    if (organizations) {
        for (const OrganizationResponse &organization : *organizations)
            ids.insert(organization.id());
    }
    return ids;
}

// Same library, and the user may edit there when it is an organisation.
bool takesSongsOf(std::optional<qint64> collectionOrganizationId,
                  std::optional<qint64> songsOrganizationId, const QSet<qint64> &editable)
{
    // Two empty ids are equal, so personal songs match personal collections. Songs of organisation
    // 3 need a collection of 3 and 3 among the editable ids; a personal collection does not take
    // them.
    if (collectionOrganizationId != songsOrganizationId)
        return false;
    return !songsOrganizationId || editable.contains(*songsOrganizationId);
}

} // namespace

bool hasAvailableSongbookTarget(
    const std::optional<QList<OrganizationResponse>> &editableOrganizations,
    const std::optional<QList<SongbookResponse>> &songbooks,
    std::optional<qint64> songsOrganizationId)
{
    if (!songbooks)
        return false;
    const QSet<qint64> editable = idsOf(editableOrganizations);
    return std::any_of(
        songbooks->cbegin(), songbooks->cend(), [&](const SongbookResponse &songbook) {
            return takesSongsOf(songbook.organizationId(), songsOrganizationId, editable);
        });
}

bool hasAvailableSetlistTarget(
    const std::optional<QList<OrganizationResponse>> &editableOrganizations,
    const std::optional<QList<SetlistResponse>> &setlists,
    std::optional<qint64> songsOrganizationId, QDate today)
{
    if (!setlists)
        return false;
    const QSet<qint64> editable = idsOf(editableOrganizations);
    return std::any_of(setlists->cbegin(), setlists->cend(), [&](const SetlistResponse &setlist) {
        return takesSongsOf(setlist.organizationId(), songsOrganizationId, editable) &&
               isUpcomingOrTodaySetlist(setlist, today);
    });
}

bool isUpcomingOrTodaySetlist(const SetlistResponse &setlist, QDate today)
{
    // A set list without a date is never a target.
    if (!setlist.performanceDate())
        return false;
    // Compares days only, so a performance earlier today still counts.
    return setlist.performanceDate()->date() >= today;
}

} // namespace melodeck
