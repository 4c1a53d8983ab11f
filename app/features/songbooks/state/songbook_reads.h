#pragma once

#include "models/api/organization_response.h"
#include "models/api/songbook_response.h"
#include "organizations/domain/organization_access_policy.h"
#include "registry/provider_container.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// What the songbook screens read of the loaded data; nothing while it is not loaded.

QList<OrganizationResponse> loadedOrganizations(ProviderContainer &container);
std::optional<SongbookResponse> loadedSongbook(ProviderContainer &container, qint64 songbookId);
// Always in the personal library; in an organisation once its policy is known and grants
// `right`.
bool songbookRightGranted(ProviderContainer &container, const SongbookResponse &songbook,
                          bool (OrganizationAccessPolicy::*right)() const);
// The date part of the time as the service sent it (not moved into the local day), written
// in the interface language.
QString songbookUpdatedOn(const QDateTime &updatedAt);

} // namespace melodeck
