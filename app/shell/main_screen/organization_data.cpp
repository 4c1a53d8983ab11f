#include "shell/main_screen/organization_data.h"

namespace melodeck {

QCoro::Task<QList<OrganizationResponse>> refreshOrganizations(ProviderContainer &)
{
    co_return {};
}

void reconcileOrganizationsOnResume(ProviderContainer &) {}

QCoro::Task<bool> canEditSetlists(ProviderContainer &, qint64)
{
    co_return false;
}

QCoro::Task<bool> isOwnerOrMember(ProviderContainer &, qint64)
{
    co_return false;
}

void discardOrganizationMembers(ProviderContainer &, qint64) {}

QCoro::Task<QList<OrganizationResponse>> editableSongOrganizations(ProviderContainer &)
{
    co_return {};
}

} // namespace melodeck
