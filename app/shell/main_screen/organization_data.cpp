/*
 * Gives the main screen plain functions over the organisation providers, each taking only the
 * container and, where needed, an organisation id. The questions await a provider's future and the
 * list reload awaits the notifier's refresh. The other two return nothing: one starts a detached
 * task, the other only invalidates a provider.
 */
#include "shell/main_screen/organization_data.h"

#include "organizations/application/organization_access_cleanup_coordinator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Shared by the two access checks below. Neither it nor they catch an error thrown while awaiting,
// so a failed load reaches their caller instead of reading as false.
QCoro::Task<OrganizationAccessPolicy> policyOf(ProviderContainer &container, qint64 organizationId)
{
    co_return co_await container.notifier(organizationAccessPolicyProvider(organizationId))
        .future();
}

} // namespace

QCoro::Task<QList<OrganizationResponse>> refreshOrganizations(ProviderContainer &container)
{
    co_return co_await container.notifier(organizationsApiProvider).refresh();
}

void reconcileOrganizationsOnResume(ProviderContainer &container)
{
    runDetached(container.read(organizationAccessCleanupProvider)
                    ->reconcileOrganizations(u"app_resumed"_s));
}

QCoro::Task<bool> canEditSetlists(ProviderContainer &container, qint64 organizationId)
{
    const OrganizationAccessPolicy policy = co_await policyOf(container, organizationId);
    co_return policy.canEditSetlists();
}

QCoro::Task<bool> isOwnerOrMember(ProviderContainer &container, qint64 organizationId)
{
    const OrganizationAccessPolicy policy = co_await policyOf(container, organizationId);
    // Either flag is enough: an owner whose isMember is false still gets true.
    co_return policy.isOwner || policy.isMember;
}

void discardOrganizationMembers(ProviderContainer &container, qint64 organizationId)
{
    container.invalidate(organizationMembersApiProvider(organizationId));
}

QCoro::Task<QList<OrganizationResponse>> editableSongOrganizations(ProviderContainer &container)
{
    co_return co_await container.notifier(editableSongOrganizationsProvider).future();
}

} // namespace melodeck
