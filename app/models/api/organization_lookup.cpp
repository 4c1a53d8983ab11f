/*
 * Searches the list from the front and returns a pointer to the first match inside it, without
 * copying the organisation.
 */
#include "models/api/organization_lookup.h"

namespace melodeck {

const OrganizationResponse *findOrganization(const QList<OrganizationResponse> &organizations,
                                             qint64 id)
{
    for (const OrganizationResponse &organization : organizations) {
        if (organization.id() == id)
            return &organization;
    }
    return nullptr;
}

} // namespace melodeck
