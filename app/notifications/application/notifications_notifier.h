#pragma once

#include "notifications/domain/notifications_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

class NotificationRepository;

// The signed-in user's inbox: the first page on every change of sign-in, further pages on
// request, and marks and deletions shown at once and rolled back when the service refuses.
// A generation, raised by every reload, drops replies of an earlier load.
class NotificationsNotifier : public Notifier<NotificationsState>
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY stateChanged)
    Q_PROPERTY(int readCount READ readCount NOTIFY stateChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY stateChanged)
public:
    explicit NotificationsNotifier(Ref &ref);

    // Page 1 again; a failure is kept in the state.
    QCoro::Task<> refresh();
    QCoro::Task<> loadNextPage();
    QCoro::Task<> setFilter(NotificationFilter filter);
    // Raise the service's refusal after rolling back what they changed.
    QCoro::Task<> markRead(NotificationResponse notification);
    QCoro::Task<> markReadById(qint64 id);
    QCoro::Task<> markAllRead();
    QCoro::Task<> deleteNotification(NotificationResponse notification);
    // Never fail.
    QCoro::Task<> refreshUnreadCount();
    QCoro::Task<> handleForegroundNotification(qint64 id);

    bool isInitialLoading() const { return state().page.isInitialLoading(); }
    bool isLoadingMore() const { return state().page.isLoadingMore(); }
    bool hasMore() const { return state().page.hasMore(); }
    bool hasError() const { return static_cast<bool>(state().page.error()); }
    int unreadCount() const { return static_cast<int>(state().unreadCount()); }
    int readCount() const { return static_cast<int>(state().readCount()); }
    int itemCount() const { return static_cast<int>(state().notifications().size()); }

private:
    void startOver(bool signedIn);
    QCoro::Task<> fetchPage(int generation);
    void markSetlistChatUnread(const NotificationResponse &notification);
    std::shared_ptr<NotificationRepository> repository();
    void clearSystemNotification(qint64 id);
    void setItems(QList<NotificationResponse> items);
    void setPage(PagedListState<NotificationResponse> page);

    int m_generation = 0;
};

extern const NotifierProvider<NotificationsNotifier> notificationsProvider;

} // namespace melodeck
