#pragma once

#include "async/coalesced_call.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// The share-to-chat modal: every conversation, loaded afresh when it opens, to pick the one
// that receives the shared item, then that conversation with the item staged in its composer.
class ChatShareModalState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant attachment READ attachment WRITE setAttachment NOTIFY changed)
    // "loading", "error", "empty" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // Each { id, title, subtitle, avatar }.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    // The chosen conversation { conversationId, target, dmAvailability }, empty for none.
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
public:
    explicit ChatShareModalState(QObject *parent = nullptr);

    QVariant attachment() const;
    void setAttachment(const QVariant &attachment);
    QString phase() const;
    QString errorMessage() const;
    QVariantList rows() const;
    bool loadingMore() const;
    QVariantMap selected() const { return m_selected; }
    QString title() const;

    Q_INVOKABLE void selectThread(qint64 conversationId);
    Q_INVOKABLE void back();
    Q_INVOKABLE void handleScroll(double offset, double maxExtent);

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    std::optional<ConversationMessageAttachment> m_attachment;
    QVariantMap m_selected;
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
    std::vector<Subscription> m_subscriptions;
};

// A shared item's picker over the calling screen.
void showChatShareModal(ProviderContainer &container,
                        const ConversationMessageAttachment &attachment);

} // namespace melodeck
