/*
 * Keeps the unread total in step with the session and with refreshes asked for elsewhere. A build
 * waits for the session, then loads the summary or gives the empty one when signed out; a refresh
 * repeats the request and publishes into the same state. Both can be suspended while the notifier
 * goes away, so they take a guard before the first wait.
 */
#include "chat/providers/conversation_unread_summary_provider.h"

#include "chat/repositories/conversation_repository.h"
#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<ConversationUnreadSummaryResponse> ConversationUnreadSummaryNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    // The ref() calls below belong to the notifier, so they must not run once it is gone.
    if (!alive)
        throw StateError("The unread summary was disposed while loading");
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return ConversationUnreadSummaryResponse::none();
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request = repository->getUnreadSummary();
    co_return co_await request;
}

QCoro::Task<> ConversationUnreadSummaryNotifier::refresh()
{
    auto alive = aliveGuard();
    const int request = ++m_requests;
    // Read before the request goes out: a failure becomes an error state only if no total was
    // there at this point.
    const bool shown = state().hasValue();
    const auto repository = ref().read(conversationRepositoryProvider);
    std::exception_ptr failure;
    try {
        auto fetch = repository->getUnreadSummary();
        const ConversationUnreadSummaryResponse summary = co_await fetch;
        // With refreshes 1 and 2 under way m_requests is 2, so the reply to 1 is dropped even if
        // it comes last.
        if (alive && request == m_requests)
            setState(AsyncValue<ConversationUnreadSummaryResponse>::data(summary));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive && request == m_requests && !shown)
        setState(AsyncValue<ConversationUnreadSummaryResponse>::error(failure));
}

qint64 ConversationUnreadSummaryNotifier::unreadMessages() const
{
    const auto &value = state().valueOrNull();
    return value ? value->unreadMessages : 0;
}

const NotifierProvider<ConversationUnreadSummaryNotifier> conversationUnreadSummaryProvider{
    u"conversationUnreadSummaryProvider"_s};

void refreshUnreadSummarySoon(ProviderContainer &container)
{
    auto task = container.notifier(conversationUnreadSummaryProvider).refresh();
    static_cast<void>(task);
}

} // namespace melodeck
