/*
 * Holds the timeline of one conversation: loads it, pages it, refreshes it and closes it when
 * access is lost. Requests pass through runAuthorizedRequest, which turns a refusal into published
 * state before the caller sees the exception. fetchPage joins server pages with the held rows and
 * pending sends but leaves publishing to its caller. Since events and sends can change the state
 * during a wait, the methods read timeline() again afterwards and merge into what they find.
 * Marking as read follows the first load and each successful refresh.
 */
#include "chat/providers/conversation_chat_provider.h"

#include "async/shared_run.h"
#include "chat/providers/chat_timeline_merge.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/providers/conversation_unread_summary_provider.h"
#include "chat/providers/setlist_chat_access.h"
#include "chat/repositories/conversation_repository.h"
#include "chat/services/chat_realtime_service.h"
#include "chat/utils/chat_setlist_effects.h"
#include "core/org_access_forbidden_events.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/library/library_session.h"
#include "notifications/application/os_notification_clear_service.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// How long a timeline outlives its last view.
constexpr Milliseconds kIdleLifetime = 300s;
// How many pages a refresh reads at most to reach the messages it already holds.
constexpr qint64 kMaxCatchUpPages = 10;

// Takes the QPointer by value, so the coroutine's frame has its own copy and does not depend on
// the lambda that started it.
QCoro::Task<> awaitFirstLoad(QPointer<ConversationChatNotifier> self)
{
    if (!self)
        co_return;
    auto settled = self->future();
    co_await settled;
}

} // namespace

ConversationChatNotifier::ConversationChatNotifier(Ref &ref, ConversationChatTarget target)
    : AsyncNotifier(ref), m_target(std::move(target)), m_idleTimer(ref.clock()),
      m_queueTail(std::make_shared<SharedRun>())
{
    // Events wait for the first load; its failure does not stop them.
    QPointer<ConversationChatNotifier> self(this);
    m_queueTail->start([self] { return awaitFirstLoad(self); }, {});
}

ConversationChatNotifier::~ConversationChatNotifier()
{
    // This can follow a disposal or a revocation that has already unsubscribed, so
    // unsubscribeRealtime must bear being called more than once.
    unsubscribeRealtime();
}

// Lifetime.

void ConversationChatNotifier::keepAliveUntilIdle()
{
    // The build can run again for the same notifier. The new link is taken before emplace drops
    // the earlier one, so the timeline is not left without a link in between.
    m_keepAlive.emplace(ref().keepAlive());
    QPointer<ConversationChatNotifier> self(this);
    ref().onCancel([self] {
        if (!self)
            return;
        // The link is let go only when the timer runs out; a view that comes back within the 300 s
        // stops it in onResume, and the loaded messages are still there.
        self->m_idleTimer.start(kIdleLifetime, [self] {
            if (self)
                self->m_keepAlive.reset();
        });
    });
    ref().onResume([self] {
        if (self)
            self->m_idleTimer.stop();
    });
}

void ConversationChatNotifier::disposeRealtime()
{
    // The idle timer is stopped too, as there is no link left worth releasing once the provider is
    // disposed.
    m_idleTimer.stop();
    unsubscribeRealtime();
}

// Loading.

QCoro::Task<ChatTimelineState> ConversationChatNotifier::build()
{
    auto alive = aliveGuard();
    keepAliveUntilIdle();
    QPointer<ConversationChatNotifier> self(this);
    ref().onDispose([self] {
        if (self)
            self->disposeRealtime();
    });
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        co_return ChatTimelineState();
    // Watched before the check below, so that a signed-out timeline is also built again when the
    // session changes.
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return ChatTimelineState();
    try {
        auto user = ref().notifier(userMeProvider).future();
        const std::optional<UserResponse> me = co_await user;
        if (me)
            m_userId = me->id();
    } catch (...) {
        // Without the user no reaction reads as the user's, and nothing is sent.
    }
    if (!alive)
        co_return ChatTimelineState();
    // Watched once it has settled: its first value must not start this load again.
    ref().watch(userMeProvider);
    auto fetch = fetchPage({});
    ChatTimelineState first = co_await fetch;
    if (alive) {
        // After the first state is delivered.
        ref().scheduler().post([self] {
            // The notifier may have gone between the post and this call.
            if (!self || !self->mounted())
                return;
            // Nobody waits for this one: a QCoro task runs on when its handle is dropped, and
            // markRead swallows a failed request itself.
            auto read = self->markReadSilently();
            static_cast<void>(read);
            // The flag is cleared as it is read, so a recovery put off until the first load runs
            // once.
            if (std::exchange(self->m_recoveryAfterFirstLoad, false))
                self->recover();
        });
    }
    co_return first;
}

template <typename T>
QCoro::Task<T> ConversationChatNotifier::runAuthorizedRequest(QCoro::Task<T> request)
{
    // The notifier can be destroyed while the request is under way; the QPointer then turns null
    // and the failure is only passed on.
    QPointer<ConversationChatNotifier> self(this);
    std::exception_ptr failure;
    try {
        co_return co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    // Applied before the exception goes on: the catch blocks of fetchPage, loadMore and refresh
    // test isAccessRevoked, and that works only if markAccessRevoked has already published it.
    if (self && self->mounted())
        self->applyRequestFailure(failure);
    std::rethrow_exception(failure);
}

QCoro::Task<PaginatedResponse<ConversationMessageResponse>>
ConversationChatNotifier::fetchMessages(qint64 page)
{
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request = runAuthorizedRequest(repository->listMessages(m_target.conversationId, page));
    co_return co_await request;
}

// Builds the next state and returns it without publishing. Its one effect outside is to tell the
// thread list of the messages it read.
QCoro::Task<ChatTimelineState> ConversationChatNotifier::fetchPage(FetchOptions options)
{
    auto alive = aliveGuard();
    if (!alive)
        co_return ChatTimelineState();
    QList<ConversationMessageResponse> fetched;
    std::optional<PaginationMeta> meta;
    bool reachedLoaded = true;
    try {
        auto first = fetchMessages(1);
        const auto page = co_await first;
        if (!alive)
            co_return ChatTimelineState();
        fetched = page.content();
        meta = page.meta();
        if (options.preserveLoadedMessages) {
            // More messages came than a page holds (a long time offline): read on until a
            // page reaches the loaded ones, so no hole hides between them.
            QSet<qint64> loaded;
            if (const auto current = timeline()) {
                for (const ChatTimelineItem &item : current->messages) {
                    // Local sends are left out, since no server page can contain their negative
                    // ids.
                    if (item.id() >= 0)
                        loaded.insert(item.id());
                }
            }
            const auto reaches = [&](const QList<ConversationMessageResponse> &messages) {
                return std::ranges::any_of(
                    messages, [&](const auto &message) { return loaded.contains(message.id()); });
            };
            // With nothing loaded there is no gap to close, and the first page is enough.
            reachedLoaded = loaded.isEmpty() || reaches(fetched);
            qint64 pageNumber = 1;
            // Stops at a page that meets the loaded messages, at the end of the conversation or
            // after ten pages, the first included. With 120 messages in pages of 50, 50 and 100
            // are below 120 and lead to pages 2 and 3; 150 is not, so reading ends there.
            while (!reachedLoaded && meta->page() * meta->pageSize() < meta->totalItems() &&
                   pageNumber < kMaxCatchUpPages) {
                auto next = fetchMessages(++pageNumber);
                const auto older = co_await next;
                if (!alive)
                    co_return ChatTimelineState();
                fetched += older.content();
                // The paging data follows the last page read, so loadMore later goes on from
                // there.
                meta = older.meta();
                reachedLoaded = reaches(older.content());
            }
        }
    } catch (...) {
        if (!alive)
            co_return ChatTimelineState();
        // runAuthorizedRequest has published the revocation by now. Returning that state keeps a
        // lost conversation from showing as a load error; other failures go to the caller.
        if (const auto current = timeline(); current && current->isAccessRevoked)
            co_return *current;
        throw;
    }

    const QList<ChatTimelineMessageResponse> converted = timelineMessages(fetched);
    // An empty page has no message to offer, so the thread list keeps what it has.
    if (!converted.isEmpty()) {
        ref()
            .notifier(conversationThreadsProvider)
            .syncConversationLastVisibleMessage(m_target.conversationId, converted, true);
    }
    // Read after the last wait, so that messages sent or received during the fetch take part in
    // the merge.
    const QList<ChatTimelineItem> current =
        timeline() ? timeline()->messages : QList<ChatTimelineItem>();
    QList<ChatTimelineItem> pending;
    for (const ChatTimelineItem &item : current) {
        if (item.id() < 0)
            pending.append(item);
    }
    const QHash<qint64, ChatTimelineItem> matches = matchPendingMessages(pending, converted);
    const QList<ChatTimelineItem> pageItems =
        itemsOldestFirst(converted, current, matches, options.animateNewMessages);

    QList<ChatTimelineItem> combined;
    // If the pages never met the loaded messages, those are left out altogether: keeping them
    // would hide a hole in the middle. loadMore can fetch them again.
    if (options.preserveLoadedMessages && reachedLoaded) {
        QSet<qint64> pageIds;
        for (const ChatTimelineItem &item : pageItems)
            pageIds.insert(item.id());
        for (const ChatTimelineItem &item : current) {
            if (item.id() >= 0 && !pageIds.contains(item.id()))
                combined.append(item);
        }
    }
    combined += pageItems;
    if (options.preservePending) {
        // A matched send has given its key to the server's row. Keeping it as well would show the
        // message twice under one key.
        QSet<QString> matchedKeys;
        for (const ChatTimelineItem &match : matches)
            matchedKeys.insert(match.stableKey());
        for (const ChatTimelineItem &item : pending) {
            if (!matchedKeys.contains(item.stableKey()))
                combined.append(item);
        }
    }
    // A new state, not a changed copy: apart from messages and paging, its fields start from their
    // defaults.
    ChatTimelineState next;
    next.messages = mergeItems(std::move(combined));
    next.meta = meta;
    co_return next;
}

ChatTimelineMessageResponse
ConversationChatNotifier::timelineMessage(const ConversationMessageResponse &message,
                                          bool forceAttachmentInaccessible)
{
    // m_userId stays empty when the user could not be loaded in build. A user loaded since then is
    // used here, so that reactions can still be told apart as the user's own.
    std::optional<qint64> userId = m_userId;
    if (!userId && mounted()) {
        const auto user = loadedValue(ref().read(userMeProvider));
        if (user && *user)
            userId = (*user)->id();
    }
    return toTimelineMessage(message, m_target, userId, forceAttachmentInaccessible);
}

QList<ChatTimelineMessageResponse>
ConversationChatNotifier::timelineMessages(const QList<ConversationMessageResponse> &messages)
{
    QList<ChatTimelineMessageResponse> converted;
    converted.reserve(messages.size());
    for (const ConversationMessageResponse &message : messages)
        converted.append(timelineMessage(message));
    return converted;
}

// Returns a copy; a change to it shows only once it is handed to publishTimeline. Empty while
// there is no value.
std::optional<ChatTimelineState> ConversationChatNotifier::timeline() const
{
    return state().valueOrNull();
}

void ConversationChatNotifier::publishTimeline(ChatTimelineState next)
{
    setState(AsyncValue<ChatTimelineState>::data(std::move(next)));
}

QCoro::Task<> ConversationChatNotifier::loadMore()
{
    auto alive = aliveGuard();
    std::optional<ChatTimelineState> current = timeline();
    // isLoadingMore is published before the wait below, so a second call during the request ends
    // here and does not ask for the same page.
    if (!alive || !current || current->isLoadingMore || !current->hasMore())
        co_return;
    // The page after the last one read, or page 2 when no paging data is held.
    const qint64 page = current->meta ? current->meta->page() + 1 : 2;
    current->isLoadingMore = true;
    publishTimeline(std::move(*current));
    std::exception_ptr failure;
    try {
        auto request = fetchMessages(page);
        const auto reply = co_await request;
        if (!alive)
            co_return;
        const QList<ChatTimelineItem> older = itemsOldestFirst(timelineMessages(reply.content()));
        ChatTimelineState next = timeline().value_or(ChatTimelineState());
        // The held messages come last and so win over fetched copies of the same id. Overlap is
        // normal: three new messages push three already held ones from page 1 to page 2.
        next.messages = mergeItems(older + next.messages);
        next.meta = reply.meta();
        next.isLoadingMore = false;
        publishTimeline(std::move(next));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    std::optional<ChatTimelineState> held = timeline();
    // The revoked state already tells the view what happened, so the error is not thrown as well.
    if (held && held->isAccessRevoked)
        co_return;
    if (held) {
        // Without this the check at the top would turn away each later attempt. The error still
        // reaches the caller afterwards.
        held->isLoadingMore = false;
        publishTimeline(std::move(*held));
    }
    std::rethrow_exception(failure);
}

QCoro::Task<qint64> ConversationChatNotifier::loadContextAroundMessage(qint64 messageId)
{
    auto alive = aliveGuard();
    // Returns the id to scroll to: the server's target, or the one asked for when the notifier has
    // gone. A failed request throws to the caller.
    if (!alive)
        co_return messageId;
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request =
        runAuthorizedRequest(repository->getMessageContext(m_target.conversationId, messageId));
    const ConversationContextResponse context = co_await request;
    if (!alive)
        co_return messageId;
    ChatTimelineState next = timeline().value_or(ChatTimelineState());
    const QList<ChatTimelineItem> around =
        itemsOldestFirst(timelineMessages(context.messages), next.messages);
    // Here the fetched messages come last and win, unlike in loadMore. The paging data is
    // untouched, so loadMore goes on from the same page and fills in what lies between; mergeItems
    // sorts whatever order the context came in.
    next.messages = mergeItems(next.messages + around);
    publishTimeline(std::move(next));
    co_return context.targetMessageId;
}

QCoro::Task<> ConversationChatNotifier::refresh()
{
    auto alive = aliveGuard();
    if (!alive)
        co_return;
    ChatTimelineState current = timeline().value_or(ChatTimelineState());
    // Published at once over the held messages, which stay visible during the fetch. An earlier
    // composer error goes away with it.
    current.isRefreshing = true;
    current.composerError.reset();
    publishTimeline(std::move(current));
    try {
        // All options on: loaded messages and pending sends are kept, and rows that are new
        // animate in.
        auto fetch = fetchPage({true, true, true});
        ChatTimelineState next = co_await fetch;
        if (!alive)
            co_return;
        publishTimeline(std::move(next));
    } catch (...) {
        if (!alive)
            co_return;
        std::optional<ChatTimelineState> held = timeline();
        // A failed refresh is not reported: the held messages stay, only the flag is taken back,
        // and nothing is marked as read.
        if (held && !held->isAccessRevoked) {
            held->isRefreshing = false;
            publishTimeline(std::move(*held));
        }
        co_return;
    }
    auto read = markReadSilently();
    co_await read;
}

QCoro::Task<> ConversationChatNotifier::markRead()
{
    auto alive = aliveGuard();
    if (!alive)
        co_return;
    const auto repository = ref().read(conversationRepositoryProvider);
    // Taken before the request, so a message arriving while it is under way is later than the time
    // reported as read.
    const ChatInstant now = ChatInstant::fromDateTime(ref().clock().now());
    try {
        auto request = runAuthorizedRequest(repository->markRead(m_target.conversationId, now));
        co_await request;
    } catch (...) {
        // The local read marks below are skipped, so they do not run ahead of the server. A
        // refusal has already been applied by runAuthorizedRequest.
        co_return;
    }
    if (!alive)
        co_return;
    ProviderContainer &container = ref().container();
    container.notifier(conversationThreadsProvider)
        .markConversationReadLocally(m_target.conversationId);
    refreshUnreadSummarySoon(container);
    container.read(osNotificationClearServiceProvider)->clearConversation(m_target.conversationId);
    if (m_target.setlistId)
        markSetlistChatRead(container, *m_target.setlistId);
}

QCoro::Task<> ConversationChatNotifier::markReadSilently()
{
    // markRead reports nothing already; this is its name for the callers that say so.
    auto read = markRead();
    co_await read;
}

// Failures.

void ConversationChatNotifier::applyRequestFailure(std::exception_ptr failure)
{
    if (!mounted())
        return;
    ProviderContainer &container = ref().container();
    // Both places that accessPolicy looks in are updated, so it gives the same answer whichever of
    // them holds the conversation. The same failure may also revoke access further down.
    if (m_target.type == ConversationType::dm) {
        if (const auto availability = dmAvailabilityFromChatFailure(failure)) {
            container.notifier(conversationThreadsProvider)
                .updateDmAvailability(m_target.conversationId, *availability);
            container.notifier(conversationResolutionProvider)
                .updateDmAvailability(m_target.conversationId, *availability);
        }
    }
    const ChatRestFailure classified = classifyChatRestFailure(failure);
    if (classified.revokesConversation())
        markAccessRevoked(classified);
}

// Reached with a failure when a request was refused; without one, the cause is unknown and the set
// list is reloaded, not dropped.
void ConversationChatNotifier::markAccessRevoked(std::optional<ChatRestFailure> failure)
{
    if (!mounted())
        return;
    // The messages stay in the state and only the flag changes. It is published before the
    // clean-up, so whatever reacts to the calls below already finds the timeline revoked.
    ChatTimelineState next = timeline().value_or(ChatTimelineState());
    next.isAccessRevoked = true;
    publishTimeline(std::move(next));
    unsubscribeRealtime();
    ProviderContainer &container = ref().container();
    const qint64 id = m_target.conversationId;
    container.notifier(activeConversationIdProvider).clearIfActive(id);
    container.notifier(conversationThreadsProvider).removeConversationsLocally({id});
    container.notifier(conversationResolutionProvider).removeConversationIds({id});
    revokeSetlistChat(container, m_target.setlistId, id);
    if (m_target.setlistId) {
        // A missing set list leaves the cache; for other causes it may still exist without its
        // chat, so it is loaded again.
        if (failure && failure->kind == ChatRestFailureKind::setlistMissing)
            dropCachedSetlist(container, *m_target.setlistId);
        else
            reloadSetlistChat(container, *m_target.setlistId);
    }
    // Reported only when the organisation itself was refused or missing. Losing a single
    // conversation says nothing about the rest of it.
    if (failure && m_target.organizationId &&
        (failure->kind == ChatRestFailureKind::organizationMissing ||
         failure->kind == ChatRestFailureKind::organizationForbidden))
        reportOrgAccessForbidden(m_target.organizationId);
    refreshAllThreadsSoon(container);
    refreshUnreadSummarySoon(container);
}

void ConversationChatNotifier::restoreAccessAfterAuthoritativeResolution()
{
    std::optional<ChatTimelineState> current = timeline();
    // Nothing is published unless the timeline was revoked, so an ordinary summary does not
    // disturb its views.
    if (!mounted() || !current || !current->isAccessRevoked)
        return;
    current->isAccessRevoked = false;
    publishTimeline(std::move(*current));
}

DmChatAccessPolicy ConversationChatNotifier::accessPolicy()
{
    if (!mounted())
        return {};
    ProviderContainer &container = ref().container();
    // The answer when neither source knows the conversation. The thread list is asked first, and
    // the resolution cache only when the list is absent or lacks it.
    DmAvailabilityResponse availability = DmAvailabilityResponse::available();
    const auto threads = container.exists(conversationThreadsProvider)
                             ? container.notifier(conversationThreadsProvider).loaded()
                             : std::nullopt;
    // The pointer refers into threads, which is why the list is held in a local until the
    // availability has been copied.
    if (const ConversationSummaryResponse *thread =
            threads ? threads->find(m_target.conversationId) : nullptr) {
        availability = thread->dmAvailability();
    } else if (const ConversationSummaryResponse *cached =
                   container.read(conversationResolutionProvider).find(m_target.conversationId)) {
        availability = cached->dmAvailability();
    }
    return DmChatAccessPolicy::forConversation(availability, m_target.type);
}

bool ConversationChatNotifier::isRefreshing() const
{
    // Without a loaded timeline this and the getters below answer false, and composerError gives
    // an empty string.
    return timeline() && timeline()->isRefreshing;
}

bool ConversationChatNotifier::isLoadingMore() const
{
    return timeline() && timeline()->isLoadingMore;
}

bool ConversationChatNotifier::hasMore() const
{
    return timeline() && timeline()->hasMore();
}

bool ConversationChatNotifier::isAccessRevoked() const
{
    return timeline() && timeline()->isAccessRevoked;
}

QString ConversationChatNotifier::composerError() const
{
    return timeline() ? timeline()->composerError.value_or(QString()) : QString();
}

void restoreSetlistChatAccessFromResponse(ProviderContainer &container,
                                          const ConversationSummaryResponse &summary)
{
    if (summary.type() != ConversationType::setlist)
        return;
    // The key covers type, set list and organisation as well as the conversation, so this finds
    // the timeline only if it was opened with the same four values.
    const NotifierProvider<ConversationChatNotifier> &holder =
        conversationChatProvider(ConversationChatTarget::fromSummary(summary));
    // Asked first, so that clearing a flag does not create a timeline nobody is viewing.
    if (container.exists(holder))
        container.notifier(holder).restoreAccessAfterAuthoritativeResolution();
    // The set lists keep their own record of the revocation, which has to go even when no timeline
    // is open.
    if (isSetlistChatRevoked(container, summary.setlistId(), summary.conversationId()))
        clearSetlistChatRevocation(container, summary.setlistId(), summary.conversationId());
}

// The sends, edits, deletions, reactions and event fetches of the other files.
template QCoro::Task<ConversationMessageResponse>
    ConversationChatNotifier::runAuthorizedRequest(QCoro::Task<ConversationMessageResponse>);

const NotifierFamily<ConversationChatTarget, ConversationChatNotifier> conversationChatProvider =
    makeNotifierFamily<ConversationChatTarget, ConversationChatNotifier>(
        u"conversationChatProvider"_s);

} // namespace melodeck
