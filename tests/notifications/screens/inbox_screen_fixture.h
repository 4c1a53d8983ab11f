#pragma once

#include "../notifications_fixture.h"
#include "components/app_toast_notifier.h"
#include "fake_url_opener.h"
#include "features/auth/application/user_me_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/screens/notifications_screens_overrides.h"
#include "platform_providers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QUrlQuery>

#include <functional>

namespace melodeck::test {

// A notification of `type` with `data`, unread unless said otherwise.
inline Json typedNotification(qint64 id, const char *type, Json data = Json::object(),
                              bool isRead = false)
{
    Json json = notificationJson(id, isRead, int(id), type);
    json["data"] = std::move(data);
    return json;
}

// The inbox as the service pages it: `items` filtered by "is_read", 30 a page, with the
// unread count of all of them.
inline FakeReply inboxReply(const Json &items, const RecordedRequest &request)
{
    const QUrlQuery query(request.query);
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    const QString isRead = query.queryItemValue(QStringLiteral("is_read"));
    Json matching = Json::array();
    qint64 unread = 0;
    for (const Json &item : items) {
        const bool read = item["is_read"].get<bool>();
        unread += read ? 0 : 1;
        if (isRead.isEmpty() || (isRead == QStringLiteral("true")) == read)
            matching.push_back(item);
    }
    Json content = Json::array();
    for (size_t i = size_t(std::max(0, page - 1)) * 30;
         i < matching.size() && i < size_t(page) * 30; ++i)
        content.push_back(matching[i]);
    return FakeReply::json(200,
                           inboxPage(std::move(content), page, qint64(matching.size()), unread));
}

// An announcement shown from 11:00 on, unseen and without action unless `extra` says
// otherwise.
inline Json announcementJson(qint64 id, const std::string &title = "Announcement", Json extra = {})
{
    Json json{{"id", id},
              {"kind", "NEWS"},
              {"title", title},
              {"body", "A longer body of the announcement that tells what changed."},
              {"image_url", nullptr},
              {"cta_label", nullptr},
              {"action", Json::object()},
              {"starts_at", "2026-01-01T11:00:00Z"},
              {"ends_at", nullptr},
              {"pinned", false},
              {"seen", false},
              {"home_dismissed", false}};
    if (extra.is_object())
        for (auto &[key, value] : extra.items())
            json[key] = value;
    return json;
}

// Made before the registry that is given it.
struct UrlOpenerHolder
{
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
};

// A signed-in registry with the notification screens' overrides, the inbox served from
// `items`, and a root navigator the page under test is pushed on.
struct InboxScreenFixture : UrlOpenerHolder, InboxFixture
{
    explicit InboxScreenFixture(Json inboxItems = Json::array(), Json announcements = Json::array(),
                                std::vector<Override> extra = {})
        : InboxFixture(screenOverrides(opener, std::move(extra))), items(std::move(inboxItems))
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/user/me"),
                   FakeReply::json(200, envelope(meJson())));
        service.on(QStringLiteral("GET"), QStringLiteral("/notification"),
                   [this](const RecordedRequest &request) { return inboxReply(items, request); });
        service.on(QStringLiteral("GET"), QStringLiteral("/announcements"),
                   FakeReply::json(200, feed(std::move(announcements))));
        container().notifier(appToastProvider).attachHost();
    }

    static Json feed(Json announcements)
    {
        return Json{{"content", std::move(announcements)},
                    {"meta", {{"unseen_count", 0}, {"server_time", "2026-01-01T12:00:00Z"}}}};
    }

    static std::vector<Override> screenOverrides(std::shared_ptr<FakeUrlOpener> opener,
                                                 std::vector<Override> extra)
    {
        std::vector<Override> overrides = std::move(extra);
        for (Override &override : notificationsShellOverrides())
            overrides.push_back(std::move(override));
        overrides.push_back(
            urlOpenerProvider.overrideWithValue(std::shared_ptr<UrlOpener>(opener)));
        for (Override &override : notificationsScreensProviderOverrides())
            overrides.push_back(std::move(override));
        return overrides;
    }

    // A QML file of this folder, once the signed-in user is known.
    bool showHost(const QString &file, QSize size)
    {
        // The inbox starts again once the signed-in user is known: tests begin after that.
        if (!waitFor([&] { return container().read(userMeProvider).hasValue(); }))
            return false;
        settle();
        return showScreen(
            view, container(),
            QUrl::fromLocalFile(
                QStringLiteral(MELODECK_SOURCE_DIR "/tests/notifications/screens/") + file),
            size);
    }
    bool show(const QString &page, QSize size)
    {
        if (!showHost(QStringLiteral("NotificationsTestRoot.qml"), size))
            return false;
        QVariant result;
        QMetaObject::invokeMethod(view.rootObject(), "showPage", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, notificationsScreenUrl(page).toString()),
                                  Q_ARG(QVariant, QVariantMap()));
        pump();
        // The first page (or its failure) is in, and the page has come to rest, before the test
        // goes on.
        waitFor([&] { return !state().page.isInitialLoading(); }, 15000);
        pump();
        return waitUntilSettled(view);
    }
    int depth() { return view.rootObject()->property("depth").toInt(); }
    QQuickItem *scene() { return view.contentItem(); }
    QQuickItem *item(const QString &name) { return findVisibleItem(scene(), name); }
    QObject *inboxState()
    {
        QObject *found = nullptr;
        visitItems(scene(), [&](QQuickItem *candidate) {
            if (found)
                return;
            for (QObject *child : candidate->children()) {
                if (QByteArray(child->metaObject()->className())
                        .contains("NotificationsInboxState")) {
                    found = child;
                    return;
                }
            }
        });
        return found;
    }
    // The registry's clock 400 ms on in four steps, settled after each: the list's and the
    // dialogs' animations run on it.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            registry.clock.advance(std::chrono::milliseconds(100));
            settle();
        }
    }
    bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                registry.settle();
                return done();
            },
            timeoutMs);
    }
    bool click(const QString &name)
    {
        if (!waitFor([&] { return item(name) != nullptr; }))
            return false;
        return clickItem(item(name));
    }
    bool clickItem(QQuickItem *target)
    {
        if (!target || !waitUntilStill(target))
            return false;
        const QPoint point = centreOf(target);
        QTest::mousePress(&view, Qt::LeftButton, {}, point);
        QTest::qWait(40); // a press and its release a moment apart, as a hand gives them
        QTest::mouseRelease(&view, Qt::LeftButton, {}, point);
        pump();
        return true;
    }
    // The confirmation's primary button, or Escape to decline.
    bool answer(bool yes)
    {
        QTest::keyClick(&view, yes ? Qt::Key_Return : Qt::Key_Escape);
        pump();
        // The question fades out on the real clock; until it has gone it takes the clicks.
        return waitUntilSettled(view);
    }
    QString toast() { return container().notifier(appToastProvider).message(); }
    void shoot(const QString &name)
    {
        pump();
        QVERIFY(waitUntilSettled(view));
        saveScreenshot(view.grabWindow(), name + QStringLiteral(".png"));
    }
    int tilesAlive()
    {
        int count = 0;
        visitItems(scene(), [&](QQuickItem *candidate) {
            if (candidate->objectName().startsWith(QStringLiteral("notificationTile-")))
                ++count;
        });
        return count;
    }

    Json items;
    ScreenView view;
};

} // namespace melodeck::test
