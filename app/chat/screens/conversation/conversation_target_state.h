#pragma once

#include "async/coalesced_call.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// What the conversation page and its information page share: the conversation they show,
// the title and availability the caller passed (the threads' or the resolution cache's
// when they know them), the sources followed for it, and a close request after the frame
// once access to it is lost.
class ConversationTargetState : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(
        QVariantMap dmAvailability READ dmAvailability WRITE setDmAvailability NOTIFY changed)
    Q_PROPERTY(QString resolvedTitle READ resolvedTitle NOTIFY changed)
    Q_PROPERTY(QVariantMap resolvedDmAvailability READ resolvedDmAvailability NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
public:
    QVariantMap target() const;
    void setTarget(const QVariantMap &target);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QVariantMap dmAvailability() const;
    void setDmAvailability(const QVariantMap &availability);

    QString resolvedTitle() const;
    QVariantMap resolvedDmAvailability() const;
    DmAvailabilityResponse resolvedAvailability() const;
    QString kind() const;
    const ConversationChatTarget &chatTarget() const { return m_target; }

Q_SIGNALS:
    void changed();
    // Access to the conversation, its set list or organisation was lost.
    void closeRequested();

protected:
    explicit ConversationTargetState(QObject *parent = nullptr) : ScreenState(parent) {}

    // The conversation as the threads or the resolution cache know it.
    std::optional<ConversationSummaryResponse> cached() const;
    // Whether a lost access closes the page.
    virtual bool closesOnAccessLoss() const { return true; }

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void follow();

    ConversationChatTarget m_target;
    QString m_title;
    DmAvailabilityResponse m_dmAvailability = DmAvailabilityResponse::available();
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
    std::vector<Subscription> m_followed;
};

} // namespace melodeck
