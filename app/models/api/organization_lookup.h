#pragma once

#include "models/api/organization_response.h"

#include <QList>

namespace melodeck {

// The organisation with `id` in the list, or null; valid while the list is.
const OrganizationResponse *findOrganization(const QList<OrganizationResponse> &organizations,
                                             qint64 id);

} // namespace melodeck
