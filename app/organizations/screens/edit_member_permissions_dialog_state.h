/*
 * Gives QML a permission editor for one member. The view assigns organizationId and member,
 * switches flags through the invokables and calls submit(); saving tells it that a request is
 * running and saved that it succeeded. The permissions property is derived from the working flags,
 * so it can differ from member until the edited flags are stored and a new member is assigned.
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

// One member's six permissions, changed here and stored with one request; the member list
// reloads afterwards and shows the new flags then.
class EditMemberPermissionsDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(QVariantMap member READ member WRITE setMember NOTIFY changed)
    Q_PROPERTY(QVariantMap permissions READ permissions NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    explicit EditMemberPermissionsDialogState(QObject *parent = nullptr) : ScreenState(parent) {}

    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);
    QVariantMap member() const { return m_member; }
    void setMember(const QVariantMap &member);
    QVariantMap permissions() const;
    bool allSelected() const;
    bool saving() const { return m_saving; }

    Q_INVOKABLE void setPermission(const QString &name, bool value);
    Q_INVOKABLE void setAllPermissions(bool value);
    // The task handle is dropped and the coroutine continues on its own; its end shows in saving
    // and saved.
    Q_INVOKABLE void submit() { save(); }
    QCoro::Task<void> save();

Q_SIGNALS:
    void changed();
    void saved();

private:
    void attached() override;
    qint64 m_organizationId = 0;
    // The member as assigned; save() takes the user id from here.
    QVariantMap m_member;
    // The working copy that the switches change and save() sends.
    MemberPermissions m_permissions;
    bool m_saving = false;
};

} // namespace melodeck
