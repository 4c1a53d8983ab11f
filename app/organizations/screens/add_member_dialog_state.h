/*
 * Presents the invitation form to QML. All properties share the changed signal, so one
 * notification makes every binding read again. QML writes the organisation and address, switches
 * permissions through the invokables and calls submit(); success arrives as invited, while
 * problems appear in emailError or as a toast.
 */
#pragma once

#include "components/screen_state.h"
#include "organizations/domain/member_permissions.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The invitation dialog: an e-mail address and the six permissions the invitation carries.
// An owner inviting their own address is told so and nothing is sent.
class AddMemberDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QVariantMap permissions READ permissions NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
public:
    explicit AddMemberDialogState(QObject *parent = nullptr) : ScreenState(parent) {}

    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QVariantMap permissions() const;
    bool allSelected() const;
    bool canSubmit() const;
    bool submitting() const { return m_submitting; }
    QString emailError() const { return m_emailError; }

    Q_INVOKABLE void setPermission(const QString &name, bool value);
    Q_INVOKABLE void setAllPermissions(bool value);
    // Drops the returned task. A QCoro task starts at once and keeps running after its handle is
    // destroyed, so QML learns the outcome from the signals; C++ callers can await invite()
    // instead.
    Q_INVOKABLE void submit() { invite(); }
    QCoro::Task<void> invite();

Q_SIGNALS:
    void changed();
    void invited();

private:
    // Has an empty body because this dialog listens to no provider.
    void attached() override;
    QCoro::Task<bool> isInvitingCurrentOwner(QString email);

    qint64 m_organizationId = 0;
    // Kept as typed; invite() normalises a copy for sending.
    QString m_email;
    MemberPermissions m_permissions;
    // True while the request runs; it turns canSubmit off and makes a further invite() return
    // early.
    bool m_submitting = false;
    // Already translated text; empty means there is nothing to show.
    QString m_emailError;
};

} // namespace melodeck
