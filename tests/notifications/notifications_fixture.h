#pragma once

#include "../features/library/library_fixture.h"

#include "notifications/application/notifications_notifier.h"

#include <QTest>

namespace melodeck::test {

// A notification as the service sends it: unread, created `minutesAgo` before 2026-03-01.
inline Json notificationJson(qint64 id, bool isRead = false, int minutesAgo = 0,
                             const char *type = "SONG_CREATED")
{
    const QDateTime created =
        QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC).addSecs(-60LL * minutesAgo);
    return Json{{"id", id},
                {"notification_type", type},
                {"title", QStringLiteral("Notification %1").arg(id).toStdString()},
                {"message", "Something happened"},
                {"is_read", isRead},
                {"data", Json::object()},
                {"created_at", created.toString(Qt::ISODate).toStdString()}};
}

// A page of the inbox; `unread` is left out when absent.
inline Json inboxPage(Json items, qint64 page, qint64 total, std::optional<qint64> unread)
{
    Json meta{{"page", page}, {"page_size", 30}, {"total_items", total}};
    if (unread)
        meta["unread_count"] = *unread;
    return Json{{"meta", std::move(meta)}, {"content", std::move(items)}};
}

// Notifications first..last, newest first, the first `unread` of them unread.
inline Json inboxItems(qint64 first, qint64 last, qint64 unread = 0)
{
    Json items = Json::array();
    for (qint64 id = first; id <= last; ++id)
        items.push_back(notificationJson(id, id - first >= unread, int(id)));
    return items;
}

// A signed-in registry with the inbox holder, its service scripted by the test.
struct InboxFixture : LibraryFixture
{
    using LibraryFixture::LibraryFixture;

    NotificationsNotifier &inbox() { return container().notifier(notificationsProvider); }
    const NotificationsState &state() { return inbox().state(); }

    // Scripts page 1 and waits until the inbox shows it.
    void loadFirstPage(Json items, qint64 total, std::optional<qint64> unread)
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/notification"),
                   FakeReply::json(200, inboxPage(std::move(items), 1, total, unread)));
        inbox();
        QVERIFY(waitUntil([&] { return state().page.lastLoadedPage() == 1; }));
    }

    QList<qint64> ids()
    {
        QList<qint64> result;
        for (const NotificationResponse &item : state().notifications())
            result.append(item.id());
        return result;
    }

    bool isReadAt(qsizetype index) { return state().notifications().at(index).isRead(); }
};

} // namespace melodeck::test
