/*
 * Starts the form with an empty name and a preset type, then hands submitWith() the creating
 * request and the message keys, and emits created when that reports success.
 */
#include "organizations/screens/create_organization_dialog_state.h"

#include "organizations/application/organizations_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

CreateOrganizationDialogState::CreateOrganizationDialogState(QObject *parent)
    : OrganizationFormState(parent)
{
    reset({}, u"BAND"_s);
}

QCoro::Task<void> CreateOrganizationDialogState::create()
{
    // The qualifier is needed because the local being declared hides the method of the same name.
    const OrganizationType type = organizationTypeFromApi(this->type().toStdString());
    // A named local keeps the captured type alive in this frame while the work is suspended.
    const Work work = [type](QPointer<ProviderContainer> container,
                             const QString &name) -> QCoro::Task<void> {
        const OrganizationResponse created =
            co_await container->notifier(organizationsApiProvider).createOrganization(name, type);
    };
    const bool done =
        co_await submitWith(u"organization.name_required"_s, work, u"organization.creation_error"_s,
                            u"organization.created_successfully"_s);
    if (done)
        Q_EMIT created();
}

} // namespace melodeck
