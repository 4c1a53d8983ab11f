/*
 * Loads the member rows of one organisation, removes superseded rows of the owner, and lets
 * callers refresh or edit the held list. `build()` and `refresh()` both go through `load()`, which
 * fetches the rows and then looks up the owner, first in the organisation list already held and
 * otherwise by waiting for it. An unknown owner is no error: the rows then stay as they came. The
 * local edits need a held list and do nothing without one.
 */
#include "organizations/application/organization_members_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/settled_watch.h"
#include "organizations/data/organization_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Members = QList<MemberResponse>;

// Gives none both when the list is not loaded and when the organisation is missing from it;
// `ownerId()` treats the two alike and goes on to wait for the list.
std::optional<qint64> ownerIn(const std::optional<QList<OrganizationResponse>> &organizations,
                              qint64 organizationId)
{
    if (!organizations)
        return std::nullopt;
    const OrganizationResponse *organization = findOrganization(*organizations, organizationId);
    return organization ? std::optional(organization->ownerId()) : std::nullopt;
}

// The service may still list the owner's old member row beside the owner row.
Members withoutLegacyOwnerRows(Members members, qint64 ownerId)
{
    // With owner 5 and the rows 5 as owner, 5 in another role and 8, the second row goes. Without
    // an owner row for 5 nothing is removed, so the owner does not vanish from the list.
    const bool ownerListed = std::any_of(members.begin(), members.end(), [&](const auto &row) {
        return row.userId() == ownerId && row.role() == OrganizationRole::owner;
    });
    if (ownerListed) {
        members.removeIf([&](const MemberResponse &row) {
            return row.userId() == ownerId && row.role() != OrganizationRole::owner;
        });
    }
    return members;
}

} // namespace

QCoro::Task<Members> OrganizationMembersNotifier::build()
{
    const AuthState session = co_await settledWatch(aliveGuard(), ref(), authProvider);
    if (!session.isAuthenticated)
        co_return {};
    co_return co_await load();
}

QCoro::Task<Members> OrganizationMembersNotifier::refresh()
{
    auto alive = aliveGuard();
    const AsyncValue<AuthState> session = ref().read(authProvider);
    // A session without a value counts as signed out: no request is sent and the list becomes
    // empty.
    const bool signedIn = session.hasValue() && session.value().isAuthenticated;
    // Not a conditional expression: g++ 12 frees the frame twice for a co_await inside one.
    Members members;
    if (signedIn)
        members = co_await load();
    // The caller gets the rows even when the notifier was destroyed during the wait; only its
    // state must not be touched then.
    if (alive)
        setState(AsyncValue<Members>::data(members));
    co_return members;
}

QCoro::Task<Members> OrganizationMembersNotifier::load()
{
    auto alive = aliveGuard();
    Members members =
        co_await ref().read(organizationRepositoryProvider)->listMembers(m_organizationId);
    // `ownerId()` uses `ref()`, so it must not start once the notifier is gone; the rows are then
    // returned unfiltered.
    if (!alive)
        co_return members;
    const std::optional<qint64> owner = co_await ownerId();
    co_return owner ? withoutLegacyOwnerRows(std::move(members), *owner) : members;
}

QCoro::Task<std::optional<qint64>> OrganizationMembersNotifier::ownerId()
{
    auto alive = aliveGuard();
    if (const auto owner =
            ownerIn(ref().read(organizationsApiProvider).valueOrNull(), m_organizationId))
        co_return owner;
    // A failing organisation list must not fail the member list, so the error ends as an unknown
    // owner.
    try {
        const QList<OrganizationResponse> organizations =
            co_await ref().notifier(organizationsApiProvider).future();
        if (!alive)
            co_return std::nullopt;
        co_return ownerIn(organizations, m_organizationId);
    } catch (...) {
    }
    co_return std::nullopt;
}

void OrganizationMembersNotifier::markStatusLocally(qint64 userId)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    // The new list is completed before it is published, because `current` may refer to the very
    // state that publishing replaces.
    Members changed;
    for (const MemberResponse &row : *current)
        changed.append(row.userId() == userId ? row.withStatus(MemberStatus::canceled) : row);
    // Published even when nothing changed.
    publish(AsyncValue<Members>::data(std::move(changed)));
}

void OrganizationMembersNotifier::removeLocally(qint64 userId)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    Members remaining = *current;
    remaining.removeIf([&](const MemberResponse &row) { return row.userId() == userId; });
    publish(AsyncValue<Members>::data(std::move(remaining)));
}

int OrganizationMembersNotifier::count() const
{
    const auto &current = state().valueOrNull();
    return current ? static_cast<int>(current->size()) : 0;
}

const NotifierFamily<qint64, OrganizationMembersNotifier> organizationMembersApiProvider =
    makeNotifierFamily<qint64, OrganizationMembersNotifier>(u"organizationMembersApiProvider"_s,
                                                            false);

} // namespace melodeck
