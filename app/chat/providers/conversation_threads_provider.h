#pragma once

#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_summary_response.h"
#include "models/api/paginated_response.h"
#include "registry/async_notifier.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

// The loaded threads: the user's conversations, newest activity first after any local change.
struct ConversationThreadsState
{
    QList<ConversationSummaryResponse> conversations;
    std::optional<PaginationMeta> meta;
    bool isRefreshing = false;
    bool isLoadingMore = false;

    bool hasMore() const;
    const ConversationSummaryResponse *find(qint64 conversationId) const;
    bool operator==(const ConversationThreadsState &other) const;
};

// One thread per conversation id (the later one wins), newest activity first.
QList<ConversationSummaryResponse> mergeConversations(QList<ConversationSummaryResponse> threads);
// The same for the threads with `updated` in place of its earlier copy: in merged threads
// only that one moves.
QList<ConversationSummaryResponse> mergeConversation(QList<ConversationSummaryResponse> threads,
                                                     const ConversationSummaryResponse &updated);

// The paged threads list, with the local patches the other chat holders keep it current by.
// It loads page 1 again on every change of the session (nothing when signed out).
class ConversationThreadsNotifier : public AsyncNotifier<ConversationThreadsState>
{
    Q_OBJECT
public:
    explicit ConversationThreadsNotifier(Ref &ref);
    ~ConversationThreadsNotifier() override;

    // Reloads page 1; never fails.
    QCoro::Task<> refresh();
    // The same, one reload at a time: a call while one runs waits for it.
    QCoro::Task<> refreshAll();
    // The next page; raises the request's failure.
    QCoro::Task<> loadMore();

    // The thread's last message and activity become the message's (never a deleted one).
    // Not loaded: false, and with `refreshIfMissing` a reload starts.
    bool syncConversationLastMessage(qint64 conversationId,
                                     const ChatTimelineMessageResponse &message,
                                     bool refreshIfMissing = false);
    // The same with the newest of the messages that is not deleted.
    bool syncConversationLastVisibleMessage(qint64 conversationId,
                                            const QList<ChatTimelineMessageResponse> &messages,
                                            bool refreshIfMissing = false);
    void markConversationReadLocally(qint64 conversationId);
    void updateDmAvailability(qint64 conversationId, const DmAvailabilityResponse &availability);
    // Only a thread that is loaded is replaced.
    void updateConversationSummaryLocally(const ConversationSummaryResponse &summary);
    void removeConversationsLocally(const QList<qint64> &conversationIds);
    // The organisation's own and set-list conversations, and those of the set lists; direct
    // conversations stay.
    void removeOrganizationConversationsLocally(qint64 organizationId,
                                                const QList<qint64> &setlistIds);

    // The loaded threads, or nothing before the first load.
    std::optional<ConversationThreadsState> loaded() const { return state().valueOrNull(); }

protected:
    QCoro::Task<ConversationThreadsState> build() override;

private:
    QCoro::Task<ConversationThreadsState> fetchPage();
    QCoro::Task<> runRefreshAll();
    void publishThreads(ConversationThreadsState next);
    void restoreSetlistAccess(const QList<ConversationSummaryResponse> &conversations);

    std::shared_ptr<SharedRun> m_refreshAll;
    // Moves on with every load of page 1: the newest one wins.
    quint64 m_generation = 0;
};

extern const NotifierProvider<ConversationThreadsNotifier> conversationThreadsProvider;

// The conversation on screen, or none.
class ActiveConversationIdNotifier : public Notifier<std::optional<qint64>>
{
    Q_OBJECT
public:
    explicit ActiveConversationIdNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}

    // Returns the number of this setting, for `clearIfSetBy`.
    Q_INVOKABLE int set(qint64 conversationId)
    {
        setState(conversationId);
        return ++m_settings;
    }
    // Clears the id only while it is this one, so a view opened meanwhile keeps its own.
    Q_INVOKABLE void clearIfActive(qint64 conversationId);
    // The same, and only while no view has set it since `setting`: a new view of the same
    // conversation keeps it when the old one goes after it came.
    void clearIfSetBy(qint64 conversationId, int setting);

private:
    int m_settings = 0;
};

extern const NotifierProvider<ActiveConversationIdNotifier> activeConversationIdProvider;

// How many chat inbox screens are shown; never below 0.
class ActiveChatInboxNotifier : public Notifier<int>
{
    Q_OBJECT
public:
    explicit ActiveChatInboxNotifier(Ref &ref) : Notifier(ref, 0) {}

    Q_INVOKABLE void enter() { setState(state() + 1); }
    Q_INVOKABLE void leave() { setState(state() > 0 ? state() - 1 : 0); }
};

extern const NotifierProvider<ActiveChatInboxNotifier> activeChatInboxProvider;

// Starts a shared reload of the threads without waiting for it.
void refreshAllThreadsSoon(ProviderContainer &container);

} // namespace melodeck
