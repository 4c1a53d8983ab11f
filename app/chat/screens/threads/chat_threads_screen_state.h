#pragma once

#include "chat/models/api/conversation_message_attachment.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

class ActiveChatInboxNotifier;
class ProviderContainer;

// The phone's list of conversations: its body, its paging, the shared item it hands to the
// first conversation opened from it, and the count of inbox screens it holds while shown.
class ChatThreadsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant initialAttachment READ initialAttachment WRITE setInitialAttachment NOTIFY changed)
    // "loading", "error", "empty" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
public:
    explicit ChatThreadsScreenState(QObject *parent = nullptr);
    ~ChatThreadsScreenState() override;

    QVariant initialAttachment() const;
    void setInitialAttachment(const QVariant &attachment);
    QString phase() const;
    QString errorMessage() const;
    QVariantList rows() const { return m_rows; }
    bool loadingMore() const;

    // The conversation screen's inputs for a thread, with the shared item if still held.
    Q_INVOKABLE QVariantMap threadScreenProperties(qint64 conversationId);
    // The new-conversation screen's inputs.
    Q_INVOKABLE QVariantMap newConversationProperties();
    // The new-conversation screen closed: the threads load again.
    Q_INVOKABLE void newConversationClosed();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void handleScroll(double offset, double maxExtent);

    // The held item, handed out once.
    std::optional<ConversationMessageAttachment> takeInitialAttachment();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { update(); }
    void update();

    std::optional<ConversationMessageAttachment> m_attachment;
    QPointer<ActiveChatInboxNotifier> m_inbox;
    bool m_entered = false;
    std::vector<Subscription> m_subscriptions;
    ChatThreadRows m_rowBuilder;
    QVariantList m_rows;
};

} // namespace melodeck
