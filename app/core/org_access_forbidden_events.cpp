/*
 * Keeps one broadcaster, built on first use, and publishes refusals through it; an absent id
 * passes the check, since the refusal still counts.
 */
#include "core/org_access_forbidden_events.h"

namespace melodeck {

OrgAccessForbiddenEvents &orgAccessForbiddenEvents()
{
    static OrgAccessForbiddenEvents events;
    return events;
}

void reportOrgAccessForbidden(std::optional<qint64> organizationId)
{
    if (organizationId && *organizationId <= 0)
        return;
    orgAccessForbiddenEvents().publish(
        OrgAccessForbiddenEvent{organizationId, OrgAccessLossSource::apiError});
}

} // namespace melodeck
