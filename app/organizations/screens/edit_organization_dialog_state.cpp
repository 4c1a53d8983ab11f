/*
 * Tracks edits against the organisation map the dialog was opened with and sends only what
 * differs. Name and type live in the base form state, while the logo is either a picked image or a
 * pending removal held here. save() copies these values into a work coroutine, and submitWith()
 * runs it and reports the result.
 */
#include "organizations/screens/edit_organization_dialog_state.h"

#include "organizations/application/organizations_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void EditOrganizationDialogState::attached()
{
    // The preview and the remove button follow changes made elsewhere.
    listen(organizationsApiProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    // Values read before attachment could not use the registry, so bindings are asked to read
    // again now that the cached list may be reachable.
    Q_EMIT changed();
}

void EditOrganizationDialogState::setOrganization(const QVariantMap &organization)
{
    m_organization = organization;
    reset(organization.value(u"name"_s).toString(), organization.value(u"type"_s).toString());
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
    // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing.
    return u"data:image/jpeg;base64,"_s + QString::fromLatin1(m_pickedBytes.toBase64());
}

QString EditOrganizationDialogState::currentLogoUrl() const
{
    // A match in the cached list wins even without an image: a logo deleted elsewhere yields an
    // empty address instead of the old one. The reference serves only while no list is loaded or
    // the id is not in it.
    if (registry()) {
        const auto &list = registry()->notifier(organizationsApiProvider).state().valueOrNull();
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
    // With a stored logo this is true, turns false once its removal is pending, and is true again
    // after an image is picked.
    return hasPickedLogo() || (!currentLogoUrl().isEmpty() && !m_logoRemoved);
}

bool EditOrganizationDialogState::hasChanges() const
{
    // Trimming means that adding a space after an otherwise unchanged name does not count as a
    // change.
    return name().trimmed() != m_organization.value(u"name"_s).toString() ||
           type() != m_organization.value(u"type"_s).toString() || hasPickedLogo() || m_logoRemoved;
}

void EditOrganizationDialogState::pickLogo(const QByteArray &bytes, const QString &fileName)
{
    // A picked logo is recognised by its bytes not being empty, so an empty result leaves the
    // earlier choice alone.
    if (bytes.isEmpty())
        return;
    m_pickedBytes = bytes;
    m_pickedFileName = fileName;
    // A new image cancels a pending removal. Both must not be pending together, because save()
    // would then take the removal branch and skip the upload.
    m_logoRemoved = false;
    Q_EMIT changed();
}

void EditOrganizationDialogState::removeLogo()
{
    // Works in two stages: with a picked image the first call only discards that image and the
    // stored logo shows again; a second call marks the stored logo for removal.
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
    // The values are copied here so that the work uses the state at the time of saving and never
    // reaches back into the dialog.
    const qint64 id = organizationId();
    const QString oldName = m_organization.value(u"name"_s).toString();
    // An empty optional marks the type as unchanged.
    const std::optional<OrganizationType> newType =
        type() != m_organization.value(u"type"_s).toString()
            ? std::optional(organizationTypeFromApi(type().toStdString()))
            : std::nullopt;
    const bool removeLogo = m_logoRemoved;
    const QByteArray bytes = m_pickedBytes;
    const QString fileName = m_pickedFileName;
    // The update goes first; the logo step only after it succeeded.
    const Work work = [id, oldName, newType, removeLogo, bytes,
                       fileName](QPointer<ProviderContainer> container,
                                 const QString &name) -> QCoro::Task<void> {
        // Changing only the type of "Quartet" gives an empty newName and a set newType. If both
        // are empty the update request is skipped and only the logo step runs.
        const std::optional<QString> newName = name != oldName ? std::optional(name) : std::nullopt;
        if (newName || newType)
            co_await container->notifier(organizationsApiProvider)
                .updateOrganization(id, newName, newType);
        // The container is tested again because it may have gone during the update. An exception
        // from the update leaves the coroutine before this point.
        if (container && removeLogo)
            co_await container->notifier(organizationsApiProvider).deleteLogo(id);
        else if (container && !bytes.isEmpty())
            co_await container->notifier(organizationsApiProvider).uploadImage(id, bytes, fileName);
    };
    const bool done =
        co_await submitWith(u"organization.organization_name_required"_s, work,
                            u"api_errors.generic"_s, u"organization.update_success"_s);
    if (done)
        Q_EMIT saved();
}

} // namespace melodeck
