#pragma once

#include "components/screen_state.h"
#include "models/api/user_response.h"
#include "registry/provider_container.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// The profile editor's edits: the two names and the photo, kept here until a save sends the
// names first and then the photo change. Name changes are measured against the user record
// the dialog opened with, so a save that failed on the photo sends the names again.
class EditProfileDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(bool hasPickedImage READ hasPickedImage NOTIFY changed)
    // The picked image as a data address the preview can show.
    Q_PROPERTY(QString pickedImageUrl READ pickedImageUrl NOTIFY changed)
    // The stored photo of the current user; empty while it is marked for removal.
    Q_PROPERTY(QString shownPhotoUrl READ shownPhotoUrl NOTIFY changed)
    Q_PROPERTY(bool removePhoto READ removePhoto NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool hasNameChanges READ hasNameChanges NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed)
    Q_PROPERTY(QString avatarInitial READ avatarInitial NOTIFY changed)
public:
    explicit EditProfileDialogState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString firstName() const { return m_firstName; }
    void setFirstName(const QString &name);
    QString lastName() const { return m_lastName; }
    void setLastName(const QString &name);
    bool hasPickedImage() const { return !m_pickedBytes.isEmpty(); }
    QString pickedImageUrl() const;
    QString shownPhotoUrl() const;
    bool removePhoto() const { return m_removePhoto; }
    bool isSaving() const { return m_isSaving; }
    bool hasNameChanges() const;
    bool hasChanges() const;
    bool canSave() const;
    bool canRemove() const;
    QString avatarInitial() const;

    // Starts the edit from `user` (the fields from its names).
    void open(UserResponse user);

    Q_INVOKABLE void pickImage(const QByteArray &bytes, const QString &fileName);
    Q_INVOKABLE void removeImage();
    Q_INVOKABLE void save();
    QCoro::Task<void> saveChanges();

Q_SIGNALS:
    void changed();
    void saved();

private:
    void attached() override;
    // The current user record, or the one the dialog opened with.
    UserResponse currentUser() const;

    UserResponse m_user;
    QString m_firstName;
    QString m_lastName;
    QByteArray m_pickedBytes;
    QString m_pickedFileName;
    bool m_removePhoto = false;
    bool m_isSaving = false;
};

} // namespace melodeck
