#pragma once

#include "async/coalesced_call.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "models/api/setlist_detail_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// What a conversation's information page shows (the phone's page and the workspace's pane):
// the title and availability as the chat knows them, the organisation's members in order, or
// the set with its participants and songs; and the set's two actions, open and leave.
class ChatInfoState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(
        QVariantMap dmAvailability READ dmAvailability WRITE setDmAvailability NOTIFY changed)
    // The phone's page closes on a lost access; the pane's hosts close it.
    Q_PROPERTY(bool closesOnAccessLoss MEMBER m_closesOnAccessLoss NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString resolvedTitle READ resolvedTitle NOTIFY changed)
    Q_PROPERTY(QVariantMap resolvedDmAvailability READ resolvedDmAvailability NOTIFY changed)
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
    explicit ChatInfoState(QObject *parent = nullptr);
    ~ChatInfoState() override;

    QVariantMap target() const;
    void setTarget(const QVariantMap &target);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QVariantMap dmAvailability() const;
    void setDmAvailability(const QVariantMap &availability);

    QString kind() const;
    QString resolvedTitle() const;
    QVariantMap resolvedDmAvailability() const;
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

    void start(ProviderContainer &container);
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void closeRequested();
    void leaveConfirmationRequested();

private:
    void follow();
    std::optional<ConversationSummaryResponse> cached() const;
    std::optional<SetlistDetailResponse> detail() const;
    std::optional<qint64> currentUserId() const;
    QDate today() const;
    QCoro::Task<> leave();

    QPointer<ProviderContainer> m_container;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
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
