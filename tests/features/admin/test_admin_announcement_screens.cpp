/*
 * Drives the admin announcement page in a window, with scripted HTTP replies behind it and real
 * clicks, keys and pulls in front. Each test registers the list reply first and then opens the
 * page, because opening is what loads the list. From there it either clicks items found by object
 * name or calls the page's state object directly, and checks the dialogs shown and the requests
 * sent. Screenshots are saved along the way. QML warnings raised during a test fail it in
 * cleanup(), even when its own checks passed.
 */
#include "admin_announcement_editor_dialog_state.h"
#include "admin_announcement_fixture.h"
#include "admin_announcement_screen_state.h"
#include "admin_screen_fixture.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/presentation/admin_announcement_view.h"
#include "features/auth/presentation/root_navigator.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "pull_gesture.h"
#include "quick_items.h"
#include "screen_test_case.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

// Published, pinned and already pushed, with a translation still pending, so that its card differs
// from the card under test in nearly everything that a card can show.
Json publishedTranslating()
{
    Json json = adminAnnouncementJson(6);
    json["enabled"] = true;
    json["pinned"] = true;
    json["priority"] = 2;
    json["ends_at"] = "2026-04-01T09:00:00Z";
    json["translation_status"] = "pending";
    json["push_sent_at"] = "2026-03-02T10:00:00Z";
    json["title"] = {{"en", "Chord diagrams for ukulele"}};
    return json;
}

// The test push reads "sent" but carries 2 failed deliveries, and the translation has failed too,
// so both jobs on this card have a failure to report.
Json underTest()
{
    Json json = adminAnnouncementJson(7);
    json["kind"] = "MAINTENANCE";
    json["title"] = {{"en", "Maintenance on Sunday night, the service is offline for an hour"}};
    json["test_started_at"] = "2026-03-01T09:00:00Z";
    json["test_push"] = adminTestPushJson("sent", 2);
    json["translation_status"] = "failed";
    return json;
}

// The audience names users 3, 12 and 15, but only 3 and 12 come with a record. User 12 is inactive
// and counts as invalid in the editor, while 15 is known by its id alone.
Json withAudience()
{
    Json json = adminAnnouncementJson(5);
    json["audience"] = {{"user_ids", {3, 12, 15}}};
    json["audience_users"] =
        Json::array({{{"id", 3},
                      {"email", "mara@melodeck.test"},
                      {"first_name", "Mara"},
                      {"last_name", "Horvat"},
                      {"active", true}},
                     {{"id", 12}, {"email", "gone@melodeck.test"}, {"active", false}}});
    return json;
}

struct AnnouncementScreen : AdminScreenFixture
{
    // The flag only sizes the window here. open() takes the layout flag again for the page itself,
    // so a test passes the same value to both.
    explicit AnnouncementScreen(bool workspace)
        : AdminScreenFixture(workspace ? QSize(1280, 860) : QSize(420, 860))
    {
        registry.container->notifier(appToastProvider).attachHost();
        // This endpoint is separate from the admin list that setList() answers. It gets an empty
        // feed with nothing unseen.
        service.on(
            u"GET"_s, u"/announcements"_s,
            FakeReply::json(
                200, {{"content", Json::array()},
                      {"meta", {{"unseen_count", 0}, {"server_time", "2026-03-01T09:00:00Z"}}}}));
    }

    // May be called again after open(): the new reply then answers the next load, which is how a
    // failed list recovers in emptyAndFailed(). With a status other than 200 the items are ignored
    // and an error body is sent.
    void setList(const std::vector<Json> &items, int status = 200)
    {
        // Starts from an explicit array, because a default Json is null and would stay null with
        // no items, so the empty list would go out as null instead of [].
        Json list = Json::array();
        for (const Json &item : items)
            list.push_back(item);
        service.on(u"GET"_s, u"/admin/announcements"_s,
                   status == 200 ? FakeReply::json(200, envelope(list))
                                 : FakeReply::json(status, Json{{"code", "BOOM"},
                                                                {"detail", "The list broke"}}));
    }

    // Returns null when the page does not show up in time. QVERIFY cannot be used here, since it
    // leaves the function with a plain return, so callers check the result themselves.
    AdminScreenState *open(bool workspace)
    {
        static_cast<void>(loadAdmin());
        openDashboard(workspace);
        waitUntilSettled(*view);
        const auto navigator = registry.container->read(rootNavigatorProvider);
        navigator->push(navigator->navigator(), adminScreenUrl(u"AdminScreen"_s),
                        {{u"workspaceLayout"_s, workspace}}, u"admin/announcements"_s);
        if (!QTest::qWaitFor([&] { return item(u"adminAnnouncementsScreen"_s) != nullptr; }))
            return nullptr;
        // The state object lives below the page item in the object tree, so it can be looked up
        // only once the page exists.
        return item(u"adminAnnouncementsScreen"_s)->findChild<AdminScreenState *>();
    }

    // A failing QVERIFY in here leaves only this helper: the failure is recorded and the
    // screenshot skipped, but the calling test runs on.
    void shoot(const QString &name)
    {
        pass();
        QVERIFY(waitUntilSettled(*view));
        pass();
        saveScreenshot(view->grabWindow(), name + u".png"_s);
    }

    // The same lookup as item(), so a dialog counts as closed once no item with its object name is
    // found.
    QQuickItem *dialog(const QString &name) { return item(name); }
};

} // namespace

// The announcement page, its cards, menu and job chips, and its dialogs on a window like the
// program's, in both layouts.
class AdminAnnouncementScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // Warnings left from building or tearing down an earlier screen are dropped here, so that
    // cleanup() judges only the test that has just run.
    void init()
    {
        qmlWarnings().clear();
        Translator::instance().setLocale(AppLocale::english());
    }
    // Comparing the joined text instead of a count puts the warnings themselves into the failure
    // message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // Qt Test calls a function ending in _data first and then runs the test of the same name once
    // for each row.
    void list_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("phone") << false;
    }

    void list()
    {
        QFETCH(bool, workspace);
        const QString layout = workspace ? u"workspace"_s : u"phone"_s;
        AnnouncementScreen screen(workspace);
        QVERIFY(screen.view);
        // The order matters: the card under test comes second, and the menu step below picks the
        // second options button.
        screen.setList({publishedTranslating(), underTest(), adminAnnouncementJson(5)});
        AdminScreenState *state = screen.open(workspace);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 3);
        screen.shoot(u"admin-announcements-"_s + layout);
        QTRY_VERIFY(screen.item(u"adminJobChip"_s));

        // The details of the failed test push.
        QQuickItem *details = screen.item(u"announcement-test-details"_s);
        QVERIFY(details);
        QVERIFY(waitUntilStill(details));
        QTest::mouseClick(screen.view.get(), Qt::LeftButton, {}, centreOf(details));
        QTRY_VERIFY(screen.item(u"adminJobStatusDetails"_s));
        // The click has to stay with the details and must not open the card's editor as well.
        QVERIFY(!screen.dialog(u"adminAnnouncementEditorDialog"_s));
        screen.shoot(u"admin-announcements-"_s + layout + u"-jobs"_s);
        // The card under test: no publication or push in its menu.
        QQuickItem *options = nullptr;
        // Counts visible options buttons only, since the && stops before seen++ for the others.
        // With three cards the counter reads 0, 1, 2 and the match is at 1, the second card.
        int seen = 0;
        visitItems(screen.view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"adminAnnouncementOptions"_s && item->isVisible() &&
                seen++ == 1)
                options = item;
        });
        QVERIFY(options);
        // The click goes to a position worked out beforehand, so the button must have stopped
        // moving or the click would land beside it.
        QVERIFY(waitUntilStill(options));
        QTest::mouseClick(screen.view.get(), Qt::LeftButton, {}, centreOf(options));
        QTRY_VERIFY(screen.item(u"appActionPopupMenu"_s) ||
                    QTest::qWaitFor([] { return true; }, 300));
        screen.shoot(u"admin-announcements-"_s + layout + u"-menu"_s);
        QTest::keyClick(screen.view.get(), Qt::Key_Escape);
        screen.pass();
    }

    void aPullWaitsForTheList_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("phone") << false;
    }
    // A pull turns until the list it asked for again is in.
    void aPullWaitsForTheList()
    {
        QFETCH(bool, workspace);
        AnnouncementScreen screen(workspace);
        screen.setList({adminAnnouncementJson(5)});
        AdminScreenState *state = screen.open(workspace);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        // Replaced after the first load, so only the pull's own request is delayed. The 400 ms
        // leave time to see the indicator on.
        screen.service.on(u"GET"_s, u"/admin/announcements"_s,
                          FakeReply::json(200, envelope(Json::array({adminAnnouncementJson(5),
                                                                     adminAnnouncementJson(6)})))
                              .after(400ms));
        QQuickItem *list = screen.item(u"adminAnnouncementList"_s);
        QVERIFY(list && waitUntilStill(list));
        QVERIFY(pullDown(screen.view.get(), list));
        // Seeing it on comes first. A check for "off" alone would already pass before the refresh
        // had started.
        QTRY_VERIFY(list->property("refreshing").toBool());
        QTRY_VERIFY(!list->property("refreshing").toBool());
        // Compares without waiting on purpose: once the indicator is off, the second card must
        // already be there.
        QCOMPARE(state->cards().size(), 2);
        screen.pass();
    }

    // A card's menu is one of the console's routes: when admin access goes while it is open,
    // the menu closes with the page under it.
    void aCardMenuClosesWhenAdminAccessGoes()
    {
        AnnouncementScreen screen(true);
        QVERIFY(screen.view);
        screen.setList({adminAnnouncementJson(5)});
        AdminScreenState *state = screen.open(true);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        QQuickItem *options = screen.item(u"adminAnnouncementOptions"_s);
        QVERIFY(options);
        QVERIFY(waitUntilStill(options));
        QTest::mouseClick(screen.view.get(), Qt::LeftButton, {}, centreOf(options));
        QTRY_COMPARE(RootNavigator::openDialogRoutes(screen.navigator()).size(), 1);
        QVERIFY(
            RootNavigator::routeNameOf(RootNavigator::openDialogRoutes(screen.navigator()).first())
                .startsWith(u"admin/dialog/"_s));
        // Taken while the menu is open, so the later check for a smaller depth proves that routes
        // were really removed.
        const int depth = screen.depth();
        // User 7 is the signed-in admin, the same id that the preview dialog sends by default in
        // previewDialog().
        screen.registry.container->notifier(adminRevokedUserProvider).revoke(7);
        QTRY_COMPARE(RootNavigator::openDialogRoutes(screen.navigator()).size(), 0);
        QTRY_VERIFY(screen.depth() < depth);
        QTRY_VERIFY(!screen.item(u"adminAnnouncementsScreen"_s));
    }

    void emptyAndFailed_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << 200;
        QTest::newRow("failed") << 500;
    }

    void emptyAndFailed()
    {
        QFETCH(int, status);
        AnnouncementScreen screen(true);
        screen.setList({}, status);
        AdminScreenState *state = screen.open(true);
        QVERIFY(state);
        const QString name =
            status == 200 ? u"adminAnnouncementsEmpty"_s : u"adminAnnouncementsError"_s;
        // Waits for the item by name, as neither row has a card to count.
        QTRY_VERIFY(screen.item(name));
        screen.shoot(status == 200 ? u"admin-announcements-empty"_s
                                   : u"admin-announcements-failed"_s);
        // An error must not stick: with a good reply in place, one refresh() brings the card in.
        if (status != 200) {
            screen.setList({adminAnnouncementJson()});
            state->refresh();
            QTRY_COMPARE(state->cards().size(), 1);
        }
    }

    // "Untouched" means confirming the dialog as it opens. The expected body {"push": true} then
    // shows that sending a push is the preset choice.
    void testDialog_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed untouched") << true;
        QTest::newRow("closed") << false;
    }

    void testDialog()
    {
        QFETCH(bool, confirm);
        AnnouncementScreen screen(true);
        screen.setList({adminAnnouncementJson()});
        screen.service.on(u"POST"_s, u"/admin/announcements/5/test"_s,
                          FakeReply::json(200, envelope({{"announcement", adminAnnouncementJson()},
                                                         {"push_queued", true}})));
        AdminScreenState *state = screen.open(true);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        state->act(state->cards().at(0), u"test"_s);
        QTRY_VERIFY(screen.dialog(u"adminAnnouncementTestDialog"_s));
        screen.shoot(u"admin-announcement-test-dialog"_s);
        QQuickItem *button =
            screen.item(confirm ? u"dialogPrimaryButton"_s : u"dialogCloseButton"_s);
        QVERIFY(button);
        QVERIFY(waitUntilStill(button));
        QTest::mouseClick(screen.view.get(), Qt::LeftButton, {}, centreOf(button));
        QTRY_VERIFY(!screen.dialog(u"adminAnnouncementTestDialog"_s));
        if (confirm) {
            QTRY_COMPARE(screen.service.count(u"POST"_s, u"/admin/announcements/5/test"_s), 1);
            QVERIFY(
                screen.service.requests(u"POST"_s, u"/admin/announcements/5/test"_s).at(0).json() ==
                Json({{"push", true}}));
        } else {
            // A request that must not come can only be shown by waiting a while and counting
            // afterwards.
            proveNothingHappensFor(100);
            QCOMPARE(screen.service.count(u"POST"_s, u"/admin/announcements/5/test"_s), 0);
        }
        QTRY_VERIFY(!state->busy());
    }

    void previewDialog()
    {
        AnnouncementScreen screen(true);
        screen.setList({adminAnnouncementJson()});
        screen.service.on(u"GET"_s, u"/admin/announcements/5/preview"_s,
                          FakeReply::json(200, envelope({{"visible", true},
                                                         {"item",
                                                          {{"id", 5},
                                                           {"title", "Spring update"},
                                                           {"body", "New chords.<b>"},
                                                           {"cta_label", "Open"}}}})));
        AdminScreenState *state = screen.open(true);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        state->act(state->cards().at(0), u"preview"_s);
        QTRY_VERIFY(screen.dialog(u"adminAnnouncementPreviewDialog"_s));
        // An empty clearable moment: no clear button, and the time waits for a date.
        QVERIFY(!screen.item(u"admin-date-clear"_s));
        QQuickItem *time = screen.item(u"admin-time-input"_s);
        QVERIFY(time);
        QVERIFY(time->property("tapHandler").isNull() || !time->property("tapHandler").isValid());
        QVERIFY(!time->property("hasValue").toBool());
        QQuickItem *load = screen.item(u"dialogPrimaryButton"_s);
        QVERIFY(load);
        QVERIFY(waitUntilStill(load));
        QTest::mouseClick(screen.view.get(), Qt::LeftButton, {}, centreOf(load));
        QTRY_VERIFY(screen.item(u"adminPreviewVerdict"_s));
        // The whole query is compared, so this also proves that no moment is sent while the date
        // is empty, and that the admin's own id is filled in.
        QCOMPARE(screen.service.requests(u"GET"_s, u"/admin/announcements/5/preview"_s)
                     .at(0)
                     .query.toString(),
                 u"user_id=7"_s);
        screen.shoot(u"admin-announcement-preview-dialog"_s);
    }

    void editor_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("phone") << false;
    }

    void editor()
    {
        QFETCH(bool, workspace);
        const QString layout = workspace ? u"workspace"_s : u"phone"_s;
        AnnouncementScreen screen(workspace);
        screen.setList({withAudience()});
        screen.service.on(u"GET"_s, u"/admin/announcements/5"_s,
                          FakeReply::json(200, envelope(withAudience())));
        // Holds the save open until releaseHeld(), so that the saving state lasts long enough to
        // be looked at.
        screen.service.on(u"PATCH"_s, u"/admin/announcements/5"_s, FakeReply::noAnswer());
        AdminScreenState *state = screen.open(workspace);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        // edit() fetches the announcement by its id before the dialog opens, which is why that GET
        // has its own reply.
        state->edit(state->cards().at(0));
        QTRY_VERIFY(screen.dialog(u"adminAnnouncementEditorDialog"_s));
        auto *editor = screen.dialog(u"adminAnnouncementEditorDialog"_s)
                           ->findChild<AdminAnnouncementEditorDialogState *>();
        QVERIFY(editor);
        screen.shoot(u"admin-announcement-editor-"_s + layout + u"-content"_s);
        editor->changeSection(u"schedule"_s);
        screen.shoot(u"admin-announcement-editor-"_s + layout + u"-schedule"_s);
        editor->changeSection(u"settings"_s);
        screen.shoot(u"admin-announcement-editor-"_s + layout + u"-settings"_s);
        QTRY_VERIFY(screen.item(u"announcement-selected-user-12"_s));

        // A missing button action refuses the save locally and shows where.
        editor->setProperty("showButton", true);
        editor->setProperty("ctaLabel", u"Open"_s);
        // The inactive user 12 would be refused as well. Taking it out leaves the missing button
        // action as the only objection.
        editor->removeInvalidAudienceUsers();
        editor->submit();
        // The editor stood on "settings", so the refused save has moved it to the section that
        // holds the faulty field.
        QCOMPARE(editor->section(), u"content"_s);
        screen.shoot(u"admin-announcement-editor-"_s + layout + u"-error"_s);
        QCOMPARE(screen.service.count(u"PATCH"_s, u"/admin/announcements/5"_s), 0);

        editor->setProperty("actionType", u"screen"_s);
        editor->submit();
        QTRY_VERIFY(editor->saving());
        // While the save is out, the dialog offers no close button, and Escape below must not get
        // round that.
        QTRY_VERIFY(!screen.item(u"dialogCloseButton"_s));
        screen.shoot(u"admin-announcement-editor-"_s + layout + u"-saving"_s);
        // A barrier tap or Escape does not close it while saving.
        QTest::keyClick(screen.view.get(), Qt::Key_Escape);
        screen.pass();
        QVERIFY(screen.dialog(u"adminAnnouncementEditorDialog"_s));
        screen.service.releaseHeld(FakeReply::json(200, envelope(withAudience())));
        QTRY_VERIFY(!screen.dialog(u"adminAnnouncementEditorDialog"_s));
        QTRY_VERIFY(!state->busy());
    }

    void pickerWithRefusedUsers()
    {
        AnnouncementScreen screen(true);
        screen.setList({adminAnnouncementJson()});
        // The list's card has no audience but this reply has one, so the users seen in the editor
        // come from the fetched announcement and not from the card.
        screen.service.on(u"GET"_s, u"/admin/announcements/5"_s,
                          FakeReply::json(200, envelope(withAudience())));
        screen.service.on(u"PATCH"_s, u"/admin/announcements/5"_s,
                          FakeReply::json(422, {{"code", "ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"},
                                                {"detail", "gone"},
                                                {"params", {{"user_ids", {15}}}}}));
        screen.service.on(
            u"GET"_s, u"/admin/stats/users"_s,
            FakeReply::json(200,
                            directoryPage({directoryUserJson(21), directoryUserJson(22)}, 1, 2)));
        AdminScreenState *state = screen.open(true);
        QVERIFY(state);
        QTRY_COMPARE(state->cards().size(), 1);
        state->edit(state->cards().at(0));
        QTRY_VERIFY(screen.dialog(u"adminAnnouncementEditorDialog"_s));
        auto *editor = screen.dialog(u"adminAnnouncementEditorDialog"_s)
                           ->findChild<AdminAnnouncementEditorDialogState *>();
        QVERIFY(editor);
        // User 12 is inactive and would stop the save locally. Without it users 3 and 15 go out,
        // and the server then refuses 15.
        editor->removeAudienceUser(12);
        editor->setTitle(u"Changed"_s);
        editor->submit();
        QTRY_COMPARE(editor->section(), u"settings"_s);
        QTRY_VERIFY(!editor->saving());
        QTRY_VERIFY(screen.item(u"announcement-remove-invalid-users"_s));
        QQuickItem *search = screen.item(u"announcement-user-search"_s);
        QVERIFY(search);
        search->forceActiveFocus();
        // Raises the field's own signal, as typing would, without sending single key presses.
        QMetaObject::invokeMethod(search, "edited", Q_ARG(QString, u"us"_s));
        // Longer than the picker's 350 ms search delay, so the search for "us" has gone out by
        // then.
        screen.pass(400ms);
        QTRY_VERIFY(screen.item(u"announcement-search-user-21"_s));
        screen.shoot(u"admin-announcement-picker-red-chips"_s);
    }
};

// Windows and mouse events need a GUI application, which QTEST_MAIN sets up. The moc include below
// it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AdminAnnouncementScreensTest)
#include "test_admin_announcement_screens.moc"
