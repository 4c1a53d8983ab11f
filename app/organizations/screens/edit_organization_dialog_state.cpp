#include "organizations/screens/edit_organization_dialog_state.h"

#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/screen_feedback.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void EditOrganizationDialogState::componentComplete()
{
    m_container = registryOf(this);
    if (!m_container)
        return;
    // The preview and the remove button follow changes made elsewhere.
    m_subscriptions.push_back(m_container->listen(
        organizationsApiProvider, [this](const auto &, const auto &) { Q_EMIT changed(); }));
    Q_EMIT changed();
}

void EditOrganizationDialogState::setOrganization(const QVariantMap &organization)
{
    m_organization = organization;
    m_name = organization.value(u"name"_s).toString();
    m_type = organization.value(u"type"_s).toString();
    Q_EMIT changed();
}

void EditOrganizationDialogState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    if (!m_name.trimmed().isEmpty())
        m_nameError.clear();
    Q_EMIT changed();
}

void EditOrganizationDialogState::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT changed();
}

qint64 EditOrganizationDialogState::organizationId() const
{
    return m_organization.value(u"id"_s).toLongLong();
}

QString EditOrganizationDialogState::referenceLogoUrl() const
{
    return m_organization.value(u"imageUrl"_s).toString();
}

QString EditOrganizationDialogState::pickedLogoUrl() const
{
    if (m_pickedBytes.isEmpty())
        return {};
    return u"data:image/jpeg;base64,"_s + QString::fromLatin1(m_pickedBytes.toBase64());
}

QString EditOrganizationDialogState::currentLogoUrl() const
{
    if (m_container) {
        const auto &list = m_container->notifier(organizationsApiProvider).state().valueOrNull();
        if (list) {
            for (const OrganizationResponse &organization : *list) {
                if (organization.id() == organizationId())
                    return organization.imageUrl().value_or(QString());
            }
        }
    }
    return referenceLogoUrl();
}

bool EditOrganizationDialogState::canRemoveLogo() const
{
    return hasPickedLogo() || (!currentLogoUrl().isEmpty() && !m_logoRemoved);
}

bool EditOrganizationDialogState::hasChanges() const
{
    return m_name.trimmed() != m_organization.value(u"name"_s).toString() ||
           m_type != m_organization.value(u"type"_s).toString() || hasPickedLogo() || m_logoRemoved;
}

void EditOrganizationDialogState::pickLogo(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.isEmpty())
        return;
    m_pickedBytes = bytes;
    m_pickedFileName = fileName;
    m_logoRemoved = false;
    Q_EMIT changed();
}

void EditOrganizationDialogState::removeLogo()
{
    if (hasPickedLogo()) {
        m_pickedBytes.clear();
        m_pickedFileName.clear();
    } else if (!referenceLogoUrl().isEmpty()) {
        m_logoRemoved = true;
    }
    Q_EMIT changed();
}

QCoro::Task<void> EditOrganizationDialogState::save()
{
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        m_nameError = Tr::t(u"organization.organization_name_required"_s);
        Q_EMIT changed();
        co_return;
    }
    QPointer<ProviderContainer> container = m_container;
    if (!container || m_submitting)
        co_return;
    QPointer<EditOrganizationDialogState> self(this);
    m_submitting = true;
    Q_EMIT changed();
    const qint64 id = organizationId();
    const std::optional<QString> newName =
        name != m_organization.value(u"name"_s).toString() ? std::optional(name) : std::nullopt;
    const std::optional<OrganizationType> newType =
        m_type != m_organization.value(u"type"_s).toString()
            ? std::optional(organizationTypeFromApi(m_type.toStdString()))
            : std::nullopt;
    const bool removeLogo = m_logoRemoved;
    const QByteArray bytes = m_pickedBytes;
    const QString fileName = m_pickedFileName;
    std::exception_ptr failure;
    try {
        auto &organizations = container->notifier(organizationsApiProvider);
        if (newName || newType)
            co_await organizations.updateOrganization(id, newName, newType);
        if (container && removeLogo)
            co_await container->notifier(organizationsApiProvider).deleteLogo(id);
        else if (container && !bytes.isEmpty())
            co_await container->notifier(organizationsApiProvider).uploadImage(id, bytes, fileName);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    if (failure)
        showFailureToast(*container, failure, u"api_errors.generic"_s);
    else if (self)
        showSuccessKey(*container, u"organization.update_success"_s);
    if (!self)
        co_return;
    m_submitting = false;
    Q_EMIT changed();
    if (!failure)
        Q_EMIT saved();
}

} // namespace melodeck
