#pragma once

#include "components/screen_state.h"
#include "organizations/domain/member_response.h"
#include "organizations/domain/organization_access_policy.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The overview, members and locations of one organisation: what the user may do there,
// the counts, the member rows with their menus and the venues, and the flows that change
// them. A frozen policy (given once an exit was requested) stands in for the live one.
class OrganizationManagementState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap organization READ organization WRITE setOrganization NOTIFY changed)
    Q_PROPERTY(QVariant frozenPolicy READ frozenPolicy WRITE setFrozenPolicy NOTIFY changed)
    Q_PROPERTY(qint64 userId READ userId NOTIFY changed)
    // "loading", "error" or "loaded".
    Q_PROPERTY(QString policyState READ policyState NOTIFY changed)
    Q_PROPERTY(QString policyError READ policyError NOTIFY changed)
    Q_PROPERTY(bool hasPolicy READ hasPolicy NOTIFY changed)
    Q_PROPERTY(bool noAccess READ noAccess NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY changed)
    Q_PROPERTY(bool canInviteMembers READ canInviteMembers NOTIFY changed)
    Q_PROPERTY(bool canEditOrganization READ canEditOrganization NOTIFY changed)
    // -1 unknown, 0 member, 1 owner.
    Q_PROPERTY(int ownerView READ ownerView NOTIFY changed)
    Q_PROPERTY(QVariant membership READ membership NOTIFY changed)
    Q_PROPERTY(bool canEditAsOwner READ canEditAsOwner NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)
    Q_PROPERTY(QVariant memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(QVariant venueCount READ venueCount NOTIFY changed)
    Q_PROPERTY(bool chatAvailable READ chatAvailable NOTIFY changed)
    Q_PROPERTY(bool messagingAvailable READ messagingAvailable NOTIFY changed)
    Q_PROPERTY(bool venueEditingAvailable READ venueEditingAvailable NOTIFY changed)
    Q_PROPERTY(QString membersState READ membersState NOTIFY changed)
    Q_PROPERTY(QString membersError READ membersError NOTIFY changed)
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    Q_PROPERTY(QString venuesState READ venuesState NOTIFY changed)
    Q_PROPERTY(QString venuesError READ venuesError NOTIFY changed)
    Q_PROPERTY(QVariantList venues READ venues NOTIFY changed)
    Q_PROPERTY(QUrl conversationScreen READ conversationScreen NOTIFY changed)
public:
    explicit OrganizationManagementState(QObject *parent = nullptr);

    QVariantMap organization() const { return m_organization; }
    void setOrganization(const QVariantMap &organization);
    QVariant frozenPolicy() const { return m_frozenPolicyValue; }
    void setFrozenPolicy(const QVariant &policy);
    qint64 userId() const { return m_userId.value_or(-1); }
    QString policyState() const;
    QString policyError() const;
    bool hasPolicy() const { return policy().has_value(); }
    bool noAccess() const;
    bool isOwner() const { return policy() && policy()->isOwner; }
    bool canInviteMembers() const { return policy() && policy()->canInviteMembers(); }
    bool canEditOrganization() const { return policy() && policy()->canEditOrganization(); }
    int ownerView() const;
    QVariant membership() const;
    bool canEditAsOwner() const;
    bool canLeave() const;
    QVariant memberCount() const;
    QVariant venueCount() const;
    bool chatAvailable() const;
    bool messagingAvailable() const;
    bool venueEditingAvailable() const;
    QString membersState() const;
    QString membersError() const;
    QVariantList members() const;
    QString venuesState() const;
    QString venuesError() const;
    QVariantList venues() const;
    QUrl conversationScreen() const;

    // Reloads a member list held from earlier (the rows stay on show until the new ones are
    // in); the content asks as it opens and as it shows another section.
    Q_INVOKABLE void reloadMembers();
    // The actions menu of a member row: [{ value, label, destructive, dividerAbove }].
    Q_INVOKABLE QVariantList memberMenu(qint64 memberUserId) const;
    // The question before removing a row ({ title, message, confirmLabel }), or an empty map
    // when the row is ended and goes without asking.
    Q_INVOKABLE QVariantMap removeConfirmation(qint64 memberUserId) const;
    Q_INVOKABLE void removeMember(qint64 memberUserId) { handleMemberRemove(memberUserId); }
    Q_INVOKABLE QVariant memberRow(qint64 memberUserId) const;
    Q_INVOKABLE void leave();
    Q_INVOKABLE void deleteOrganization();
    Q_INVOKABLE void deleteVenue(qint64 venueId) { removeVenue(venueId); }
    Q_INVOKABLE void openChat(bool compact) { openOrganizationChat(compact); }
    Q_INVOKABLE void messageMember(qint64 memberUserId) { openDirectMessage(memberUserId); }

    QCoro::Task<void> handleMemberRemove(qint64 memberUserId);
    QCoro::Task<void> removeVenue(qint64 venueId);
    QCoro::Task<void> openOrganizationChat(bool compact);
    QCoro::Task<void> openDirectMessage(qint64 memberUserId);

Q_SIGNALS:
    void changed();
    // A conversation to push on the nearest navigator: { conversationId, conversationType,
    // setlistId, organizationId, fallbackTitle, fallbackDirectMessageAvailable }.
    void conversationRequested(const QVariantMap &conversation);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void subscribe();
    qint64 organizationId() const;
    qint64 ownerId() const;
    std::optional<OrganizationAccessPolicy> policy() const;
    std::optional<QList<MemberResponse>> memberList() const;
    std::optional<MemberResponse> member(qint64 userId) const;
    bool manager() const { return isOwner() && canInviteMembers(); }

    std::vector<Subscription> m_subscriptions;
    QVariantMap m_organization;
    QVariant m_frozenPolicyValue;
    std::optional<OrganizationAccessPolicy> m_frozenPolicy;
    std::optional<qint64> m_userId;
    // The last policy and counts seen, kept while their sources reload.
    mutable std::optional<OrganizationAccessPolicy> m_lastPolicy;
    mutable std::optional<qint64> m_lastMemberCount;
};

} // namespace melodeck
