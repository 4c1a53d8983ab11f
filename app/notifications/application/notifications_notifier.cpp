/*
 * Loads the inbox page by page and keeps its list, filter and counts in one state. Reloads raise
 * the generation and hand it to fetchPage(); the other operations note the present one and leave
 * it as it is. After a wait, each checks that the notifier still exists and that its generation is
 * current before it touches the state. Page loads keep a failure in the state instead of raising
 * it. A notification that arrives while the app is open is merged into the list without a reload.
 */
#include "notifications/application/notifications_notifier.h"

#include "features/library/library_session.h"
#include "features/library/paged_list_updates.h"
#include "notifications/application/inbox_session.h"
#include "notifications/application/os_notification_clear_service.h"
#include "notifications/data/notification_repository.h"
#include "notifications/domain/notification_list_edits.h"
#include "notifications/domain/notification_values.h"
#include "notifications/ports/notification_chat_port.h"
#include "notifications/ports/notification_setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool signedInNow(ProviderContainer &container)
{
    return currentInboxSession(container, InboxSessionPart::SignIn).signedIn;
}

} // namespace

NotificationsNotifier::NotificationsNotifier(Ref &ref)
    : Notifier<NotificationsState>(ref, NotificationsState::signedOut())
{
    // The present sign-in is applied here; the listener below starts over when it changes.
    startOver(signedInNow(ref.container()));
    listenForInboxSession(ref, InboxSessionPart::SignIn,
                          [this](const InboxSession &session) { startOver(session.signedIn); });
}

// Every change of sign-in starts a fresh inbox with filter `all`.
void NotificationsNotifier::startOver(bool signedIn)
{
    // Raised on signing out as well, so a reply still on its way for the former user cannot fill
    // the emptied inbox.
    const int generation = ++m_generation;
    if (!signedIn) {
        setState(NotificationsState::signedOut());
        return;
    }
    setState(NotificationsState::firstLoad());
    // The first load runs from the scheduler, after the constructor or listener has returned. If
    // the sign-in changes twice before that, the task of generation 4 finds 5 and does nothing,
    // and only the newer one loads.
    ref().scheduler().post([this, alive = aliveGuard(), generation] {
        if (alive && generation == m_generation)
            fetchPage(generation);
    });
}

std::shared_ptr<NotificationRepository> NotificationsNotifier::repository()
{
    return ref().read(notificationRepositoryProvider);
}

void NotificationsNotifier::clearSystemNotification(qint64 id)
{
    ref().read(osNotificationClearServiceProvider)->clearNotification(id);
}

// Replaces the items alone; the page's other fields, the filter and the counts stay.
void NotificationsNotifier::setItems(QList<NotificationResponse> items)
{
    setPage(state().page.copyWith({.items = std::move(items)}));
}

void NotificationsNotifier::setPage(PagedListState<NotificationResponse> page)
{
    NotificationsState next = state();
    next.page = std::move(page);
    setState(std::move(next));
}

QCoro::Task<> NotificationsNotifier::refresh()
{
    // The items shown are not emptied here: they stay until the reply or failure arrives, while
    // any load already under way is dropped.
    const int generation = ++m_generation;
    auto step = fetchPage(generation);
    co_await step;
}

QCoro::Task<> NotificationsNotifier::setFilter(NotificationFilter filter)
{
    if (filter == state().filter)
        co_return;
    const int generation = ++m_generation;
    // The list is emptied for the new filter, but both counts describe the whole inbox and are
    // carried over.
    setState(NotificationsState::firstLoad(filter, state().unreadTotalCount, state().totalCount));
    auto step = fetchPage(generation);
    co_await step;
}

// Expects a generation the caller has just raised. Failures end up in the page's error, so callers
// that drop the task, as startOver() does, lose nothing.
QCoro::Task<> NotificationsNotifier::fetchPage(int generation)
{
    auto alive = aliveGuard();
    ProviderContainer &container = ref().container();
    try {
        auto step = currentSession(container);
        const AuthState session = co_await step;
        // The guard is tested first because m_generation cannot be read once the notifier is gone.
        if (!alive || generation != m_generation)
            co_return;
        if (!session.isAuthenticated) {
            setPage(signedOutList(state().page));
            co_return;
        }
        auto repository = this->repository();
        // Still the state's filter when the reply is accepted, since setFilter() raises the
        // generation.
        const NotificationFilter filter = state().filter;
        auto request = repository->listNotifications(
            notificationFilterReadValue(filter),
            PageRequest({.page = 1, .pageSize = NotificationsState::kPageSize}));
        const PaginatedResponse<NotificationResponse> reply = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        NotificationsState next = state();
        // The reply's total covers just the filtered list. If 4 of 30 notifications pass the
        // filter, the 4 must not replace the 30.
        if (filter == NotificationFilter::all)
            next.totalCount = reply.meta().totalItems();
        // A reply without an unread count leaves the known one.
        if (reply.meta().unreadCount())
            next.unreadTotalCount = reply.meta().unreadCount();
        next.page =
            withLoadedPage(next.page, reply.content(), reply.meta(), reply.content().size());
        setState(std::move(next));
    } catch (...) {
        if (!alive || generation != m_generation)
            co_return;
        setPage(withFailure(state().page, std::current_exception()));
    }
}

// Appends the page after the last one loaded. It does not raise the generation, so a reload
// started meanwhile wins and this reply is dropped.
QCoro::Task<> NotificationsNotifier::loadNextPage()
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    const PagedListState<NotificationResponse> &page = state().page;
    // Together with the flag set below before the first wait, this keeps a second call, such as
    // from further scrolling, from asking for the same page twice.
    if (page.isInitialLoading() || page.isLoadingMore() || !page.hasMore())
        co_return;
    // Built before setPage() replaces the page it is taken from; with page 2 loaded last it asks
    // for page 3.
    const PageRequest request(
        {.page = page.lastLoadedPage() + 1, .pageSize = NotificationsState::kPageSize});
    setPage(state().page.copyWith({.isLoadingMore = true, .clearError = true}));
    ProviderContainer &container = ref().container();
    try {
        auto step = currentSession(container);
        const AuthState session = co_await step;
        if (!alive || generation != m_generation)
            co_return;
        if (!session.isAuthenticated) {
            setPage(state().page.copyWith({.isInitialLoading = false, .isLoadingMore = false}));
            co_return;
        }
        auto repository = this->repository();
        auto fetch =
            repository->listNotifications(notificationFilterReadValue(state().filter), request);
        const PaginatedResponse<NotificationResponse> reply = co_await fetch;
        if (!alive || generation != m_generation)
            co_return;
        // The merge starts from the items held now, which may have been marked or deleted during
        // the wait. The last argument is the size of the reply, not of the merged list: 5 when 5
        // arrive on top of 20.
        setPage(withLoadedPage(state().page,
                               mergeNotifications(state().notifications(), reply.content()),
                               reply.meta(), reply.content().size()));
    } catch (...) {
        if (!alive || generation != m_generation)
            co_return;
        setPage(withFailure(state().page, std::current_exception()));
    }
}

// Changes the unread count alone and leaves the generation as it is, so a page load under way goes
// on.
QCoro::Task<> NotificationsNotifier::refreshUnreadCount()
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    ProviderContainer &container = ref().container();
    auto step = currentSession(container);
    const AuthState session = co_await step;
    if (!alive || generation != m_generation)
        co_return;
    if (!session.isAuthenticated) {
        NotificationsState next = state();
        // Signed out, the count is a known 0, not an unknown one.
        next.unreadTotalCount = 0;
        setState(std::move(next));
        co_return;
    }
    try {
        auto repository = this->repository();
        auto request = repository->unreadCount();
        const qint64 count = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        NotificationsState next = state();
        next.unreadTotalCount = count;
        setState(std::move(next));
    } catch (...) {
        // A count that cannot be had leaves the one shown.
    }
}

// Recounts the unread notifications, then fetches the one that arrived and merges it into the
// list, adjusting the totals by hand since no page is loaded.
QCoro::Task<> NotificationsNotifier::handleForegroundNotification(qint64 id)
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    ProviderContainer &container = ref().container();
    auto settling = currentSession(container);
    const AuthState session = co_await settling;
    if (!alive || generation != m_generation || !session.isAuthenticated)
        co_return;
    // The service's count is taken as it is, so the unread count is not raised again below. A
    // failed count request does not stop the fetch.
    auto recount = refreshUnreadCount();
    co_await recount;
    if (!alive || generation != m_generation)
        co_return;
    try {
        auto repository = this->repository();
        auto request = repository->getNotification(id);
        const NotificationResponse fetched = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        NotificationsState next = state();
        // Must be known before the merge, after which the notification would be found in any case.
        // One already listed does not raise the totals.
        const bool isNew = !containsNotification(next.notifications(), fetched.id());
        QList<NotificationResponse> items;
        for (const NotificationResponse &item :
             mergeNotifications(next.notifications(), {fetched})) {
            // The merged record may not pass the filter, or no longer pass it, and is then left
            // out of the list.
            if (notificationMatchesFilter(item, next.filter))
                items.append(item);
        }
        if (isNew && next.totalCount)
            next.totalCount = *next.totalCount + 1;
        const std::optional<qint64> pageTotal = next.page.totalItems();
        // The page's total rises only for a new notification that the filter shows, whereas
        // totalCount above rises for any new one.
        next.page = next.page.copyWith(
            {.items = std::move(items),
             .totalItems = isNew && pageTotal && notificationMatchesFilter(fetched, next.filter)
                               ? std::optional<qint64>(*pageTotal + 1)
                               : std::nullopt});
        setState(std::move(next));
        markSetlistChatUnread(fetched);
    } catch (...) {
        // The inbox catches up at its next load.
    }
}

void NotificationsNotifier::markSetlistChatUnread(const NotificationResponse &notification)
{
    // The type is compared in upper case, so its spelling in the data may vary; a message already
    // read leaves the setlist as it is.
    if (notification.type().toUpper() != "SETLIST_CHAT_MESSAGE"_L1 || notification.isRead())
        return;
    ProviderContainer &container = ref().container();
    std::optional<qint64> setlistId = notification_data::firstInt(
        notification.data(), {"setlist_id", "setlistId", "target_setlist_id", "targetSetlistId",
                              "entity_id", "entityId"});
    // Without a direct id the setlist is looked up through the conversation. If that conversation
    // is not loaded, or has no setlist, nothing is marked.
    if (!setlistId) {
        if (const auto conversationId = notification_data::firstInt(
                notification.data(), {"conversation_id", "conversationId"})) {
            if (const auto conversation = container.read(notificationChatPortProvider)
                                              .loadedConversation(container, *conversationId))
                setlistId = conversation->setlistId;
        }
    }
    if (setlistId)
        container.read(notificationSetlistsPortProvider)
            .markChatUnreadLocally(container, *setlistId);
}

const NotifierProvider<NotificationsNotifier> notificationsProvider{u"notificationsProvider"_s};

} // namespace melodeck
