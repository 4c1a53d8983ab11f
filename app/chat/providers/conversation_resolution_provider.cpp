/*
 * Resolves the conversation of an organisation, a set list or a person, answering from memory
 * where it can and otherwise through a request shared by concurrent callers. ConversationResolver
 * is the way in: its lookups try the loaded threads and then the cache held by
 * ConversationResolutionNotifier, and a miss goes to resolve(), which keeps one Flight per key.
 * The flight stores the answer in the cache before its waiters go on. When a request for an
 * organisation, a set list or a refresh fails, the caller classifies the error, updates the state
 * that depends on it and rethrows the same exception.
 */
#include "chat/providers/conversation_resolution_provider.h"

#include "async/shared_run.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/providers/conversation_unread_summary_provider.h"
#include "chat/providers/setlist_chat_access.h"
#include "chat/repositories/conversation_repository.h"
#include "chat/utils/chat_rest_error.h"
#include "chat/utils/chat_setlist_effects.h"
#include "core/org_access_forbidden_events.h"
#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The first loaded thread of the kind with that organisation or set list.
std::optional<ConversationSummaryResponse>
findLoadedThread(ProviderContainer &container,
                 const std::function<bool(const ConversationSummaryResponse &)> &matches)
{
    // Without this test a mere lookup would ask for the notifier of a provider that is not there
    // yet.
    if (!container.exists(conversationThreadsProvider))
        return std::nullopt;
    const auto threads = container.notifier(conversationThreadsProvider).loaded();
    if (!threads)
        return std::nullopt;
    const auto found = std::ranges::find_if(threads->conversations, matches);
    if (found == threads->conversations.end())
        return std::nullopt;
    // A copy, so the result stays valid when the thread list changes later.
    return *found;
}

} // namespace

// The pointer leads into this state's own list: null when the id is absent, and not to be kept
// once the list changes.
const ConversationSummaryResponse *ConversationResolutionState::find(qint64 conversationId) const
{
    const auto found = std::ranges::find(conversations, conversationId,
                                         &ConversationSummaryResponse::conversationId);
    return found == conversations.end() ? nullptr : &*found;
}

std::optional<ConversationSummaryResponse>
ConversationResolutionState::forOrganization(qint64 organizationId) const
{
    for (const ConversationSummaryResponse &summary : conversations) {
        // The type test matters because a set-list conversation can carry an organisation id too.
        // With set list 7 belonging to organisation 3, comparing ids alone could return the set
        // list's chat for organisation 3.
        if (summary.type() == ConversationType::org && summary.organizationId() == organizationId)
            return summary;
    }
    return std::nullopt;
}

std::optional<ConversationSummaryResponse>
ConversationResolutionState::forSetlist(qint64 setlistId) const
{
    for (const ConversationSummaryResponse &summary : conversations) {
        if (summary.type() == ConversationType::setlist && summary.setlistId() == setlistId)
            return summary;
    }
    return std::nullopt;
}

ConversationResolutionNotifier::ConversationResolutionNotifier(Ref &ref)
    : Notifier(ref, ConversationResolutionState())
{
    // Any change of the session starts the cache afresh.
    ref.watch(authProvider);
}

void ConversationResolutionNotifier::cache(const ConversationSummaryResponse &summary)
{
    // The state is edited as a copy and published whole. With ids 4, 9, 2 held, caching 9 again
    // replaces the middle entry, while caching 5 gives 4, 9, 2, 5.
    ConversationResolutionState next = state();
    const auto found = std::ranges::find(next.conversations, summary.conversationId(),
                                         &ConversationSummaryResponse::conversationId);
    if (found != next.conversations.end())
        *found = summary;
    else
        next.conversations.append(summary);
    setState(std::move(next));
}

void ConversationResolutionNotifier::updateDmAvailability(
    qint64 conversationId, const DmAvailabilityResponse &availability)
{
    // This points into the current state, which cache() replaces. The copyWith() below builds a
    // separate summary first, so nothing reads through the pointer afterwards.
    const ConversationSummaryResponse *cached = state().find(conversationId);
    if (!cached || cached->type() != ConversationType::dm)
        return;
    cache(cached->copyWith({.dmAvailability = availability}));
}

void ConversationResolutionNotifier::removeConversationIds(const QList<qint64> &conversationIds)
{
    if (conversationIds.isEmpty())
        return;
    ConversationResolutionState next = state();
    next.conversations.removeIf(
        [&](const auto &summary) { return conversationIds.contains(summary.conversationId()); });
    setState(std::move(next));
}

void ConversationResolutionNotifier::removeOrganizationConversations(qint64 organizationId)
{
    ConversationResolutionState next = state();
    // There is no type test here, unlike in forOrganization(), so the organisation's own chat and
    // its set-list chats go in one pass.
    next.conversations.removeIf(
        [&](const auto &summary) { return summary.organizationId() == organizationId; });
    setState(std::move(next));
}

const NotifierProvider<ConversationResolutionNotifier> conversationResolutionProvider{
    u"conversationResolutionProvider"_s};

// One request and its answer, shared by every caller waiting on the same key. The result is filled
// in the last step of load(), so it may be read only after the run has ended without an error.
struct ConversationResolver::Flight
{
    std::shared_ptr<SharedRun> run = std::make_shared<SharedRun>();
    std::optional<ConversationSummaryResponse> result;

    // Static, with parameters taken by value: the coroutine frame owns its copies, so the flight
    // and the loader last through the await even if the resolver is gone.
    static QCoro::Task<> load(std::shared_ptr<Flight> flight, Loader loader,
                              QPointer<ProviderContainer> container)
    {
        auto request = loader();
        ConversationSummaryResponse summary = co_await request;
        // The container can be destroyed during the await, which empties the QPointer. Throwing
        // ends the run with no result set.
        if (!container)
            throw StateError("The registry went while a conversation was resolved");
        // The summary is moved from last, because both calls before that still read it. Caching
        // happens before any waiter resumes, so a waiter finds the conversation in the cache.
        restoreSetlistChatAccessFromResponse(*container, summary);
        container->notifier(conversationResolutionProvider).cache(summary);
        flight->result = std::move(summary);
    }
};

ConversationResolver::ConversationResolver(ProviderContainer &container)
    : m_container(&container),
      m_inFlight(std::make_shared<QHash<QString, std::shared_ptr<Flight>>>())
{
}

ConversationResolver::~ConversationResolver() = default;

// The first caller of a key starts the request and later ones join it. Two overlapping calls for
// "setlist:5" run the first loader once, and the second loader is never called.
QCoro::Task<ConversationSummaryResponse> ConversationResolver::resolve(QString key, Loader loader)
{
    std::shared_ptr<Flight> flight = m_inFlight->value(key);
    if (!flight) {
        flight = std::make_shared<Flight>();
        // Inserted before the run starts, so that forget finds the entry even if the run ends at
        // once.
        m_inFlight->insert(key, flight);
        const std::weak_ptr<Flight> weak = flight;
        // The key goes when the request ends, so a later call asks again.
        auto forget = [inFlight = m_inFlight, key, weak] {
            // Only this flight's own entry is removed; a newer flight under the same key stays.
            if (inFlight->value(key) == weak.lock())
                inFlight->remove(key);
        };
        // The callbacks capture this copy instead of the resolver, which may be destroyed before
        // the run ends.
        const QPointer<ProviderContainer> container = m_container;
        flight->run->start(
            [flight, loader, container] { return Flight::load(flight, loader, container); },
            forget);
    }
    // The local shared pointer keeps the flight alive here, although forget may already have taken
    // it out of the map.
    auto waiting = flight->run->wait();
    co_await waiting;
    // A copy for each waiter: QCoro moves from an lvalue that is co_returned, which would
    // leave the next waiter of the same request an empty summary.
    co_return ConversationSummaryResponse(*flight->result);
}

std::optional<ConversationSummaryResponse>
ConversationResolver::findOrganization(qint64 organizationId) const
{
    if (!m_container)
        return std::nullopt;
    if (auto loaded = findLoadedThread(*m_container, [&](const auto &summary) {
            return summary.type() == ConversationType::org &&
                   summary.organizationId() == organizationId;
        }))
        return loaded;
    return m_container->read(conversationResolutionProvider).forOrganization(organizationId);
}

std::optional<ConversationSummaryResponse> ConversationResolver::findSetlist(qint64 setlistId) const
{
    if (!m_container)
        return std::nullopt;
    if (auto loaded = findLoadedThread(*m_container, [&](const auto &summary) {
            return summary.type() == ConversationType::setlist && summary.setlistId() == setlistId;
        }))
        return loaded;
    return m_container->read(conversationResolutionProvider).forSetlist(setlistId);
}

QCoro::Task<ConversationSummaryResponse>
ConversationResolver::resolveOrganization(qint64 organizationId)
{
    if (auto found = findOrganization(organizationId))
        co_return *found;
    const auto repository = m_container->read(conversationRepositoryProvider);
    // The exception is kept so that it can be classified after the handler and then rethrown
    // unchanged.
    std::exception_ptr failure;
    try {
        // The prefix keeps kinds apart in the one map: organisation 5 and set list 5 use
        // "organization:5" and "setlist:5".
        auto request = resolve(u"organization:"_s + QString::number(organizationId),
                               [repository, organizationId] {
                                   return repository->getOrganizationConversation(organizationId);
                               });
        co_return co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    // Other kinds of failure are passed on without a report. Callers sharing one failed request
    // each get here, so the report is made per caller and not per request.
    const ChatRestFailureKind kind = classifyChatRestFailure(failure).kind;
    if (kind == ChatRestFailureKind::organizationMissing ||
        kind == ChatRestFailureKind::organizationForbidden)
        reportOrgAccessForbidden(organizationId);
    std::rethrow_exception(failure);
}

// No lookup comes first, as the cached state has none by user. Each call asks the service unless a
// request for that user is already running.
QCoro::Task<ConversationSummaryResponse> ConversationResolver::resolveDirectMessage(qint64 userId)
{
    const auto repository = m_container->read(conversationRepositoryProvider);
    auto request = resolve(u"dm:"_s + QString::number(userId), [repository, userId] {
        return repository->getOrCreateDirectMessage(userId);
    });
    co_return co_await request;
}

QCoro::Task<ConversationSummaryResponse> ConversationResolver::resolveSetlist(qint64 setlistId)
{
    QPointer<ProviderContainer> container = m_container;
    // A remembered summary does not prove access. If the chat is marked revoked, the service is
    // asked again, and a successful answer passes through the access restore in load().
    if (auto found = findSetlist(setlistId);
        found && !isSetlistChatRevoked(*container, setlistId, found->conversationId()))
        co_return *found;
    const auto repository = container->read(conversationRepositoryProvider);
    std::exception_ptr failure;
    try {
        auto request = resolve(u"setlist:"_s + QString::number(setlistId), [repository, setlistId] {
            return repository->getSetlistConversation(setlistId);
        });
        co_return co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    const ChatRestFailure classified = classifyChatRestFailure(failure);
    // Only failures that revoke the conversation touch local state: a missing set list is dropped,
    // any other revoking kind reloads its chat. A failure of another sort leaves everything as it
    // was.
    if (container && classified.revokesConversation()) {
        if (classified.kind == ChatRestFailureKind::setlistMissing)
            dropCachedSetlist(*container, setlistId);
        else
            reloadSetlistChat(*container, setlistId);
    }
    std::rethrow_exception(failure);
}

QCoro::Task<ConversationSummaryResponse> ConversationResolver::refreshById(qint64 conversationId)
{
    QPointer<ProviderContainer> container = m_container;
    const auto repository = container->read(conversationRepositoryProvider);
    std::exception_ptr failure;
    try {
        // The separate key stops a refresh from joining a request that looks a conversation up by
        // its target.
        auto request = resolve(
            u"conversation-refresh:"_s + QString::number(conversationId),
            [repository, conversationId] { return repository->getConversation(conversationId); });
        const ConversationSummaryResponse summary = co_await request;
        // load() has already updated the cache, but the threads hold their own copy. A
        // conversation that is not among the loaded threads is not added.
        if (container)
            container->notifier(conversationThreadsProvider)
                .updateConversationSummaryLocally(summary);
        co_return summary;
    } catch (...) {
        failure = std::current_exception();
    }
    // Both local copies go first, so lookups stop returning the conversation without waiting for
    // the two refreshes. If the failure does not revoke it, both copies stay.
    if (container && classifyChatRestFailure(failure).revokesConversation()) {
        container->notifier(conversationThreadsProvider)
            .removeConversationsLocally({conversationId});
        container->notifier(conversationResolutionProvider).removeConversationIds({conversationId});
        refreshAllThreadsSoon(*container);
        refreshUnreadSummarySoon(*container);
    }
    std::rethrow_exception(failure);
}

// A summary stored here spares later organisation and set-list lookups a request. Nothing happens
// once the container is gone.
void ConversationResolver::cache(const ConversationSummaryResponse &summary)
{
    if (m_container)
        m_container->notifier(conversationResolutionProvider).cache(summary);
}

const Provider<std::shared_ptr<ConversationResolver>> conversationResolverProvider{
    u"conversationResolverProvider"_s,
    [](Ref &ref) { return std::make_shared<ConversationResolver>(ref.container()); }};

} // namespace melodeck
