// The stand-in's inbox, announcements and device tokens: replies and refusals, state per
// user, the generated inbox and the service's own clock; and the program's notification
// repositories against it, so that a request either side builds differently fails here.
#include "../../core/client_test_support.h"
#include "../../features/library/library_fixture.h"
#include "standin_client.h"

#include "database.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/data/announcement_repository.h"
#include "notifications/data/device_token_repository.h"
#include "notifications/data/notification_repository.h"
#include "notifications/domain/notification_response.h"
#include "shell/ports/notifications_port.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// The fixtures give every user the same 42 notifications, Mara's first.
constexpr qint64 fixtureNotifications = 42;
// Ids run on across users rather than per user, so these two constants and fixtureNotifications
// belong together.
constexpr qint64 marasFirst = 1;
// Follows Mara's last id: 1 + 42 = 43. If the fixtures gain or lose rows, this value has to move
// with them.
constexpr qint64 jonasFirst = 43;

} // namespace

// Tests come in two styles: raw requests sent through StandinClient, which pin down status, error
// code and body, and the program's own repositories and providers talking to the same service.
// Fixture ids and counts are written into the checks, so each test counts on starting from
// untouched fixtures.
class StandinNotificationsTest : public QObject
{
    Q_OBJECT

private:
    // Owns the service side of the running test. It is empty before init() and after cleanup().
    std::unique_ptr<StandinClient> m_client;
    // Access tokens of the two users, fetched in init() from that test's own service.
    QString m_mara;
    QString m_jonas;

    // Dereferences without a check, so it may be called only between init() and cleanup().
    StandinClient &client() { return *m_client; }

private slots:
    // Qt Test calls this before each test function and again before each data row. A row of
    // endpoints() that deletes or marks something therefore cannot change what the next row sees.
    void init()
    {
        // The client comes first because both tokens are requested from it.
        m_client = std::make_unique<StandinClient>();
        m_mara = client().accessToken(u"mara@melodeck.test"_s);
        m_jonas = client().accessToken(u"jonas@melodeck.test"_s);
    }

    // Runs after each test and each data row, also when a check in it has failed.
    void cleanup() { m_client.reset(); }

    // One row per request, sent as Mara. The status and code columns hold the expected answer; an
    // empty code stands for success.
    void endpoints_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // Streams the values in the order of the columns above. Qt Test checks each value's type
        // against its column at run time, which is why the C strings are turned into QByteArray
        // and QString here.
        const auto row = [](const char *name, const char *method, const QString &path,
                            const QByteArray &body, int status, const char *code) {
            QTest::newRow(name) << QByteArray(method) << path << body << status
                                << QString::fromLatin1(code);
        };
        // Stands for a request without a body. Sending even "{}" to an endpoint that takes none is
        // expected to give 400.
        const QByteArray none;
        const QString mine = u"/notification/%1"_s.arg(marasFirst);
        const QString jonas = u"/notification/%1"_s.arg(jonasFirst);
        row("inbox", "GET", u"/notification?page=1&page_size=30"_s, none, 200, "");
        row("unread inbox", "GET", u"/notification?is_read=false"_s, none, 200, "");
        // The flag has to be spelled as a word: is_read=false passes in the row above, while 1 is
        // refused.
        row("is_read not a flag", "GET", u"/notification?is_read=1"_s, none, 422,
            "VALIDATION_ERROR");
        row("page 0", "GET", u"/notification?page=0"_s, none, 422, "VALIDATION_ERROR");
        // One past the limit: inboxPerUser() asks for 100 rows and gets them.
        row("page size 101", "GET", u"/notification?page_size=101"_s, none, 422,
            "VALIDATION_ERROR");
        row("unknown parameter", "GET", u"/notification?sort=new"_s, none, 422, "VALIDATION_ERROR");
        row("inbox with a body", "GET", u"/notification"_s, "{}", 400, "BAD_REQUEST");
        row("unread count", "GET", u"/notification/unread-count"_s, none, 200, "");
        row("one", "GET", mine, none, 200, "");
        // Jonas's notification gives the same 404 and code as the id 99999 below, so the answer
        // does not tell Mara that the row exists.
        row("another user's", "GET", jonas, none, 404, "NOT_FOUND");
        row("missing", "GET", u"/notification/99999"_s, none, 404, "NOT_FOUND");
        row("mark read", "POST", mine + u"/mark-read"_s, none, 200, "");
        // A body where none is taken is a 400, whereas a wrong field in an expected body further
        // down is a 422.
        row("mark read with a body", "POST", mine + u"/mark-read"_s, "{\"read\":true}", 400,
            "BAD_REQUEST");
        row("mark another user's read", "POST", jonas + u"/mark-read"_s, none, 404, "NOT_FOUND");
        row("mark all read", "POST", u"/notification/mark-all-read"_s, none, 200, "");
        row("delete another user's", "DELETE", jonas, none, 404, "NOT_FOUND");
        row("delete", "DELETE", u"/notification/%1"_s.arg(marasFirst + 1), none, 200, "");
        row("preferences", "GET", u"/notification/preferences"_s, none, 200, "");
        row("preference", "PUT", u"/notification/preferences"_s,
            R"({"group":"MESSAGES","push_enabled":false,"inbox_enabled":true})", 200, "");
        // The body is well formed and has both switches; the group name alone causes the refusal.
        row("preference of an unknown group", "PUT", u"/notification/preferences"_s,
            R"({"group":"NEWS","push_enabled":false,"inbox_enabled":true})", 422,
            "VALIDATION_ERROR");
        // Both switches have to be sent, so a client cannot change one and leave the other out.
        row("preference without a switch", "PUT", u"/notification/preferences"_s,
            R"({"group":"MESSAGES","push_enabled":false})", 422, "VALIDATION_ERROR");
        row("preference with a stray field", "PUT", u"/notification/preferences"_s,
            R"({"group":"MESSAGES","push_enabled":true,"inbox_enabled":true,"sms":true})", 422,
            "VALIDATION_ERROR");
        // The text "true" is not taken for the boolean true.
        row("preference switch as text", "PUT", u"/notification/preferences"_s,
            R"({"group":"MESSAGES","push_enabled":"true","inbox_enabled":true})", 422,
            "VALIDATION_ERROR");
        row("announcements", "GET", u"/announcements"_s, none, 200, "");
        row("announcements with a parameter", "GET", u"/announcements?all=true"_s, none, 422,
            "VALIDATION_ERROR");
        row("seen", "POST", u"/announcements/1/seen"_s, none, 200, "");
        row("seen with a body", "POST", u"/announcements/1/seen"_s, "{}", 400, "BAD_REQUEST");
        // Announcements answer with a code of their own here, unlike the NOT_FOUND of the
        // notification rows.
        row("seen of an unknown one", "POST", u"/announcements/999/seen"_s, none, 404,
            "ANNOUNCEMENT_NOT_FOUND");
        row("dismiss", "POST", u"/announcements/2/dismiss"_s, none, 200, "");
        row("dismiss home", "POST", u"/announcements/3/dismiss-home"_s, none, 200, "");
        // The desktop label goes with the platform UNKNOWN, since WINDOWS is refused by the next
        // row.
        row("device token", "PUT", u"/user/me/device-tokens"_s,
            R"({"fcm_token":"tok-1","platform":"UNKNOWN","device_label":"Melodeck Windows"})", 200,
            "");
        row("device token of an unknown platform", "PUT", u"/user/me/device-tokens"_s,
            R"({"fcm_token":"tok-1","platform":"WINDOWS"})", 422, "VALIDATION_ERROR");
        row("device token without token", "PUT", u"/user/me/device-tokens"_s,
            R"({"platform":"UNKNOWN"})", 422, "VALIDATION_ERROR");
        // The service answers 404 here, but the program's repository reports such a deletion as
        // done; repositories() covers that side.
        row("delete an unknown device token", "DELETE", u"/user/me/device-tokens/nope"_s, none, 404,
            "NOT_FOUND");
    }

    // Checks one row in three steps: the status, the error code, then the shape of the body. A
    // refusal has to carry a non-empty detail text, a success an object under "meta".
    void endpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);
        // Passes the body on as bytes, so that a row can hold exactly the text the service is to
        // judge.
        const Answer answer = client().sendAs(m_mara, method, path, body);
        // QVERIFY2 instead of QCOMPARE, so that a failing row prints the service's whole answer
        // and not just two numbers.
        QVERIFY2(answer.status == status, answer.raw.constData());
        QCOMPARE(answer.code(), code);
        if (status >= 400)
            QVERIFY(!answer.body["detail"].get<std::string>().empty());
        else
            QVERIFY(answer.body["meta"].is_object());
    }

    // Each user has an inbox of their own; marks and deletions touch only it.
    void inboxPerUser()
    {
        // 100 rows per page are enough to hold the 42 fixtures on one page.
        const Answer page = client().call("GET", u"/notification?page=1&page_size=100"_s, m_mara);
        QCOMPARE(page.body["meta"]["total_items"].get<qint64>(), fixtureNotifications);
        // Kept for later: it is compared with the filtered list, and then with Jonas's count after
        // Mara has marked hers.
        const qint64 unread = page.body["meta"]["unread_count"].get<qint64>();
        QVERIFY(unread >= 6);
        // total_items counts the matches on all pages, so the page size left out here does not
        // affect the comparison.
        const Answer unreadPage = client().call("GET", u"/notification?is_read=false"_s, m_mara);
        QCOMPARE(unreadPage.body["meta"]["total_items"].get<qint64>(), unread);
        // Newest first.
        const Json &items = page.body["content"];
        // Compared as text, which follows time as long as both are written in the same ISO form.
        // Equal times pass.
        QVERIFY(items[0]["created_at"].get<std::string>() >=
                items[1]["created_at"].get<std::string>());

        // From here on Mara's inbox is changed while Jonas's has to keep its numbers.
        QCOMPARE(client().call("POST", u"/notification/mark-all-read"_s, m_mara).status, 200);
        QCOMPARE(client()
                     .call("GET", u"/notification/unread-count"_s, m_mara)
                     .body["content"]["count"]
                     .get<qint64>(),
                 0);
        // Mara's earlier number serves as Jonas's expected one because the fixtures give both the
        // same inbox.
        QCOMPARE(client()
                     .call("GET", u"/notification/unread-count"_s, m_jonas)
                     .body["content"]["count"]
                     .get<qint64>(),
                 unread);
        // Now the other way round: Jonas deletes id 43, which brings his total to 42 - 1 = 41, and
        // Mara's has to stay at 42.
        QCOMPARE(client().call("DELETE", u"/notification/%1"_s.arg(jonasFirst), m_jonas).status,
                 200);
        QCOMPARE(client()
                     .call("GET", u"/notification"_s, m_jonas)
                     .body["meta"]["total_items"]
                     .get<qint64>(),
                 fixtureNotifications - 1);
        QCOMPARE(client()
                     .call("GET", u"/notification"_s, m_mara)
                     .body["meta"]["total_items"]
                     .get<qint64>(),
                 fixtureNotifications);

        // The answer is not looked at; the two reads below show whether the change took effect and
        // for whom.
        client().call(
            "PUT", u"/notification/preferences"_s, m_mara,
            Json{{"group", "MARKETING"}, {"push_enabled", false}, {"inbox_enabled", false}});
        // Gives the push switch of the MARKETING group. A list without that group counts as
        // switched on, so Mara's check below cannot pass just because the entry is absent.
        const auto marketing = [](const Json &list) {
            for (const Json &entry : list)
                if (entry["group"] == "MARKETING")
                    return entry["push_enabled"].get<bool>();
            return true;
        };
        QVERIFY(!marketing(
            client().call("GET", u"/notification/preferences"_s, m_mara).body["content"]));
        QVERIFY(marketing(
            client().call("GET", u"/notification/preferences"_s, m_jonas).body["content"]));
    }

    // Every announcement not dismissed, with the service's time; marks are per user.
    void announcementsPerUser()
    {
        // Fetches the whole body, as both the list and the counts under "meta" are needed.
        const auto feed = [this](const QString &token) {
            return client().call("GET", u"/announcements"_s, token).body;
        };
        const Json before = feed(m_mara);
        // 9 is the 7 counted as unseen below plus the scheduled and the expired one: the list
        // carries those two as well and leaves it to the program to judge by time.
        QCOMPARE(before["content"].size(), 9u);
        // Compared to the millisecond, so the client's clock must not move between the request and
        // now().
        QCOMPARE(QDateTime::fromString(
                     QString::fromStdString(before["meta"]["server_time"].get<std::string>()),
                     Qt::ISODateWithMs),
                 client().now());
        const qint64 unseen = before["meta"]["unseen_count"].get<qint64>();
        QCOMPARE(unseen, 7); // the scheduled and the expired one do not count
        QVERIFY(before["content"][0]["pinned"].get<bool>());
        // The address is absolute and points at the local service, port included.
        QVERIFY(
            before["content"][0]["image_url"].get<std::string>().starts_with("http://127.0.0.1:"));
        // The client wants a path, so the host is cut off the address. No token is passed: the
        // picture is served without signing in.
        const Answer image = client().send(
            "GET",
            QUrl(QString::fromStdString(before["content"][0]["image_url"].get<std::string>()))
                .path());
        QCOMPARE(image.status, 200);
        // The start of the PNG signature. The hex escape ends after 89 because P is not a hex
        // digit.
        QVERIFY(image.raw.startsWith("\x89PNG"));

        // One mark of each kind, each on a different announcement, so that their effects add up
        // without overlap.
        client().call("POST", u"/announcements/1/seen"_s, m_mara);
        client().call("POST", u"/announcements/2/dismiss"_s, m_mara);
        client().call("POST", u"/announcements/3/dismiss-home"_s, m_mara);
        const Json after = feed(m_mara);
        // Only the dismissal takes an entry out of the list: 9 - 1 = 8.
        QCOMPARE(after["content"].size(), 8u);
        // All three marks count as having seen the announcement, dismiss-home included: 7 - 3 = 4.
        QCOMPARE(after["meta"]["unseen_count"].get<qint64>(), unseen - 3);
        // Once dismissed, an announcement answers like one that does not exist for this user.
        QCOMPARE(client().call("POST", u"/announcements/2/seen"_s, m_mara).status, 404);
        QCOMPARE(feed(m_jonas)["content"].size(), 9u);
        QCOMPARE(feed(m_jonas)["meta"]["unseen_count"].get<qint64>(), unseen);
    }

    // The token holds a slash and a space on purpose. In a path they have to travel as %2F and
    // %20, and the service must split the path before decoding it, or the slash would make two
    // segments of one token.
    void deviceTokensPerUser()
    {
        const Json body{{"fcm_token", "a/b c"}, {"platform", "UNKNOWN"}};
        const Answer registered = client().call("PUT", u"/user/me/device-tokens"_s, m_mara, body);
        QCOMPARE(registered.status, 200);
        // The label was left out of the request; it comes back as null, not as an empty text.
        QVERIFY(registered.body["content"]["device_label"].is_null());
        // Jonas tries before Mara does, while the token still exists, so his 404 shows ownership
        // and not absence.
        QCOMPARE(client().call("DELETE", u"/user/me/device-tokens/a%2Fb%20c"_s, m_jonas).status,
                 404);
        QCOMPARE(client().call("DELETE", u"/user/me/device-tokens/a%2Fb%20c"_s, m_mara).status,
                 200);
        // The raw endpoint is not idempotent: a second deletion gives 404.
        QCOMPARE(client().call("DELETE", u"/user/me/device-tokens/a%2Fb%20c"_s, m_mara).status,
                 404);
    }

    // What the service does to a set list and its session reaches those it concerns: an
    // inbox row the program reads as the type's record, and one push message to each device
    // token naming that row; nothing for the one who did it, nothing twice, and nothing while
    // the group's inbox switch is off.
    void theServiceTellsWhatItDid()
    {
        // Each message is written from what it names, without a placeholder left over.
        QTest::failOnWarning(QRegularExpression(u"QString::arg"_s));
        // These ids are used in the paths and again as the expected entityId of the inbox rows.
        constexpr qint64 choirRehearsal = 6; // Jonas's, without Mara
        constexpr qint64 sundayEvensong = 4; // Mara's, with Jonas
        // Reads the top row with a page of one, relying on the newest-first order. It goes through
        // the program's NotificationResponse, so a row the program cannot read fails here.
        const auto newest = [this](const QString &token) {
            const Answer page = client().call("GET", u"/notification?page=1&page_size=1"_s, token);
            return NotificationResponse::fromJson(page.body["content"][0], client().now());
        };
        // The size of the whole inbox; the page of one only keeps the answer short.
        const auto total = [this](const QString &token) {
            return client()
                .call("GET", u"/notification?page=1&page_size=1"_s, token)
                .body["meta"]["total_items"]
                .get<qint64>();
        };
        // Registered before anything happens, so that the token is known when the push is made. It
        // is the one token this test registers, which is why exactly one push is expected below.
        QCOMPARE(client()
                     .call("PUT", u"/user/me/device-tokens"_s, m_mara,
                           Json{{"fcm_token", "maras-phone"}, {"platform", "ANDROID"}})
                     .status,
                 200);

        const Json mara{{"user_id", 1}};
        QCOMPARE(client()
                     .call("POST", u"/setlist/%1/participants"_s.arg(choirRehearsal), m_jonas, mara)
                     .status,
                 200);
        // Read before the request is repeated, so this is the row of the first call.
        const NotificationResponse added = newest(m_mara);
        QCOMPARE(added.type(), u"SETLIST_PARTICIPANT_ADDED"_s);
        QCOMPARE(added.title(), u"Added to a set list"_s);
        QCOMPARE(added.message(), u"Jonas Berg added you to Choir Rehearsal."_s);
        QCOMPARE(added.entityId(), std::optional<qint64>(choirRehearsal));
        QCOMPARE(added.priority(), AppNotificationPriority::urgent);
        QVERIFY(!added.isRead());
        // Taken after the first call and so includes its row. The repeated call also answers 200
        // but must not raise the number.
        const qint64 maras = total(m_mara);
        QCOMPARE(client()
                     .call("POST", u"/setlist/%1/participants"_s.arg(choirRehearsal), m_jonas, mara)
                     .status,
                 200);
        QCOMPARE(total(m_mara), maras);

        {
            // Reads the recorded pushes straight from the service's database file. The block ends
            // this connection's lifetime before the next requests are sent.
            Database db(client().standin().databasePath());
            const auto pushes =
                db.all(u"SELECT fcm_token, notification_id, message FROM notification_pushes"_s);
            // Two identical requests, one push: the repeat sends nothing to the device either.
            QCOMPARE(pushes.size(), 1);
            QCOMPARE(pushes.first().value(0).toString(), u"maras-phone"_s);
            QCOMPARE(pushes.first().value(1).toLongLong(), added.id());
            const Json message = Json::parse(pushes.first().value(2).toString().toStdString());
            // Values under "data" are texts, ids included: set list 6 is expected as "6".
            // Comparing with a Json string makes a bare number fail.
            QVERIFY(message["data"]["notification_id"] == Json(std::to_string(added.id())));
            QVERIFY(message["data"]["notification_type"] == Json("SETLIST_PARTICIPANT_ADDED"));
            QVERIFY(message["data"]["setlist_id"] == Json(std::to_string(choirRehearsal)));
            // The device shows the same sentence as the inbox row.
            QVERIFY(message["notification"]["body"] == Json(added.message().toStdString()));
        }

        const QString live = u"/setlist/%1/session/"_s.arg(sundayEvensong);
        // The starting point for Jonas; the session is expected to add two rows to it.
        const qint64 jonas = total(m_jonas);
        QCOMPARE(client().call("POST", live + u"start"_s, m_mara).status, 200);
        // Jonas is already in the session when the invitation goes out and still receives it.
        QCOMPARE(client().call("POST", live + u"join"_s, m_jonas).status, 200);
        QCOMPARE(client().call("POST", live + u"invite-all"_s, m_mara).status, 200);
        // Has to be read before the session is stopped, because stopping puts a newer row on top.
        const NotificationResponse invited = newest(m_jonas);
        QCOMPARE(invited.type(), u"LIVE_SESSION_INVITE_ALL"_s);
        QCOMPARE(invited.message(), u"Sunday Evensong is live. Join to follow along."_s);
        QCOMPARE(invited.entityId(), std::optional<qint64>(sundayEvensong));
        QVERIFY(invited.data().contains("session_id"));
        QVERIFY(invited.data().contains("organization_id"));
        QCOMPARE(client().call("POST", live + u"stop"_s, m_mara).status, 200);
        const NotificationResponse ended = newest(m_jonas);
        QCOMPARE(ended.type(), u"LIVE_SESSION_ENDED"_s);
        QCOMPARE(ended.message(), u"Sunday Evensong has ended."_s);
        // Both rows must name the same session, not just the same set list.
        QVERIFY(ended.data()["session_id"] == invited.data()["session_id"]);
        // The invitation and the end make two. Starting the session and Jonas's own joining add
        // nothing to his inbox.
        QCOMPARE(total(m_jonas), jonas + 2);
        // Mara started, invited and stopped, so nothing is written for her.
        QCOMPARE(total(m_mara), maras);

        // With the inbox switched off for set lists and live sessions, nothing is written.
        QCOMPARE(client()
                     .call("PUT", u"/notification/preferences"_s, m_jonas,
                           Json{{"group", "SETLIST_AND_LIVE"},
                                {"push_enabled", true},
                                {"inbox_enabled", false}})
                     .status,
                 200);
        // The same start, invitation and stop as before. Pushes stay enabled in the preference
        // above, so the inbox switch alone accounts for the unchanged total.
        QCOMPARE(client().call("POST", live + u"start"_s, m_mara).status, 200);
        QCOMPARE(client().call("POST", live + u"invite-all"_s, m_mara).status, 200);
        QCOMPARE(client().call("POST", live + u"stop"_s, m_mara).status, 200);
        QCOMPARE(total(m_jonas), jonas + 2);
    }

    // Uses a second service with options of its own next to the one from init(), then checks how
    // such options are read from a command line.
    void generatedInboxAndServiceClock()
    {
        StandinOptions options;
        options.notifications = 5000;
        options.serverClockOffset = std::chrono::minutes(5);
        StandinClient large(options);
        const QString token = large.accessToken(u"mara@melodeck.test"_s);
        // Page 167 of 30 covers rows 4981 to 5010 out of 42 + 5000 = 5042, so it is deep in the
        // inbox and still full. The last page would be 169, with 2 rows.
        const Answer page = large.call("GET", u"/notification?page=167&page_size=30"_s, token);
        QCOMPARE(page.body["meta"]["total_items"].get<qint64>(), fixtureNotifications + 5000);
        QCOMPARE(page.body["content"].size(), 30u);
        const Json feed = large.call("GET", u"/announcements"_s, token).body;
        // The service reports a time five minutes ahead of the client's clock: 5 x 60 = 300
        // seconds.
        QCOMPARE(QDateTime::fromString(
                     QString::fromStdString(feed["meta"]["server_time"].get<std::string>()),
                     Qt::ISODateWithMs),
                 large.now().addSecs(300));

        // parseOptions() gives either options or a QString; the text marks a refusal, here for a
        // duration it cannot read.
        QVERIFY(
            std::holds_alternative<QString>(parseOptions({u"--server-clock-offset"_s, u"5x"_s})));
        // Covers both spellings at once, the value after "=" and the value as the next argument. A
        // clock may also run behind: -90s becomes -90000 ms.
        const auto parsed =
            parseOptions({u"--server-clock-offset=-90s"_s, u"--notifications"_s, u"12"_s});
        QCOMPARE(std::get<StandinOptions>(parsed).serverClockOffset,
                 std::chrono::milliseconds(-90000));
        QCOMPARE(std::get<StandinOptions>(parsed).notifications, 12);
        // A negative duration is fine for the clock offset but refused for the latency.
        QVERIFY(std::holds_alternative<QString>(parseOptions({u"--latency=-5s"_s})));
    }

    // The shell's badge count: a user's unread notifications and unseen announcements, and
    // another user's after switching.
    void badgeCountPerUser()
    {
        const Json mara = client().signIn(u"mara@melodeck.test"_s);
        const Json jonas = client().signIn(u"jonas@melodeck.test"_s);
        const auto text = [](const Json &tokens, const char *key) {
            return QString::fromStdString(tokens[key].get<std::string>());
        };
        // Mara has read one of her unread notifications elsewhere.
        const Json unread = client().call("GET", u"/notification?is_read=false"_s, m_mara).body;
        // The list was fetched before the mark, so its total still includes this row; hence the -
        // 1 below.
        const qint64 first = unread["content"][0]["id"].get<qint64>();
        QCOMPARE(client().call("POST", u"/notification/%1/mark-read"_s.arg(first), m_mara).status,
                 200);
        const qint64 maraUnread = unread["meta"]["total_items"].get<qint64>() - 1;
        // The 7 unseen ones of the fixtures, as in announcementsPerUser(); no announcement is
        // marked in this test.
        const qint64 activeAnnouncements = 7;

        // Starts from the overrides the shell itself uses, then points the program at this test's
        // service and replaces the session.
        std::vector<Override> overrides = notificationsShellOverrides();
        overrides.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, client().standin().baseUrl()}})));
        // TestSession stands in for the real sign-in, so the test can switch users by a call. The
        // requests take their tokens from the secure storage filled below.
        overrides.push_back(
            authProvider.overrideWith([](Ref &ref) -> std::unique_ptr<AuthNotifier> {
                return std::make_unique<TestSession>(ref, u"mara@melodeck.test"_s);
            }));
        TestRegistry registry(std::move(overrides));
        // The tokens are in place before the badge is listened to, because its requests need them.
        registry.secureStorage->values.insert(u"access_token"_s, text(mara, "access_token"));
        registry.secureStorage->values.insert(u"refresh_token"_s, text(mara, "refresh_token"));
        // The subscription is kept in a variable so that it lasts for the whole test. Its callback
        // does nothing, as count() reads the value itself.
        const Subscription badge = registry.container->listen(
            inboxUnseenCountProvider, [](const auto &, int) {}, true);
        // Lets arrived replies take effect first, then reads, so each poll sees the current sum.
        const auto count = [&] {
            registry.settle();
            return registry.container->read(inboxUnseenCountProvider);
        };
        // Polled because the badge adds up two answers that arrive separately and may show a
        // partial sum in between.
        QVERIFY(
            QTest::qWaitFor([&] { return count() == maraUnread + activeAnnouncements; }, 10000));

        // The new tokens go in before the switch of user, or Jonas's requests could go out with
        // Mara's tokens.
        registry.secureStorage->values.insert(u"access_token"_s, text(jonas, "access_token"));
        registry.secureStorage->values.insert(u"refresh_token"_s, text(jonas, "refresh_token"));
        // The cast holds because the override above makes this provider's notifier a TestSession.
        static_cast<TestSession &>(registry.container->notifier(authProvider))
            .signIn(u"jonas@melodeck.test"_s);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Jonas still has the notification that Mara read, hence the + 1. Both users have
                // 7 active announcements, so the sum alone could be built from Mara's; the user id
                // rules that out.
                return count() == maraUnread + 1 + activeAnnouncements &&
                       registry.container->read(announcementsProvider).userId == 2;
            },
            10000));
    }

    // The program's repositories: each request passes the stand-in's checks.
    void repositories()
    {
        const Json tokens = client().signIn(u"mara@melodeck.test"_s);
        // Only the address is replaced; the repositories build their requests as they do in the
        // program.
        TestRegistry registry({appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, client().standin().baseUrl()}}))});
        registry.secureStorage->values.insert(
            u"access_token"_s, QString::fromStdString(tokens["access_token"].get<std::string>()));
        registry.secureStorage->values.insert(
            u"refresh_token"_s, QString::fromStdString(tokens["refresh_token"].get<std::string>()));
        const auto notifications = registry.container->read(notificationRepositoryProvider);

        // Called without arguments it gives the first page: 30 of the 42.
        const auto page = valueOf(settle(notifications->listNotifications()));
        QCOMPARE(page.content().size(), 30);
        QCOMPARE(page.meta().totalItems(), fixtureNotifications);
        QVERIFY(page.meta().unreadCount().has_value());
        const auto unread = valueOf(settle(notifications->listNotifications(false)));
        QCOMPARE(unread.meta().totalItems(), *page.meta().unreadCount());
        // A copy, since this one notification is followed through reading, marking and deletion
        // below.
        const NotificationResponse first = unread.content().first();
        QCOMPARE(valueOf(settle(notifications->getNotification(first.id()))).title(),
                 first.title());
        QVERIFY(valueOf(settle(notifications->markRead(first.id()))).isRead());
        // Compared with the count from the first page, taken before the mark.
        QCOMPARE(valueOf(settle(notifications->unreadCount())), *page.meta().unreadCount() - 1);
        QVERIFY(settle(notifications->deleteNotification(first.id())).value);
        // The service's 404 reaches the caller as an ApiClientError.
        QVERIFY(settle(notifications->getNotification(first.id())).errorAs<ApiClientError>());
        QVERIFY(settle(notifications->markAllRead()).value);
        QCOMPARE(valueOf(settle(notifications->unreadCount())), 0);
        QCOMPARE(valueOf(settle(notifications->listPreferences())).size(), 5);
        // Of the two switches the second is the push one, as the false read back shows.
        QVERIFY(!valueOf(settle(notifications->updatePreference(
                             NotificationPreferenceGroup::setlistAndLive, true, false)))
                     .pushEnabled());
        // Reading the fixtures: ids resolved, the markup kept as text.
        const auto all = valueOf(settle(notifications->listNotifications(
            std::nullopt, PageRequest({.page = 1, .pageSize = 100}))));
        // Searches a page of 100, which holds the 41 rows left after the deletion above.
        const auto general =
            std::find_if(all.content().cbegin(), all.content().cend(),
                         [](const NotificationResponse &n) { return n.type() == u"GENERAL"_s; });
        QVERIFY(general != all.content().cend());
        // The tags arrive as plain characters, neither stripped nor escaped.
        QCOMPARE(general->title(), u"<b>Welcome</b> to Melodeck"_s);

        const auto announcements = registry.container->read(announcementRepositoryProvider);
        const AnnouncementFeed feed = valueOf(settle(announcements->list()));
        QCOMPARE(feed.content.size(), 9);
        QVERIFY(feed.content.first().pinned());
        QVERIFY(feed.content.first().imageUrl().has_value());
        QCOMPARE(feed.serverTime, client().now());
        // Judged at the time the service sent with the feed, not at the machine's own time. This
        // leaves out the scheduled and the expired one: 9 - 2 = 7.
        const auto active =
            std::count_if(feed.content.cbegin(), feed.content.cend(),
                          [&](const Announcement &a) { return a.isActiveAt(feed.serverTime); });
        QCOMPARE(active, 7);
        // The three marks go to one announcement, with the dismissal last because it ends the
        // others.
        QVERIFY(valueOf(settle(announcements->markSeen(1))));
        QVERIFY(valueOf(settle(announcements->dismissHome(1))));
        QVERIFY(settle(announcements->dismiss(1)).value);
        // Dismissed: gone for this user.
        QVERIFY(!valueOf(settle(announcements->markSeen(1))));
        // Repeating a dismissal counts as success, while markSeen() on the same announcement gives
        // false and no error.
        QVERIFY(settle(announcements->dismiss(1)).value);
        QCOMPARE(valueOf(settle(announcements->list())).content.size(), 8);

        // The token contains a slash and a colon, so deleting it works only if the repository
        // encodes it in the path.
        const auto devices = registry.container->read(deviceTokenRepositoryProvider);
        const DeviceTokenResponse device = valueOf(
            settle(devices->registerToken(u"a/b:c"_s, u"UNKNOWN"_s, u"Melodeck Windows"_s)));
        QCOMPARE(device.deviceLabel, std::optional<QString>(u"Melodeck Windows"_s));
        QVERIFY(device.createdAt.has_value());
        // Registering the same token again replaces its label, and a label of blanks counts as
        // none.
        QVERIFY(valueOf(settle(devices->registerToken(u"a/b:c"_s, u"UNKNOWN"_s, u"  "_s)))
                    .deviceLabel == std::nullopt);
        // The first deletion removes the token. The next meets the service's 404, which the
        // repository treats as the wanted result.
        QVERIFY(settle(devices->deleteToken(u"a/b:c"_s)).value);
        // Gone already: still done.
        QVERIFY(settle(devices->deleteToken(u"a/b:c"_s)).value);
    }
};

// Runs on a QCoreApplication, which has the event loop the requests need and opens no window. The
// .moc file is included because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(StandinNotificationsTest)
#include "standin_notifications_test.moc"
