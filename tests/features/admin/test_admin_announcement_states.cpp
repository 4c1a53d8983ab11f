/*
 * Exercises the state objects behind the announcement screens one at a time, with no window. A
 * test scripts the service's replies, sets up the state, attaches it to the fixture's container
 * and then checks requests, texts and signals. Polling, the search delay and the chip animations
 * follow the registry's clock, which tests move by hand, while replies arrive through the event
 * loop, so clock.advance() is usually paired with waitUntil(). The editor and the job status get
 * their announcement before attach(). Where a test expects that nothing happens, it lets some time
 * pass before it counts.
 */
#include "admin_announcement_editor_dialog_state.h"
#include "admin_announcement_fixture.h"
#include "admin_announcement_job_status_state.h"
#include "admin_announcement_preview_dialog_state.h"
#include "admin_announcement_screen_state.h"
#include "admin_announcement_user_picker_state.h"
#include "components/app_toast_notifier.h"
#include "components/clock_animation.h"
#include "features/admin/presentation/admin_announcement_fields.h"
#include "features/admin/presentation/admin_announcement_view.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"

#include "../../core/client_test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A card as the list shows it on 5 March 2026, within the fixture's period.
QVariantMap card(Json json = adminAnnouncementJson(),
                 QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC))
{
    return adminAnnouncementCard(AdminAnnouncement::fromJson(json), now);
}

// The default is the fixture's announcement with id 5, which is why most paths here end in
// /announcements/5.
FakeReply announcementReply(Json json = adminAnnouncementJson())
{
    return FakeReply::json(200, envelope(std::move(json)));
}

// Keeps the order of the menu, so comparing the result checks the order of the entries as well as
// their presence.
QStringList menuValues(const QVariantList &menu)
{
    QStringList values;
    for (const QVariant &entry : menu)
        values.append(entry.toMap().value(u"value"_s).toString());
    return values;
}

// Answers every dialog the state asks for with `answer`, remembering the routes asked.
struct DialogAnswers
{
    // The connection captures this object's address. It is therefore declared after the state it
    // listens to and must stay in place, neither moved nor copied, for as long as that state may
    // ask for a dialog.
    DialogAnswers(AdminAnnouncementDialogHost &host, QVariant answer) : answer(std::move(answer))
    {
        QObject::connect(
            &host, &AdminAnnouncementDialogHost::dialogRequested, &host,
            [this, &host](const QString &route, const QString &, const QVariantMap &, bool) {
                routes.append(route);
                // Queued, so the answer arrives only after the signal that asked has returned, as
                // it would with a real dialog. A direct call would answer the state while it is
                // still in the middle of asking.
                QMetaObject::invokeMethod(
                    &host, [&host, this] { host.answerDialog(this->answer); },
                    Qt::QueuedConnection);
            });
    }
    // An invalid QVariant stands for a dialog closed without a choice, while true and false are
    // actual choices. The tests of pushes and of test starts rely on that difference.
    QVariant answer;
    QStringList routes;
};

// An empty text means that no toast has been shown, which outcomesOfAnOperation() uses to wait for
// the error toast.
QString toastMessage(AdminFixture &fixture)
{
    return fixture.registry.container->notifier(appToastProvider).message();
}

} // namespace

// The announcement screens' states without their views: the list, the job status on the fake
// clock, the preview, the editor with its saving and the audience picker.
class AdminAnnouncementStatesTest : public QObject
{
    Q_OBJECT

private:
    // A list state of an admin whose list has loaded.
    std::unique_ptr<AdminScreenState> listOf(AdminAnnouncementFixture &fixture)
    {
        // The admin has to be there before the attach: without one the state asks for no list at
        // all, as listWithoutAnAdmin() shows.
        static_cast<void>(fixture.loadAdmin());
        auto state = std::make_unique<AdminScreenState>();
        state->attach(*fixture.registry.container);
        // Once loading() is false the first list request is finished, so the counts that tests
        // take after this call start from a known point.
        fixture.waitUntil([&] { return !state->loading(); });
        return state;
    }

private Q_SLOTS:
    // Many tests compare exact English texts, so each test starts in English, whatever language
    // the previous one ended in.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void listWithoutAnAdmin()
    {
        // The argument makes a fixture without an admin. loadAdmin() still runs, so the absence is
        // a settled result and not merely a load that has not finished.
        AdminAnnouncementFixture fixture(false);
        static_cast<void>(fixture.loadAdmin());
        AdminScreenState state;
        state.attach(*fixture.registry.container);
        fixture.registry.settle();
        QVERIFY(!state.adminPresent());
        // Neither an action nor the edit call may do anything without an admin. The checks below
        // cover both effects: no list request is sent, and busy() does not stay set.
        state.act(card(), u"delete"_s);
        state.edit(QVariant());
        fixture.registry.settle();
        QCOMPARE(fixture.count("GET", u"/admin/announcements"_s), 0);
        QVERIFY(!state.busy());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("pointer");
        // The value is JSON text that is parsed before it is stored, so a string brings its own
        // quotes along. An empty pointer leaves the fixture's draft as it is.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("a draft") << QString() << QString()
                                 << QStringList{u"preview"_s, u"test"_s, u"toggle"_s,
                                                u"send_push"_s, u"delete"_s};
        // After a push the menu gains "resend_push", but "send_push" stays.
        QTest::newRow("published and pushed")
            << u"/push_sent_at"_s << u"\"2026-03-01T10:00:00Z\""_s
            << QStringList{u"preview"_s,   u"test"_s,        u"toggle"_s,
                           u"send_push"_s, u"resend_push"_s, u"delete"_s};
        // During a test the entries that publish or push give way to "stop_test", so toggle,
        // send_push and resend_push are all absent.
        QTest::newRow("under test")
            << u"/test_started_at"_s << u"\"2026-03-01T10:00:00Z\""_s
            << QStringList{u"preview"_s, u"test"_s, u"stop_test"_s, u"delete"_s};
    }

    void menus()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(QStringList, entries);
        Json json = adminAnnouncementJson();
        // The JSON pointer names the field to overwrite: "/push_sent_at" sets the top-level
        // push_sent_at to the parsed value.
        if (!pointer.isEmpty())
            json[Json::json_pointer(pointer.toStdString())] = Json::parse(value.toStdString());
        QCOMPARE(menuValues(adminAnnouncementMenu(AdminAnnouncement::fromJson(json))), entries);
        // Reuses the row's announcement, now published. Whether it was a draft, pushed or under
        // test before, a published one offers no test.
        json["enabled"] = true;
        QVERIFY(!menuValues(adminAnnouncementMenu(AdminAnnouncement::fromJson(json)))
                     .contains(u"test"_s));
    }

    void statusChips_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("endsAt"); // empty: no end
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        // The fixture's start lies between 27 February and this moment, so the row that uses the
        // earlier date reads "scheduled" and the open-ended row at this moment reads "published".
        const QString during = u"2026-03-05T12:00:00Z"_s;
        QTest::newRow("a draft") << false << false << QString() << during << u"draft"_s
                                 << u"Draft"_s;
        QTest::newRow("under test")
            << false << true << QString() << during << u"test"_s << u"Testing with admins"_s;
        QTest::newRow("published, open-ended")
            << true << false << QString() << during << u"published"_s << u"Published"_s;
        QTest::newRow("published, before its end") << true << false << u"2026-03-10T09:00:00Z"_s
                                                   << during << u"published"_s << u"Published"_s;
        QTest::newRow("published, to start")
            << true << false << QString() << u"2026-02-27T12:00:00Z"_s << u"scheduled"_s
            << u"Scheduled"_s;
        QTest::newRow("published, ended")
            << true << false << u"2026-03-04T09:00:00Z"_s << during << u"ended"_s << u"Ended"_s;
        // The end itself is already outside the period: with now equal to ends_at the status is
        // "ended", not "published".
        QTest::newRow("published, ending now")
            << true << false << during << during << u"ended"_s << u"Ended"_s;
        // A draft past its end is still a draft.
        QTest::newRow("a draft past its end")
            << false << false << u"2026-03-04T09:00:00Z"_s << during << u"draft"_s << u"Draft"_s;
    }

    void statusChips()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, testing);
        QFETCH(QString, endsAt);
        QFETCH(QString, now);
        QFETCH(QString, status);
        QFETCH(QString, label);
        Json json = adminAnnouncementJson();
        json["enabled"] = enabled;
        if (testing)
            json["test_started_at"] = "2026-03-01T10:00:00Z";
        // With no end given the field is left as the fixture has it. The open-ended row depends on
        // the fixture's announcement having no end of its own.
        if (!endsAt.isEmpty())
            json["ends_at"] = endsAt.toStdString();
        // The Z at the end of the text makes Qt::ISODate read the moment as UTC, the same zone as
        // the announcement's own times.
        const QVariantMap shown = card(json, QDateTime::fromString(now, Qt::ISODate));
        QCOMPARE(shown.value(u"status"_s).toString(), status);
        QCOMPARE(shown.value(u"statusLabel"_s).toString(), label);
    }

    void theListTellsScheduledFromEnded()
    {
        AdminAnnouncementFixture fixture;
        Json scheduled = adminAnnouncementJson(5);
        // Only enabled is changed. The fixture's start in 2026 is still to come on the registry's
        // clock, so this one has to be "scheduled".
        scheduled["enabled"] = true;
        Json ended = adminAnnouncementJson(6);
        ended["enabled"] = true;
        // Start and end both lie in 2025 and so before the clock's date, which makes this one
        // "ended".
        ended["starts_at"] = "2025-11-01T09:00:00Z";
        ended["ends_at"] = "2025-12-01T09:00:00Z";
        fixture.setList({scheduled, ended});
        // The registry's clock reads 1 January 2026.
        const auto state = listOf(fixture);
        // The statuses show that the list takes its time from the registry. At the default date of
        // card(), 5 March 2026, the first announcement would read "published" instead.
        QStringList statuses;
        for (const QVariant &shown : state->cards())
            statuses.append(shown.toMap().value(u"status"_s).toString());
        QCOMPARE(statuses, (QStringList{u"scheduled"_s, u"ended"_s}));
    }

    // A switch of the interface language rewrites the cards' texts.
    void theCardsFollowTheLanguage()
    {
        AdminAnnouncementFixture fixture;
        fixture.setList({adminAnnouncementJson(5)});
        const auto state = listOf(fixture);
        // Reads the label anew from the state at each call, so the same lambda sees the text
        // before and after the switch.
        const auto label = [&] {
            return state->cards().value(0).toMap().value(u"statusLabel"_s).toString();
        };
        const QString english = label();
        QSignalSpy changed(state.get(), &AdminScreenState::changed);
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        const QString german = label();
        // Has to be read while German is still on, since Tr::t() answers in the current language.
        const QString expected = Tr::t(u"admin.draft"_s);
        // Switched back before the comparisons, because a failing QCOMPARE leaves the function at
        // once and would skip this line.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(english, u"Draft"_s);
        QCOMPARE(german, expected);
        QVERIFY(german != english);
        // One signal for each switch, to German and back to English. More would mean that the
        // cards are rewritten without need, fewer that a view would keep old texts.
        QCOMPARE(changed.count(), 2);
    }

    void underTestPublishingDoesNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << u"toggle"_s;
        QTest::newRow("send") << u"send_push"_s;
        QTest::newRow("resend") << u"resend_push"_s;
    }

    void underTestPublishingDoesNothing()
    {
        QFETCH(QString, action);
        AdminAnnouncementFixture fixture;
        auto state = listOf(fixture);
        // Would confirm any dialog, so if one of these actions got past the test guard, a route
        // and a request would show up below.
        DialogAnswers answers(*state, true);
        Json json = adminAnnouncementJson();
        json["test_started_at"] = "2026-03-01T10:00:00Z";
        // Set so that "resend_push" is refused because of the running test and not because nothing
        // has been pushed yet.
        json["push_sent_at"] = "2026-03-01T10:00:00Z";
        // Counts requests of every kind, so an unexpected one to another path is noticed too.
        const int before = fixture.service.requests().size();
        state->act(card(json), action);
        fixture.registry.settle();
        proveNothingHappensFor(50);
        QCOMPARE(fixture.service.requests().size(), before);
        QVERIFY(answers.routes.isEmpty());
    }

    void pushes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("answer");
        // Serves both as the number of requests expected and as the switch between the two endings
        // of pushes(). In the rows with 0, the "force" column is not looked at.
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("force");
        QTest::newRow("send") << u"send_push"_s << QVariant(true) << 1 << false;
        QTest::newRow("resend") << u"resend_push"_s << QVariant(true) << 1 << true;
        // Closing the dialog without a choice and choosing to cancel are different answers, but
        // neither may send anything.
        QTest::newRow("dismissed") << u"send_push"_s << QVariant() << 0 << false;
        QTest::newRow("cancelled") << u"resend_push"_s << QVariant(false) << 0 << false;
    }

    void pushes()
    {
        QFETCH(QString, action);
        QFETCH(QVariant, answer);
        QFETCH(int, sent);
        QFETCH(bool, force);
        AdminAnnouncementFixture fixture;
        fixture.service.on(u"POST"_s, u"/admin/announcements/5/send-push"_s,
                           FakeReply::json(200, envelope({{"queued", true}})));
        auto state = listOf(fixture);
        DialogAnswers answers(*state, answer);
        Json json = adminAnnouncementJson();
        // With an earlier push on record both actions are open to this card, so one announcement
        // serves all four rows.
        json["push_sent_at"] = "2026-03-01T10:00:00Z";
        state->act(card(json), action);
        // Waits until the confirmation has been asked for. Checking the request count any earlier
        // would prove nothing about the answer.
        QVERIFY(fixture.waitUntil([&] { return answers.routes.size() == 1; }));
        QCOMPARE(answers.routes, QStringList{u"admin/dialog/confirmation"_s});
        if (!sent) {
            fixture.registry.settle();
            proveNothingHappensFor(50);
            QCOMPARE(fixture.count("POST", u"/admin/announcements/5/send-push"_s), 0);
            return;
        }
        // The toast confirms that the push was accepted, so once it is there the request has been
        // recorded and can be read.
        QVERIFY(fixture.waitUntil(
            [&] { return toastMessage(fixture) == u"The push message is on its way."_s; }));
        const auto requests =
            fixture.service.requests(u"POST"_s, u"/admin/announcements/5/send-push"_s);
        QCOMPARE(requests.size(), 1);
        // Sending and resending use the same address and differ only in this flag: {"force":
        // false} for the first, {"force": true} for the second.
        QVERIFY(requests.at(0).json() == Json({{"force", force}}));
    }

    void outcomesOfAnOperation_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("success") << 200;
        QTest::newRow("failure") << 500;
    }

    void outcomesOfAnOperation()
    {
        QFETCH(int, status);
        AdminAnnouncementFixture fixture;
        fixture.service.on(u"PATCH"_s, u"/admin/announcements/5"_s,
                           status == 200 ? announcementReply()
                                         : FakeReply::json(500, Json{{"code", "BOOM"}}));
        auto state = listOf(fixture);
        auto &feed = fixture.registry.container->notifier(announcementsProvider);
        // The feed loads once by itself. That load must be over before the counts are taken, or it
        // would be mistaken for a refresh caused by the action.
        QVERIFY(
            fixture.waitUntil([&] { return !feed.isLoading() && fixture.feedRefreshes() >= 1; }));
        const int lists = fixture.count("GET", u"/admin/announcements"_s);
        const int feeds = fixture.feedRefreshes();
        state->act(state->cards().at(0), u"toggle"_s);
        // Checked straight after the call, with no waiting: the state has to be busy before
        // control returns, or a quick second tap could start another action.
        QVERIFY(state->busy());
        QVERIFY(fixture.waitUntil([&] { return !state->busy(); }));
        const auto patches = fixture.service.requests(u"PATCH"_s, u"/admin/announcements/5"_s);
        // The card is a draft, so toggling it publishes it. The body holds the changed field and
        // nothing else.
        QVERIFY(patches.at(0).json() == Json({{"enabled", true}}));
        if (status == 200) {
            // A successful change reloads both the admin list and the feed, each exactly once.
            QVERIFY(fixture.waitUntil([&] {
                return fixture.count("GET", u"/admin/announcements"_s) == lists + 1 &&
                       fixture.feedRefreshes() == feeds + 1;
            }));
        } else {
            // On a failure the user gets a toast, and the counts below show that neither list nor
            // feed is loaded again.
            QVERIFY(fixture.waitUntil([&] { return !toastMessage(fixture).isEmpty(); }));
        }
        // No second refresh follows.
        proveNothingHappensFor(50);
        fixture.registry.settle();
        // The comparison adds 1 or 0: after a success one more list request is expected, after a
        // failure the count stays as it was.
        QCOMPARE(fixture.count("GET", u"/admin/announcements"_s), lists + (status == 200));
        QCOMPARE(fixture.feedRefreshes(), feeds + (status == 200));
    }

    void aTapWhileBusyDoesNothing()
    {
        AdminAnnouncementFixture fixture;
        // Keeps the fetch that starts an edit unanswered, so the state stays busy while further
        // taps come in.
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s, FakeReply::noAnswer());
        auto state = listOf(fixture);
        state->edit(state->cards().at(0));
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        QVERIFY(state->busy());
        // Three kinds of tap while busy: the same edit, another action and an edit without a card.
        // All of them have to be dropped and not queued, since nothing may follow once the first
        // one ends.
        state->edit(state->cards().at(0));
        state->act(state->cards().at(0), u"toggle"_s);
        state->edit(QVariant());
        proveNothingHappensFor(50);
        // Still the one request from the first edit, and no PATCH from the toggle.
        QCOMPARE(fixture.count("GET", u"/admin/announcements/5"_s), 1);
        QCOMPARE(fixture.count("PATCH", u"/admin/announcements/5"_s), 0);
        fixture.service.releaseHeld();
        QVERIFY(fixture.waitUntil([&] { return !state->busy(); }));
    }

    void testFromTheList_data()
    {
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<bool>("queued");
        // An empty text marks the row where the dialog is closed. No request is expected there,
        // and the "kind" column is not checked.
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("kind");
        QTest::newRow("closed") << QVariant() << false << QString() << 0;
        // The server queued no push in this row and the next one. Here a push was asked for, so
        // the user is told it did not happen. In the silent row none was asked for, and starting
        // the test counts as a plain success.
        QTest::newRow("push, not queued")
            << QVariant(true) << false << u"No push message was queued."_s
            << int(AppToast::Notification);
        QTest::newRow("silent") << QVariant(false) << false
                                << u"The test has started: administrators now see it."_s
                                << int(AppToast::Success);
    }

    void testFromTheList()
    {
        QFETCH(QVariant, choice);
        QFETCH(bool, queued);
        QFETCH(QString, toast);
        QFETCH(int, kind);
        AdminAnnouncementFixture fixture;
        fixture.service.on(u"POST"_s, u"/admin/announcements/5/test"_s,
                           FakeReply::json(200, envelope({{"announcement", adminAnnouncementJson()},
                                                          {"push_queued", queued}})));
        auto state = listOf(fixture);
        DialogAnswers answers(*state, choice);
        state->act(state->cards().at(0), u"test"_s);
        // The test dialog is a route of its own and not the general confirmation, because its
        // answer carries a choice: true with a push, false without.
        QVERIFY(fixture.waitUntil(
            [&] { return answers.routes == QStringList{u"admin/dialog/test"_s}; }));
        if (toast.isEmpty()) {
            proveNothingHappensFor(50);
            QCOMPARE(fixture.count("POST", u"/admin/announcements/5/test"_s), 0);
            return;
        }
        QVERIFY(fixture.waitUntil([&] { return toastMessage(fixture) == toast; }));
        QCOMPARE(fixture.registry.container->notifier(appToastProvider).kind(), kind);
        // The dialog's answer goes out unchanged as the "push" field.
        QVERIFY(
            fixture.service.requests(u"POST"_s, u"/admin/announcements/5/test"_s).at(0).json() ==
            Json({{"push", choice.toBool()}}));
    }

    // --- job status ---

    void jobStatusPolls()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json pending = adminAnnouncementJson();
        pending["translation_status"] = "pending";
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s, announcementReply(pending));
        AdminAnnouncementJobStatusState status;
        // The announcement is set before the attach, so its pending translation is known by the
        // time polling can begin.
        status.setAnnouncement(card(pending));
        status.attach(*fixture.registry.container);
        QCOMPARE(status.translationChip().value(u"label"_s).toString(), u"Translating"_s);
        auto gets = [&] { return fixture.count("GET", u"/admin/announcements/5"_s); };
        // The polling interval is 2 s. At 1900 ms nothing has been sent, and the remaining 100 ms
        // bring exactly one request.
        fixture.registry.clock.advance(1900ms);
        QCOMPARE(gets(), 0);
        fixture.registry.clock.advance(100ms);
        // Waiting for the reply as well as for the request matters: the clock should move on only
        // when no request is out.
        QVERIFY(fixture.waitUntil([&] { return gets() == 1 && !status.loading(); }));
        fixture.registry.clock.advance(2s);
        QVERIFY(fixture.waitUntil([&] { return gets() == 2 && !status.loading(); }));
        // 120 s after it was shown the window runs out.
        for (int i = 0; i < 70 && !status.paused(); ++i) {
            fixture.registry.clock.advance(2s);
            fixture.waitUntil([&] { return !status.loading(); });
        }
        QVERIFY(status.paused());
        QCOMPARE(status.note(), u"Status updates paused."_s);
        const int polled = gets();
        // Five intervals pass and the count stays put, so the pause stops the requests and does
        // not merely change the note.
        fixture.registry.clock.advance(10s);
        fixture.registry.settle();
        QCOMPARE(gets(), polled);
        // A refresh by hand sends its request at once, without the clock moving, and lifts the
        // pause.
        status.refresh();
        QVERIFY(fixture.waitUntil([&] { return gets() == polled + 1 && !status.loading(); }));
        QVERIFY(!status.paused());
    }

    void nothingPendingNeverPolls()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json done = adminAnnouncementJson();
        done["translation_status"] = "done";
        AdminAnnouncementJobStatusState status;
        status.setAnnouncement(card(done));
        status.attach(*fixture.registry.container);
        // Fifteen polling intervals, and still no request, because a finished translation leaves
        // nothing to wait for.
        fixture.registry.clock.advance(30s);
        fixture.registry.settle();
        QCOMPARE(fixture.count("GET", u"/admin/announcements/5"_s), 0);
        QVERIFY(status.shown());
        // The fixture's plain announcement has neither a translation nor a test to report, so the
        // whole status row disappears. A finished job, as above, is still shown.
        status.setAnnouncement(card());
        QVERIFY(!status.shown());
    }

    void pollingStops_data()
    {
        QTest::addColumn<QString>("stopper");
        QTest::newRow("hidden view") << u"hidden"_s;
        QTest::newRow("background") << u"background"_s;
        QTest::newRow("busy owner") << u"busy"_s;
    }

    void pollingStops()
    {
        QFETCH(QString, stopper);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json pending = adminAnnouncementJson();
        // Here the pending job is a queued test push and not a translation, so this test also
        // shows that a push alone is enough to keep the polling going.
        pending["test_started_at"] = "2026-03-01T09:00:00Z";
        pending["test_push"] = adminTestPushJson("queued");
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s, announcementReply(pending));
        AdminAnnouncementJobStatusState status;
        status.setAnnouncement(card(pending));
        status.attach(*fixture.registry.container);
        // One switch for all three rows: a view that is not shown, an owner that is busy, or the
        // program in the background. The rest of the test is the same for each.
        auto stop = [&](bool stopped) {
            if (stopper == u"hidden"_s)
                status.setTickersEnabled(!stopped);
            else if (stopper == u"busy"_s)
                status.setAllowRequests(!stopped);
            else
                fixture.lifecycle->moveTo(stopped ? AppLifecycle::State::Hidden
                                                  : AppLifecycle::State::Resumed);
        };
        // Stopped before the clock moves for the first time, so not even the first poll may go
        // out.
        stop(true);
        fixture.registry.clock.advance(10s);
        fixture.registry.settle();
        QCOMPARE(fixture.count("GET", u"/admin/announcements/5"_s), 0);
        // Polling takes up its normal pace again: one interval later there is one request, and the
        // intervals that passed while it was stopped are not made up for.
        stop(false);
        fixture.registry.clock.advance(2s);
        QVERIFY(fixture.waitUntil(
            [&] { return fixture.count("GET", u"/admin/announcements/5"_s) == 1; }));
    }

    void theFirstFailureStops()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json pending = adminAnnouncementJson();
        pending["translation_status"] = "pending";
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s,
                           FakeReply::json(500, Json{{"code", "BOOM"}}));
        AdminAnnouncementJobStatusState status;
        status.setAnnouncement(card(pending));
        status.attach(*fixture.registry.container);
        fixture.registry.clock.advance(2s);
        QVERIFY(fixture.waitUntil([&] { return status.failed(); }));
        QCOMPARE(status.note(), u"The job status could not be loaded."_s);
        // Ten more intervals without a second request: after a failure the state does not try
        // again by itself, even though the translation it knows of is still pending.
        fixture.registry.clock.advance(20s);
        fixture.registry.settle();
        QCOMPARE(fixture.count("GET", u"/admin/announcements/5"_s), 1);
    }

    void testChips_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("label");
        // The push state says "sent" in this row and the next. With 2 failed deliveries the chip
        // turns to "failed", with 0 it is "done", so the number of failures outweighs the state.
        QTest::newRow("sent with failures")
            << u"sent"_s << 2 << u"failed"_s << u"Test push failed"_s;
        QTest::newRow("sent") << u"sent"_s << 0 << u"done"_s << u"Test push sent"_s;
        QTest::newRow("queued") << u"queued"_s << 0 << u"pending"_s << u"Test push queued"_s;
    }

    void testChips()
    {
        QFETCH(QString, push);
        QFETCH(int, failed);
        QFETCH(QString, tone);
        QFETCH(QString, label);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json json = adminAnnouncementJson();
        json["test_started_at"] = "2026-03-01T09:00:00Z";
        // The temporary byte array lives until the end of the full expression, which keeps the
        // character pointer valid during the call.
        json["test_push"] = adminTestPushJson(push.toUtf8().constData(), failed);
        AdminAnnouncementJobStatusState status;
        status.setAnnouncement(card(json));
        status.attach(*fixture.registry.container);
        QCOMPARE(status.testChip().value(u"tone"_s).toString(), tone);
        QCOMPARE(status.testChip().value(u"label"_s).toString(), label);
        // Four candidates in each of the three rows, whatever the state of the push.
        QCOMPARE(status.testChip().value(u"candidates"_s).toStringList().size(), 4);
    }

    void aFinishedTranslationRefreshesTheFeed_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("published") << true;
        QTest::newRow("draft") << false;
    }

    void aFinishedTranslationRefreshesTheFeed()
    {
        QFETCH(bool, enabled);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json pending = adminAnnouncementJson();
        pending["enabled"] = enabled;
        pending["translation_status"] = "pending";
        Json done = pending;
        done["translation_status"] = "done";
        // The state starts out "pending" and the very first poll answers "done", so a single
        // interval is enough to finish the job.
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s, announcementReply(done));
        auto &feed = fixture.registry.container->notifier(announcementsProvider);
        // As with the list, the feed's own first load has to be over before it can be told apart
        // from a refresh.
        QVERIFY(
            fixture.waitUntil([&] { return !feed.isLoading() && fixture.feedRefreshes() >= 1; }));
        const int feeds = fixture.feedRefreshes();
        AdminAnnouncementJobStatusState status;
        QSignalSpy reported(&status, &AdminAnnouncementJobStatusState::reported);
        status.setAnnouncement(card(pending));
        status.attach(*fixture.registry.container);
        fixture.registry.clock.advance(2s);
        QVERIFY(fixture.waitUntil([&] { return reported.size() == 1 && !status.loading(); }));
        // No second refresh follows.
        proveNothingHappensFor(50);
        fixture.registry.settle();
        // The feed is loaded again only for a published announcement: one refresh more when
        // enabled, none for a draft.
        QCOMPARE(fixture.feedRefreshes(), feeds + (enabled ? 1 : 0));
        QCOMPARE(status.translationChip().value(u"tone"_s).toString(), u"done"_s);
    }

    // --- preview ---

    void previewUserIds_data()
    {
        QTest::addColumn<QString>("typed");
        // An empty value marks an input that must be refused without a request. The other one is
        // the complete query expected.
        QTest::addColumn<QString>("sent");
        QTest::newRow("blank") << u""_s << QString();
        QTest::newRow("zero") << u"0"_s << QString();
        QTest::newRow("negative") << u"-3"_s << QString();
        QTest::newRow("a word") << u"x"_s << QString();
        // Blanks around the number are trimmed, so " 7 " is sent as 7, while zero, negative
        // numbers and words are refused.
        QTest::newRow("with blanks") << u" 7 "_s << u"user_id=7"_s;
    }

    void previewUserIds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        fixture.service.on(
            u"GET"_s, u"/admin/announcements/5/preview"_s,
            FakeReply::json(200, envelope({{"visible", false}, {"reason", "audience"}})));
        AdminAnnouncementPreviewDialogState preview;
        preview.attach(*fixture.registry.container);
        preview.setProperty("announcementId", 5);
        preview.setAdminUserId(7);
        // Setting the admin's id also fills the text field with it, so an untouched dialog
        // previews for the admin.
        QCOMPARE(preview.property("userIdText").toString(), u"7"_s);
        preview.setProperty("userIdText", typed);
        preview.load();
        // Refused inputs end here: the message is there right after load(), and after a short wait
        // still no request has been sent.
        if (sent.isEmpty()) {
            QCOMPARE(preview.errorText(), u"Enter a user id above 0."_s);
            proveNothingHappensFor(30);
            QCOMPARE(fixture.count("GET", u"/admin/announcements/5/preview"_s), 0);
            return;
        }
        QVERIFY(fixture.waitUntil([&] { return preview.hasPreview(); }));
        QCOMPARE(fixture.service.requests(u"GET"_s, u"/admin/announcements/5/preview"_s)
                     .at(0)
                     .query.toString(),
                 sent);
        // The server's "audience" is turned into a readable explanation. A preview that is not
        // visible changes the verdict line as well.
        QCOMPARE(preview.reasonLine(), u"Reason: the user is outside the audience"_s);
        QCOMPARE(preview.verdict(), u"This user would not see it"_s);
    }

    void previewMomentAndReasons()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        fixture.service.on(
            u"GET"_s, u"/admin/announcements/5/preview"_s,
            FakeReply::json(200, envelope({{"visible", false}, {"reason", "schedule"}})));
        AdminAnnouncementPreviewDialogState preview;
        preview.attach(*fixture.registry.container);
        preview.setProperty("announcementId", 5);
        preview.setAdminUserId(7);
        // A moment in local time. The test looks only at whether it is sent, not at its text in
        // the query, so it does not depend on the machine's time zone.
        preview.setMoment(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        preview.load();
        QVERIFY(fixture.waitUntil([&] { return preview.hasPreview(); }));
        // An invalid QVariant clears the moment, as the date field does when it is emptied.
        preview.setMoment(QVariant());
        preview.load();
        // hasPreview() may still be true from the first load, so the request count has to reach 2
        // as well before the second result can be trusted.
        QVERIFY(fixture.waitUntil([&] {
            return fixture.count("GET", u"/admin/announcements/5/preview"_s) == 2 &&
                   preview.hasPreview();
        }));
        const auto sent = fixture.service.requests(u"GET"_s, u"/admin/announcements/5/preview"_s);
        QVERIFY(sent.at(0).query.hasQueryItem(u"at"_s));
        // Without a moment the parameter is left out altogether and not sent empty.
        QVERIFY(!sent.at(1).query.hasQueryItem(u"at"_s));
        // The word "schedule" has no explanation of its own here, so the server's term is shown as
        // it stands after "Reason:".
        QCOMPARE(preview.reasonLine(), u"Reason: schedule"_s);
    }

    // --- editor ---

    void aNewAnnouncement()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.attach(*fixture.registry.container);
        // Built from the registry's clock in local time down to the millisecond: 1 March 2026 at
        // 09:05:07.003 would give 20260301-090507-003. As the clock does not move meanwhile, the
        // editor must arrive at the same text.
        const QString suffix =
            fixture.registry.clock.now().toLocalTime().toString(u"yyyyMMdd-HHmmss-zzz"_s);
        QCOMPARE(editor.slugDateSuffix(), suffix);
        // With no title yet, the slug falls back to the word "objava" before the date suffix.
        QCOMPARE(editor.slug(), u"objava-"_s + suffix);
        QCOMPARE(editor.section(), u"content"_s);
        const Json input = editor.input();
        QVERIFY(input.at("kind") == Json("NEWS"));
        QVERIFY(input.at("action") == Json({{"type", "none"}}));
        // The screen has a preset even while the action is "none", so switching the action to a
        // screen already has a valid target.
        QCOMPARE(editor.property("screen").toString(), u"library"_s);
        QVERIFY(input.at("priority") == Json(0));
        QVERIFY(input.at("enabled") == Json(false));
        QVERIFY(input.at("pinned") == Json(false));
        QCOMPARE(editor.startsAt(), fixture.registry.clock.now().toLocalTime());
        QVERIFY(editor.showTestTab());

        // The slug follows the title: lower case, letters stripped of their accents (č to c, Ž to
        // z), punctuation dropped and blanks turned into hyphens. The suffix stays the same
        // throughout.
        editor.setTitle(u"Nova značajka: Živo!"_s);
        QCOMPARE(editor.slug(), u"nova-znacajka-zivo-"_s + suffix);
        // Nothing in this title can be used in a slug, so it goes back to the fallback word and
        // not to a bare suffix.
        editor.setTitle(u"?!"_s);
        QCOMPARE(editor.slug(), u"objava-"_s + suffix);
        editor.setSlug(u"mine"_s);
        // Once the slug has been edited by hand the title no longer writes it, not even after it
        // has been emptied again. A later title therefore leaves it empty.
        editor.setSlug(QString());
        editor.setTitle(u"Another"_s);
        QCOMPARE(editor.slug(), QString());
    }

    void anExistingAnnouncement()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        Json json = adminAnnouncementJson();
        json["enabled"] = true;
        json["priority"] = 5;
        // The audience names users 3 and 9, while the records below cover only 3, and that one is
        // inactive.
        json["audience"] = {{"user_ids", {3, 9}}};
        json["audience_users"] =
            Json::array({{{"id", 3}, {"email", "a@x.test"}, {"active", false}}});
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.setAnnouncement(card(json));
        editor.attach(*fixture.registry.container);
        // A published announcement can no longer be tested, which matches the list's menu, where
        // "test" is missing as well.
        QVERIFY(!editor.showTestTab());
        // The value 5 falls into segment 1 of the control, yet input() still returns 5. Opening
        // and saving must not round a priority to one the control would set itself.
        QCOMPARE(editor.prioritySegment(), 1);
        QVERIFY(editor.input().at("priority") == Json(5));
        const QVariantList users = editor.audienceUsers();
        QCOMPARE(users.size(), 2);
        // User 9 has no record but must stay in the list, or the next save would drop it from the
        // audience. It is taken to be active until something says otherwise.
        QCOMPARE(users.at(1).toMap().value(u"id"_s).toLongLong(), 9);
        QVERIFY(users.at(1).toMap().value(u"active"_s).toBool());
        // The inactive user 3 is marked invalid as soon as the editor opens, before any request is
        // made.
        QCOMPARE(editor.invalidAudienceUserIds(), QVariantList{qint64(3)});
        // Switching a published one's audience off asks first; declining keeps it.
        DialogAnswers answers(editor, false);
        editor.setUserTargeting(false);
        QVERIFY(fixture.waitUntil([&] { return answers.routes.size() == 1; }));
        QCOMPARE(answers.routes.at(0), u"admin/dialog/remove-user-targeting"_s);
        proveNothingHappensFor(20);
        QVERIFY(editor.targetUsers());
    }

    void saving_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("unchanged") << QString() << QStringList();
        // The audience goes along with every change, even one that does not touch it. Unchanged
        // fields such as the body stay out. The names are in alphabetical order, as the test sorts
        // what was sent.
        QTest::newRow("the title") << u"title"_s << QStringList{u"audience"_s, u"title"_s};
        QTest::newRow("the button off")
            << u"button"_s << QStringList{u"audience"_s, u"cta_label"_s};
        QTest::newRow("the audience off") << u"audience"_s << QStringList{u"audience"_s};
    }

    void saving()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, keys);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        fixture.service.on(u"PATCH"_s, u"/admin/announcements/5"_s, announcementReply());
        Json json = adminAnnouncementJson();
        json["cta_label"] = {{"en", "Open"}, {"de", "Öffnen"}};
        json["action"] = {{"type", "url"}, {"url", "https://melodeck.test/news"}};
        // Gives the announcement a targeted audience, so that the last row has something to switch
        // off.
        json["audience"] = {{"user_ids", {3}}, {"created_after", nullptr}};
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.setAnnouncement(card(json));
        editor.attach(*fixture.registry.container);
        QSignalSpy closed(&editor, &AdminAnnouncementEditorDialogState::closeRequested);
        if (change == u"title"_s)
            editor.setTitle(u"Summer update"_s);
        else if (change == u"button"_s)
            editor.setProperty("showButton", false);
        else if (change == u"audience"_s)
            editor.setUserTargeting(false);
        fixture.registry.settle();
        editor.submit();
        // The dialog asks to be closed in all four rows, with true as the result, even when there
        // was nothing to save.
        QVERIFY(fixture.waitUntil([&] { return closed.size() == 1; }));
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        const auto patches = fixture.service.requests(u"PATCH"_s, u"/admin/announcements/5"_s);
        // No PATCH at all for an unchanged announcement, rather than one with an empty body.
        if (keys.isEmpty()) {
            QCOMPARE(patches.size(), 0);
            return;
        }
        const Json body = patches.at(0).json();
        QStringList sent;
        for (const auto &[key, _] : body.items())
            sent.append(QString::fromStdString(key));
        // Sorted so that the comparison depends only on which fields were sent and not on their
        // order in the body.
        sent.sort();
        QCOMPARE(sent, keys);
        // A removed value has to be sent as null. Leaving the key out is how unchanged fields are
        // treated, so the old label would stay.
        if (change == u"button"_s)
            QVERIFY(body.at("cta_label").is_null());
        if (change == u"audience"_s)
            QVERIFY(body.at("audience").at("user_ids").is_null());
    }

    void anAdminChangeMidSaveEndsTheSaving_data()
    {
        QTest::addColumn<bool>("test");
        QTest::newRow("a save") << false;
        QTest::newRow("a test's start") << true;
    }

    // The admin changes while the request is out: the dialog, still shown, stops saving
    // (its guard then closes it) and takes nothing from the reply.
    void anAdminChangeMidSaveEndsTheSaving()
    {
        QFETCH(bool, test);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        // A test's start saves the changes first and then posts the test. Answering the PATCH in
        // that row and holding the POST leaves exactly one request open in either row, each time a
        // different one.
        fixture.service.on(u"PATCH"_s, u"/admin/announcements/5"_s,
                           test ? announcementReply() : FakeReply::noAnswer());
        fixture.service.on(u"POST"_s, u"/admin/announcements/5/test"_s, FakeReply::noAnswer());
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.setAnnouncement(card(adminAnnouncementJson()));
        editor.attach(*fixture.registry.container);
        QSignalSpy closed(&editor, &AdminAnnouncementEditorDialogState::closeRequested);
        editor.setTitle(u"Summer update"_s);
        if (test)
            editor.changeSection(u"test"_s);
        fixture.registry.settle();
        editor.submit();
        QVERIFY(editor.saving());
        // The admin may change only once the held request is really out. Before that, the test
        // would cover a save that had not begun.
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        fixture.registry.container->notifier(adminRevokedUserProvider).revoke(7);
        // The reply is a success on purpose. With the admin already gone, even a good answer must
        // not be taken as a finished save.
        fixture.service.releaseHeld(
            test ? FakeReply::json(200, envelope({{"announcement", adminAnnouncementJson()},
                                                  {"push_queued", false}}))
                 : announcementReply());
        QVERIFY(fixture.waitUntil([&] { return !editor.saving(); }));
        // A normal success would have asked for the dialog to be closed, so the missing signal
        // proves that the reply was ignored.
        QVERIFY(closed.isEmpty());
    }

    void usersAreSentInOrder()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.attach(*fixture.registry.container);
        editor.setUserTargeting(true);
        // Added out of order, 15, 3, 9, to show that input() sorts by id: 3, 9, 15. Removing 9
        // then leaves 3, 15.
        for (const qint64 id : {15, 3, 9})
            editor.addAudienceUser({{u"id"_s, id}, {u"active"_s, true}});
        QVERIFY(editor.input().at("audience").at("user_ids") == Json::array({3, 9, 15}));
        editor.removeAudienceUser(9);
        QVERIFY(editor.input().at("audience").at("user_ids") == Json::array({3, 15}));
    }

    void aTestOfANewOne()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        fixture.service.on(u"POST"_s, u"/admin/announcements"_s,
                           FakeReply::json(201, envelope(adminAnnouncementJson())));
        // The first test request gets no answer, which leaves the editor with an announcement that
        // exists on the server and a test whose outcome is unknown.
        fixture.service.onSequence(u"POST"_s, u"/admin/announcements/5/test"_s,
                                   {FakeReply::noAnswer()});
        fixture.service.on(u"PATCH"_s, u"/admin/announcements/5"_s, announcementReply());
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.attach(*fixture.registry.container);
        QSignalSpy closed(&editor, &AdminAnnouncementEditorDialogState::closeRequested);
        // Set to show that it is held back: an announcement created for a test must go out with
        // enabled false, or it would be published to everyone before it has been tested.
        editor.setProperty("enabled", true);
        editor.setTitle(u"Hello"_s);
        editor.setProperty("body", u"World"_s);
        editor.changeSection(u"test"_s);
        editor.submit();
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        const auto creates = fixture.service.requests(u"POST"_s, u"/admin/announcements"_s);
        QCOMPARE(creates.size(), 1);
        QVERIFY(creates.at(0).json().at("enabled") == Json(false));
        // Creating sends the full set of 14 fields, while saving an existing announcement sends
        // only what has changed.
        QCOMPARE(creates.at(0).json().size(), 14u);
        // The test times out: the dialog stays, holding the created announcement.
        fixture.registry.clock.advance(61s);
        QVERIFY(fixture.waitUntil([&] { return !editor.saving(); }));
        QVERIFY(closed.isEmpty());
        QVERIFY(!editor.errorText().isEmpty());
        // The editor now holds the id the server gave it. That is what turns the next submit into
        // an update.
        QCOMPARE(editor.item()->id, 5);
        // Away from the test section, submit() only saves and then asks to close, without starting
        // another test.
        editor.changeSection(u"content"_s);
        editor.setTitle(u"Hello again"_s);
        editor.submit();
        QVERIFY(fixture.waitUntil([&] { return closed.size() == 1; }));
        // Still a single create after two submits: the second one went out as a PATCH. Otherwise
        // each retry would leave another copy on the server.
        QCOMPARE(fixture.count("POST", u"/admin/announcements"_s), 1);
        QCOMPARE(fixture.count("PATCH", u"/admin/announcements/5"_s), 1);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("message");
        // The section shown after the refusal. The editor moves to the one holding the faulty
        // field, except from "test", where it stays and shows the message there.
        QTest::addColumn<QString>("shownIn");
        // An end equal to the start is refused too, so a period must have some length.
        QTest::newRow("an end at the start")
            << u"end"_s << u"content"_s << u"The end must come after the start."_s << u"schedule"_s;
        QTest::newRow("a button without action")
            << u"button"_s << u"content"_s << u"Choose what the button does."_s << u"content"_s;
        QTest::newRow("a button without action, testing")
            << u"button"_s << u"test"_s << u"Choose what the button does."_s << u"test"_s;
        QTest::newRow("an ftp image")
            << u"ftp"_s << u"schedule"_s << u"Enter an http or https address."_s << u"content"_s;
        QTest::newRow("an image without host")
            << u"hostless"_s << u"content"_s << u"Enter an http or https address."_s
            << u"content"_s;
        // An empty message marks the row that must be accepted: an address made only of blanks
        // counts as no image.
        QTest::newRow("a blank image") << u"blank"_s << u"content"_s << QString() << u"content"_s;
        QTest::newRow("no users") << u"users"_s << u"content"_s << u"Select at least one user."_s
                                  << u"settings"_s;
    }

    void validation()
    {
        QFETCH(QString, field);
        QFETCH(QString, section);
        QFETCH(QString, message);
        QFETCH(QString, shownIn);
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        fixture.service.on(u"POST"_s, u"/admin/announcements"_s,
                           FakeReply::json(201, envelope(adminAnnouncementJson())));
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.attach(*fixture.registry.container);
        editor.setTitle(u"Hello"_s);
        editor.setProperty("body", u"World"_s);
        if (field == u"end"_s)
            editor.setEndsAt(editor.startsAt());
        if (field == u"button"_s) {
            editor.setProperty("showButton", true);
            editor.setProperty("ctaLabel", u"Go"_s);
        }
        if (field == u"ftp"_s)
            editor.setProperty("imageUrl", u"ftp://melodeck.test/a.png"_s);
        if (field == u"hostless"_s)
            editor.setProperty("imageUrl", u"https://"_s);
        if (field == u"blank"_s)
            editor.setProperty("imageUrl", u"   "_s);
        // Turns targeting on without adding anyone, and an empty selection is refused.
        if (field == u"users"_s)
            editor.setUserTargeting(true);
        // Done after the fields are filled in, so that any change of section seen later comes from
        // submit().
        editor.changeSection(section);
        QSignalSpy failed(&editor, &AdminAnnouncementEditorDialogState::validationFailed);
        editor.submit();
        fixture.registry.settle();
        // The accepted row waits for the create request instead of an error, since that is the
        // only visible sign that validation passed.
        if (message.isEmpty()) {
            QVERIFY(fixture.waitUntil(
                [&] { return fixture.count("POST", u"/admin/announcements"_s) == 1; }));
            return;
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(editor.errorText(), message);
        QCOMPARE(editor.section(), shownIn);
        // A refusal stays local: the message is shown and nothing reaches the server.
        QCOMPARE(fixture.count("POST", u"/admin/announcements"_s), 0);
    }

    void refusedAudienceUsers()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        // The refusal lists the users by id in its params, so the editor can mark exactly those
        // and need not turn down the whole audience.
        fixture.service.on(u"POST"_s, u"/admin/announcements"_s,
                           FakeReply::json(422, {{"code", "ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"},
                                                 {"detail", "gone"},
                                                 {"params", {{"user_ids", {12, 15}}}}}));
        AdminAnnouncementEditorDialogState editor;
        editor.setProperty("adminUserId", 7);
        editor.attach(*fixture.registry.container);
        QSignalSpy top(&editor, &AdminAnnouncementEditorDialogState::scrollToTop);
        editor.setTitle(u"Hello"_s);
        editor.setProperty("body", u"World"_s);
        editor.setUserTargeting(true);
        for (const qint64 id : {12, 15, 20})
            editor.addAudienceUser({{u"id"_s, id}, {u"active"_s, true}});
        editor.submit();
        // Waits for the error text as well as for the end of saving, so the checks below cannot
        // run before the refusal has been worked into the state.
        QVERIFY(
            fixture.waitUntil([&] { return !editor.saving() && !editor.errorText().isEmpty(); }));
        // Only 12 and 15 are marked. User 20 was sent along with them but was not named in the
        // reply, so it stays valid.
        QCOMPARE(editor.invalidAudienceUserIds(), (QVariantList{qint64(12), qint64(15)}));
        QCOMPARE(editor.section(), u"settings"_s);
        QCOMPARE(editor.errorText(), u"Remove the users that are no longer available."_s);
        // The message appears at the top of the dialog's content, so the view is told once to
        // scroll there.
        QCOMPARE(top.size(), 1);
        // Tries again from another section with the marked users still in place. The request count
        // stays at 1, so the editor now refuses by itself what the server has already turned down.
        editor.changeSection(u"content"_s);
        editor.submit();
        fixture.registry.settle();
        QCOMPARE(editor.errorText(), u"Remove the users that are no longer available."_s);
        QCOMPARE(fixture.count("POST", u"/admin/announcements"_s), 1);
        editor.removeInvalidAudienceUsers();
        QCOMPARE(editor.audienceUsers().size(), 1);
        // Read this with care: a false result from validateInput() means that it found nothing to
        // object to.
        QVERIFY(!editor.validateInput());
    }

    // --- audience picker ---

    void pickerSearches()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        // The reply is worked out from the request, so one rule serves all pages. For any search
        // other than "ann" it finds nobody.
        fixture.service.on(u"GET"_s, u"/admin/stats/users"_s, [](const RecordedRequest &request) {
            const QString search = request.query.queryItemValue(u"search"_s);
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            std::vector<Json> users;
            if (search == u"ann"_s) {
                // 45 matches; page 2 repeats one of page 1 and holds an inactive one.
                const qint64 first = (page - 1) * 20 + 1;
                for (qint64 id = first; id < first + 20 && id <= 45; ++id)
                    users.push_back(directoryUserJson(id, id != 30));
                if (page == 2)
                    users.front() = directoryUserJson(1);
            }
            return FakeReply::json(200, directoryPage(users, page, search == u"ann"_s ? 45 : 0));
        });
        AdminAnnouncementUserPickerState picker;
        picker.setProperty("adminUserId", 7);
        // User 2 is already chosen and is also among the matches, so the first page has one entry
        // that must be left out.
        picker.setSelectedUsers(
            {adminAudienceUserMap({2, u"u2@x.test"_s, std::nullopt, std::nullopt, true})});
        picker.attach(*fixture.registry.container);
        auto searches = [&] { return fixture.count("GET", u"/admin/stats/users"_s); };

        // Blanks alone are no search: no loading sign, no "no results" text and no request, even
        // after a second has passed.
        picker.searchChanged(u"   "_s);
        QVERIFY(!picker.loading());
        QVERIFY(!picker.showNoResults());
        fixture.registry.clock.advance(1s);
        QCOMPARE(searches(), 0);

        // Typed in three steps 100 ms apart. Each change restarts the 350 ms delay, so the wait
        // that counts begins with "ann", and only that text is searched for.
        picker.searchChanged(u"a"_s);
        fixture.registry.clock.advance(100ms);
        picker.searchChanged(u"an"_s);
        fixture.registry.clock.advance(100ms);
        picker.searchChanged(u"ann"_s);
        // Loading already shows during the delay, before any request is out, so the field does not
        // look idle while the user is typing.
        QVERIFY(picker.loading());
        // One millisecond short of the delay there is still no request, and the next millisecond
        // sends it.
        fixture.registry.clock.advance(349ms);
        fixture.registry.settle();
        QCOMPARE(searches(), 0);
        fixture.registry.clock.advance(1ms);
        QVERIFY(fixture.waitUntil([&] { return !picker.loading(); }));
        QCOMPARE(searches(), 1);
        const auto sent = fixture.service.requests(u"GET"_s, u"/admin/stats/users"_s).at(0).query;
        QCOMPARE(sent.queryItemValue(u"page_size"_s), u"20"_s);
        QCOMPARE(sent.queryItemValue(u"sort"_s), u"last_active"_s);
        QCOMPARE(sent.queryItemValue(u"include_deleted"_s), u"false"_s);
        // User 2 is chosen already.
        QCOMPARE(picker.results().size(), 19);
        QVERIFY(picker.hasMore());
        picker.loadMore();
        QVERIFY(fixture.waitUntil([&] { return !picker.loading() && picker.page() == 2; }));
        // The repeated user 1 and the inactive user 30 stay out.
        QCOMPARE(picker.results().size(), 19 + 18);
        picker.loadMore();
        QVERIFY(fixture.waitUntil([&] { return !picker.loading() && picker.page() == 3; }));
        // Page 3 adds users 41 to 45, which makes 42 shown in all.
        QCOMPARE(picker.results().size(), 19 + 18 + 5);
        // 42 are shown while the server counts 45. The end must therefore be judged by the pages
        // fetched, 3 times 20, and not by the number of results, or the picker would go on
        // offering more.
        QVERIFY(!picker.hasMore());
    }

    void anOlderReplyIsIgnored()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        // The first search is answered after 300 ms and the second at once, so the replies come
        // back in the opposite order to the requests.
        fixture.service.on(u"GET"_s, u"/admin/stats/users"_s, [](const RecordedRequest &request) {
            if (request.query.queryItemValue(u"search"_s) == u"old"_s)
                return FakeReply::json(200, directoryPage({directoryUserJson(1)}, 1, 1))
                    .after(300ms);
            return FakeReply::json(200, directoryPage({directoryUserJson(2)}, 1, 1));
        });
        AdminAnnouncementUserPickerState picker;
        picker.setProperty("adminUserId", 7);
        picker.attach(*fixture.registry.container);
        picker.searchChanged(u"old"_s);
        // Submitting starts the search right away, without the typing delay, so the clock need not
        // be moved.
        picker.submit();
        QVERIFY(fixture.service.waitForRequests(fixture.service.requests().size()));
        picker.searchChanged(u"new"_s);
        picker.submit();
        QVERIFY(fixture.waitUntil([&] { return !picker.loading(); }));
        // The older search's reply comes meanwhile and changes nothing.
        proveNothingHappensFor(400);
        fixture.registry.settle();
        QCOMPARE(picker.results().size(), 1);
        QCOMPARE(picker.results().at(0).toMap().value(u"id"_s).toLongLong(), 2);
    }

    void chipsFollowTheSelection()
    {
        AdminAnnouncementFixture fixture;
        static_cast<void>(fixture.loadAdmin());
        const QVariantMap three =
            adminAudienceUserMap({3, std::nullopt, u"Ana"_s, std::nullopt, true});
        const QVariantMap four =
            adminAudienceUserMap({4, std::nullopt, u"Bo"_s, std::nullopt, true});
        AdminAnnouncementUserPickerState picker;
        picker.setProperty("adminUserId", 7);
        picker.setSelectedUsers({three});
        picker.attach(*fixture.registry.container);
        // Looks up the animation that carries a user's chip, or null when there is no chip for
        // that id.
        auto controllerOf = [&](qint64 id) -> ClockAnimation * {
            for (const QVariant &chip : picker.chips()) {
                if (chip.toMap().value(u"id"_s).toLongLong() == id)
                    return qobject_cast<ClockAnimation *>(
                        chip.toMap().value(u"controller"_s).value<QObject *>());
            }
            return nullptr;
        };
        // Users who are there before the attach show at full size at once. Only later additions
        // grow in, as user 4 does from 0 to 1 within 200 ms.
        QCOMPARE(controllerOf(3)->value(), 1.0);
        picker.setSelectedUsers({three, four});
        QCOMPARE(controllerOf(4)->value(), 0.0);
        fixture.registry.clock.advance(200ms);
        QCOMPARE(controllerOf(4)->value(), 1.0);
        // Removed and added again before it shrank away: the same chip grows back.
        picker.setSelectedUsers({three});
        // Part of the way through the shrinking, so the value lies strictly between 0 and 1 and
        // the chip is still in the list.
        fixture.registry.clock.advance(90ms);
        ClockAnimation *shrinking = controllerOf(4);
        QVERIFY(shrinking->value() < 1.0 && shrinking->value() > 0.0);
        picker.setSelectedUsers({three, four});
        fixture.registry.clock.advance(200ms);
        // Compares the pointers: a new chip for the same user would have its own animation and
        // start again from 0, which would be seen as a jump.
        QCOMPARE(controllerOf(4), shrinking);
        QCOMPARE(shrinking->value(), 1.0);
        // A removed user's chip stays in the list while it shrinks, so its entry is gone only
        // after the clock has moved and the removal has been handled.
        picker.setSelectedUsers({four});
        fixture.registry.clock.advance(200ms);
        fixture.registry.settle();
        QCOMPARE(picker.chips().size(), 1);
        // The mark reaches a chip that already exists, as it must when the server refuses users
        // after the selection was made.
        picker.setInvalidUserIds({qint64(4)});
        QVERIFY(picker.chips().at(0).toMap().value(u"invalid"_s).toBool());
    }

    // Keys the screens build at run time have their English texts.
    void runTimeKeys()
    {
        // These keys are put together from a prefix and a value, so a search for the complete key
        // in the sources does not find them. A new kind, action, screen or status has to be added
        // here by hand.
        QStringList keys;
        for (const char *kind : {"NEWS", "FEATURE", "MAINTENANCE"})
            keys.append(u"admin.kinds."_s + QLatin1StringView(kind));
        for (const char *action : {"none", "url", "screen"})
            keys.append(u"admin.actions."_s + QLatin1StringView(action));
        for (const char *screen : {"library", "organizations", "settings_notifications"})
            keys.append(u"admin.screens."_s + QLatin1StringView(screen));
        for (const char *status : {"published", "scheduled", "ended", "test_audience", "draft"})
            keys.append(u"admin."_s + QLatin1StringView(status));
        // Collects all the missing keys before comparing, so one failing run names every one of
        // them.
        QStringList missing;
        for (const QString &key : keys) {
            if (!Translator::instance().hasKey(key))
                missing.append(key);
        }
        QCOMPARE(missing, QStringList());
        Json json = adminAnnouncementJson();
        // With a push on record the menu also holds "resend_push", so the texts of that entry are
        // checked too.
        json["push_sent_at"] = "2026-03-01T10:00:00Z";
        for (const QVariant &entry : adminAnnouncementMenu(AdminAnnouncement::fromJson(json))) {
            const QVariantMap item = entry.toMap();
            // A text that still begins with "admin." would be the key itself, shown because no
            // translation was found.
            QVERIFY(!item.value(u"label"_s).toString().startsWith(u"admin."_s));
            QVERIFY(!item.value(u"description"_s).toString().startsWith(u"admin."_s));
        }
    }

    // --- fields ---

    void fields()
    {
        const QDateTime now(QDate(2026, 3, 1), QTime(14, 27, 40), Qt::LocalTime);
        // With no earlier value the picked day takes the current time, cut to the minute: 14:27:40
        // becomes 14:27:00 on 3 March.
        const QDateTime picked = adminPickedDate(std::nullopt, QDate(2026, 3, 3), now);
        QCOMPARE(picked, QDateTime(QDate(2026, 3, 3), QTime(14, 27), Qt::LocalTime));
        // Changing the time keeps the day that was picked before, so the two fields can be set one
        // after the other.
        QCOMPARE(adminPickedTime(picked, 9, 5),
                 QDateTime(QDate(2026, 3, 3), QTime(9, 5), Qt::LocalTime));
        // The range normally runs from 2000 to 2100. A value outside it widens the side concerned
        // to that whole year: 1995 moves the first day to 1 January 1995 and leaves the last one
        // alone.
        const auto old = adminDatePickerBounds(QDateTime(QDate(1995, 6, 1), QTime(8, 0)), now);
        QCOMPARE(old.first, QDate(1995, 1, 1));
        QCOMPARE(old.last, QDate(2100, 12, 31));
        const auto far = adminDatePickerBounds(QDateTime(QDate(2150, 6, 1), QTime(8, 0)), now);
        QCOMPARE(far.first, QDate(2000, 1, 1));
        QCOMPARE(far.last, QDate(2150, 12, 31));
        // With no value yet the picker opens on today's date.
        QCOMPARE(adminDatePickerBounds(std::nullopt, now).initial, QDate(2026, 3, 1));
        // A current value that is not among the known choices is added at the end, so opening an
        // announcement of an unknown kind does not silently change it. A known value is not listed
        // twice.
        QCOMPARE(adminChoiceOptions({u"NEWS"_s, u"FEATURE"_s}, u"SURVEY"_s),
                 (QStringList{u"NEWS"_s, u"FEATURE"_s, u"SURVEY"_s}));
        QCOMPARE(adminChoiceOptions({u"NEWS"_s, u"FEATURE"_s}, u"NEWS"_s),
                 (QStringList{u"NEWS"_s, u"FEATURE"_s}));
    }
};

// A core application is enough, since the states need no window. Anything added here that creates
// one belongs in the test of the screens instead.
QTEST_GUILESS_MAIN(AdminAnnouncementStatesTest)
#include "test_admin_announcement_states.moc"
