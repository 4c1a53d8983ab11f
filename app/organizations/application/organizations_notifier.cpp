/*
 * Keeps the organisation list as asynchronous state, loading it through the repository and
 * publishing edited copies. Loads are numbered from a counter that build and refresh share, so a
 * reply that was overtaken gives way to the published list. Creating and editing wait for the
 * service's answer and then change the list. Leaving and deleting remove the entry first, hide its
 * id from loads through the pending set, and restore it on failure. A coroutine that touches the
 * notifier after a wait takes an alive guard beforehand and consults it on resuming.
 */
#include "organizations/application/organizations_notifier.h"

#include "core/org_access_forbidden_events.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/settled_watch.h"
#include "organizations/data/organization_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Organizations = QList<OrganizationResponse>;

// Gives the position of the first entry with this id, or -1 when there is none: in a list with ids
// 4, 7, 9, id 7 gives 1.
qsizetype indexOf(const Organizations &organizations, qint64 organizationId)
{
    const auto found =
        std::find_if(organizations.begin(), organizations.end(),
                     [&](const OrganizationResponse &item) { return item.id() == organizationId; });
    return found == organizations.end() ? -1 : std::distance(organizations.begin(), found);
}

} // namespace

QCoro::Task<Organizations> OrganizationsNotifier::build()
{
    // Taken before the first wait, because the notifier may be disposed while the coroutine is
    // suspended.
    auto alive = aliveGuard();
    const AuthState session = co_await settledWatch(alive, ref(), authProvider);
    // Signed out means an empty list, with no request sent and no load number used.
    if (!session.isAuthenticated)
        co_return {};
    // Numbers follow the order in which requests start, not the order in which replies arrive.
    const quint64 number = ++m_loadsStarted;
    Organizations fresh = co_await ref().read(organizationRepositoryProvider)->listOrganizations();
    if (!alive)
        co_return {};
    // If this load took 1 and a refresh took 2 and published first, 1 < 2 holds and the refreshed
    // list stays.
    if (number < m_newestPublished && state().hasValue())
        co_return state().value();
    m_newestPublished = number;
    co_return withoutPending(std::move(fresh));
}

QCoro::Task<Organizations> OrganizationsNotifier::refresh()
{
    auto alive = aliveGuard();
    const quint64 number = ++m_loadsStarted;
    // Noted before the request, so the reply is compared with the list as it stood when the
    // refresh began. With no value yet there is nothing to report.
    QList<qint64> previousIds;
    if (const auto &current = state().valueOrNull()) {
        for (const OrganizationResponse &organization : *current)
            previousIds.append(organization.id());
    }
    Organizations fresh = co_await ref().read(organizationRepositoryProvider)->listOrganizations();
    if (!alive)
        co_return fresh;
    if (number < m_newestPublished) {
        // A newer reply has been published and has reported what vanished.
        co_return state().valueOrNull().value_or(Organizations());
    }
    m_newestPublished = number;
    for (const qint64 id : std::as_const(previousIds)) {
        // Compared with the raw reply, before pending ids are filtered out, so an organisation the
        // service still lists is not reported as lost. With 4 and 7 before and only 4 in the
        // reply, 7 is reported.
        if (id >= 1 && indexOf(fresh, id) < 0) {
            // Delivered at once: the cleanup's first steps run before the list is published.
            orgAccessForbiddenEvents().publish(
                {id, OrgAccessLossSource::authoritativeOrganizationList});
        }
    }
    // Checked again without a wait in between, because subscribers run inside the publish call and
    // may have disposed this notifier.
    if (!alive)
        co_return fresh;
    Organizations published = withoutPending(std::move(fresh));
    publishList(published);
    co_return published;
}

// A failed request throws out of the wait and leaves the list as it was. The created record is
// returned even when the notifier is gone.
QCoro::Task<OrganizationResponse> OrganizationsNotifier::createOrganization(QString name,
                                                                            OrganizationType type)
{
    auto alive = aliveGuard();
    OrganizationResponse created =
        co_await ref().read(organizationRepositoryProvider)->createOrganization(name, type);
    if (alive) {
        // Read after the wait, so changes published while the request was running are kept.
        Organizations list = state().valueOrNull().value_or(Organizations());
        list.append(created);
        publishList(std::move(list));
    }
    co_return created;
}

// An argument left empty is not sent. The cached entry is replaced by the service's whole record,
// not patched from the arguments.
QCoro::Task<void> OrganizationsNotifier::updateOrganization(qint64 organizationId,
                                                            std::optional<QString> name,
                                                            std::optional<OrganizationType> type)
{
    auto alive = aliveGuard();
    const OrganizationResponse updated = co_await ref()
                                             .read(organizationRepositoryProvider)
                                             ->updateOrganization(organizationId, name, type);
    if (alive)
        replaceCached(updated);
}

QCoro::Task<void> OrganizationsNotifier::uploadImage(qint64 organizationId, QByteArray bytes,
                                                     QString fileName)
{
    auto alive = aliveGuard();
    const OrganizationResponse updated = co_await ref()
                                             .read(organizationRepositoryProvider)
                                             ->uploadImage(organizationId, bytes, fileName);
    if (alive)
        replaceCached(updated);
}

QCoro::Task<void> OrganizationsNotifier::deleteLogo(qint64 organizationId)
{
    auto alive = aliveGuard();
    const OrganizationResponse updated =
        co_await ref().read(organizationRepositoryProvider)->deleteLogo(organizationId);
    if (alive)
        replaceCached(updated);
}

QCoro::Task<void> OrganizationsNotifier::leaveOrganization(qint64 organizationId, qint64 userId)
{
    auto repository = ref().read(organizationRepositoryProvider);
    // Built as a named value: a converted temporary passed to a coroutine inside co_await is
    // destroyed twice by this compiler.
    std::function<QCoro::Task<void>()> request = [repository, organizationId, userId] {
        // The inner lambda captures nothing: parameters are copied into the coroutine's frame,
        // while captures would live in a lambda object that can be gone when the coroutine
        // resumes.
        return [](std::shared_ptr<OrganizationRepository> repo, qint64 org,
                  qint64 user) -> QCoro::Task<void> {
            co_await repo->updateMemberStatus(org, user, MemberStatus::left);
        }(repository, organizationId, userId);
    };
    co_await removeOptimistically(organizationId, std::move(request));
}

QCoro::Task<void> OrganizationsNotifier::deleteOrganization(qint64 organizationId)
{
    // The request holds a shared pointer, which keeps the repository in existence while the
    // removal runs.
    auto repository = ref().read(organizationRepositoryProvider);
    std::function<QCoro::Task<void>()> request = [repository, organizationId] {
        return repository->deleteOrganization(organizationId);
    };
    co_await removeOptimistically(organizationId, std::move(request));
}

// Changes the local list only and sends nothing; without a loaded value it does nothing.
void OrganizationsNotifier::removeCachedOrganization(qint64 organizationId)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    Organizations remaining = *current;
    remaining.removeIf(
        [&](const OrganizationResponse &item) { return item.id() == organizationId; });
    publishList(std::move(remaining));
}

int OrganizationsNotifier::count() const
{
    const auto &current = state().valueOrNull();
    return current ? static_cast<int>(current->size()) : 0;
}

// Hides the entry, runs the request, then either finishes or undoes the removal and rethrows.
QCoro::Task<void>
OrganizationsNotifier::removeOptimistically(qint64 organizationId,
                                            std::function<QCoro::Task<void>()> request)
{
    auto alive = aliveGuard();
    // A copy of the list, since the removal below changes the state and a restore needs the old
    // entry and its position.
    const Organizations noted = state().valueOrNull().value_or(Organizations());
    const qsizetype position = indexOf(noted, organizationId);
    // The user is optional inside an optional value; this flattens both, so "not loaded" and "no
    // user" read the same.
    const std::optional<UserResponse> userAtStart =
        ref().read(userMeProvider).valueOrNull().value_or(std::nullopt);

    // Marked before the wait, so a load that replies meanwhile cannot bring the entry back.
    m_pendingRemovals.insert(organizationId);
    removeCachedOrganization(organizationId);
    std::exception_ptr failure;
    try {
        co_await request();
    } catch (...) {
        // Held instead of rethrown here, so that the pending mark is cleared after success and
        // failure alike.
        failure = std::current_exception();
    }
    if (!alive) {
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    m_pendingRemovals.remove(organizationId);
    if (!failure)
        co_return;

    const std::optional<UserResponse> userNow =
        ref().read(userMeProvider).valueOrNull().value_or(std::nullopt);
    // Being without a user at either end counts as a change, so one user's entry is not put into
    // another's list.
    const bool sameUser = userAtStart && userNow && userNow->id() == userAtStart->id();
    const auto &current = state().valueOrNull();
    const bool listedAgain = current && indexOf(*current, organizationId) >= 0;
    if (position >= 0 && sameUser && !listedAgain) {
        Organizations restored = current.value_or(Organizations());
        // The list may have shrunk: an entry noted at position 2, with one entry left now, goes in
        // at 1, the end.
        restored.insert(std::min(position, restored.size()), noted.at(position));
        publishList(std::move(restored));
    }
    std::rethrow_exception(failure);
}

void OrganizationsNotifier::replaceCached(const OrganizationResponse &organization)
{
    Organizations list = state().valueOrNull().value_or(Organizations());
    // Iterating by non-const reference detaches this copy, so the list held in the state is not
    // altered in place.
    for (OrganizationResponse &item : list) {
        if (item.id() == organization.id())
            item = organization;
    }
    publishList(std::move(list));
}

Organizations OrganizationsNotifier::withoutPending(Organizations organizations) const
{
    organizations.removeIf(
        [this](const OrganizationResponse &item) { return m_pendingRemovals.contains(item.id()); });
    return organizations;
}

// Every list change made outside build is published through here.
void OrganizationsNotifier::publishList(Organizations organizations)
{
    setState(AsyncValue<Organizations>::data(std::move(organizations)));
}

const NotifierProvider<OrganizationsNotifier> organizationsApiProvider{
    u"organizationsApiProvider"_s};

} // namespace melodeck
