#pragma once

#include "chat/screens/conversation/conversation_target_state.h"
#include "models/api/setlist_detail_response.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// What a conversation's information page shows (the phone's page and the workspace's pane):
// the title and availability as the chat knows them, the organisation's members in order, or
// the set with its participants and songs; and the set's two actions, open and leave.
class ChatInfoState : public ConversationTargetState
{
    Q_OBJECT
    QML_ELEMENT
    // The phone's page closes on a lost access; the pane's hosts close it.
    Q_PROPERTY(bool closesOnAccessLoss MEMBER m_closesOnAccessLoss NOTIFY changed)
    Q_PROPERTY(QVariantMap peer READ peer NOTIFY changed)
    Q_PROPERTY(QString heroSubtitle READ heroSubtitle NOTIFY changed)
    Q_PROPERTY(QString dmMessage READ dmMessage NOTIFY changed)
    // "none" (no organisation), "loading", "error" or "data".
    Q_PROPERTY(QString membersPhase READ membersPhase NOTIFY changed)
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    // "none" (no set list), "loading", "error" or "data".
    Q_PROPERTY(QString setPhase READ setPhase NOTIFY changed)
    // { typeLabel, organizationName, hasOrganization, organizationId, date, venueId }
    Q_PROPERTY(QVariantMap setSummary READ setSummary NOTIFY changed)
    Q_PROPERTY(QVariantList participants READ participants NOTIFY changed)
    Q_PROPERTY(QVariantList songs READ songs NOTIFY changed)
    Q_PROPERTY(bool mayLeave READ mayLeave NOTIFY changed)
public:
    explicit ChatInfoState(QObject *parent = nullptr) : ConversationTargetState(parent) {}

    QVariantMap peer() const;
    QString heroSubtitle() const;
    QString dmMessage() const;
    QString membersPhase() const;
    QVariantList members() const;
    QString setPhase() const;
    QVariantMap setSummary() const;
    QVariantList participants() const;
    QVariantList songs() const;
    bool mayLeave() const;

    // Whether the open and leave buttons share a row of `width` at the text scale.
    Q_INVOKABLE bool actionsShareRow(double width, double textScale) const;
    // Without a host's own action: the set list opens through the main screen's channel.
    Q_INVOKABLE void dispatchOpenSet();
    // Asks for the confirmation when the user may still leave.
    Q_INVOKABLE void requestLeave();
    Q_INVOKABLE void leaveConfirmed();

Q_SIGNALS:
    void leaveConfirmationRequested();

private:
    bool closesOnAccessLoss() const override { return m_closesOnAccessLoss; }
    std::optional<SetlistDetailResponse> detail() const;
    std::optional<qint64> currentUserId() const;
    QDate today() const;
    QCoro::Task<> leave();

    QPointer<ProviderContainer> m_container;
    ConversationChatTarget m_target;
    QString m_title;
    DmAvailabilityResponse m_dmAvailability = DmAvailabilityResponse::available();
    bool m_closesOnAccessLoss = false;
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
    std::vector<Subscription> m_subscriptions;
    Subscription m_accessLoss;
};

} // namespace melodeck
