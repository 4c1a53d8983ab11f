/*
 * Gathers from the providers what the chat screens show and tells them when to look again. The
 * functions keep no state; each takes the container and reads the current values, and missing
 * values become empty lists or no result. `listenToChatSources` covers the same providers that the
 * row context and the thread lookup read, so a source added to those has to be added there as
 * well. The phase, the error text and the paging all work from the threads provider.
 */
#include "chat/screens/threads/chat_screen_sources.h"

#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/setlists_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<qint64> chatCurrentUserId(ProviderContainer &container)
{
    // Two tests are needed: the provider may hold no value yet, and the value it holds may itself
    // be empty.
    const auto me = container.read(userMeProvider);
    if (me.hasValue() && me.value())
        return me.value()->id();
    return std::nullopt;
}

QList<OrganizationResponse> chatAccessibleOrganizations(ProviderContainer &container)
{
    // Not loaded and loaded but empty look the same to the caller. An organisation's avatar then
    // takes its initial from the conversation's title.
    return container.read(accessibleOrganizationsProvider)
        .valueOrNull()
        .value_or(QList<OrganizationResponse>());
}

QList<SetlistResponse> chatLoadedSetlists(ProviderContainer &container)
{
    return container.read(setlistsApiProvider).valueOrNull().value_or(QList<SetlistResponse>());
}

ChatThreadRowContext chatThreadRowContext(ProviderContainer &container, bool workspace)
{
    ChatThreadRowContext context;
    context.currentUserId = chatCurrentUserId(container);
    // Read once per context, so rows built from it are judged against the same moment.
    context.now = container.clock().now();
    context.intlLocale = Translator::instance().intlLocaleName();
    context.organizations = chatAccessibleOrganizations(container);
    context.setlists = chatLoadedSetlists(container);
    context.workspace = workspace;
    return context;
}

std::optional<ConversationSummaryResponse> findChatThread(ProviderContainer &container,
                                                          qint64 conversationId)
{
    // The loaded list wins over the cache when both know the conversation. The result is a copy,
    // since `found` points into the local `threads` and would dangle after the return.
    const auto threads = container.read(conversationThreadsProvider).valueOrNull();
    if (threads) {
        if (const ConversationSummaryResponse *found = threads->find(conversationId))
            return *found;
    }
    if (const ConversationSummaryResponse *cached =
            container.read(conversationResolutionProvider).find(conversationId))
        return *cached;
    return std::nullopt;
}

std::vector<Subscription> listenToChatSources(ProviderContainer &container,
                                              std::function<void()> onChange)
{
    // The providers hold values of different types, so a generic lambda serves them all. It
    // ignores both arguments; the callback reads afresh whatever it needs.
    const auto changed = [onChange](const auto &, const auto &) { onChange(); };
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(container.listen(conversationThreadsProvider, changed));
    subscriptions.push_back(container.listen(conversationResolutionProvider, changed));
    subscriptions.push_back(container.listen(userMeProvider, changed));
    subscriptions.push_back(container.listen(accessibleOrganizationsProvider, changed));
    subscriptions.push_back(container.listen(setlistsApiProvider, changed));
    return subscriptions;
}

QString chatThreadsPhase(ProviderContainer &container)
{
    // A reload that a change of session caused starts over; a refresh keeps the list.
    const auto threads = container.read(conversationThreadsProvider);
    if (threads.isLoading() && (!threads.hasValue() || threads.isReloading()))
        return u"loading"_s;
    // A state with an error answers "error" even if it also holds a list. This and the loading
    // test stand before `value()`, which is read only once both have passed.
    if (threads.hasError())
        return u"error"_s;
    const ConversationThreadsState &held = threads.value();
    // A refresh before any page arrived holds no list yet.
    if (held.isRefreshing && !held.meta)
        return u"loading"_s;
    // The stored page data tells the cases apart: no conversations and no `meta` during a refresh
    // is "loading", while no conversations with `meta` present is "empty".
    return held.conversations.isEmpty() ? u"empty"_s : u"data"_s;
}

QString chatThreadsErrorMessage(ProviderContainer &container)
{
    const auto threads = container.read(conversationThreadsProvider);
    if (!threads.hasError())
        return {};
    return buildApiErrorMessage(threads.error(), Tr::t(u"chat.load_error"_s), appTextLookup());
}

namespace {

QCoro::Task<> loadNextThreadsPage(QPointer<ProviderContainer> container)
{
    // The caller drops the task without awaiting it, so a failure has to end here.
    try {
        auto loading = container->notifier(conversationThreadsProvider).loadMore();
        co_await loading;
    } catch (...) {
        // The threads keep what they show; the next scroll asks again.
    }
}

} // namespace

void loadMoreThreadsNearEnd(ProviderContainer &container, double offset, double maxExtent,
                            double distance)
{
    // An extent of 1000 and a distance of 360 let offsets from 640 up pass. When the extent is
    // below the distance the limit is negative, so a short list passes at offset 0.
    if (offset < maxExtent - distance)
        return;
    const auto threads = container.read(conversationThreadsProvider).valueOrNull();
    // Scroll calls keep coming near the end; this turns them away while a page is on its way or
    // when none is left.
    if (!threads || threads->isLoadingMore || !threads->hasMore())
        return;
    auto paging = loadNextThreadsPage(&container);
    static_cast<void>(paging);
}

} // namespace melodeck
