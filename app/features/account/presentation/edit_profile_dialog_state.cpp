/*
 * Keeps edits of the names and the photo apart from the stored user until they are saved. Two user
 * records are in play: m_user, fixed by open(), is the baseline for name changes, while
 * currentUser() follows the provider and supplies the stored photo. A picked image and a removal
 * mark exclude each other, so a save has at most one photo change to send. saveChanges works on
 * copies taken before its first await.
 */
#include "features/account/presentation/edit_profile_dialog_state.h"

#include "components/toast_feedback.h"
#include "features/auth/application/user_me_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void EditProfileDialogState::attached()
{
    // Two layers can be empty: no value is loaded, or the loaded value holds no user. In both
    // cases the fields stay blank.
    const auto &user = registry()->notifier(userMeProvider).state().valueOrNull();
    if (user && *user)
        open(**user);
    // The preview follows the stored photo as the current user changes.
    listen(userMeProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
}

void EditProfileDialogState::open(UserResponse user)
{
    m_user = std::move(user);
    m_firstName = m_user.firstName().value_or(QString());
    m_lastName = m_user.lastName().value_or(QString());
    // Edits left from an earlier opening are dropped, so hasChanges starts without a photo change.
    m_pickedBytes.clear();
    m_pickedFileName.clear();
    m_removePhoto = false;
    Q_EMIT changed();
}

UserResponse EditProfileDialogState::currentUser() const
{
    if (registry()) {
        const auto &user = registry()->notifier(userMeProvider).state().valueOrNull();
        if (user && *user)
            return **user;
    }
    return m_user;
}

void EditProfileDialogState::setFirstName(const QString &name)
{
    if (name == m_firstName)
        return;
    m_firstName = name;
    Q_EMIT changed();
}

void EditProfileDialogState::setLastName(const QString &name)
{
    if (name == m_lastName)
        return;
    m_lastName = name;
    Q_EMIT changed();
}

QString EditProfileDialogState::pickedImageUrl() const
{
    if (m_pickedBytes.isEmpty())
        return {};
    return u"data:image/jpeg;base64,"_s + QString::fromLatin1(m_pickedBytes.toBase64());
}

QString EditProfileDialogState::shownPhotoUrl() const
{
    return m_removePhoto ? QString() : currentUser().profilePhotoUrl().value_or(QString());
}

// Only the typed text is trimmed: typing "Ann " over a stored "Ann" is no change, while a stored
// "Ann " counts as changed right away. A missing stored name compares as empty.
bool EditProfileDialogState::hasNameChanges() const
{
    // The stored names are compared as they are, untrimmed.
    return m_firstName.trimmed() != m_user.firstName().value_or(QString()) ||
           m_lastName.trimmed() != m_user.lastName().value_or(QString());
}

bool EditProfileDialogState::hasChanges() const
{
    return hasNameChanges() || hasPickedImage() || m_removePhoto;
}

bool EditProfileDialogState::canSave() const
{
    // Both names must be non-blank even when only the photo changed.
    return hasChanges() && !m_firstName.trimmed().isEmpty() && !m_lastName.trimmed().isEmpty();
}

bool EditProfileDialogState::canRemove() const
{
    // A picked image can be dropped at any time; a stored photo can be removed only while it is
    // not yet marked.
    return hasPickedImage() ||
           (!currentUser().profilePhotoUrl().value_or(QString()).isEmpty() && !m_removePhoto);
}

QString EditProfileDialogState::avatarInitial() const
{
    QString source = m_firstName.trimmed();
    if (source.isEmpty())
        source = m_lastName.trimmed();
    // With both names blank, the part of the email before the @ supplies the letter. If that is
    // empty too, the result is "?".
    if (source.isEmpty()) {
        const QString email = currentUser().email().value_or(QString()).trimmed();
        const qsizetype at = email.indexOf(u'@');
        source = at < 0 ? email : email.left(at);
    }
    return source.isEmpty() ? u"?"_s : source.left(1).toUpper();
}

void EditProfileDialogState::pickImage(const QByteArray &bytes, const QString &fileName)
{
    // Empty bytes mean "nothing picked" throughout this class, so they must not replace an earlier
    // pick.
    if (bytes.isEmpty())
        return;
    m_pickedBytes = bytes;
    m_pickedFileName = fileName;
    // A new pick cancels a removal; otherwise the save would delete the photo and skip the upload.
    m_removePhoto = false;
    Q_EMIT changed();
}

void EditProfileDialogState::removeImage()
{
    if (hasPickedImage()) {
        // The stored photo shows again; a second tap marks it for removal.
        m_pickedBytes.clear();
        m_pickedFileName.clear();
        Q_EMIT changed();
        return;
    }
    if (currentUser().profilePhotoUrl().value_or(QString()).isEmpty())
        return;
    m_removePhoto = true;
    Q_EMIT changed();
}

void EditProfileDialogState::save()
{
    saveChanges();
}

QCoro::Task<void> EditProfileDialogState::saveChanges()
{
    if (!canSave() || m_isSaving || !registry())
        co_return;
    QPointer<EditProfileDialogState> self(this);
    QPointer<ProviderContainer> container = registry();
    m_isSaving = true;
    Q_EMIT changed();
    // Everything the requests need is copied here, because the fields can be edited, or the dialog
    // destroyed, while a request is awaited.
    const bool names = hasNameChanges();
    const QString first = m_firstName.trimmed();
    const QString last = m_lastName.trimmed();
    const bool remove = m_removePhoto;
    const QByteArray bytes = m_pickedBytes;
    const QString fileName = m_pickedFileName;
    bool done = false;
    try {
        if (names) {
            auto update = container->notifier(userMeProvider).updateMe(first, last);
            const UserResponse updated = co_await update;
            static_cast<void>(updated);
        }
        // The container may have gone during the name update, so it is checked again before the
        // photo step.
        if (container && remove) {
            auto deletion = container->notifier(userMeProvider).deleteProfilePhoto();
            const UserResponse updated = co_await deletion;
            static_cast<void>(updated);
        } else if (container && !bytes.isEmpty()) {
            auto upload = container->notifier(userMeProvider).uploadProfilePhoto(bytes, fileName);
            const UserResponse updated = co_await upload;
            static_cast<void>(updated);
        }
        done = true;
    } catch (...) {
        // A failed name update also lands here, and the photo change is then not sent. The edits
        // stay in place for another save.
        if (self && container)
            showFailureToast(*container, std::current_exception(), u"api_errors.generic"_s);
    }
    if (!self)
        co_return;
    // Cleared after success and failure alike, and before saved(), so a receiver of that signal
    // finds the state no longer saving.
    m_isSaving = false;
    Q_EMIT changed();
    if (done)
        Q_EMIT saved();
}

} // namespace melodeck
