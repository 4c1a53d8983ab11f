/*
 * Runs leaving and deleting an organisation as coroutines that hold the registry weakly. Both
 * raise the exit request, call the service, then clean up what the lost access leaves behind.
 * After an await the registry and the signed-in user are checked again before anything more is
 * done or shown. Deletion also sets a mark beforehand and takes it back if the service refuses.
 */
#include "organizations/screens/organization_exit_flows.h"

#include "components/toast_feedback.h"
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_access_cleanup_coordinator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/organization_neighbours_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// False as well when the registry is gone, so callers may dereference the container after a true
// answer. The user is optional twice: the state may hold no value, and the value may hold no user.
bool isSignedIn(const QPointer<ProviderContainer> &container, qint64 userId)
{
    if (!container)
        return false;
    const auto &user = container->notifier(userMeProvider).state().valueOrNull();
    return user && *user && (*user)->id() == userId;
}

} // namespace

QCoro::Task<void> leaveOrganization(QPointer<ProviderContainer> container, qint64 organizationId,
                                    qint64 userId)
{
    if (!container)
        co_return;
    // Read before the first await, while the registry is known to exist.
    const auto cleanup = container->read(organizationAccessCleanupProvider);
    container->notifier(organizationExitNavigationProvider).request(organizationId);
    std::exception_ptr failure;
    try {
        co_await container->notifier(organizationsApiProvider)
            .leaveOrganization(organizationId, userId);
        if (!isSignedIn(container, userId))
            co_return;
        co_await cleanup->cleanupLostOrganizationAccess(organizationId, u"self_leave"_s);
    } catch (...) {
        failure = std::current_exception();
    }
    // Failures of the service call and of the cleanup both end up here.
    if (failure && isSignedIn(container, userId))
        showFailureToast(*container, failure, u"api_errors.generic"_s);
}

QCoro::Task<void> deleteOrganization(QPointer<ProviderContainer> container, qint64 organizationId,
                                     qint64 ownerId)
{
    if (!container)
        co_return;
    const auto cleanup = container->read(organizationAccessCleanupProvider);
    const OrganizationDeletionMarks marks = container->read(organizationDeletionMarksProvider);
    // The mark is set before the exit request and the service call, so it already stands while
    // they run.
    marks.begin(*container, organizationId, ownerId);
    container->notifier(organizationExitNavigationProvider).request(organizationId);
    bool deleted = false;
    std::exception_ptr failure;
    try {
        co_await container->notifier(organizationsApiProvider).deleteOrganization(organizationId);
        // Separates a refused deletion from a cleanup that failed after the organisation was gone.
        deleted = true;
        if (!isSignedIn(container, ownerId))
            co_return;
        co_await cleanup->cleanupLostOrganizationAccess(organizationId,
                                                        u"organization_deleted_by_owner"_s);
        if (isSignedIn(container, ownerId))
            showSuccessKey(*container, u"organization.actions.delete_organization_success"_s);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !container)
        co_return;
    // Runs even if another user has signed in, since the mark belongs to ownerId; the toast below
    // does not. After a successful deletion the mark stays, whatever the cleanup did.
    if (!deleted)
        marks.cancel(*container, organizationId, ownerId);
    if (isSignedIn(container, ownerId))
        showFailureToast(*container, failure, u"organization.actions.delete_organization_failed"_s);
}

} // namespace melodeck
