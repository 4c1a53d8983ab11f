#pragma once

#include "async/clock_timer.h"
#include "chat/models/api/chat_realtime_event.h"
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/utils/chat_rest_error.h"
#include "chat/utils/dm_chat_access_policy.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ChatRealtimeService;
class SharedRun;
struct RealtimeAccessRevocation;

// The timeline of one open conversation: its items oldest first, the paging, the flags of the
// work under way, the composer's error and whether access was lost. One per target; it lives
// while a view listens and 300 s after the last one left. Failed requests pass through one
// wrapper that records an unavailable direct conversation and locks a revoked one before the
// failure goes on. Sends are optimistic (a pending row keeps its key through its
// confirmation); edits, deletions and reactions apply what the service returns. While active,
// the socket's events are applied one at a time in arrival order, after the first load.
class ConversationChatNotifier : public AsyncNotifier<ChatTimelineState>
{
    Q_OBJECT
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool isAccessRevoked READ isAccessRevoked NOTIFY stateChanged)
    Q_PROPERTY(QString composerError READ composerError NOTIFY stateChanged)
public:
    ConversationChatNotifier(Ref &ref, ConversationChatTarget target);
    ~ConversationChatNotifier() override;

    const ConversationChatTarget &target() const { return m_target; }

    // Reloads the newest page keeping pending and older items; never fails.
    QCoro::Task<> refresh();
    // The next older page; raises the request's failure.
    QCoro::Task<> loadMore();
    // Merges the messages around the message; the id of the message to show.
    QCoro::Task<qint64> loadContextAroundMessage(qint64 messageId);
    // Tells the service and every cache that the conversation is read up to now.
    QCoro::Task<> markRead();
    QCoro::Task<> markReadSilently();
    void restoreAccessAfterAuthoritativeResolution();

    // False when the text was refused (empty, too long: the composer error says which) or
    // nothing was sent (read-only, no user); a failed request is raised after its row is
    // marked.
    QCoro::Task<bool> sendMessage(QString text,
                                  std::optional<ConversationMessageAttachment> attachment = {},
                                  std::optional<ChatTimelineMessageResponse> replyTo = {});
    QCoro::Task<bool> retryMessage(ChatTimelineItem failed);
    void discardLocalMessage(qint64 messageId);
    // As sendMessage: false when the text was refused or nothing was sent.
    QCoro::Task<bool> editMessage(qint64 messageId, QString text);
    QCoro::Task<> deleteMessage(qint64 messageId);
    // Adds the emoji, or removes it when the user has it on the message.
    QCoro::Task<> reactToMessage(qint64 messageId, QString emoji);

    // The conversation's events while a view is on screen: each view that activates
    // deactivates once.
    void activateRealtime();
    void deactivateRealtime();

    // Read-only: a direct conversation whose peer is not available.
    DmChatAccessPolicy accessPolicy();

    bool isRefreshing() const;
    bool isLoadingMore() const;
    bool hasMore() const;
    bool isAccessRevoked() const;
    QString composerError() const;

protected:
    QCoro::Task<ChatTimelineState> build() override;

private:
    struct FetchOptions
    {
        bool preservePending = false;
        bool preserveLoadedMessages = false;
        bool animateNewMessages = false;
    };
    using Request = std::function<QCoro::Task<ConversationMessageResponse>()>;

    // Lifetime.
    void keepAliveUntilIdle();
    void disposeRealtime();

    // Loading.
    QCoro::Task<ChatTimelineState> fetchPage(FetchOptions options);
    QCoro::Task<PaginatedResponse<ConversationMessageResponse>> fetchMessages(qint64 page);
    ChatTimelineMessageResponse timelineMessage(const ConversationMessageResponse &message,
                                                bool forceAttachmentInaccessible = false);
    QList<ChatTimelineMessageResponse>
    timelineMessages(const QList<ConversationMessageResponse> &messages);
    // Every request of the holder: a failure records an unavailable direct conversation and
    // locks a revoked one before it goes on.
    template <typename T> QCoro::Task<T> runAuthorizedRequest(QCoro::Task<T> request);
    std::optional<ChatTimelineState> timeline() const;
    void publishTimeline(ChatTimelineState next);

    // Failures.
    void applyRequestFailure(std::exception_ptr failure);
    void markAccessRevoked(std::optional<ChatRestFailure> failure);

    // Writes.
    QCoro::Task<bool> send(QString text, std::optional<ConversationMessageAttachment> attachment,
                           std::optional<ChatTimelineMessageResponse> replyTo);
    QCoro::Task<ConversationMessageResponse>
    sendRequest(QString text, std::optional<ConversationMessageAttachment> attachment,
                std::optional<qint64> replyToId);
    QCoro::Task<> applyReply(Request request);
    void replacePending(qint64 pendingId, ChatTimelineItem replacement);
    void removeLocalMessage(qint64 messageId);
    void setComposerError(const QString &key);
    void upsertServerMessage(const ChatTimelineMessageResponse &message, bool animateIfNew = false);
    void syncVisibleMessages(const QList<ChatTimelineItem> &items, bool refreshIfMissing);

    // Realtime.
    void subscribeToConversation();
    void unsubscribeRealtime();
    void enqueueRealtimeEvent(ChatRealtimeEvent event);
    QCoro::Task<> handleRealtimeEvent(ChatRealtimeEvent event);
    QCoro::Task<std::optional<ChatTimelineMessageResponse>>
    resolveRealtimeMessage(ChatRealtimeEvent event);
    void markServerMessageDeleted(qint64 messageId);
    void playIncomingReactionAddedFeedback(const ChatRealtimeEvent &event);
    QCoro::Task<> markReadFromRealtimeIfActive();
    void recover();
    void onRevocation(const RealtimeAccessRevocation &revocation);

    static QCoro::Task<> runQueued(std::shared_ptr<SharedRun> previous,
                                   QPointer<ConversationChatNotifier> self,
                                   ChatRealtimeEvent event);

    ConversationChatTarget m_target;
    std::optional<qint64> m_userId;
    qint64 m_nextPendingId = -1;

    std::optional<KeepAliveLink> m_keepAlive;
    ClockTimer m_idleTimer;

    bool m_realtimeWanted = false;
    // The views on screen that asked for the socket's events.
    int m_realtimeViews = 0;
    bool m_subscribed = false;
    bool m_recoveryAfterFirstLoad = false;
    std::shared_ptr<ChatRealtimeService> m_socket;
    QMetaObject::Connection m_eventConnection;
    QMetaObject::Connection m_recoveryConnection;
    QMetaObject::Connection m_revocationConnection;
    // The first load, then the last queued event: each event waits for the one before.
    std::shared_ptr<SharedRun> m_queueTail;
};

extern const NotifierFamily<ConversationChatTarget, ConversationChatNotifier>
    conversationChatProvider;

} // namespace melodeck
