/*
 * Edits a copy of one member's permissions and stores it on request. setMember() fills the copy
 * from the member's map, the setters change it locally, and save() sends all flags together, then
 * invalidates the member list. The map itself stays unchanged by edits.
 */
#include "organizations/screens/edit_member_permissions_dialog_state.h"

#include "components/toast_feedback.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/data/organization_repository.h"
#include "organizations/screens/member_variant.h"
#include "organizations/screens/permission_flags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void EditMemberPermissionsDialogState::attached() {}

void EditMemberPermissionsDialogState::setOrganizationId(qint64 id)
{
    m_organizationId = id;
    Q_EMIT changed();
}

void EditMemberPermissionsDialogState::setMember(const QVariantMap &member)
{
    m_member = member;
    // The working flags come from the same map, so assigning a member again discards switches that
    // were not saved.
    m_permissions = permissionsFromVariant(member);
    Q_EMIT changed();
}

QVariantMap EditMemberPermissionsDialogState::permissions() const
{
    return permissionsToVariant(m_permissions);
}

bool EditMemberPermissionsDialogState::allSelected() const
{
    return allGranted(m_permissions);
}

void EditMemberPermissionsDialogState::setPermission(const QString &name, bool value)
{
    // The free function's result decides whether the view is notified; the qualifier keeps this
    // method from calling itself.
    if (melodeck::setPermission(m_permissions, name, value))
        Q_EMIT changed();
}

void EditMemberPermissionsDialogState::setAllPermissions(bool value)
{
    m_permissions = allPermissions(value);
    Q_EMIT changed();
}

QCoro::Task<void> EditMemberPermissionsDialogState::save()
{
    QPointer<ProviderContainer> container = registry();
    if (!container || m_saving)
        co_return;
    QPointer<EditMemberPermissionsDialogState> self(this);
    // Set before the first suspension, so a second save() during the request stops at the check
    // above.
    m_saving = true;
    Q_EMIT changed();
    const qint64 organizationId = m_organizationId;
    std::exception_ptr failure;
    try {
        const MemberResponse updated =
            co_await container->read(organizationRepositoryProvider)
                ->updateMemberPermissions(organizationId, m_member.value(u"userId"_s).toLongLong(),
                                          m_permissions);
        // Independent of the dialog's life: the stored flags changed, so the cached members must
        // reload even if it was closed.
        if (container)
            container->invalidate(organizationMembersApiProvider(organizationId));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    // A failure is reported even after the dialog has gone, since the user would otherwise not
    // learn of it; the success toast appears only while it exists.
    if (failure)
        showFailureToast(*container, failure, u"api_errors.generic"_s);
    else if (self)
        showSuccessKey(*container, u"organization.permissions_updated"_s);
    if (!self)
        co_return;
    m_saving = false;
    Q_EMIT changed();
    // After a failure only the busy flag is reset; the chosen flags remain, ready for another
    // attempt.
    if (!failure)
        Q_EMIT saved();
}

} // namespace melodeck
