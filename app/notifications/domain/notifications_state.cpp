/*
 * Builds the inbox's starting states and derives its filter tests and counts. The service's counts
 * win where they are known, because the held items may be only some of the pages; counting those
 * items is the fallback.
 */
#include "notifications/domain/notifications_state.h"

#include <algorithm>

namespace melodeck {

std::optional<bool> notificationFilterReadValue(NotificationFilter filter)
{
    switch (filter) {
    case NotificationFilter::all:
        return std::nullopt;
    case NotificationFilter::unread:
        return false;
    case NotificationFilter::read:
        return true;
    }
    // Reached only by a value outside the enumerators, which then filters nothing.
    return std::nullopt;
}

bool notificationMatchesFilter(const NotificationResponse &notification, NotificationFilter filter)
{
    const std::optional<bool> isRead = notificationFilterReadValue(filter);
    return !isRead || notification.isRead() == *isRead;
}

NotificationsState NotificationsState::signedOut()
{
    NotificationsState state;
    // The loading flags are cleared here because no request follows; firstLoad leaves the page as
    // it is constructed.
    state.page = PagedListState<NotificationResponse>(kPageSize).copyWith(
        {.totalItems = 0, .isInitialLoading = false, .isLoadingMore = false});
    state.unreadTotalCount = 0;
    state.totalCount = 0;
    return state;
}

NotificationsState NotificationsState::firstLoad(NotificationFilter filter,
                                                 std::optional<qint64> unreadTotalCount,
                                                 std::optional<qint64> totalCount)
{
    NotificationsState state;
    state.filter = filter;
    state.unreadTotalCount = unreadTotalCount;
    state.totalCount = totalCount;
    return state;
}

qint64 NotificationsState::unreadCount() const
{
    if (unreadTotalCount)
        return *unreadTotalCount;
    return std::count_if(notifications().begin(), notifications().end(),
                         [](const NotificationResponse &n) { return !n.isRead(); });
}

qint64 NotificationsState::readCount() const
{
    // A total of 10 with 3 unread gives 7; a total of 3 with 5 unread gives 0. The inner max keeps
    // the upper bound from falling below 0, as std::clamp needs ordered bounds.
    if (unreadTotalCount && totalCount)
        return std::clamp(*totalCount - *unreadTotalCount, qint64(0),
                          std::max(*totalCount, qint64(0)));
    return std::count_if(notifications().begin(), notifications().end(),
                         [](const NotificationResponse &n) { return n.isRead(); });
}

} // namespace melodeck
