/*
 * Takes an invitation from typed input to the server's reply. The setters store a value and emit
 * changed; invite() then checks the address, asks isInvitingCurrentOwner() whether it is the
 * owner's own, sends the request and reports by toast. The coroutines hold guarded pointers,
 * because the dialog or the container can be destroyed while they are suspended.
 */
#include "organizations/screens/add_member_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "components/toast_feedback.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/auth/domain/email_rules.h"
#include "localization/translator.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/data/organization_repository.h"
#include "organizations/screens/permission_flags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AddMemberDialogState::attached() {}

void AddMemberDialogState::setOrganizationId(qint64 id)
{
    // Skipping equal values keeps a QML binding that writes back the same id from triggering
    // further notifications.
    if (id == m_organizationId)
        return;
    m_organizationId = id;
    Q_EMIT changed();
}

void AddMemberDialogState::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    // The error belongs to the previous text, so it goes with the first edit; invite() sets it
    // again if the new address fails too.
    m_emailError.clear();
    Q_EMIT changed();
}

QVariantMap AddMemberDialogState::permissions() const
{
    return permissionsToVariant(m_permissions);
}

bool AddMemberDialogState::allSelected() const
{
    return allGranted(m_permissions);
}

bool AddMemberDialogState::canSubmit() const
{
    // Serves the view only; invite() repeats the address check because submit() can be called
    // whatever this returns.
    return isValidEmail(m_email) && !m_submitting;
}

void AddMemberDialogState::setPermission(const QString &name, bool value)
{
    // The namespace qualifier is needed: an unqualified call would find this two-argument member
    // instead of the free function.
    if (melodeck::setPermission(m_permissions, name, value))
        Q_EMIT changed();
}

void AddMemberDialogState::setAllPermissions(bool value)
{
    m_permissions = allPermissions(value);
    Q_EMIT changed();
}

// The address is taken by value so that it lives in the coroutine frame across suspensions. It
// must already be normalised, since it is compared with the normalised account address.
QCoro::Task<bool> AddMemberDialogState::isInvitingCurrentOwner(QString email)
{
    QPointer<ProviderContainer> container = registry();
    // Copied before the first suspension, after which the dialog may no longer exist.
    const qint64 organizationId = m_organizationId;
    try {
        const auto user = co_await container->notifier(userMeProvider).future();
        if (!user || normalizeOptionalEmail(user->email()) != email || !container)
            co_return false;
        const auto organizations = co_await container->notifier(organizationsApiProvider).future();
        for (const OrganizationResponse &organization : organizations) {
            if (organization.id() == organizationId && organization.ownerId() == user->id())
                co_return true;
        }
    } catch (...) {
        // The service decides.
    }
    // Reached when no listed organisation matches and also when a lookup threw, so a failed lookup
    // does not block the invitation.
    co_return false;
}

QCoro::Task<void> AddMemberDialogState::invite()
{
    // Blank input is tested first to get its own message: three spaces report a required address,
    // while other text that fails isValidEmail() reports an invalid one.
    if (m_email.trimmed().isEmpty()) {
        m_emailError = Tr::t(u"organization.email_required"_s);
        Q_EMIT changed();
        co_return;
    }
    if (!isValidEmail(m_email)) {
        m_emailError = Tr::t(u"auth.email_invalid_error"_s);
        Q_EMIT changed();
        co_return;
    }
    QPointer<ProviderContainer> container = registry();
    if (!container || m_submitting)
        co_return;
    QPointer<AddMemberDialogState> self(this);
    const QString email = normalizeEmail(m_email);
    const bool ownAddress = co_await isInvitingCurrentOwner(email);
    if (!self || !container)
        co_return;
    if (ownAddress) {
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"api_errors.org_cannot_invite_owner"_s));
        co_return;
    }
    m_submitting = true;
    Q_EMIT changed();
    const qint64 organizationId = m_organizationId;
    // Holding the exception lets success and failure share the existence checks below, and it
    // decides at the end whether invited is emitted.
    std::exception_ptr failure;
    try {
        const MemberResponse invitedRow = co_await container->read(organizationRepositoryProvider)
                                              ->inviteMember(organizationId, email, m_permissions);
        // Done before the dialog is checked: the member list is out of date after a successful
        // invitation even if the dialog has closed meanwhile.
        if (container)
            container->invalidate(organizationMembersApiProvider(organizationId));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !container)
        co_return;
    if (failure) {
        const QString message =
            buildApiErrorMessage(failure, Tr::t(u"organization.invite_failed"_s), appTextLookup());
        // The comparison ignores case but needs the whole text: "User not found" gets the
        // translated replacement, whereas the same words with a full stop are shown as they came.
        container->notifier(appToastProvider)
            .showErrorToast(message.toLower() == u"user not found"_s
                                ? Tr::t(u"organization.invite_user_not_found"_s)
                                : message);
    } else {
        showSuccessKey(*container, u"organization.invite_sent"_s);
    }
    // Cleared and announced before invited, so a handler of that signal no longer sees the dialog
    // as busy.
    m_submitting = false;
    Q_EMIT changed();
    if (!failure)
        Q_EMIT invited();
}

} // namespace melodeck
