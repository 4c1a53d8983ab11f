// Announcements: the feed's strict reading, the acknowledgements, and the state by the
// service's clock with its seen, dismiss and home marks, on the fake clock and service.
#include "notifications_fixture.h"

#include "components/app_toast_notifier.h"
#include "fake_url_opener.h"
#include "models/api/record_format_error.h"
#include "notifications/application/announcement_actions.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/data/announcement_repository.h"
#include "platform_providers.h"
#include "shell/ports/notifications_port.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

// The data-driven tests below put Json values in QtTest columns, which QMetaType has to know. The
// declaration has to stand at global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(nlohmann::ordered_json)

namespace {

const QString GET = u"GET"_s;
const QString POST = u"POST"_s;

// The fake clock starts at 2026-01-01 12:00 UTC.
QString at(int minutesFromStart)
{
    // Minutes count from the fixed start, not from where a test has advanced the clock to: at(-60)
    // gives 2026-01-01T11:00:00Z and at(7) gives 2026-01-01T12:07:00Z. Multiplying by 60LL does
    // the sum in 64 bits.
    return QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)
        .addSecs(60LL * minutesFromStart)
        .toString(Qt::ISODate);
}

// With the defaults the announcement began an hour before the clock's start and has no end, so it
// is valid for as long as a test runs. Tests about validity pass their own minutes.
Json announcementJson(qint64 id, int startsAt = -60, std::optional<int> endsAt = std::nullopt,
                      Json action = Json::object())
{
    Json json{{"id", id},
              {"kind", "NEWS"},
              {"title", QStringLiteral("Announcement %1").arg(id).toStdString()},
              {"body", "Body"},
              {"image_url", nullptr},
              {"cta_label", nullptr},
              {"action", std::move(action)},
              {"starts_at", at(startsAt).toStdString()},
              {"pinned", false},
              {"seen", false},
              {"home_dismissed", false}};
    // Without an end the key is still sent, as null. The row "no end" in feedReading_data covers
    // the other form, where the key is missing.
    json["ends_at"] = endsAt ? Json(at(*endsAt).toStdString()) : Json();
    return json;
}

Json feedJson(Json items, int serverMinutes = 0)
{
    // unseen_count is 0 whatever the items are, so a test that expects 2 unseen from two items
    // shows that the state counts the items itself and does not take over this number.
    return Json{{"content", std::move(items)},
                {"meta", {{"unseen_count", 0}, {"server_time", at(serverMinutes).toStdString()}}}};
}

FakeReply acknowledged()
{
    return FakeReply::json(200, envelope(Json{{"ok", true}}));
}

FakeReply status(int code)
{
    return FakeReply::json(code, Json{{"code", code == 404 ? "NOT_FOUND" : "INTERNAL_SERVER_ERROR"},
                                      {"detail", "no"}});
}

// Made before the registry that is given it.
struct OpenerHolder
{
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
};

// A signed-in user 7 (an administrator when asked) whose feed the test scripts.
struct AnnouncementsFixture : OpenerHolder, InboxFixture
{
    // Base classes are built in the order they are listed, so OpenerHolder has made the opener by
    // the time withOpener passes it to InboxFixture. With the bases swapped, a pointer not yet
    // constructed would be read.
    explicit AnnouncementsFixture(Json items = Json::array(), bool admin = false,
                                  std::vector<Override> overrides = {})
        : InboxFixture(withOpener(std::move(overrides), opener))
    {
        Json me = meJson();
        me["admin"] = admin;
        service.on(GET, u"/user/me"_s, FakeReply::json(200, envelope(me)));
        // The 3 is the number of unread notifications that unseenCountOfTheInbox expects as its
        // share of the badge.
        service.on(GET, u"/notification"_s,
                   FakeReply::json(200, inboxPage(Json::array(), 1, 0, 3)));
        // All three replies are scripted before announcements() first reads the provider, so the
        // first load already finds them. The feed has content and meta at its top level and is not
        // put in an envelope, unlike the user.
        service.on(GET, u"/announcements"_s, FakeReply::json(200, feedJson(std::move(items))));
        announcements();
        // Waiting for the user id as well as the end of loading lets tests read state().userId
        // straight away and pass it to the notifier's calls.
        QVERIFY(waitUntil([&] { return !state().isLoading && state().userId; }));
    }

    static std::vector<Override> withOpener(std::vector<Override> overrides,
                                            std::shared_ptr<FakeUrlOpener> opener)
    {
        overrides.push_back(urlOpenerProvider.overrideWithValue(opener));
        return overrides;
    }

    AnnouncementsNotifier &announcements() { return container().notifier(announcementsProvider); }
    const AnnouncementsState &state() { return announcements().state(); }
    // The ids keep the order of the list, so comparing them checks the order of the announcements
    // as well as which ones are there.
    QList<qint64> ids()
    {
        QList<qint64> result;
        for (const Announcement &item : state().items)
            result.append(item.id());
        return result;
    }
};

} // namespace

// No test keeps state in this class. Those that need a service build their own fixture, so the
// clock, the scripted replies and the request counts start afresh each time.
class AnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void feedReading_data()
    {
        QTest::addColumn<Json>("feed");
        QTest::addColumn<bool>("reads");
        // Drops one key from an otherwise complete item, so a row that does not read can only fail
        // because of that key.
        const auto without = [](const char *key) {
            Json item = announcementJson(1);
            item.erase(key);
            return feedJson(Json::array({item}));
        };
        QTest::newRow("whole") << feedJson(Json::array({announcementJson(1)})) << true;
        QTest::newRow("empty") << feedJson(Json::array()) << true;
        // The end and the home mark are the two keys tried here that an item may lack; pinned,
        // seen and action have to be there.
        QTest::newRow("no end") << without("ends_at") << true;
        QTest::newRow("no home mark") << without("home_dismissed") << true;
        QTest::newRow("no pinned") << without("pinned") << false;
        QTest::newRow("no seen") << without("seen") << false;
        QTest::newRow("no action") << without("action") << false;
        // Values are not converted: an id of "12" is refused although it holds a number, and so is
        // an unseen count of "0" further down.
        Json textId = feedJson(Json::array({announcementJson(1)}));
        textId["content"][0]["id"] = "12";
        QTest::newRow("id as text") << textId << false;
        Json badTime = feedJson(Json::array({announcementJson(1)}));
        badTime["content"][0]["starts_at"] = "soon";
        QTest::newRow("time not ISO") << badTime << false;
        Json textCount = feedJson(Json::array());
        textCount["meta"]["unseen_count"] = "0";
        QTest::newRow("unseen count as text") << textCount << false;
        Json noCount = feedJson(Json::array());
        noCount["meta"].erase("unseen_count");
        QTest::newRow("no unseen count") << noCount << false;
    }

    void feedReading()
    {
        QFETCH(Json, feed);
        QFETCH(bool, reads);
        // Only RecordFormatError turns this to false. Another kind of exception leaves the
        // function and fails the test, so a refusal has to come as that one type.
        bool read = true;
        try {
            const AnnouncementFeed parsed = AnnouncementFeed::fromJson(feed);
            QCOMPARE(parsed.serverTime, QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
        } catch (const RecordFormatError &) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void validityWindow()
    {
        // The window is 12:00 to 12:10, with the start included and the end excluded: 12:00:00 is
        // active, 12:10:00 and 11:59:59 are not.
        const Announcement a = Announcement::fromJson(announcementJson(1, 0, 10));
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
        QVERIFY(a.isActiveAt(start));
        QVERIFY(!a.isActiveAt(start.addSecs(600)));
        QVERIFY(!a.isActiveAt(start.addSecs(-1)));
        // Without an end an announcement does not run out, even five years on.
        QVERIFY(Announcement::fromJson(announcementJson(2)).isActiveAt(start.addYears(5)));
    }

    void acknowledgements()
    {
        // The plain InboxFixture is enough, as the repository is called directly and no
        // announcement state takes part.
        InboxFixture f;
        const auto repository = f.container().read(announcementRepositoryProvider);
        // Not found is an answer here, not an error: the call succeeds with false, which lets the
        // notifier drop an announcement that is gone. A 500 does come back as an ApiClientError.
        f.service.on(POST, u"/announcements/7/seen"_s, status(404));
        QCOMPARE(valueOf(settle(repository->markSeen(7))), false);
        f.service.on(POST, u"/announcements/7/seen"_s, status(500));
        QVERIFY(settle(repository->markSeen(7)).errorAs<ApiClientError>());
        f.service.on(POST, u"/announcements/7/dismiss"_s, status(404));
        // For a dismissal not found is a success too, since the announcement is out of the way
        // either way.
        QVERIFY(settle(repository->dismiss(7)).value);
        f.service.on(POST, u"/announcements/7/dismiss-home"_s, acknowledged());
        QCOMPARE(valueOf(settle(repository->dismissHome(7))), true);
        QVERIFY(
            f.service.requests(POST, u"/announcements/7/dismiss-home"_s).first().body.isEmpty());
    }

    void twoRefreshesSendOneRequest()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1)}));
        const int before = f.service.count(GET, u"/announcements"_s);
        // The 50 ms delay keeps the first refresh unanswered while the second is called, so the
        // second has a running request to join.
        f.service.on(
            GET, u"/announcements"_s,
            FakeReply::json(200, feedJson(Json::array({announcementJson(1), announcementJson(2)})))
                .after(50ms));
        const auto first = start(f.announcements().refresh());
        const auto second = start(f.announcements().refresh());
        QVERIFY(f.state().isRefreshing);
        QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
        // One request serves both calls, and both finish with its result.
        QCOMPARE(f.service.count(GET, u"/announcements"_s), before + 1);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        QVERIFY(!f.state().isRefreshing);
    }

    // The shell's badge: 3 unread notifications and 2 unseen announcements.
    void unseenCountOfTheInbox()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1), announcementJson(2)}), false,
                               notificationsShellOverrides());
        // The two counts come from separate requests, so the sum is waited for.
        QVERIFY(f.waitUntil([&] { return f.container().read(inboxUnseenCountProvider) == 5; }));
        f.service.on(POST, u"/announcements/1/dismiss-home"_s, acknowledged());
        QVERIFY(settle(f.announcements().dismissHome(1, f.state().userId)).value);
        // Removing an announcement from home also counts it as seen, so the badge goes from 3 + 2
        // to 3 + 1.
        QCOMPARE(f.container().read(inboxUnseenCountProvider), 4);
        QVERIFY(f.container().read(homeAnnouncementsPortProvider));
    }

    void seenAtMostEveryTenSeconds()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1), announcementJson(2)}));
        const std::optional<qint64> user = f.state().userId;
        f.service.on(POST, u"/announcements/1/seen"_s, status(500));
        // A failed seen report is not passed on to the caller: the call still ends with a value.
        // The attempt starts the ten seconds all the same, so the second call sends nothing, and
        // the announcement stays unseen.
        QVERIFY(settle(f.announcements().markSeen(1, user)).value);
        QVERIFY(settle(f.announcements().markSeen(1, user)).value);
        QCOMPARE(f.service.count(POST, u"/announcements/1/seen"_s), 1);
        QCOMPARE(f.state().unseenCount(), 2);
        // At 9,999 ms the period still holds; one more millisecond makes it 10 s and the next call
        // is sent.
        f.registry.clock.advance(9999ms);
        QVERIFY(settle(f.announcements().markSeen(1, user)).value);
        QCOMPARE(f.service.count(POST, u"/announcements/1/seen"_s), 1);
        f.registry.clock.advance(1ms);
        f.service.on(POST, u"/announcements/1/seen"_s, acknowledged());
        QVERIFY(settle(f.announcements().markSeen(1, user)).value);
        QCOMPARE(f.service.count(POST, u"/announcements/1/seen"_s), 2);
        QVERIFY(f.state().items.first().seen());
        QCOMPARE(f.state().unseenCount(), 1);
        // A request made for another account is ignored.
        QVERIFY(settle(f.announcements().markSeen(2, 99)).value);
        QCOMPARE(f.service.count(POST, u"/announcements/2/seen"_s), 0);
        // Gone on the service: it leaves the list.
        f.service.on(POST, u"/announcements/2/seen"_s, status(404));
        QVERIFY(settle(f.announcements().markSeen(2, user)).value);
        QCOMPARE(f.ids(), QList<qint64>{1});
        QCOMPARE(f.state().unseenCount(), 0);
    }

    // The service's clock 5 minutes ahead: an announcement ending in 2 minutes of service time
    // goes 2 minutes later by the local clock, and a fetch follows.
    void expiryByTheServiceClock()
    {
        AnnouncementsFixture f;
        // By the service it is 12:05 while the local clock says 12:00. Announcement 1 runs from
        // 11:50 to 12:07, 2 begins at 12:06 and 3 has no end.
        f.service.on(GET, u"/announcements"_s,
                     FakeReply::json(
                         200, feedJson(Json::array({announcementJson(1, -10, 7),
                                                    announcementJson(2, 6), announcementJson(3)}),
                                       5)));
        QVERIFY(settle(f.announcements().refresh()).value);
        // Not yet started by the service's clock, although the local clock is behind it.
        QCOMPARE(f.ids(), (QList<qint64>{1, 3}));
        const int fetches = f.service.count(GET, u"/announcements"_s);
        // By the service it is now 12:06:59, one second before the end of 1. The start of 2 has
        // passed at 60 s, yet the list is expected without it: passing time alone does not add an
        // announcement.
        f.registry.clock.advance(119s);
        QCOMPARE(f.ids(), (QList<qint64>{1, 3}));
        f.registry.clock.advance(1s);
        // Read without waiting, so the expired item has to leave the list while the clock advances
        // and not only when the fetch is answered.
        QCOMPARE(f.ids(), QList<qint64>{3});
        QVERIFY(
            f.waitUntil([&] { return f.service.count(GET, u"/announcements"_s) == fetches + 1; }));
    }

    void administratorsSeeScheduledAndExpired()
    {
        // One has ended, one starts in 30 minutes and one ends in 2. An administrator gets all of
        // them.
        AnnouncementsFixture f(Json::array({announcementJson(1, -10, -5), announcementJson(2, 30),
                                            announcementJson(3, -10, 2)}),
                               true);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3}));
        const int fetches = f.service.count(GET, u"/announcements"_s);
        // The end of announcement 3 passes. It stays in the list, but the fetch that follows an
        // expiry is still made.
        f.registry.clock.advance(2min);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3}));
        QVERIFY(
            f.waitUntil([&] { return f.service.count(GET, u"/announcements"_s) == fetches + 1; }));
        QVERIFY(f.announcements().contains(2, f.state().userId));
    }

    void failedDismissReturnsToItsPlace_data()
    {
        // The first column is what a refresh leaves in the list while the dismissal is pending,
        // the second is the list once the dismissal has failed. Announcement 2 has to come back
        // after 1 and before 3, whichever of them remain.
        QTest::addColumn<QList<qint64>>("remainingMeanwhile");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("between") << QList<qint64>{1, 3} << QList<qint64>{1, 2, 3};
        QTest::newRow("third gone") << QList<qint64>{1} << QList<qint64>{1, 2};
        QTest::newRow("first gone") << QList<qint64>{3} << QList<qint64>{2, 3};
        QTest::newRow("all gone") << QList<qint64>{} << QList<qint64>{2};
    }

    void failedDismissReturnsToItsPlace()
    {
        QFETCH(QList<qint64>, remainingMeanwhile);
        QFETCH(QList<qint64>, expected);
        AnnouncementsFixture f(
            Json::array({announcementJson(1), announcementJson(2), announcementJson(3)}));
        const std::optional<qint64> user = f.state().userId;
        f.service.on(POST, u"/announcements/2/dismiss"_s, FakeReply::noAnswer());
        const auto dismissing = start(f.announcements().dismiss(2, user));
        // The announcement is hidden at once, before the service has answered.
        QCOMPARE(f.ids(), (QList<qint64>{1, 3}));
        QVERIFY(
            f.waitUntil([&] { return f.service.count(POST, u"/announcements/2/dismiss"_s) == 1; }));
        // The service still lists 2, as it has not handled the dismissal, and here lists it first.
        // The refresh must not bring it back, and when it does return, its place after 1 is not
        // the one it has in this feed.
        Json meanwhile = Json::array({announcementJson(2)});
        for (const qint64 id : remainingMeanwhile)
            meanwhile.push_back(announcementJson(id));
        f.service.on(GET, u"/announcements"_s, FakeReply::json(200, feedJson(meanwhile)));
        QVERIFY(settle(f.announcements().refresh()).value);
        QCOMPARE(f.ids(), remainingMeanwhile);
        f.service.releaseHeld(status(500));
        QVERIFY(f.waitUntil([&] { return dismissing->finished; }));
        // The caller gets the error as well, besides the announcement coming back.
        QVERIFY(dismissing->errorAs<ApiClientError>());
        QCOMPARE(f.ids(), expected);
    }

    void dismissAnsweredNotFoundStaysHidden()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1), announcementJson(2)}));
        f.service.on(POST, u"/announcements/2/dismiss"_s, status(404));
        QVERIFY(settle(f.announcements().dismiss(2, f.state().userId)).value);
        QCOMPARE(f.ids(), QList<qint64>{1});
        // The scripted feed still holds announcement 2, so it stays away only because the
        // dismissal is remembered across the fetch.
        QVERIFY(settle(f.announcements().refresh()).value);
        QCOMPARE(f.ids(), QList<qint64>{1});
    }

    void removedFromHome()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1), announcementJson(2)}));
        const std::optional<qint64> user = f.state().userId;
        f.service.on(POST, u"/announcements/1/dismiss-home"_s, FakeReply::noAnswer());
        const auto dismissing = start(f.announcements().dismissHome(1, user));
        // The mark takes effect before the answer: the item leaves the home items and the unseen
        // count, but stays in the full list.
        QCOMPARE(f.state().unseenCount(), 1);
        QCOMPARE(f.state().homeItems().size(), 1);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        QVERIFY(f.state().items.first().homeDismissed());
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(POST, u"/announcements/1/dismiss-home"_s) == 1; }));
        f.service.releaseHeld(status(500));
        QVERIFY(f.waitUntil([&] { return dismissing->finished; }));
        QVERIFY(dismissing->errorAs<ApiClientError>());
        // The failure takes back both effects, the home mark and the seen mark.
        QCOMPARE(f.state().homeItems().size(), 2);
        QCOMPARE(f.state().unseenCount(), 2);

        f.service.on(POST, u"/announcements/1/dismiss-home"_s, acknowledged());
        QVERIFY(settle(f.announcements().dismissHome(1, user)).value);
        QCOMPARE(f.state().homeItems().size(), 1);
        // The mark outlives a fetch that does not know it yet.
        QVERIFY(settle(f.announcements().refresh()).value);
        QCOMPARE(f.state().homeItems().size(), 1);
        // The fetched item says seen is false, so the seen mark is laid over the feed just as the
        // home mark is.
        QVERIFY(f.state().items.first().seen());
    }

    void signOutDropsALateReply()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1)}));
        f.service.on(GET, u"/announcements"_s, FakeReply::noAnswer());
        const auto refreshing = start(f.announcements().refresh());
        // The first fetch was the fixture's own, the second is this refresh. Signing out only
        // after it has arrived makes sure there is a held request to answer late.
        QVERIFY(f.waitUntil([&] { return f.service.count(GET, u"/announcements"_s) == 2; }));
        f.session().signOut();
        QVERIFY(f.waitUntil([&] { return !f.state().userId; }));
        f.service.releaseHeld(FakeReply::json(200, feedJson(Json::array({announcementJson(5)}))));
        QVERIFY(f.waitUntil([&] { return refreshing->finished; }));
        f.settle();
        // Checked once the refresh has finished, so announcement 5 has had its chance to get in.
        QVERIFY(f.state().items.isEmpty());
        QVERIFY(!f.state().isLoading);
    }

    void refreshAfterAdminChangeStartsAfterTheRunningFetch()
    {
        AnnouncementsFixture f(Json::array({announcementJson(1)}), true);
        f.service.on(
            GET, u"/announcements"_s,
            FakeReply::json(200, feedJson(Json::array({announcementJson(1)}))).after(50ms));
        const int initial = f.service.count(GET, u"/announcements"_s);
        const auto running = start(f.announcements().refresh());
        // The reply is replaced only once the running fetch has arrived, so that fetch gets the
        // list with one item.
        QVERIFY(
            f.waitUntil([&] { return f.service.count(GET, u"/announcements"_s) == initial + 1; }));
        const int before = initial + 1;
        f.service.on(GET, u"/announcements"_s,
                     FakeReply::json(
                         200, feedJson(Json::array({announcementJson(1), announcementJson(2)}))));
        // A plain refresh would join the running request, whose answer may be older than the
        // change. This one waits for it to finish and then sends its own, which is where
        // announcement 2 comes from.
        QVERIFY(settle(f.announcements().refreshAfterAdminChange()).value);
        QVERIFY(running->finished);
        QCOMPARE(f.service.count(GET, u"/announcements"_s), before + 1);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
    }

    void actionAddresses_data()
    {
        QTest::addColumn<Json>("action");
        QTest::addColumn<bool>("hasAction");
        QTest::newRow("https") << Json{{"type", "url"}, {"url", "https://example.com/a"}} << true;
        QTest::newRow("mail") << Json{{"type", "url"}, {"url", "mailto:team@example.com"}} << false;
        QTest::newRow("no host") << Json{{"type", "url"}, {"url", "https:///path"}} << false;
        QTest::newRow("script") << Json{{"type", "url"}, {"url", "javascript:alert(1)"}} << false;
        // An unusable action does not make the announcement unreadable: fromJson accepts it and it
        // merely has no action. Types and screen names are matched with their case, so "URL" and
        // "Library" do not count.
        QTest::newRow("number") << Json{{"type", "url"}, {"url", 5}} << false;
        QTest::newRow("type in capitals")
            << Json{{"type", "URL"}, {"url", "https://e.com"}} << false;
        QTest::newRow("library") << Json{{"type", "screen"}, {"screen", "library"}} << true;
        QTest::newRow("unknown screen") << Json{{"type", "screen"}, {"screen", "Library"}} << false;
        QTest::newRow("none") << Json::object() << false;
    }

    void actionAddresses()
    {
        QFETCH(Json, action);
        QFETCH(bool, hasAction);
        QCOMPARE(
            announcementHasAction(Announcement::fromJson(announcementJson(1, -60, {}, action))),
            hasAction);
    }

    void openingAnAction_data()
    {
        QTest::addColumn<bool>("phoneSized");
        QTest::addColumn<int>("pops");
        QTest::newRow("phone") << true << 1;
        QTest::newRow("large") << false << 0;
    }

    void openingAnAction()
    {
        QFETCH(bool, phoneSized);
        QFETCH(int, pops);
        const Json settings{{"type", "screen"}, {"screen", "settings.notifications"}};
        const Json page{{"type", "url"}, {"url", "https://example.com/news"}};
        AnnouncementsFixture f(Json::array(
            {announcementJson(1, -60, {}, settings), announcementJson(2, -60, {}, page)}));
        f.service.on(POST, u"/announcements/1/seen"_s, acknowledged());
        f.service.on(POST, u"/announcements/2/seen"_s, acknowledged());
        int popped = 0;
        QStringList order;
        AnnouncementActionView view;
        view.phoneSized = [phoneSized] { return phoneSized; };
        view.popIfPossible = [&] {
            ++popped;
            order.append(u"pop"_s);
        };
        auto &channel = f.container().notifier(notificationTapNavigationProvider);
        const auto subscription = f.container().listen(notificationTapNavigationProvider,
                                                       [&](const auto &, const auto &next) {
                                                           // Only a new destination is recorded; a change to an
                                                           // empty state is not a dispatch.
                                                           if (next)
                                                               order.append(u"dispatch"_s);
                                                       });
        const std::optional<qint64> user = f.state().userId;
        openAnnouncementAction(view, f.container(), f.state().items.at(0), user);
        // On a phone the order is pop, then dispatch, so the view is gone before the navigation
        // begins. On a large window nothing is popped and the dispatch stands alone.
        QCOMPARE(popped, pops);
        QCOMPARE(order.last(), u"dispatch"_s);
        QCOMPARE(order.first(), pops ? u"pop"_s : u"dispatch"_s);
        QCOMPARE(channel.state()->destination.type, NotificationTapDestination::Type::Account);
        QCOMPARE(channel.state()->destination.accountSection, u"notifications"_s);

        // A web page opens in the browser and counts as seen once, also when opened twice.
        const Announcement news = f.state().items.at(1);
        openAnnouncementAction(view, f.container(), news, user);
        openAnnouncementAction(view, f.container(), news, user);
        QCOMPARE(f.opener->opened.size(), 2);
        QCOMPARE(f.opener->opened.first(), QUrl(u"https://example.com/news"_s));
        QVERIFY(f.waitUntil([&] { return f.state().items.at(1).seen(); }));
        // The clock stands still between the two calls, so the second falls within the ten
        // seconds.
        QCOMPARE(f.service.count(POST, u"/announcements/2/seen"_s), 1);

        // One no longer listed does nothing.
        f.opener->opened.clear();
        openAnnouncementAction(view, f.container(),
                               Announcement::fromJson(announcementJson(9, -60, {}, page)), user);
        QVERIFY(f.opener->opened.isEmpty());
    }

    void aBrowserThatCannotOpenSaysSo()
    {
        const Json page{{"type", "url"}, {"url", "https://example.com/news"}};
        AnnouncementsFixture f(Json::array({announcementJson(1, -60, {}, page)}));
        f.service.on(POST, u"/announcements/1/seen"_s, acknowledged());
        // The opener now reports failure. With the view off screen no toast is shown; the same
        // failure with the view on screen gives the message.
        f.opener->opens = false;
        auto &toasts = f.container().notifier(appToastProvider);
        toasts.attachHost();
        AnnouncementActionView view;
        bool onScreen = false;
        view.onScreen = [&] { return onScreen; };
        openAnnouncementAction(view, f.container(), f.state().items.first(), f.state().userId);
        QVERIFY(!toasts.visible());
        onScreen = true;
        f.registry.clock.advance(10s);
        openAnnouncementAction(view, f.container(), f.state().items.first(), f.state().userId);
        QCOMPARE(toasts.message(), u"The announcement could not be opened."_s);
    }
};

// Runs on a core application without a GUI, which is enough because the browser is a fake. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AnnouncementsTest)
#include "test_announcements.moc"
