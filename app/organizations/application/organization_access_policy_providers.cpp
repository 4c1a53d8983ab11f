/*
 * Works out what the signed-in user may do in an organisation and derives organisation lists from
 * that. Data flows from the user and the organisation list to the user's member row, from there to
 * a policy, and from the policies to the editable lists; the recoverable list reads the member
 * rows directly. The builds get their inputs through settledWatch, handing it an alive guard taken
 * before the first wait.
 */
#include "organizations/application/organization_access_policy_providers.h"

#include "features/auth/application/user_me_notifier.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/settled_watch.h"
#include "organizations/domain/membership_match.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Organizations = QList<OrganizationResponse>;

NotifierProvider<DerivedOrganizationsNotifier>::Create
derived(DerivedOrganizationsNotifier::Kind kind)
{
    // The kind is captured by value, so all the derived lists share one class and differ only in
    // this argument.
    return [kind](Ref &ref) { return std::make_unique<DerivedOrganizationsNotifier>(ref, kind); };
}

} // namespace

QCoro::Task<OrganizationAccessPolicy> OrganizationAccessPolicyNotifier::build()
{
    auto alive = aliveGuard();
    const std::optional<UserResponse> user = co_await settledWatch(alive, ref(), userMeProvider);
    if (!user)
        co_return OrganizationAccessPolicy::noAccess();
    const Organizations organizations =
        co_await settledWatch(alive, ref(), organizationsApiProvider);
    const OrganizationResponse *organization = findOrganization(organizations, m_organizationId);
    if (!organization)
        co_return OrganizationAccessPolicy::noAccess();
    // Ownership is tested before the member row is asked for, so an owner gets the owner policy
    // even when the member list cannot be loaded.
    if (organization->ownerId() == user->id())
        co_return OrganizationAccessPolicy::owner();
    const std::optional<MemberResponse> row =
        co_await settledWatch(alive, ref(), currentUserMembershipProvider(m_organizationId));
    // A row alone is not enough: one with another status, such as canceled, falls through to no
    // access.
    if (row && row->status() == MemberStatus::accepted)
        co_return OrganizationAccessPolicy::member(*row);
    co_return OrganizationAccessPolicy::noAccess();
}

QCoro::Task<std::optional<MemberResponse>> CurrentUserMembershipNotifier::build()
{
    auto alive = aliveGuard();
    const std::optional<UserResponse> user = co_await settledWatch(alive, ref(), userMeProvider);
    if (!user)
        co_return std::nullopt;
    // A failure to load the members is not caught here; it reaches whoever waits for this row, and
    // `recoverable()` relies on that to skip the organisation.
    const QList<MemberResponse> members =
        co_await settledWatch(alive, ref(), organizationMembersApiProvider(m_organizationId));
    // The first matching row wins. If the user is listed twice, the later row has no influence on
    // the policy.
    for (const MemberResponse &row : members) {
        if (isMembershipForUser(row, *user))
            co_return row;
    }
    co_return std::nullopt;
}

QCoro::Task<Organizations> DerivedOrganizationsNotifier::build()
{
    switch (m_kind) {
    case Kind::accessible:
        co_return co_await accessible();
    case Kind::recoverableSongs:
        co_return co_await recoverable();
    // Takes the three editable kinds, which `editable()` tells apart itself. A kind added to the
    // enum without its own case would also land here and be filtered by the set-list right.
    default:
        co_return co_await editable();
    }
}

QCoro::Task<Organizations> DerivedOrganizationsNotifier::accessible()
{
    auto alive = aliveGuard();
    const std::optional<UserResponse> user = co_await settledWatch(alive, ref(), userMeProvider);
    if (!user)
        co_return {};
    co_return sortedByName(co_await settledWatch(alive, ref(), organizationsApiProvider));
}

QCoro::Task<Organizations> DerivedOrganizationsNotifier::editable()
{
    auto alive = aliveGuard();
    const Organizations candidates =
        co_await settledWatch(alive, ref(), accessibleOrganizationsProvider);
    Organizations kept;
    // The policies are awaited one after another, and an error from one of them ends the whole
    // list, in contrast to `recoverable()`, which leaves out only the organisation concerned.
    for (const OrganizationResponse &organization : candidates) {
        const OrganizationAccessPolicy policy = co_await settledWatch(
            alive, ref(), organizationAccessPolicyProvider(organization.id()));
        const bool keep = m_kind == Kind::editableSongs       ? policy.canEditSongs()
                          : m_kind == Kind::editableSongbooks ? policy.canEditSongbooks()
                                                              : policy.canEditSetlists();
        if (keep)
            kept.append(organization);
    }
    co_return sortedByName(std::move(kept));
}

QCoro::Task<Organizations> DerivedOrganizationsNotifier::recoverable()
{
    auto alive = aliveGuard();
    const std::optional<UserResponse> user = co_await settledWatch(alive, ref(), userMeProvider);
    if (!user)
        co_return {};
    const Organizations candidates =
        co_await settledWatch(alive, ref(), accessibleOrganizationsProvider);
    Organizations kept;
    for (const OrganizationResponse &organization : candidates) {
        // Owned organisations are kept before any member row is asked for, so a failing member
        // list cannot drop them.
        if (organization.ownerId() == user->id()) {
            kept.append(organization);
            continue;
        }
        std::optional<MemberResponse> row;
        try {
            row = co_await settledWatch(alive, ref(),
                                        currentUserMembershipProvider(organization.id()));
        } catch (...) {
            // The error is swallowed only while the notifier lives. Once it is gone the error must
            // travel on, because the next turn of the loop would use `ref()` of a destroyed
            // object.
            if (!alive)
                throw;
            continue;
        }
        // All three conditions count: an accepted row without the song right is left out, and so
        // is a canceled row that still carries the right.
        if (row && row->status() == MemberStatus::accepted && row->permissions().canEditSongs)
            kept.append(organization);
    }
    co_return sortedByName(std::move(kept));
}

int DerivedOrganizationsNotifier::count() const
{
    // The result is 0 while no list is available too, so 0 alone does not prove that the user has
    // no such organisation.
    const auto &current = state().valueOrNull();
    return current ? static_cast<int>(current->size()) : 0;
}

const NotifierFamily<qint64, OrganizationAccessPolicyNotifier> organizationAccessPolicyProvider =
    makeNotifierFamily<qint64, OrganizationAccessPolicyNotifier>(
        u"organizationAccessPolicyProvider"_s, false);
const NotifierFamily<qint64, CurrentUserMembershipNotifier> currentUserMembershipProvider =
    makeNotifierFamily<qint64, CurrentUserMembershipNotifier>(u"currentUserMembershipProvider"_s,
                                                              false);

const NotifierProvider<DerivedOrganizationsNotifier> accessibleOrganizationsProvider{
    u"accessibleOrganizationsProvider"_s, derived(DerivedOrganizationsNotifier::Kind::accessible)};
const NotifierProvider<DerivedOrganizationsNotifier> editableSongOrganizationsProvider{
    u"editableSongOrganizationsProvider"_s,
    derived(DerivedOrganizationsNotifier::Kind::editableSongs)};
const NotifierProvider<DerivedOrganizationsNotifier> editableSongbookOrganizationsProvider{
    u"editableSongbookOrganizationsProvider"_s,
    derived(DerivedOrganizationsNotifier::Kind::editableSongbooks)};
const NotifierProvider<DerivedOrganizationsNotifier> editableSetlistOrganizationsProvider{
    u"editableSetlistOrganizationsProvider"_s,
    derived(DerivedOrganizationsNotifier::Kind::editableSetlists)};
const NotifierProvider<DerivedOrganizationsNotifier> recoverableSongOrganizationsProvider{
    u"recoverableSongOrganizationsProvider"_s,
    derived(DerivedOrganizationsNotifier::Kind::recoverableSongs)};

} // namespace melodeck
