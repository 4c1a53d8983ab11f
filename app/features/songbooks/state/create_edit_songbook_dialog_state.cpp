/*
 * Backs the dialog that creates or edits a songbook: it holds the form's values, works out what
 * QML may show or enable, and saves. The songbook and the preselected organisation come first;
 * componentComplete derives the target from them, and in create mode the target is settled once
 * the editable organisations have loaded. QML learns of edits through one shared changed signal.
 * On submit the form is copied into a Save, and a coroutine that can outlive the dialog writes the
 * songbook first and its cover second.
 */
#include "features/songbooks/state/create_edit_songbook_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/api_image.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/songbooks_notifier.h"
#include "features/songbooks/rules/songbook_cover_colors.h"
#include "features/songbooks/rules/songbook_cover_icons.h"
#include "features/songbooks/state/screen_values.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/screens/profile_refresh.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

// What a save needs once the dialog may be gone.
struct CreateEditSongbookDialogState::Save
{
    // Without an id the save creates a songbook.
    std::optional<qint64> songbookId;
    QString name;
    QString color;
    QString icon;
    // Used only when creating; an update does not send it.
    std::optional<qint64> organizationId;
    QByteArray coverBytes;
    QString coverFileName;
    // Ignored when coverBytes holds a new picture.
    bool deleteCover = false;
};

CreateEditSongbookDialogState::CreateEditSongbookDialogState(QObject *parent)
    : ScreenState(parent), m_selectedColor(QString::fromLatin1(kDefaultSongbookCoverColor)),
      m_selectedIcon(QString::fromLatin1(kDefaultSongbookCoverIcon))
{
}

CreateEditSongbookDialogState::~CreateEditSongbookDialogState() = default;

QVariant CreateEditSongbookDialogState::songbook() const
{
    return m_songbook ? QVariant::fromValue(*m_songbook) : QVariant();
}

void CreateEditSongbookDialogState::setSongbook(const QVariant &songbook)
{
    // A value that holds no songbook switches to create mode but leaves the form's fields as they
    // were.
    m_songbook = songbookFromVariant(songbook);
    if (m_songbook) {
        m_name = m_songbook->name();
        m_selectedColor =
            m_songbook->coverColor().value_or(QString::fromLatin1(kDefaultSongbookCoverColor));
        // Kept as stored, so that saving without a new choice sends it back unchanged.
        m_selectedIcon = m_songbook->coverIcon()
                             ? QVariant(*m_songbook->coverIcon())
                             : QVariant(QString::fromLatin1(kDefaultSongbookCoverIcon));
        m_existingCoverImageUrl = m_songbook->coverImageUrl();
    }
    Q_EMIT changed();
}

QVariant CreateEditSongbookDialogState::initialOrganizationId() const
{
    return m_initialOrganizationId ? QVariant(*m_initialOrganizationId) : QVariant();
}

void CreateEditSongbookDialogState::setInitialOrganizationId(const QVariant &id)
{
    m_initialOrganizationId = idFromVariant(id);
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::componentComplete()
{
    // Derived before the base class runs, so that whatever starts there already finds the target
    // in place.
    m_target = SongbookEditorTarget::initial(
        isEditing(), m_songbook ? m_songbook->organizationId() : std::nullopt,
        m_initialOrganizationId);
    ScreenState::componentComplete();
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::attached()
{
    // An existing songbook keeps its organisation, so edit mode needs neither the list nor fresh
    // rights.
    if (isEditing())
        return;
    listen(editableSongbookOrganizationsProvider, [this](const auto &, const auto &) {
        // Queued, so the work runs from the event loop once the provider's notification has
        // returned; with the dialog as context, the call is dropped if the dialog is destroyed
        // first.
        QMetaObject::invokeMethod(
            this, [this] { onOrganizationsChanged(); }, Qt::QueuedConnection);
    });
    // Run once directly too, so that a list already loaded is used without waiting for a change.
    onOrganizationsChanged();
    // Rights given elsewhere since the last look (an invitation accepted, songbook editing
    // granted) reach the library choice while the dialog is open.
    auto refreshing = refreshOrganizationAccess(*registry());
    // Not awaited: a QCoro task runs on after its handle is dropped.
    static_cast<void>(refreshing);
}

void CreateEditSongbookDialogState::onOrganizationsChanged()
{
    const auto value = registry()->read(editableSongbookOrganizationsProvider);
    // While a reload or an error brings no value, the previous list stays, so the picker and the
    // label do not go blank.
    if (value.hasValue())
        m_lastOrganizations = value.value();
    Q_EMIT changed();
    // Settling on an unfinished or failed list could discard a valid preselection. The flag keeps
    // a burst of changes from queuing more than one settle.
    if (value.isLoading() || value.hasError() || !value.hasValue() || m_settleScheduled)
        return;
    m_settleScheduled = true;
    QPointer<CreateEditSongbookDialogState> self(this);
    // The dialog may be closed or destroyed before the frame ends, hence the guarded pointer. The
    // list is read inside the callback, so one that arrives in the meantime is the one used.
    registry()->scheduler().afterFrame([self] {
        if (!self || !self->m_open)
            return;
        self->m_settleScheduled = false;
        const SongbookEditorTarget next = self->m_target.settled(self->m_lastOrganizations);
        if (next == self->m_target)
            return;
        self->m_target = next;
        Q_EMIT self->changed();
    });
}

void CreateEditSongbookDialogState::setName(const QString &name)
{
    // Stops a text field bound in both directions from signalling back and forth.
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

bool CreateEditSongbookDialogState::canSubmit() const
{
    // A name of blanks does not count. Edit mode needs no choice, as its organisation is not up
    // for change.
    return !m_name.trimmed().isEmpty() && (isEditing() || m_target.chosen);
}

QString CreateEditSongbookDialogState::submitHint() const
{
    // No hint while the organisations load, because the target may still settle on the personal
    // library without the user.
    if (isEditing() || m_target.chosen || organizationsLoading())
        return {};
    return Tr::t(u"common.select_organization"_s);
}

QString CreateEditSongbookDialogState::selectedColorNameKey() const
{
    return songbookCoverColorNameKey(m_selectedColor);
}

QString CreateEditSongbookDialogState::iconPickerSelection() const
{
    // Only the picker sees the fallback for an unknown icon; m_selectedIcon keeps the stored name
    // for saving.
    return songbookCoverIconNameOrDefault(m_selectedIcon.toString());
}

QString CreateEditSongbookDialogState::pickedCoverUrl() const
{
    if (m_pickedBytes.isEmpty())
        return {};
    // Embedding the bytes lets the picture be previewed before anything is uploaded.
    return u"data:image/jpeg;base64,"_s + QString::fromLatin1(m_pickedBytes.toBase64());
}

bool CreateEditSongbookDialogState::showsCoverImage() const
{
    return hasPickedCover() || (hasApiImage(m_existingCoverImageUrl) && !m_removeExistingCover);
}

bool CreateEditSongbookDialogState::canRemoveCover() const
{
    return hasPickedCover() ||
           (isEditing() && hasApiImage(m_existingCoverImageUrl) && !m_removeExistingCover);
}

bool CreateEditSongbookDialogState::organizationsLoading() const
{
    return registry() && registry()->read(editableSongbookOrganizationsProvider).isLoading();
}

QVariantList CreateEditSongbookDialogState::organizations() const
{
    QVariantList list;
    for (const OrganizationResponse &organization : m_lastOrganizations)
        list.append(organizationToVariant(organization));
    return list;
}

QString CreateEditSongbookDialogState::organizationLabel() const
{
    return m_target.label(m_lastOrganizations);
}

QVariant CreateEditSongbookDialogState::selectedOrganization() const
{
    if (!m_target.organizationId)
        return {};
    // The target can name an organisation that the last list does not hold; the result is then
    // undefined.
    const OrganizationResponse *organization =
        findOrganization(m_lastOrganizations, *m_target.organizationId);
    return organization ? QVariant(organizationToVariant(*organization)) : QVariant();
}

QVariant CreateEditSongbookDialogState::organizationPickerSelection() const
{
    const auto selection = m_target.pickerSelection();
    return selection ? QVariant(*selection) : QVariant();
}

void CreateEditSongbookDialogState::pickColor(const QString &value)
{
    m_selectedColor = value;
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::pickIcon(const QString &name)
{
    m_selectedIcon = songbookCoverIconNameOrDefault(name);
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::setPickedCover(const QByteArray &bytes, const QString &fileName)
{
    // Empty bytes mean "no picture picked" throughout, so an empty file must not replace an
    // earlier pick.
    if (bytes.isEmpty())
        return;
    m_pickedBytes = bytes;
    m_pickedFileName = fileName;
    // A new picture takes back an earlier removal, so dropping it again brings the stored cover
    // back into view.
    m_removeExistingCover = false;
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::removeCoverImage()
{
    // Removal goes in two steps: the first call drops the new picture, and a second marks the
    // stored cover. The stored one is deleted only after a successful save.
    if (hasPickedCover()) {
        m_pickedBytes.clear();
        m_pickedFileName.clear();
    } else if (isEditing() && m_existingCoverImageUrl) {
        m_removeExistingCover = true;
    } else {
        return;
    }
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::pickOrganization(const QVariant &value)
{
    // The personal library's -1 counts as an id here; a value without one leaves the target alone.
    const auto id = idFromVariant(value);
    if (!id)
        return;
    m_target = SongbookEditorTarget::picked(*id);
    Q_EMIT changed();
}

void CreateEditSongbookDialogState::submit()
{
    const QString name = m_name.trimmed();
    // m_isSubmitting keeps a second press from creating the songbook twice while the first save is
    // running.
    if (name.isEmpty() || m_isSubmitting || !registry())
        return;
    if (!isEditing() && !m_target.chosen) {
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"common.select_organization"_s));
        return;
    }
    // Set before runSave, which runs at once up to its first suspension.
    m_isSubmitting = true;
    Q_EMIT changed();
    Save save{.songbookId = m_songbook ? std::optional<qint64>(m_songbook->id()) : std::nullopt,
              .name = name,
              .color = m_selectedColor,
              .icon = m_selectedIcon.toString(),
              .organizationId = m_target.organizationId,
              .coverBytes = m_pickedBytes,
              .coverFileName = m_pickedFileName,
              .deleteCover = m_removeExistingCover};
    // Both pointers turn null when their object is destroyed, so the coroutine has to check them
    // again after each co_await.
    runSave(QPointer(this), registry(), std::move(save));
}

QCoro::Task<void>
CreateEditSongbookDialogState::runSave(QPointer<CreateEditSongbookDialogState> dialog,
                                       QPointer<ProviderContainer> container, Save save)
{
    // Remembered now, because songbookId is filled in after creating and could no longer tell the
    // two cases apart.
    const bool creating = !save.songbookId;
    std::optional<qint64> songbookId = save.songbookId;
    try {
        auto &songbooks = container->notifier(globalSongbookNotifierProvider);
        if (creating) {
            const SongbookResponse created = co_await songbooks.createSongbook(
                save.name, save.color, save.icon, save.organizationId);
            // The cover calls below need an id, which a new songbook has only from here on.
            songbookId = created.id();
        } else {
            co_await songbooks.updateSongbook(*save.songbookId, save.name, save.color, save.icon);
        }
    } catch (...) {
        const auto failure = std::current_exception();
        // Told even when the dialog is gone: the toasts live on the root overlay.
        if (container)
            container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
        // saved is not emitted on failure; the form keeps its input and can be submitted again.
        if (dialog && dialog->m_open) {
            dialog->m_isSubmitting = false;
            Q_EMIT dialog->changed();
        }
        co_return;
    }
    if (!container)
        co_return;
    if (dialog && dialog->m_open) {
        dialog->m_isSubmitting = false;
        // Emitted before the cover is sent, so the dialog need not wait for the upload. What
        // follows uses only the Save and the container.
        Q_EMIT dialog->saved();
        container->notifier(appToastProvider)
            .showSuccessToast(
                Tr::t(creating ? u"songbooks.create_success"_s : u"songbooks.update_success"_s));
    }
    if (save.coverBytes.isEmpty() && !save.deleteCover)
        co_return;
    try {
        // Fetched again instead of keeping a reference across the co_await, during which the
        // container may have gone.
        auto &songbooks = container->notifier(globalSongbookNotifierProvider);
        // A new picture wins over a removal; only without one is the stored cover deleted.
        if (!save.coverBytes.isEmpty())
            co_await songbooks.uploadCoverImage(*songbookId, save.coverBytes, save.coverFileName);
        else
            co_await songbooks.deleteCover(*songbookId);
    } catch (...) {
        // The songbook stays saved when only its cover fails, so the message speaks of the cover
        // alone.
        if (container)
            container->notifier(appToastProvider)
                .showErrorToast(buildApiErrorMessage(std::current_exception(),
                                                     Tr::t(u"songbooks.cover_upload_failed"_s),
                                                     appTextLookup()));
    }
}

} // namespace melodeck
