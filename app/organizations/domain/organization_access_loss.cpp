/*
 * Decides whether a loss notice touches a given song, songbook, set list or conversation. Each
 * check compares the item's own organisation id first and then falls back on the id sets carried
 * by the notice, which catches items whose organisation is unknown or a different one.
 */
#include "organizations/domain/organization_access_loss.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString printedName(OrgAccessLossSource source)
{
    return source == OrgAccessLossSource::apiError
               ? u"OrgAccessLossSource.apiError"_s
               : u"OrgAccessLossSource.authoritativeOrganizationList"_s;
}

bool OrganizationAccessLoss::affectsSong(std::optional<qint64> songOrganizationId,
                                         qint64 songId) const
{
    // An empty optional never equals a plain number, so an item with no organisation id goes on to
    // the id set.
    if (songOrganizationId == organizationId)
        return true;
    return songIds.contains(songId);
}

bool OrganizationAccessLoss::affectsSongbook(std::optional<qint64> songbookOrganizationId,
                                             std::optional<qint64> songbookId) const
{
    if (songbookOrganizationId == organizationId)
        return true;
    // The presence test must come before the dereference; a songbook without an id matches only
    // through its organisation.
    return songbookId && songbookIds.contains(*songbookId);
}

bool OrganizationAccessLoss::affectsSetlist(std::optional<qint64> setlistId,
                                            std::optional<qint64> setlistOrganizationId) const
{
    if (setlistOrganizationId == organizationId)
        return true;
    return setlistId && setlistIds.contains(*setlistId);
}

bool OrganizationAccessLoss::affectsConversation(
    std::optional<qint64> conversationId, std::optional<qint64> setlistId,
    std::optional<qint64> conversationOrganizationId) const
{
    if (conversationOrganizationId == organizationId)
        return true;
    if (conversationId && conversationIds.contains(*conversationId))
        return true;
    // A conversation also falls with its set list. With setlistIds {12}, conversation 40 of set
    // list 12 is affected even if 40 is not in conversationIds and its organisation id is absent.
    return setlistId && setlistIds.contains(*setlistId);
}

} // namespace melodeck
