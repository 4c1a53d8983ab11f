#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "organizations/domain/organization_access_policy.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// One organisation's screen: the section on show, the organisation and the access policy
// (frozen once an exit was requested for it), the busy state and when the screen closes
// its own route.
class OrganizationScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY changed)
    Q_PROPERTY(bool isSectionRoute MEMBER m_isSectionRoute NOTIFY changed)
    Q_PROPERTY(bool closesOnAccessLoss MEMBER m_closesOnAccessLoss NOTIFY changed)
    Q_PROPERTY(bool presentationBusy READ presentationBusy WRITE setPresentationBusy NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QVariant organization READ organization NOTIFY changed)
    // "loading", "error", "missing" or "content".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool frozen READ frozen NOTIFY changed)
    // The frozen policy as { isOwner, isMember, permissions } or null while live.
    Q_PROPERTY(QVariant frozenPolicy READ frozenPolicy NOTIFY changed)
    Q_PROPERTY(bool policyLoaded READ policyLoaded NOTIFY changed)
    Q_PROPERTY(bool canInviteMembers READ canInviteMembers NOTIFY changed)
    Q_PROPERTY(bool canEditOrganization READ canEditOrganization NOTIFY changed)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY changed)
    // The neighbours' views; empty until their areas land.
    Q_PROPERTY(QUrl venueDialog READ venueDialog NOTIFY changed)
    Q_PROPERTY(QUrl presentationPanel READ presentationPanel NOTIFY changed)
public:
    explicit OrganizationScreenState(QObject *parent = nullptr) : ScreenState(parent) {}

    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);
    QString section() const { return m_section; }
    void setSection(const QString &section);
    bool presentationBusy() const { return m_presentationBusy; }
    void setPresentationBusy(bool busy);
    // The presentation panel or the organisation's media is at work.
    bool busy() const;
    QVariant organization() const;
    QString body() const;
    QString errorMessage() const;
    bool frozen() const { return m_frozenPolicy.has_value(); }
    QVariant frozenPolicy() const;
    bool policyLoaded() const { return currentPolicy().has_value(); }
    bool canInviteMembers() const;
    bool canEditOrganization() const;
    bool canUpload() const;
    QUrl venueDialog() const;
    QUrl presentationPanel() const;

    // What a section choice does: "inPlace", "push" (the caller pushes a section route) or
    // "none" (while busy).
    Q_INVOKABLE QString select(const QString &section, bool compact);
    // What the back action does: "overview", "pop" or "none".
    Q_INVOKABLE QString back(bool fromCompactHeader, bool compact);
    // Whether the route may be popped now.
    Q_INVOKABLE bool canPop(bool compact) const;

Q_SIGNALS:
    void changed();
    // After the frame that followed an access-loss notice or an exit request: the screen
    // closes its route (and the section routes above it).
    void closeRequested();

private:
    void attached() override;
    void subscribe();
    void freeze();
    void scheduleClose();
    std::optional<OrganizationAccessPolicy> currentPolicy() const;
    QVariant liveOrganization() const;

    std::vector<Subscription> m_subscriptions;
    qint64 m_organizationId = 0;
    QString m_section = QStringLiteral("overview");
    bool m_isSectionRoute = false;
    bool m_closesOnAccessLoss = true;
    bool m_presentationBusy = false;
    QVariant m_frozenOrganization;
    std::optional<OrganizationAccessPolicy> m_frozenPolicy;
    bool m_frozenPolicyKnown = false;
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
};

} // namespace melodeck
