#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// The account workspace's sections ("profile", "organizations", "preferences",
// "notifications", "about") and the requests other screens hand it: a section and the
// targets (an organisation, at its members or not, and an invitation) are adopted whenever
// the request counter changes, and only then. Targets are consumed: the organisation when
// its page goes, the invitation once the organisations content reports it revealed.
class AccountWorkspaceState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The request, as the creator passes it (ids -1 for none).
    Q_PROPERTY(QString requestedSection MEMBER m_requestedSection NOTIFY inputsChanged)
    Q_PROPERTY(
        int selectionSignal READ selectionSignal WRITE setSelectionSignal NOTIFY inputsChanged)
    Q_PROPERTY(QVariant organizationId MEMBER m_organizationId NOTIFY inputsChanged)
    Q_PROPERTY(bool openOrganizationMembers MEMBER m_openOrganizationMembers NOTIFY inputsChanged)
    Q_PROPERTY(QVariant invitationId MEMBER m_invitationId NOTIFY inputsChanged)
    // What the workspace shows now.
    Q_PROPERTY(QString section READ section NOTIFY changed)
    Q_PROPERTY(int lastHandledSelectionSignal READ lastHandledSelectionSignal NOTIFY changed)
    Q_PROPERTY(qint64 organizationTargetId READ organizationTargetId NOTIFY changed)
    Q_PROPERTY(bool openMembersTarget READ openMembersTarget NOTIFY changed)
    Q_PROPERTY(qint64 invitationTargetId READ invitationTargetId NOTIFY changed)
    // The pane of the desktop layout: the profile's while the organisations are open.
    Q_PROPERTY(int paneIndex READ paneIndex NOTIFY changed)
    Q_PROPERTY(bool hasAdminEntry READ hasAdminEntry NOTIFY adminChanged)
public:
    explicit AccountWorkspaceState(QObject *parent = nullptr) : ScreenState(parent) {}

    int selectionSignal() const { return m_selectionSignal; }
    void setSelectionSignal(int signal);
    QString section() const { return m_section; }
    int lastHandledSelectionSignal() const { return m_lastHandledSelectionSignal; }
    qint64 organizationTargetId() const { return m_organizationTargetId; }
    bool openMembersTarget() const { return m_openMembersTarget; }
    qint64 invitationTargetId() const { return m_invitationTargetId; }
    int paneIndex() const;
    bool hasAdminEntry() const;

    // A section switch inside the workspace (larger layouts; compact ones push a route).
    Q_INVOKABLE void openSection(const QString &section);
    // Clears the invitation target, unless a newer one came meanwhile.
    Q_INVOKABLE void consumeInvitationTarget(qint64 invitationId);
    // The organisation page went (the user went back): its target is done.
    Q_INVOKABLE void organizationPageRemoved();
    // The desktop organisations page went: back to the profile.
    Q_INVOKABLE void organizationsPageRemoved();
    Q_INVOKABLE void openAdminDashboard(bool desktop);

    // The title key and the desktop navigation entry of a section.
    Q_INVOKABLE QString sectionTitleKey(const QString &section) const;
    // The route name of a section pushed as its own page on a compact window.
    Q_INVOKABLE QString standAloneRouteName(const QString &section) const;
    Q_INVOKABLE QString navigationEntry(const QString &section) const;

    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void adminChanged();

private:
    void attached() override;
    // Copies the section and the three targets from the request.
    void adopt();

    bool m_complete = false;
    bool m_adoptionQueued = false;

    QString m_requestedSection = QStringLiteral("profile");
    int m_selectionSignal = 0;
    QVariant m_organizationId = -1;
    bool m_openOrganizationMembers = false;
    QVariant m_invitationId = -1;

    QString m_section = QStringLiteral("profile");
    int m_lastHandledSelectionSignal = 0;
    qint64 m_organizationTargetId = -1;
    bool m_openMembersTarget = false;
    qint64 m_invitationTargetId = -1;
};

} // namespace melodeck
