#pragma once

#include "models/api/organization_response.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace melodeck {

class ProviderContainer;

// What the main screen uses of the organisation data.

// Reloads the organisation list; fails with the request's error.
QCoro::Task<QList<OrganizationResponse>> refreshOrganizations(ProviderContainer &container);
// Starts the reconciliation of organisation access after a return from the background.
void reconcileOrganizationsOnResume(ProviderContainer &container);
// Whether the organisation's access policy lets the user edit its set lists.
QCoro::Task<bool> canEditSetlists(ProviderContainer &container, qint64 organizationId);
// Whether the user owns or belongs to the organisation, by its access policy.
QCoro::Task<bool> isOwnerOrMember(ProviderContainer &container, qint64 organizationId);
// Discards the organisation's cached members so they reload.
void discardOrganizationMembers(ProviderContainer &container, qint64 organizationId);
// The organisations in which the user may create songs.
QCoro::Task<QList<OrganizationResponse>> editableSongOrganizations(ProviderContainer &container);

} // namespace melodeck
