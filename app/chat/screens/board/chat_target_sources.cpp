/*
 * Derives the new-chat choices from other providers, so the results are recomputed when those
 * change. The organisations come first, sorted by name; the members provider builds on that list,
 * watches one member list per organisation and merges them for the signed-in user. Errors are
 * passed on before loading is considered, at both stages.
 */
#include "chat/screens/board/chat_target_sources.h"

#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/ref.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<AsyncValue<QList<OrganizationResponse>>> chatTargetOrganizationsProvider{
    u"chatTargetOrganizationsProvider"_s, [](Ref &ref) {
        const auto organizations = ref.watch(accessibleOrganizationsProvider);
        if (organizations.hasError())
            return AsyncValue<QList<OrganizationResponse>>::error(organizations.error());
        // A reload counts as loading even though an earlier value is still held, so the old
        // organisations are not offered meanwhile.
        if (!organizations.hasValue() || (organizations.isLoading() && organizations.isReloading()))
            return AsyncValue<QList<OrganizationResponse>>::loading();
        return AsyncValue<QList<OrganizationResponse>>::data(
            sortedChatOrganizations(organizations.value()));
    }};

const Provider<AsyncValue<QList<ChatTargetMember>>> chatTargetMembersProvider{
    u"chatTargetMembersProvider"_s, [](Ref &ref) {
        using Members = AsyncValue<QList<ChatTargetMember>>;
        const auto me = ref.watch(userMeProvider);
        if (me.hasError())
            return Members::error(me.error());
        if (!me.hasValue())
            return Members::loading();
        // A loaded but empty user means there is nobody to choose targets for: an empty list, not
        // an error or endless loading.
        if (!me.value())
            return Members::data({});
        const auto organizations = ref.watch(chatTargetOrganizationsProvider);
        if (organizations.hasError())
            return Members::error(organizations.error());
        if (!organizations.hasValue())
            return Members::loading();
        QList<QList<MemberResponse>> lists;
        bool loading = false;
        for (const OrganizationResponse &organization : organizations.value()) {
            const auto members = ref.watch(organizationMembersApiProvider(organization.id()));
            if (members.hasError())
                return Members::error(members.error());
            // The loop goes on past a list that is still loading, so the later lists are watched
            // in the same pass and need not wait for it.
            loading = loading || !members.hasValue();
            lists.append(members.valueOrNull().value_or(QList<MemberResponse>()));
        }
        if (loading)
            return Members::loading();
        return Members::data(
            collectChatTargetMembers(me.value()->id(), organizations.value(), lists));
    }};

} // namespace melodeck
