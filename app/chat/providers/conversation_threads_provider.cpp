/*
 * Loads the paged list of conversation threads, keeps it in memory and patches it as messages,
 * read marks and access change. The first build and every refresh fetch page one, and a shared
 * generation number decides which of several overlapping loads may set the state; loadMore()
 * merges the following page into what is held. Local changes take a copy of the current state,
 * edit it and hand it to publishThreads(), and they do nothing while no data is held. Merging
 * keeps one entry per conversation, latest activity first. Code running after an await must check
 * the alive guard before it touches the notifier.
 */
#include "chat/providers/conversation_threads_provider.h"

#include "async/shared_run.h"
#include "chat/providers/setlist_chat_access.h"
#include "chat/repositories/conversation_repository.h"
#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr auto kDisposed = "The threads were disposed while loading";

bool sameMeta(const std::optional<PaginationMeta> &a, const std::optional<PaginationMeta> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Past the first test, an empty a means that both are empty, which counts as equal. The values
    // are read only when both exist.
    return !a || (a->page() == b->page() && a->pageSize() == b->pageSize() &&
                  a->totalItems() == b->totalItems());
}

// The preview is trimmed, so a message of nothing but spaces gives an empty one.
ConversationLastMessage lastMessageOf(const ChatTimelineMessageResponse &message)
{
    const ChatTimelineMessageResponse::Fields &fields = message.fields();
    return ConversationLastMessage{
        .id = fields.id,
        .itemType = fields.itemType,
        .eventType = fields.eventType,
        .contentPreview = fields.content.trimmed(),
        .sender = fields.sender.toMessageSender(),
        .actor = fields.actor,
        .subject = fields.subject,
        .attachment = fields.attachment,
        .isDeleted = fields.isDeleted,
    };
}

} // namespace

bool ConversationThreadsState::hasMore() const
{
    // With 45 items in pages of 20, page 2 covers 40 and more remain, while page 3 reaches 60 and
    // ends the list. Without page data there is nothing more to load.
    return meta && meta->page() * meta->pageSize() < meta->totalItems();
}

// The pointer leads into this state's list and must not be used after the list is changed or moved
// away.
const ConversationSummaryResponse *ConversationThreadsState::find(qint64 conversationId) const
{
    const auto found = std::ranges::find(conversations, conversationId,
                                         &ConversationSummaryResponse::conversationId);
    return found == conversations.end() ? nullptr : &*found;
}

bool ConversationThreadsState::operator==(const ConversationThreadsState &other) const
{
    return conversations == other.conversations && sameMeta(meta, other.meta) &&
           isRefreshing == other.isRefreshing && isLoadingMore == other.isLoadingMore;
}

QList<ConversationSummaryResponse> mergeConversations(QList<ConversationSummaryResponse> threads)
{
    QList<ConversationSummaryResponse> merged;
    merged.reserve(threads.size());
    // The later copy of an id wins: walk from the end and keep the first seen.
    QSet<qint64> seen;
    // For ids 1 (old), 2, 1 (new) the walk keeps the new 1, then 2, and skips the old 1, which
    // leaves 2, 1 before sorting.
    for (auto it = threads.crbegin(); it != threads.crend(); ++it) {
        if (!seen.contains(it->conversationId())) {
            seen.insert(it->conversationId());
            // Prepending undoes the backward walk, so the entries return to their input order. The
            // stable sort then keeps that order among threads with equal activity times.
            merged.prepend(*it);
        }
    }
    std::ranges::stable_sort(merged, [](const auto &a, const auto &b) {
        return a.lastActivityAt() > b.lastActivityAt();
    });
    return merged;
}

// Gives the same list as appending the update and calling mergeConversations(), but skips the full
// sort when the remaining threads are already ordered and unique.
QList<ConversationSummaryResponse> mergeConversation(QList<ConversationSummaryResponse> threads,
                                                     const ConversationSummaryResponse &updated)
{
    threads.removeIf(
        [&](const auto &entry) { return entry.conversationId() == updated.conversationId(); });
    // Strictly newer, so equal times do not count as out of order. With activity times 9, 7, 7, 4
    // and an update at 7, the first thread older than the update is the 4, and the update goes in
    // before it, behind both equal ones.
    const auto newer = [](const ConversationSummaryResponse &a,
                          const ConversationSummaryResponse &b) {
        return a.lastActivityAt() > b.lastActivityAt();
    };
    // A page as the service sent it may be in another order or repeat a thread.
    QSet<qint64> ids;
    ids.reserve(threads.size());
    const bool merged = std::ranges::is_sorted(threads, newer) &&
                        std::ranges::all_of(threads, [&ids](const auto &entry) {
                            const qsizetype before = ids.size();
                            // The set grows only for an id not seen before. An unchanged size
                            // reveals a repeat, and all_of stops there.
                            ids.insert(entry.conversationId());
                            return ids.size() > before;
                        });
    if (!merged) {
        threads.append(updated);
        return mergeConversations(std::move(threads));
    }
    // After the threads at least as new, as a stable sort puts the one appended last.
    threads.insert(std::ranges::upper_bound(threads, updated, newer) - threads.begin(), updated);
    return threads;
}

ConversationThreadsNotifier::ConversationThreadsNotifier(Ref &ref) : AsyncNotifier(ref) {}

ConversationThreadsNotifier::~ConversationThreadsNotifier() = default;

QCoro::Task<ConversationThreadsState> ConversationThreadsNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    // The notifier may have been disposed during the await, so neither ref() nor the state may be
    // used before this test.
    if (!alive)
        throw StateError(kDisposed);
    // Watching the session makes the threads load again when it changes. A signed-out session gets
    // an empty list without any request.
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return ConversationThreadsState();
    // If this build takes number 1 and a refresh during the fetch takes 2, the mismatch below
    // makes the build return the held state and not its own older page. With no data held, it
    // still returns the page it fetched.
    const quint64 generation = ++m_generation;
    auto fetch = fetchPage();
    ConversationThreadsState first = co_await fetch;
    // A refresh started meanwhile owns the state.
    if (generation != m_generation) {
        if (std::optional<ConversationThreadsState> held = state().valueOrNull())
            co_return *held;
    }
    co_return first;
}

// Fetches page one for both build() and refresh(). It publishes nothing itself, so each caller can
// first check whether its load is still the newest.
QCoro::Task<ConversationThreadsState> ConversationThreadsNotifier::fetchPage()
{
    auto alive = aliveGuard();
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request = repository->listConversations(1);
    const PaginatedResponse<ConversationSummaryResponse> page = co_await request;
    if (!alive)
        throw StateError(kDisposed);
    // Access is restored for every page that arrives while the notifier lives, even one that
    // refresh() then drops as outdated.
    restoreSetlistAccess(page.content());
    co_return ConversationThreadsState{page.content(), page.meta(), false, false};
}

QCoro::Task<> ConversationThreadsNotifier::refresh()
{
    auto alive = aliveGuard();
    // The held threads stay visible during the reload, with only the refreshing mark added. If
    // nothing is held, an empty list carries the mark.
    ConversationThreadsState current = state().valueOrNull().value_or(ConversationThreadsState());
    current.isRefreshing = true;
    publishThreads(std::move(current));
    // The newest reload wins: an older one answered later is dropped.
    const quint64 generation = ++m_generation;
    try {
        auto fetch = fetchPage();
        ConversationThreadsState next = co_await fetch;
        if (alive && generation == m_generation)
            publishThreads(std::move(next));
    } catch (...) {
        // The error is not passed to the caller. The newest refresh keeps the old threads and
        // clears the mark, while an outdated one leaves the mark to the refresh that replaced it.
        if (!alive || generation != m_generation)
            co_return;
        if (std::optional<ConversationThreadsState> held = state().valueOrNull()) {
            held->isRefreshing = false;
            publishThreads(std::move(*held));
        }
    }
}

// Calls that overlap wait on one run instead of each starting a reload.
QCoro::Task<> ConversationThreadsNotifier::refreshAll()
{
    if (!m_refreshAll) {
        auto run = std::make_shared<SharedRun>();
        // Stored before the run starts, so the end callback can recognise its own run and clear
        // it, and a later call begins a new one.
        m_refreshAll = run;
        QPointer<ConversationThreadsNotifier> self(this);
        run->start([self] { return self ? self->runRefreshAll() : QCoro::Task<>(); },
                   [self, run] {
                       if (self && self->m_refreshAll == run)
                           self->m_refreshAll.reset();
                   });
    }
    // The run may have ended inside start(), which leaves the member empty and nothing to wait
    // for. Otherwise this copy keeps the run alive when the callback resets the member.
    const std::shared_ptr<SharedRun> run = m_refreshAll;
    if (!run)
        co_return;
    auto waiting = run->wait();
    co_await waiting;
}

QCoro::Task<> ConversationThreadsNotifier::runRefreshAll()
{
    auto task = refresh();
    co_await task;
}

QCoro::Task<> ConversationThreadsNotifier::loadMore()
{
    auto alive = aliveGuard();
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    // Leaves quietly when there is no data, no further page, or a page already on its way.
    if (!current || current->isLoadingMore || !current->hasMore())
        co_return;
    // Published before the request goes out, so a second call made while the mark stands returns
    // at the test above.
    current->isLoadingMore = true;
    const qint64 page = current->meta ? current->meta->page() + 1 : 2;
    publishThreads(std::move(*current));
    std::exception_ptr failure;
    try {
        const auto repository = ref().read(conversationRepositoryProvider);
        auto request = repository->listConversations(page);
        const PaginatedResponse<ConversationSummaryResponse> reply = co_await request;
        if (!alive)
            co_return;
        restoreSetlistAccess(reply.content());
        // The state is read again because messages or removals may have changed it during the
        // request. Merging into the earlier copy would undo those changes.
        ConversationThreadsState next = state().valueOrNull().value_or(ConversationThreadsState());
        // The reply is appended so that its copies win. If new activity has pushed a thread from
        // page one to page two, it arrives a second time and is still kept only once.
        next.conversations = mergeConversations(next.conversations + reply.content());
        next.meta = reply.meta();
        next.isLoadingMore = false;
        publishThreads(std::move(next));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Unlike refresh(), this passes the error on once the loading mark is cleared. The page data
    // is untouched, so another try asks for the same page. After disposal the error is dropped.
    if (!alive)
        co_return;
    if (std::optional<ConversationThreadsState> held = state().valueOrNull()) {
        held->isLoadingMore = false;
        publishThreads(std::move(*held));
    }
    std::rethrow_exception(failure);
}

// Returns true only when a loaded thread took the message. A deleted message, missing data or an
// unknown conversation gives false, even when a refresh is started for the unknown one.
bool ConversationThreadsNotifier::syncConversationLastMessage(
    qint64 conversationId, const ChatTimelineMessageResponse &message, bool refreshIfMissing)
{
    if (message.isDeleted())
        return false;
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current)
        return false;
    const ConversationSummaryResponse *thread = current->find(conversationId);
    if (!thread) {
        if (refreshIfMissing)
            refreshAllThreadsSoon(ref().container());
        return false;
    }
    // The thread pointer leads into the list that is moved on the next step, so the updated copy
    // must be complete before that. The message's time becomes the activity time, which decides
    // the thread's new place.
    const ConversationSummaryResponse updated = thread->copyWith(
        {.lastMessage = lastMessageOf(message), .lastActivityAt = message.createdAt()});
    current->conversations = mergeConversation(std::move(current->conversations), updated);
    publishThreads(std::move(*current));
    return true;
}

bool ConversationThreadsNotifier::syncConversationLastVisibleMessage(
    qint64 conversationId, const QList<ChatTimelineMessageResponse> &messages,
    bool refreshIfMissing)
{
    // The messages may come in any order. With a deleted one at 10:00 and others at 9:55 and 9:58,
    // the one at 9:58 is chosen; between equal times the earlier in the list stays.
    const ChatTimelineMessageResponse *newest = nullptr;
    for (const ChatTimelineMessageResponse &message : messages) {
        if (!message.isDeleted() && (!newest || message.createdAt() > newest->createdAt()))
            newest = &message;
    }
    if (!newest)
        return false;
    return syncConversationLastMessage(conversationId, *newest, refreshIfMissing);
}

void ConversationThreadsNotifier::markConversationReadLocally(qint64 conversationId)
{
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current)
        return;
    // Iterating over the non-const list detaches it from the data it shares with the held state,
    // so the held state does not change before the publish. Only the local count is set; no
    // request is made.
    for (ConversationSummaryResponse &thread : current->conversations) {
        if (thread.conversationId() == conversationId)
            thread = thread.copyWith({.unreadCount = 0});
    }
    publishThreads(std::move(*current));
}

void ConversationThreadsNotifier::updateDmAvailability(qint64 conversationId,
                                                       const DmAvailabilityResponse &availability)
{
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current)
        return;
    // The activity time does not change, so the thread keeps its place and no merge is needed.
    // Nothing is published if the id is unknown or is not a direct conversation.
    bool found = false;
    for (ConversationSummaryResponse &thread : current->conversations) {
        if (thread.conversationId() == conversationId && thread.type() == ConversationType::dm) {
            thread = thread.copyWith({.dmAvailability = availability});
            found = true;
        }
    }
    if (found)
        publishThreads(std::move(*current));
}

void ConversationThreadsNotifier::updateConversationSummaryLocally(
    const ConversationSummaryResponse &summary)
{
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current || !current->find(summary.conversationId()))
        return;
    // Merged and not just overwritten, because the fresh summary may carry another activity time
    // and belong elsewhere in the order.
    current->conversations = mergeConversation(std::move(current->conversations), summary);
    publishThreads(std::move(*current));
}

void ConversationThreadsNotifier::removeConversationsLocally(const QList<qint64> &conversationIds)
{
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current || conversationIds.isEmpty())
        return;
    const qsizetype removed = current->conversations.removeIf(
        [&](const auto &entry) { return conversationIds.contains(entry.conversationId()); });
    // Nothing is published when no thread matched.
    if (removed > 0)
        publishThreads(std::move(*current));
}

void ConversationThreadsNotifier::removeOrganizationConversationsLocally(
    qint64 organizationId, const QList<qint64> &setlistIds)
{
    std::optional<ConversationThreadsState> current = state().valueOrNull();
    if (!current)
        return;
    const qsizetype removed =
        current->conversations.removeIf([&](const ConversationSummaryResponse &thread) {
            switch (thread.type()) {
            case ConversationType::org:
                return thread.organizationId() == organizationId;
            // A set-list thread goes if either its organisation or its set list matches. With set
            // list 8 in the given ids, its thread is removed even when it does not name this
            // organisation. The optional id is tested before it is read.
            case ConversationType::setlist:
                return thread.organizationId() == organizationId ||
                       (thread.setlistId() && setlistIds.contains(*thread.setlistId()));
            case ConversationType::dm:
                return false;
            }
            return false;
        });
    if (removed > 0)
        publishThreads(std::move(*current));
}

// Wraps the threads as loaded data, so publishing also replaces a loading or error state.
void ConversationThreadsNotifier::publishThreads(ConversationThreadsState next)
{
    setState(AsyncValue<ConversationThreadsState>::data(std::move(next)));
}

void ConversationThreadsNotifier::restoreSetlistAccess(
    const QList<ConversationSummaryResponse> &conversations)
{
    for (const ConversationSummaryResponse &summary : conversations)
        restoreSetlistChatAccessFromResponse(ref().container(), summary);
}

const NotifierProvider<ConversationThreadsNotifier> conversationThreadsProvider{
    u"conversationThreadsProvider"_s};

void ActiveConversationIdNotifier::clearIfActive(qint64 conversationId)
{
    // With no active conversation the state is empty and equals no id, so nothing is set.
    if (state() == conversationId)
        setState(std::nullopt);
}

// A caller whose number no longer matches m_settings changes nothing, even if the conversation id
// is the active one.
void ActiveConversationIdNotifier::clearIfSetBy(qint64 conversationId, int setting)
{
    if (setting == m_settings)
        clearIfActive(conversationId);
}

const NotifierProvider<ActiveConversationIdNotifier> activeConversationIdProvider{
    u"activeConversationIdProvider"_s};

const NotifierProvider<ActiveChatInboxNotifier> activeChatInboxProvider{
    u"activeChatInboxProvider"_s};

// Starts the refresh without waiting. A QCoro task runs on after its handle is dropped, and
// refresh() handles its own load errors, so the caller has no result to collect.
void refreshAllThreadsSoon(ProviderContainer &container)
{
    auto task = container.notifier(conversationThreadsProvider).refreshAll();
    static_cast<void>(task);
}

} // namespace melodeck
