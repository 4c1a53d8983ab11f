#pragma once

#include "organizations/screens/organization_form_state.h"

#include <QByteArray>
#include <QVariantMap>

namespace melodeck {

// The edit dialog: name, type and logo of the organisation it was opened with, which stays
// the reference for what changed. The update goes first, the logo step only after it
// succeeded; a failure leaves everything pending so that a second save repeats both.
class EditOrganizationDialogState : public OrganizationFormState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap organization READ organization WRITE setOrganization NOTIFY changed)
    Q_PROPERTY(bool logoRemoved READ logoRemoved NOTIFY changed)
    Q_PROPERTY(bool hasPickedLogo READ hasPickedLogo NOTIFY changed)
    Q_PROPERTY(QString pickedLogoUrl READ pickedLogoUrl NOTIFY changed)
    Q_PROPERTY(QString currentLogoUrl READ currentLogoUrl NOTIFY changed)
    Q_PROPERTY(bool canRemoveLogo READ canRemoveLogo NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
public:
    explicit EditOrganizationDialogState(QObject *parent = nullptr) : OrganizationFormState(parent)
    {
    }

    QVariantMap organization() const { return m_organization; }
    void setOrganization(const QVariantMap &organization);
    bool logoRemoved() const { return m_logoRemoved; }
    bool hasPickedLogo() const { return !m_pickedBytes.isEmpty(); }
    // The picked image as a data address the preview can show.
    QString pickedLogoUrl() const;
    // The logo of the organisation as the cached list knows it now.
    QString currentLogoUrl() const;
    bool canRemoveLogo() const;
    bool hasChanges() const;
    bool canSave() const { return hasChanges() && !name().trimmed().isEmpty(); }

    Q_INVOKABLE void pickLogo(const QByteArray &bytes, const QString &fileName);
    Q_INVOKABLE void removeLogo();
    Q_INVOKABLE void submit() { save(); }
    QCoro::Task<void> save();

Q_SIGNALS:
    void saved();

private:
    void attached() override;
    qint64 organizationId() const;
    QString referenceLogoUrl() const;

    QVariantMap m_organization;
    QByteArray m_pickedBytes;
    QString m_pickedFileName;
    bool m_logoRemoved = false;
};

} // namespace melodeck
