#pragma once

#include "components/screen_state.h"
#include "notifications/presentation/inbox_paging.h"
#include "notifications/presentation/notification_list_model.h"
#include "notifications/screens/inbox/inbox_actions.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// What both inbox screens show of the notifications and announcements, and what they do:
// the rows (changed in place), the counts, the body's view, the tabs, the push notice, the
// paging and back-to-top rules and the four actions. The data lives in the inbox and
// announcement holders, so a reopened screen shows the same list, filter and tab.
class NotificationsInboxState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The phone's inbox: its page closes before a tap leads on, its paging asks each page once.
    Q_PROPERTY(bool compact MEMBER m_compact NOTIFY changed)
    Q_PROPERTY(NotificationListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(int readCount READ readCount NOTIFY changed)
    Q_PROPERTY(bool canMarkAllRead READ canMarkAllRead NOTIFY changed)
    // "3 unread • 12 read".
    Q_PROPERTY(QString countSubtitle READ countSubtitle NOTIFY changed)
    // "loading", "error", "empty" or "list-" and the filter.
    Q_PROPERTY(QString bodyStateKey READ bodyStateKey NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // 0 all, 1 unread, 2 read.
    Q_PROPERTY(int filter READ filter NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool announcementsTab READ announcementsTab NOTIFY changed)
    Q_PROPERTY(int unseenCount READ unseenCount NOTIFY changed)
    Q_PROPERTY(int seenCount READ seenCount NOTIFY changed)
    // "Announcements (2)" while some are unseen.
    Q_PROPERTY(QString announcementsLabel READ announcementsLabel NOTIFY changed)
    Q_PROPERTY(bool showPushNotice READ showPushNotice NOTIFY changed)
    Q_PROPERTY(bool showBackToTop READ showBackToTop NOTIFY changed)
public:
    explicit NotificationsInboxState(QObject *parent = nullptr);
    ~NotificationsInboxState() override;

    NotificationListModel *rows() { return &m_rows; }
    int unreadCount() const;
    int readCount() const;
    bool canMarkAllRead() const { return unreadCount() > 0; }
    QString countSubtitle() const;
    QString bodyStateKey() const;
    QString errorMessage() const;
    int filter() const;
    bool isLoadingMore() const;
    bool announcementsTab() const;
    int unseenCount() const;
    int seenCount() const;
    QString announcementsLabel() const;
    bool showPushNotice() const;
    bool showBackToTop() const { return m_showBackToTop; }

    // Each ends with refreshFinished().
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshAnnouncements();
    Q_INVOKABLE void setFilter(int filter);
    // 0 notifications, 1 announcements (which also refreshes them).
    Q_INVOKABLE void selectTab(int tab);
    // The shown list's position: back-to-top and, on the notifications tab, the next page.
    Q_INVOKABLE void reportScroll(double offset, double maxExtent);
    Q_INVOKABLE void openNotification(qint64 id);
    // After the user confirmed.
    Q_INVOKABLE void deleteNotification(qint64 id);
    Q_INVOKABLE void markAllRead();
    // Brings the push status up to date after the program comes back to the foreground.
    Q_INVOKABLE void refreshPushStatusAfterResume();
    // { narrow, panelWidth, gap } of the wide body.
    Q_INVOKABLE QVariantMap workspaceLayout(double width, double shortestSide) const;
    // The tile's date and due texts.
    Q_INVOKABLE QString dateLabel(const QDateTime &createdAt) const;
    Q_INVOKABLE QString dueLabel(const QDateTime &dueAt) const;

Q_SIGNALS:
    void changed();
    void refreshFinished();
    // The phone's page goes before the main screen opens the tapped place.
    void closeRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void update();
    std::optional<NotificationResponse> find(qint64 id) const;
    InboxActionScreen actionScreen();

    NotificationListModel m_rows;
    InboxPagingMemory m_paging;
    bool m_compact = false;
    bool m_showBackToTop = false;
    bool m_lastShowPushNotice = false;
};

} // namespace melodeck
