#pragma once

#include "models/api/paged_list_state.h"
#include "notifications/domain/notification_response.h"

#include <optional>

namespace melodeck {

enum class NotificationFilter { all, unread, read };

// The "is_read" value a filter asks for: none for all.
std::optional<bool> notificationFilterReadValue(NotificationFilter filter);
bool notificationMatchesFilter(const NotificationResponse &notification, NotificationFilter filter);

// The inbox: a paged list of notifications with the service's counts.
struct NotificationsState
{
    static constexpr qint64 kPageSize = 30;

    PagedListState<NotificationResponse> page{kPageSize};
    NotificationFilter filter = NotificationFilter::all;
    // The service's count of the user's unread notifications.
    std::optional<qint64> unreadTotalCount;
    // The user's notifications without filter.
    std::optional<qint64> totalCount;

    // Nobody signed in: nothing loaded, nothing loading, both counts 0.
    static NotificationsState signedOut();
    // Page 1 on its way.
    static NotificationsState firstLoad(NotificationFilter filter = NotificationFilter::all,
                                        std::optional<qint64> unreadTotalCount = std::nullopt,
                                        std::optional<qint64> totalCount = std::nullopt);

    const QList<NotificationResponse> &notifications() const { return page.items(); }
    // The service's count when known, else the unread items held.
    qint64 unreadCount() const;
    // From both counts when known (never below 0 nor above the total), else the read items.
    qint64 readCount() const;
};

} // namespace melodeck
