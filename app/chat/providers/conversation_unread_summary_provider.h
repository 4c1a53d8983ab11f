#pragma once

#include "chat/models/api/conversation_replies.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The user's total of unread chat messages, for the chat badge and the homes. It starts
// again on every change of the session (0 without a request when signed out); the newest
// refresh alone publishes, and a failed one never replaces a total already shown.
class ConversationUnreadSummaryNotifier : public AsyncNotifier<ConversationUnreadSummaryResponse>
{
    Q_OBJECT
    Q_PROPERTY(qint64 unreadMessages READ unreadMessages NOTIFY stateChanged)
public:
    explicit ConversationUnreadSummaryNotifier(Ref &ref) : AsyncNotifier(ref) {}

    // Never fails.
    QCoro::Task<> refresh();
    // The latest known total, also while reloading or after a failure; 0 before any.
    qint64 unreadMessages() const;

protected:
    QCoro::Task<ConversationUnreadSummaryResponse> build() override;

private:
    int m_requests = 0;
};

extern const NotifierProvider<ConversationUnreadSummaryNotifier> conversationUnreadSummaryProvider;

// Starts a refresh without waiting for it.
void refreshUnreadSummarySoon(ProviderContainer &container);

} // namespace melodeck
