// The inbox screens on the fake service with real input: the phone page and the wide
// workspace, their tiles, counters, tabs and the four actions, the announcements feed, hostile
// texts and a long inbox.
#include "idle_frames.h"
#include "inbox_screen_fixture.h"
#include "screen_view.h"

#include "localization/translator.h"
#include "notifications/application/announcement_reading_target.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/presentation/notification_list_model.h"
#include "notifications/screens/inbox/notifications_inbox_state.h"
#include "screen_test_case.h"

#include "await.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/account/ports/notification_preferences_port.h"
#include "features/auth/application/user_me_notifier.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString GET = u"GET"_s;
const QString POST = u"POST"_s;
const QString DELETE = u"DELETE"_s;

// 3 unread, 12 read.
Json fifteen()
{
    // Ids start at 1, so the notification with id n sits at index n - 1; deleteAsksFirst relies on
    // that when it erases index 1 for id 2. The condition id > 3 is the read flag: ids 1 to 3 get
    // false and 4 to 15 get true.
    Json items = Json::array();
    for (qint64 id = 1; id <= 15; ++id)
        items.push_back(notificationJson(id, id > 3, int(id)));
    return items;
}

// A null item gives an empty string, so a child that was not found shows up as a failed comparison
// with the expected text.
QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. A test builds its own fixture, sets the replies on f.service before the screen is
// shown, then clicks or scrolls and checks both the items on screen and the requests the service
// recorded. Loading and animation go on in the event loop, so results are waited for; before
// checking that something did not happen, several tests pump the loop first.
class NotificationsScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    // The warnings are collected in one shared list, so it is emptied before each test; otherwise
    // one test's warnings would fail the next.
    void init() { qmlWarnings().clear(); }
    // Runs after each test, failed ones included, so a single QML warning fails a test whose own
    // checks passed. The joined text is compared with an empty string to have the warnings printed
    // in the failure.
    void cleanup()
    {
        // Comes before the comparison because a failing QCOMPARE returns at once, and the language
        // set by counterCardsShowTheirLabelsWhole would then stay on for the tests after it.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Counts, subtitle, mark all and the screenshots of the phone inbox.
    void phoneInboxShowsCountsAndTiles()
    {
        InboxScreenFixture f(fifteen());
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        // The first page arrives after the screen is up; item() gives null until the tile exists.
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        QObject *inbox = f.inboxState();
        QVERIFY(inbox);
        QCOMPARE(inbox->property("countSubtitle").toString(), u"3 unread • 12 read"_s);
        QVERIFY(f.item(u"notificationsMarkAll"_s)->isEnabled());
        QVERIFY(f.item(u"notificationPushDisabledNotice"_s));
        // The marker exists in read and unread tiles alike and only its visibility differs, so the
        // test looks at isVisible and not at whether the child is found.
        QVERIFY(f.item(u"notificationTile-1"_s)
                    ->findChild<QQuickItem *>(u"unreadMarker"_s)
                    ->isVisible());
        QVERIFY(!f.item(u"notificationTile-4"_s)
                     ->findChild<QQuickItem *>(u"unreadMarker"_s)
                     ->isVisible());
        f.shoot(u"notifications_phone_inbox"_s);
    }

    // With no unread notification the button stays on the page but is disabled, and the subtitle
    // still names the zero.
    void phoneInboxWithNothingUnreadDisablesMarkAll()
    {
        Json items = Json::array({notificationJson(1, true), notificationJson(2, true)});
        InboxScreenFixture f(items);
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-2"_s) != nullptr; }));
        QVERIFY(!f.item(u"notificationsMarkAll"_s)->isEnabled());
        QCOMPARE(f.inboxState()->property("countSubtitle").toString(), u"0 unread • 2 read"_s);
    }

    void bodyViews_data()
    {
        // The reply's status chooses the case: with 200 the list is empty and the empty view is
        // expected, with 500 the error view.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("empty") << 200 << u"notificationsEmpty"_s << u"notifications_phone_empty"_s;
        QTest::newRow("error") << 500 << u"notificationsError"_s << u"notifications_phone_error"_s;
    }
    // Nothing listed: the empty view, or the error with its retry, which loads page 1 again.
    void bodyViews()
    {
        QFETCH(int, status);
        QFETCH(QString, shown);
        QFETCH(QString, screenshot);
        InboxScreenFixture f;
        // The 200 row keeps the fixture's own reply, which lists nothing as no items were given;
        // only the 500 row replaces it.
        if (status != 200)
            f.service.on(
                GET, u"/notification"_s,
                FakeReply::json(status, Json{{"code", "INTERNAL_SERVER_ERROR"}, {"detail", "no"}}));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(shown) != nullptr; }, 15000));
        f.shoot(screenshot);
        // The empty view has no retry to test, so that row ends here.
        if (status == 200)
            return;
        // Counted once the error is on screen, so that whatever was asked to get there is left out
        // and only the retry can raise the number.
        const int before = f.service.count(GET, u"/notification"_s);
        // The good reply has to be in place before the click, or the retry would meet the 500
        // again.
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 2, 1), 1, 2, 1)));
        QQuickItem *error = f.item(shown);
        QQuickItem *retry = nullptr;
        // The button is found by its kind: the first visible one inside the error view. inherits()
        // takes the class name as text, so the private Qt Quick header is not needed.
        visitItems(error, [&](QQuickItem *candidate) {
            if (!retry && candidate->inherits("QQuickAbstractButton") && candidate->isVisible())
                retry = candidate;
        });
        QVERIFY(retry);
        QVERIFY(f.clickItem(retry));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        QVERIFY(f.service.count(GET, u"/notification"_s) > before);
    }

    // A change of the body's key brings the new body in as the shared skeleton transition does:
    // the room the body takes follows from where it was instead of jumping.
    void theBodysRoomFollowsAChangeOfItsKey()
    {
        InboxScreenFixture f;
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}}));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationsError"_s) != nullptr; }, 15000));
        auto *inbox = qobject_cast<NotificationsInboxState *>(f.inboxState());
        QQuickItem *body = f.item(u"notificationBodyState"_s);
        QVERIFY(inbox && body);
        // The item can be found before the layout has given it a height; reading too early would
        // make errorRoom 0 and the later comparison empty of meaning.
        QTRY_VERIFY(body->height() > 0);
        const double errorRoom = body->height();
        const QString before = inbox->bodyStateKey();
        QString changedTo;
        // No real height is negative, so a change that was never seen cannot pass for a measured
        // one.
        double roomAtChange = -1;
        // The handler runs while the state emits its signal, so it reads the height at the very
        // moment the key changes, before any later frame can move it. Reading it after waitFor
        // returns would come too late.
        connect(inbox, &NotificationsInboxState::changed, this, [&] {
            // changed is also emitted for other reasons, so the key is compared with the old one,
            // and only the first new key is kept.
            if (changedTo.isEmpty() && inbox->bodyStateKey() != before) {
                changedTo = inbox->bodyStateKey();
                roomAtChange = body->height();
            }
        });
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 2, 1), 1, 2, 1)));
        inbox->refresh();
        QVERIFY(f.waitFor([&] { return !changedTo.isEmpty(); }));
        // The room at the change is exactly the error's room. If the body jumped to its new size,
        // the height read in the handler would already differ.
        QCOMPARE(roomAtChange, errorRoom);
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        // With tiles listed the body view needs no room of its own; its height runs down to 0 over
        // some frames, hence the retrying comparison.
        QTRY_COMPARE(body->height(), 0.0);
    }

    void skeletonWhileTheFirstPageLoads()
    {
        InboxScreenFixture f;
        // The request is left hanging, so the first page stays in loading and the skeleton cannot
        // be replaced while it is looked for and shot.
        f.service.on(GET, u"/notification"_s, FakeReply::noAnswer());
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationCardsSkeleton"_s) != nullptr; }));
        f.shoot(u"notifications_phone_skeleton"_s);
    }

    // A tap on a set-list notification marks it, closes the page, then the shell leads on.
    void tapOnASetlistNotificationClosesThePageThenNavigates()
    {
        InboxScreenFixture f(
            Json::array({typedNotification(1, "SETLIST_UPDATED", Json{{"setlist_id", 42}})}));
        // The reply hands back the same notification with its read flag set, in the envelope the
        // service uses, so the mark counts as done.
        f.service.on(
            POST, u"/notification/1/mark-read"_s,
            FakeReply::json(200, envelope(typedNotification(1, "SETLIST_UPDATED",
                                                            Json{{"setlist_id", 42}}, true))));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        // The inbox lies on top of one other page. Checking 2 here makes the 1 at the end prove
        // that the inbox page was closed.
        QCOMPARE(f.depth(), 2);
        QVERIFY(f.click(u"notificationTile-1"_s));
        QVERIFY(f.waitFor(
            [&] { return f.container().read(notificationTapNavigationProvider).has_value(); }));
        // Read once the navigation command is there: by then the mark has already been sent, and
        // only once.
        QCOMPARE(f.service.count(POST, u"/notification/1/mark-read"_s), 1);
        const auto command = f.container().read(notificationTapNavigationProvider);
        QCOMPARE(command->destination.type, NotificationTapDestination::Type::Setlist);
        // The 42 comes from setlist_id in the notification's data and has to reach the destination
        // unchanged.
        QCOMPARE(command->destination.id, std::optional<qint64>(42));
        QVERIFY(f.waitFor([&] { return f.depth() == 1; }));
    }

    // The same type in both spellings, as the letter case must not change what a tap does.
    void bulkCopyOnlyMarks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("upper") << u"BULK_COPY_COMPLETED"_s;
        QTest::newRow("lower") << u"bulk_copy_completed"_s;
    }
    void bulkCopyOnlyMarks()
    {
        QFETCH(QString, type);
        // Kept in a local because c_str() points into it; a temporary string would be gone before
        // the calls that use the pointer.
        const std::string name = type.toStdString();
        InboxScreenFixture f(Json::array({typedNotification(1, name.c_str())}));
        f.service.on(POST, u"/notification/1/mark-read"_s,
                     FakeReply::json(
                         200, envelope(typedNotification(1, name.c_str(), Json::object(), true))));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.click(u"notificationTile-1"_s));
        QVERIFY(
            f.waitFor([&] { return f.service.count(POST, u"/notification/1/mark-read"_s) == 1; }));
        // Nothing can be waited for when the expected result is that nothing happens, so the loop
        // is run once more to let a late navigation or page close show itself.
        f.pump();
        QVERIFY(!f.container().read(notificationTapNavigationProvider));
        QCOMPARE(f.depth(), 2);
    }

    // Organisation 17 as text, no user: the signed-in user's invitation is canceled and the
    // invitations reloaded before the mark; the tap then leads on.
    void canceledInvitationIsMarkedThenNavigates()
    {
        InboxScreenFixture f(Json::array(
            {typedNotification(1, "ORG_INVITE_CANCELED", Json{{"organization_id", "17"}})}));
        // The tap reloads the invitations, so that request needs an answer too; an empty list
        // means the invitation is gone.
        f.service.on(GET, u"/user/me/invitations"_s, FakeReply::json(200, envelope(Json::array())));
        f.service.on(POST, u"/notification/1/mark-read"_s,
                     FakeReply::json(
                         200, envelope(typedNotification(1, "ORG_INVITE_CANCELED",
                                                         Json{{"organization_id", "17"}}, true))));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        // The notification names no user, so the signed-in one is used. He has to be loaded before
        // the tap.
        QVERIFY(f.waitFor([&] { return f.container().read(userMeProvider).hasValue(); }));
        // The invitations may have been loaded before the tap, so the check below asks for more
        // than this number and not for a fixed count.
        const int invitationLoads = f.service.count(GET, u"/user/me/invitations"_s);
        QVERIFY(f.click(u"notificationTile-1"_s));
        QVERIFY(f.waitFor(
            [&] { return f.container().read(notificationTapNavigationProvider).has_value(); }));
        QVERIFY(f.service.count(GET, u"/user/me/invitations"_s) > invitationLoads);
        QCOMPARE(f.service.count(POST, u"/notification/1/mark-read"_s), 1);
    }

    // A tap leads on even when its mark fails: the failure costs a toast and the unread state
    // comes back, but the command to navigate is still given.
    void failedMarkShowsTheToastAndStillNavigates()
    {
        InboxScreenFixture f(
            Json::array({typedNotification(1, "SETLIST_UPDATED", Json{{"setlist_id", 42}})}));
        // A reply that cannot be read has no message of its own: the fallback shows.
        f.service.on(POST, u"/notification/1/mark-read"_s, FakeReply::text(200, "not json"));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1000, 800}));
        QVERIFY(f.click(u"notificationTile-1"_s));
        QVERIFY(f.waitFor(
            [&] { return f.container().read(notificationTapNavigationProvider).has_value(); }));
        QCOMPARE(f.toast(), u"The notification could not be marked as read."_s);
        // Rolled back: the tile is unread again.
        QVERIFY(f.waitFor([&] { return !f.state().notifications().first().isRead(); }));
    }

    // Delete asks first: a declined question sends nothing, a yes deletes.
    void deleteAsksFirst()
    {
        InboxScreenFixture f(fifteen());
        // The handler also removes the notification from the fixture's items, where id 2 is at
        // index 1. A reload after the delete then gets the shortened list; with the item still
        // there, it would bring the tile back.
        f.service.on(DELETE, u"/notification/2"_s, [&f](const RecordedRequest &) {
            f.items.erase(1);
            return FakeReply::json(200, envelope(Json{{"ok", true}}));
        });
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1000, 800}));
        QVERIFY(f.click(u"notificationDelete-2"_s));
        QVERIFY(f.answer(false));
        QCOMPARE(f.service.count(DELETE, u"/notification/2"_s), 0);
        // Asked a second time on the same tile, which also shows that a declined question leaves
        // the notification and its button usable.
        QVERIFY(f.click(u"notificationDelete-2"_s));
        QVERIFY(f.answer(true));
        QVERIFY(f.waitFor([&] { return f.service.count(DELETE, u"/notification/2"_s) == 1; }));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-2"_s) == nullptr; }));
        // The neighbour is still there, so only the chosen row was taken out and the list was not
        // emptied.
        QVERIFY(f.item(u"notificationTile-3"_s));
    }

    void markAllAsksThenMarks()
    {
        InboxScreenFixture f(fifteen());
        f.service.on(POST, u"/notification/mark-all-read"_s,
                     FakeReply::json(200, envelope(Json{{"ok", true}})));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1000, 800}));
        QVERIFY(f.click(u"notificationsMarkAll"_s));
        QVERIFY(f.answer(true));
        // The request goes out after the yes, in the event loop, and one request covers the whole
        // inbox instead of one for each unread notification.
        QVERIFY(f.waitFor(
            [&] { return f.service.count(POST, u"/notification/mark-all-read"_s) == 1; }));
    }

    void workspaceLayout_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<int>("panel");
        // Rows are named after the body's width, with the window height added where it matters:
        // 748 - 2 * 24 = 700. The first two rows share that width, so height alone makes the first
        // narrow. Its panel width of 0 is not compared.
        QTest::newRow("700 of 500") << QSize(748, 500) << true << 0;
        QTest::newRow("700 of 650") << QSize(748, 650) << false << 232;
        QTest::newRow("800") << QSize(848, 760) << false << 276;
        QTest::newRow("1000") << QSize(1048, 760) << false << 320;
    }
    // The body is the window less the 24 px margins at each side.
    void workspaceLayout()
    {
        QFETCH(QSize, window);
        QFETCH(bool, narrow);
        QFETCH(int, panel);
        InboxScreenFixture f(fifteen());
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, window));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        QQuickItem *navigation = f.item(u"inboxNavigationPanel"_s);
        // The two ways to switch exclude each other: a narrow body has the tabs and no panel, a
        // wide one the panel and no tabs. Both checks use the same flag, so having both or neither
        // fails.
        QCOMPARE(navigation == nullptr, narrow);
        QCOMPARE(f.item(u"announcementsInboxTabs"_s) != nullptr, narrow);
        // In the narrow layout navigation is null and must not be read.
        if (!narrow)
            QCOMPARE(int(navigation->width()), panel);
        // The size goes into the name, as in notifications_workspace_748x500, so the rows do not
        // overwrite each other's picture.
        f.shoot(u"notifications_workspace_%1x%2"_s.arg(window.width()).arg(window.height()));
    }

    // The announcements entry: the feed, a refresh, a 44 px space instead of mark all, no
    // counters and no notice; back to the notifications reloads nothing.
    void workspaceAnnouncementsTab()
    {
        InboxScreenFixture f(fifteen(),
                             Json::array({announcementJson(1), announcementJson(2, "Second")}));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1100, 800}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        // Both counts are taken before switching: the announcements must be asked for again on
        // entering the tab, while the notifications must not be on coming back.
        const int announcementLoads = f.service.count(GET, u"/announcements"_s);
        const int inboxLoads = f.service.count(GET, u"/notification"_s);
        QQuickItem *announcementsEntry = nullptr;
        // The entry is known by its label. The count is part of that text, so only the start is
        // matched here and the whole label, with the 2 announcements of the feed, is compared
        // afterwards.
        visitItems(f.item(u"inboxNavigationPanel"_s), [&](QQuickItem *candidate) {
            if (!announcementsEntry &&
                candidate->property("label").toString().startsWith(u"Announcements"_s))
                announcementsEntry = candidate;
        });
        QVERIFY(announcementsEntry);
        QCOMPARE(announcementsEntry->property("label").toString(), u"Announcements (2)"_s);
        QVERIFY(f.clickItem(announcementsEntry));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-2"_s) != nullptr; }));
        QVERIFY(f.waitFor(
            [&] { return f.service.count(GET, u"/announcements"_s) > announcementLoads; }));
        QVERIFY(!f.item(u"notificationsMarkAll"_s));
        QVERIFY(!f.item(u"notificationHeaderStats"_s));
        // The notice is folded away and not removed: its reveal item stays in the page and its
        // height goes to 0, which may take some frames.
        QVERIFY(
            f.waitFor([&] { return f.item(u"notificationPushNoticeReveal"_s)->height() == 0; }));
        f.shoot(u"notifications_workspace_announcements"_s);

        QQuickItem *notificationsEntry = nullptr;
        visitItems(f.item(u"inboxNavigationPanel"_s), [&](QQuickItem *candidate) {
            if (!notificationsEntry &&
                candidate->property("label").toString() == u"Notifications"_s)
                notificationsEntry = candidate;
        });
        QVERIFY(notificationsEntry);
        QVERIFY(f.clickItem(notificationsEntry));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        // Gives a reload set off by the switch the time to reach the service; compared at once,
        // the count could be equal just because the request had not left yet.
        f.pump();
        QCOMPARE(f.service.count(GET, u"/notification"_s), inboxLoads);
    }

    // Markup from the service is shown as text and loads nothing; a file or script address
    // shows the image placeholder.
    // An inbox emptied while its page is hidden (the user signed out from the profile) keeps
    // its tiles until it shows again; their due pills then ask for no label of a row gone.
    void hiddenInboxEmptiedShowsAgainQuietly()
    {
        Json items = fifteen();
        // Index 0 is the notification with id 1. The reminder type and the due time together give
        // its tile a due pill, the part that could ask for the label of a missing row.
        items[0]["notification_type"] = "SETLIST_REMINDER";
        items[0]["data"] = Json{{"setlist_id", 3}, {"due_at", "2026-03-02T18:00:00Z"}};
        InboxScreenFixture f(items);
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1280, 900}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));

        f.view.rootObject()->setVisible(false);
        // The fixture answers from items at the time of the request, so the refresh below gets an
        // empty inbox.
        f.items = Json::array();
        auto reloading = f.inbox().refresh();
        // The refresh has to finish while the page is hidden; shown earlier, the page would see
        // the list empty in front of it, which is another case.
        await(std::move(reloading));
        f.pump();
        // From here the old tiles are let go. The waiting below proves only that they leave; that
        // it happens quietly is proved by the check for QML warnings in cleanup.
        f.view.rootObject()->setVisible(true);
        QVERIFY(f.waitFor([&] { return !f.item(u"notificationTile-1"_s); }));
        f.shoot(u"notifications_emptied_while_hidden"_s);
    }

    void hostileContentIsPlainText()
    {
        const std::string hostile = "<b>x</b><img src=\"" +
                                    QString(u"http://127.0.0.1:%1/pixel"_s).arg(0).toStdString() +
                                    "\">";
        InboxScreenFixture f;
        // The image address points at the fake service itself, so an attempt to load it would be
        // recorded as a GET of /pixel. The fixture must exist first, since the address comes from
        // its service.
        const std::string markup =
            "<b>x</b><img src=\"" + f.service.baseUrl().toString().toStdString() + "/pixel\">";
        Json notification = notificationJson(1);
        notification["title"] = markup;
        notification["message"] = markup;
        // Set after the fixture is built but before show, in time for the first page.
        f.items = Json::array({notification});
        f.service.on(
            GET, u"/announcements"_s,
            FakeReply::json(
                200,
                InboxScreenFixture::feed(Json::array(
                    {announcementJson(5, markup, Json{{"image_url", "file:///etc/passwd"}}),
                     announcementJson(6, "Script", Json{{"image_url", "javascript:alert(1)"}})}))));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1100, 800}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        QQuickItem *title =
            f.item(u"notificationTile-1"_s)->findChild<QQuickItem *>(u"notificationTitle"_s);
        QCOMPARE(textOf(title), QString::fromStdString(markup));
        // The text alone does not prove plain display: a QML Text keeps its source string in any
        // format, and its default format detects markup and would render it.
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));

        f.container().notifier(inboxTabProvider).showAnnouncements();
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-5"_s) != nullptr; }));
        QQuickItem *card = f.item(u"announcementCard-5"_s);
        QCOMPARE(textOf(card->findChild<QQuickItem *>(u"announcementTitle"_s)),
                 QString::fromStdString(markup));
        QVERIFY(!card->findChild<QQuickItem *>(u"announcementImage"_s)->isVisible() ||
                card->findChild<QQuickItem *>(u"announcementImagePlaceholder"_s));
        // An image load starts from the event loop, so the loop is run before the count of 0 is
        // trusted.
        f.pump();
        QCOMPARE(f.service.count(GET, u"/pixel"_s), 0);
        Q_UNUSED(hostile);
    }

    // A reopened inbox starts its counters from the figures last shown, then rolls on.
    void reopenedCountersStartFromWhatWasShown()
    {
        Json items = Json::array();
        for (qint64 id = 1; id <= 6; ++id)
            items.push_back(notificationJson(id, id > 3, int(id)));
        {
            // The first inbox lives only in this block. Its screen is destroyed at the closing
            // brace, so the second fixture really opens the inbox anew.
            InboxScreenFixture f(items);
            QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1000, 800}));
            QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
            // displayValue is the figure the card shows at the moment, which rolls towards the
            // real one. The block must not end before it has reached 3, or another figure would be
            // the last one shown.
            QVERIFY(f.waitFor([&] {
                return f.item(u"workspaceUnreadCard"_s)->property("displayValue").toInt() == 3;
            }));
        }
        // Indexes 3 and 4 are ids 4 and 5, read until now. With ids 1 to 3 that makes 5 unread.
        items[3]["is_read"] = false;
        items[4]["is_read"] = false;
        InboxScreenFixture f(items);
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1000, 800}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        QVERIFY(f.waitFor([&] {
            return f.item(u"workspaceUnreadCard"_s)->property("displayValue").toInt() == 5;
        }));
    }

    // The header's counter cards keep their width for short labels and grow for a longer
    // word ("Nieprzeczytane") instead of cutting it.
    void counterCardsShowTheirLabelsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Polish") << u"pl"_s;
        QTest::newRow("Ukrainian") << u"uk"_s;
    }
    void counterCardsShowTheirLabelsWhole()
    {
        QFETCH(QString, language);
        // Set before the screen is built, so that the labels are laid out in this language from
        // the start; cleanup sets English again.
        Translator::instance().setLocale(AppLocale::fromTag(language));
        Json items = Json::array();
        items.push_back(notificationJson(1, false, 1));
        InboxScreenFixture f(items);
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1280, 800}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        // Right edge of the card before, in scene coordinates. Each card must begin beyond it, so
        // a card that grows for its label may push the next one but not cover it.
        qreal right = 0;
        for (const QString &name : {u"workspaceUnreadCard"_s, u"workspaceReadCard"_s}) {
            QQuickItem *card = f.item(name);
            QVERIFY(card);
            QVERIFY(card->width() >= 142);
            const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), 1));
            QVERIFY2(shown.left() > right, qPrintable(name));
            right = shown.right();
            QQuickItem *label = findItem(card, u"summaryLabel"_s);
            QVERIFY(label);
            // A QML Text sets truncated when it had to cut its text, so this notices a shortened
            // label in any language without knowing the word.
            QVERIFY2(!label->property("truncated").toBool(),
                     qPrintable(label->property("text").toString()));
        }
        QVERIFY(right <= 1280);
    }

    // 5,000 notifications: the end asks each page once with few tiles alive; a mark changes
    // one row and never resets the model. The tapped one leads nowhere, so the page stays.
    void longInboxStaysVirtual()
    {
        // The list item and the mark's reply share this type, so the read flag is what the reply
        // changes.
        const char *nowhere = "BULK_COPY_COMPLETED";
        Json items = Json::array();
        items.push_back(notificationJson(1, false, 1, nowhere));
        // Even ids are read and odd ones unread. The remainder keeps the third argument between 0
        // and 599: id 605 gives 5.
        for (qint64 id = 2; id <= 5000; ++id)
            items.push_back(notificationJson(id, id % 2 == 0, int(id % 600)));
        InboxScreenFixture f(items);
        f.service.on(POST, u"/notification/1/mark-read"_s,
                     FakeReply::json(200, envelope(notificationJson(1, true, 1, nowhere))));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        auto *rows = f.inboxState()->property("rows").value<NotificationListModel *>();
        QVERIFY(rows);
        // The tester follows the model's signals from here on and reports a broken row insert or
        // change as a failure of this test.
        QAbstractItemModelTester tester(rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies start after the first page is in, so the filling of the model is not counted
        // and a reset seen later comes from the mark.
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        QSignalSpy changes(rows, &QAbstractItemModel::dataChanged);
        QVERIFY(f.click(u"notificationTile-1"_s));
        QVERIFY(f.waitFor([&] { return changes.count() >= 1; }));
        QCOMPARE(f.service.count(POST, u"/notification/1/mark-read"_s), 1);
        QCOMPARE(f.depth(), 2);
        QCOMPARE(resets.count(), 0);
        QVERIFY(changes.count() >= 1);
        // dataChanged carries the first and the last changed index. Both are row 0, where id 1
        // stands, so no other tile is told to update.
        QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changes.first().at(1).value<QModelIndex>().row(), 0);

        // Each round scrolls to the end once and waits for one more page. For page 2 it first
        // waits until page 1 is the last loaded and no load is running, so that every scroll
        // stands for one request.
        for (int page = 2; page <= 4; ++page) {
            QVERIFY(f.waitFor([&] {
                return f.state().page.lastLoadedPage() == page - 1 &&
                       !f.state().page.isLoadingMore();
            }));
            // Found again each time: the list may be built anew meanwhile, and be gone for
            // the frame in between.
            QPointer<QQuickItem> list;
            QVERIFY(f.waitFor([&] {
                list = qobject_cast<QQuickItem *>(f.item(u"inbox-scroll-notifications"_s));
                return !list.isNull();
            }));
            // positionViewAtEnd belongs to the QML ListView, whose C++ class is private, so it is
            // called by name.
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QVERIFY(f.waitFor([&] { return f.state().page.lastLoadedPage() == page; }));
            // The limit holds while the loaded list grows from page to page: tiles are made for
            // what is near the view, not for each row.
            QVERIFY(f.tilesAlive() < 40);
        }
        // A set drops repeats, so the two numbers agree only if no page was asked twice. Pages 1
        // to 4 give 4 and 4; a second request for page 3 would give 5 and 4.
        QSet<QString> pages;
        int asked = 0;
        for (const RecordedRequest &request : f.service.requests(GET, u"/notification"_s)) {
            pages.insert(request.query.queryItemValue(u"page"_s));
            ++asked;
        }
        QCOMPARE(asked, pages.size());
    }

    // The phone's announcements tab keeps both positions, never pages the notifications.
    void phoneTabsKeepPositionsAndBackToTop()
    {
        Json items = Json::array();
        for (qint64 id = 1; id <= 60; ++id)
            items.push_back(notificationJson(id, id > 5, int(id)));
        InboxScreenFixture f(items, Json::array({announcementJson(1)}));
        QVERIFY(f.show(u"NotificationsScreen"_s, {400, 860}));
        QVERIFY(f.waitFor([&] { return f.item(u"notificationTile-1"_s) != nullptr; }));
        auto *list = f.item(u"inbox-scroll-notifications"_s);
        QObject *inbox = f.inboxState();
        // Measured from originY, because a ListView's content need not start at 0 and its origin
        // may move while tiles are built.
        list->setProperty("contentY", list->property("originY").toDouble() + 600);
        f.pump();
        QVERIFY(inbox->property("showBackToTop").toBool());
        f.shoot(u"notifications_phone_scrolled"_s);

        const int inboxLoads = f.service.count(GET, u"/notification"_s);
        QVERIFY(f.click(u"announcementsInboxTabs-1"_s));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-1"_s) != nullptr; }));
        // The button follows the tab in front: the announcements are still at their top, so it
        // goes away although the notifications remain scrolled.
        QVERIFY(f.waitFor([&] { return !inbox->property("showBackToTop").toBool(); }));
        f.shoot(u"notifications_phone_announcements"_s);
        QCOMPARE(f.service.count(GET, u"/notification"_s), inboxLoads);

        QVERIFY(f.click(u"announcementsInboxTabs-0"_s));
        QVERIFY(f.waitFor([&] { return inbox->property("showBackToTop").toBool(); }));
        // The distance from the origin is compared, with less than one pixel of tolerance, and not
        // contentY alone, since the origin may have moved in between.
        QVERIFY(qAbs(list->property("contentY").toDouble() - list->property("originY").toDouble() -
                     600) < 1);
    }

    // Seen once 60 % of its height is on screen, not at 45 %.
    void announcementCardSeenByItsShareOnScreen()
    {
        // Enough cards to put the sixth below the lower edge of a 700 px window, so it is not seen
        // before the test scrolls to it.
        Json announcements = Json::array();
        for (qint64 id = 1; id <= 6; ++id)
            announcements.push_back(announcementJson(id));
        InboxScreenFixture f(Json::array(), announcements);
        f.service.on(POST, u"/announcements/6/seen"_s,
                     FakeReply::json(200, envelope(Json{{"ok", true}})));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1100, 700}));
        f.container().notifier(inboxTabProvider).showAnnouncements();
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-6"_s) != nullptr; }));
        f.pump();
        auto *scroll = f.item(u"announcementsFeedScroll"_s);
        QQuickItem *card = f.item(u"announcementCard-6"_s);
        // Mapped into the scrolled content, the card's top does not depend on the current scroll
        // position and can be used to work out contentY.
        const double cardTop =
            card->mapToItem(scroll->property("contentItem").value<QQuickItem *>(), {0, 0}).y();
        const double viewHeight = scroll->height();
        // 45 % of the card above the view's bottom edge.
        scroll->setProperty("contentY", cardTop + card->height() * 0.45 - viewHeight);
        // Lets a seen request that should not be sent arrive before the 0 is checked.
        f.pump();
        QCOMPARE(f.service.count(POST, u"/announcements/6/seen"_s), 0);
        // Say the card starts at 1000, is 200 high and the view is 600 high: contentY becomes 1000
        // + 130 - 600 = 530, the view ends at 1130 and shows 130 of the 200. That is above the 120
        // needed, while the 45 % before showed 90.
        scroll->setProperty("contentY", cardTop + card->height() * 0.65 - viewHeight);
        QVERIFY(f.waitFor([&] { return f.service.count(POST, u"/announcements/6/seen"_s) == 1; }));
    }

    // A card with an action and no call to action opens it when tapped; with a label only
    // its button does. The feed's dismissal asks first: no sends nothing.
    void announcementCardActionsAndDismissal()
    {
        // Both cards carry the same action; only the second has a label, so the label alone
        // decides between the whole card and the button.
        const Json action{{"type", "url"}, {"url", "https://melodeck.example/news"}};
        InboxScreenFixture f(Json::array(),
                             Json::array({announcementJson(1, "Tap me", Json{{"action", action}}),
                                          announcementJson(2, "Button",
                                                           Json{{"action", action},
                                                                {"cta_label", "Read the news"}})}));
        f.service.on(POST, u"/announcements/1/seen"_s,
                     FakeReply::json(200, envelope(Json{{"ok", true}})));
        f.service.on(POST, u"/announcements/2/seen"_s,
                     FakeReply::json(200, envelope(Json{{"ok", true}})));
        f.service.on(POST, u"/announcements/2/dismiss"_s,
                     FakeReply::json(200, envelope(Json{{"ok", true}})));
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1100, 800}));
        f.container().notifier(inboxTabProvider).showAnnouncements();
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-2"_s) != nullptr; }));
        QVERIFY(f.clickItem(
            f.item(u"announcementCard-1"_s)->findChild<QQuickItem *>(u"announcementTitle"_s)));
        // The opener records the addresses instead of handing them to a browser, so its size
        // counts the taps that had an effect.
        QVERIFY(f.waitFor([&] { return f.opener->opened.size() == 1; }));
        // The title of the card with a button is no tap target.
        QVERIFY(f.clickItem(
            f.item(u"announcementCard-2"_s)->findChild<QQuickItem *>(u"announcementTitle"_s)));
        // An open from the title tap would come late, so the loop is run before the count is found
        // unchanged.
        f.pump();
        QCOMPARE(f.opener->opened.size(), 1);
        QVERIFY(f.click(u"announcementCta-2"_s));
        QVERIFY(f.waitFor([&] { return f.opener->opened.size() == 2; }));

        QVERIFY(f.click(u"announcement-dismiss-2"_s));
        QVERIFY(f.answer(false));
        QCOMPARE(f.service.count(POST, u"/announcements/2/dismiss"_s), 0);
        QVERIFY(f.click(u"announcement-dismiss-2"_s));
        QVERIFY(f.answer(true));
        QVERIFY(
            f.waitFor([&] { return f.service.count(POST, u"/announcements/2/dismiss"_s) == 1; }));
        // The request alone is not enough: the dismissed card also has to leave the feed.
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-2"_s) == nullptr; }));
    }

    // The announcement a notification asked to read is scrolled to once and the request
    // cleared; a card wholly in view is not scrolled.
    void readingTargetIsBroughtIntoView()
    {
        Json announcements = Json::array();
        // The cards are already marked as seen, so the scrolling here does not mix with the
        // reporting of seen cards.
        for (qint64 id = 1; id <= 8; ++id)
            announcements.push_back(announcementJson(id, "Announcement", Json{{"seen", true}}));
        InboxScreenFixture f(Json::array(), announcements);
        QVERIFY(f.show(u"NotificationsWorkspaceScreen"_s, {1100, 700}));
        f.container().notifier(inboxTabProvider).showAnnouncements();
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCard-8"_s) != nullptr; }));
        auto *scroll = f.item(u"announcementsFeedScroll"_s);
        const double top = scroll->property("contentY").toDouble();
        // The first card is in view at the top, so this request must be cleared without moving the
        // feed.
        f.container().notifier(announcementReadingTargetProvider).set(1);
        // An empty provider is the sign that the feed has dealt with the request. Only then may
        // the position be compared, and only then is the next target set.
        QVERIFY(f.waitFor([&] { return !f.container().read(announcementReadingTargetProvider); }));
        QCOMPARE(scroll->property("contentY").toDouble(), top);
        f.container().notifier(announcementReadingTargetProvider).set(8);
        QVERIFY(f.waitFor([&] { return !f.container().read(announcementReadingTargetProvider); }));
        // The last of eight cards lies below the view, so the feed must have moved clearly; the
        // 100 px keep a slight shift from passing.
        QVERIFY(scroll->property("contentY").toDouble() > top + 100);
    }

    // The notice and the preference tiles: switches beside the title from 560 px of content,
    // stacked below that, dimmed while disabled.
    void galleryOfNoticeAndTiles()
    {
        // The fixture gives the container only; the gallery has a view of its own. It is declared
        // before the view and so destroyed after it, as the view's screen uses the container to
        // the end.
        InboxScreenFixture f;
        ScreenView view;
        QVERIFY(showScreen(view, f.container(), notificationsScreenUrl(u"NotificationsGallery"_s),
                           {760, 900}));
        QQuickItem *side = findVisibleItem(view.contentItem(), u"gallerySideBySideTile"_s);
        QQuickItem *stacked = findVisibleItem(view.contentItem(), u"galleryStackedTile"_s);
        QVERIFY(side && stacked);
        QVERIFY(side->property("sideBySide").toBool());
        QVERIFY(!stacked->property("sideBySide").toBool());
        QCOMPARE(side->findChild<QQuickItem *>(u"notificationPreferenceControls"_s)->width(),
                 218.0);
        // The picture is taken after movement has stopped, so that it does not catch a half-run
        // animation.
        QVERIFY(waitUntilSettled(view));
        saveScreenshot(view.grabWindow(), u"notification_preferences_gallery.png"_s);
    }

    // The account's settings read the service's preferences and change them through the
    // area; the push status reads as unsupported.
    void accountPortsReachThePreferences()
    {
        InboxScreenFixture f;
        f.service.on(GET, u"/notification/preferences"_s,
                     FakeReply::json(200, envelope(Json::array({Json{{"group", "MESSAGES"},
                                                                     {"push_enabled", true},
                                                                     {"inbox_enabled", true}}}))));
        // Sends the request's own body back as the new preferences, so the list ends up with what
        // was really sent and not with a fixed answer.
        f.service.on(u"PUT"_s, u"/notification/preferences"_s, [](const RecordedRequest &request) {
            return FakeReply::json(200, envelope(request.json()));
        });
        // The preferences must be loaded before the change, as the update concerns a group already
        // in the list.
        QVERIFY(f.waitFor(
            [&] { return f.container().read(notificationPreferencesListProvider).hasValue(); }));
        QCOMPARE(f.container().read(notificationPreferencesListProvider).value().size(), 1);
        const NotificationPreferencesPort port =
            f.container().read(notificationPreferencesPortProvider);
        // The false arrives in the request as push_enabled; the nullopt gives no new value for the
        // other switch.
        auto updating =
            port.update(f.container(), NotificationPreferenceGroup::messages, std::nullopt, false);
        await(std::move(updating));
        const auto sent = f.service.requests(u"PUT"_s, u"/notification/preferences"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().json()["push_enabled"] == Json(false));
        // The service first said true, so false here means the list took over the reply to the
        // change.
        QVERIFY(
            !f.container().read(notificationPreferencesListProvider).value().first().pushEnabled());
        QVERIFY(f.waitFor(
            [&] { return f.container().read(pushPermissionStatusPortProvider).hasValue(); }));
        QCOMPARE(f.container().read(pushPermissionStatusPortProvider).value(),
                 PushPermissionState::unsupported);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc code has to be included after it;
// without that the link fails for want of the meta-object.
QTEST_MAIN(NotificationsScreensTest)
#include "test_notifications_screens.moc"
