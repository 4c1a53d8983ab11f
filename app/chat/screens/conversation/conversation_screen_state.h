#pragma once

#include "async/coalesced_call.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// One conversation on a phone page (and its information page): the title and availability
// as the threads or the resolution cache know them, else the caller's; the subtitle by kind;
// and a close request after the frame when access to the conversation is lost.
class ConversationScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(
        QVariantMap dmAvailability READ dmAvailability WRITE setDmAvailability NOTIFY changed)
    Q_PROPERTY(QString resolvedTitle READ resolvedTitle NOTIFY changed)
    Q_PROPERTY(QVariantMap resolvedDmAvailability READ resolvedDmAvailability NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // { firstName, lastName, photoUrl, theme } of a direct conversation's peer, else empty.
    Q_PROPERTY(QVariantMap peer READ peer NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
public:
    explicit ConversationScreenState(QObject *parent = nullptr);
    ~ConversationScreenState() override;

    QVariantMap target() const;
    void setTarget(const QVariantMap &target);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QVariantMap dmAvailability() const;
    void setDmAvailability(const QVariantMap &availability);

    QString resolvedTitle() const;
    QVariantMap resolvedDmAvailability() const;
    DmAvailabilityResponse resolvedAvailability() const;
    QString subtitle() const;
    QVariantMap peer() const;
    QString kind() const;
    const ConversationChatTarget &chatTarget() const { return m_target; }

    void start(ProviderContainer &container);
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    // Access to the conversation, its set list or organisation was lost.
    void closeRequested();

private:
    void follow();
    std::optional<ConversationSummaryResponse> cached() const;
    QString organizationSubtitle() const;

    QPointer<ProviderContainer> m_container;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    ConversationChatTarget m_target;
    QString m_title;
    DmAvailabilityResponse m_dmAvailability = DmAvailabilityResponse::available();
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
    std::vector<Subscription> m_subscriptions;
    Subscription m_accessLoss;
};

} // namespace melodeck
