#include "organizations/screens/create_organization_dialog_state.h"

#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/screen_feedback.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QPointer<ProviderContainer> CreateOrganizationDialogState::registryOf()
{
    return melodeck::registryOf(this);
}

void CreateOrganizationDialogState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    if (!m_name.trimmed().isEmpty())
        m_nameError.clear();
    Q_EMIT changed();
}

void CreateOrganizationDialogState::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT changed();
}

QCoro::Task<void> CreateOrganizationDialogState::create()
{
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        m_nameError = Tr::t(u"organization.name_required"_s);
        Q_EMIT changed();
        co_return;
    }
    QPointer<ProviderContainer> container = m_container;
    if (!container || m_submitting)
        co_return;
    QPointer<CreateOrganizationDialogState> self(this);
    m_submitting = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        const OrganizationResponse created =
            co_await container->notifier(organizationsApiProvider)
                .createOrganization(name, organizationTypeFromApi(m_type.toStdString()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    if (failure)
        showFailureToast(*container, failure, u"organization.creation_error"_s);
    else if (self)
        showSuccessKey(*container, u"organization.created_successfully"_s);
    if (!self)
        co_return;
    m_submitting = false;
    Q_EMIT changed();
    if (!failure)
        Q_EMIT created();
}

} // namespace melodeck
