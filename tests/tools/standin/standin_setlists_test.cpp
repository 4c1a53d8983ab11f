// The stand-in's set lists and venues: each endpoint's reply and refusals, and replies read
// by the program's own records.
#include "standin_client.h"

#include "models/api/participant_response.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/venue_response.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// Seeded set lists: Mara's own upcoming, past and undated sets; the choir's (Mara owns the
// choir, Jonas may edit its set lists) upcoming, past and undated sets; the band's, where Mara
// is only invited.
constexpr qint64 campfireNight = 1;
// Holds exactly the entries 5 and 6, which the reorder rows rely on.
constexpr qint64 springSingalong = 2;
// Holds two songs, so 498 more fill it to the limit of 500.
constexpr qint64 autumnIdeas = 3;
constexpr qint64 sundayEvensong = 4;
// Jonas and Mara may both join it; Mara does not take part at the start, which the row removing a
// non-participant needs.
constexpr qint64 choirRehearsal = 6;
// Mara gets 403 here and not 404, as the set belongs to an organisation and not to another user.
constexpr qint64 harbourFestival = 7;
constexpr qint64 choirChurch = 1;
// Outside organisation 1, so it serves as the foreign venue both for the choir's sets and for
// direct venue requests.
constexpr qint64 bandPub = 4;
constexpr qint64 personalSong = 10; // The Water Is Wide, Mara's own
// Belongs to the choir's library, so a personal set refuses it.
constexpr qint64 choirSong = 17;    // Amazing Grace

// The smallest body a creation accepts. An entry of `extra` replaces a default of the same key, as
// in the row with the blank title, but none can be taken away; the row without a type therefore
// writes its body out.
Json setlistBody(std::initializer_list<std::pair<const char *, Json>> extra = {})
{
    Json body{{"title", "Night"}, {"set_type", "rehearsal"}};
    for (const auto &[key, value] : extra)
        body[key] = value;
    return body;
}

// `count` entries of the key's kind: songs to add, entries to reorder, or ids.
Json many(const char *kind, int count)
{
    // Starts as an array, so that a count of zero gives [] and not null.
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        // Compared as string_view: == on two const char pointers would compare addresses, not
        // text. A kind that is neither "song" nor "entry" gives bare ids.
        if (kind == std::string_view("song"))
            items.push_back(Json{{"song_id", personalSong}});
        else if (kind == std::string_view("entry"))
            items.push_back(Json{{"setlist_song_id", 100 + i}, {"order_index", i}});
        else
            items.push_back(100 + i);
    }
    return items;
}

// Sends the requests on one connection, each once the answer to the one before has come, and
// reads until the stand-in closes it.
QByteArray exchangeRaw(StandinClient &client, const QList<QByteArray> &requests)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, client.standin().port());
    // With no connection the result is empty, and the callers' check for a leading status line
    // then fails.
    if (!socket.waitForConnected(5000))
        return {};
    QByteArray received;
    for (const QByteArray &request : requests) {
        // Counted before writing, so the wait below ends at one status line more than before. This
        // relies on the marker text not occurring inside a reply's body.
        const qsizetype answers = received.count("HTTP/1.1 ");
        socket.write(request);
        // qWaitFor handles events between its checks, which lets the socket's data arrive. A
        // closed connection ends the wait as well, since no answer can follow. After ten seconds
        // the loop goes on with what has come, and the callers judge that.
        QTest::qWaitFor(
            [&] {
                received += socket.readAll();
                return received.count("HTTP/1.1 ") > answers ||
                       socket.state() == QAbstractSocket::UnconnectedState;
            },
            10000);
    }
    QTest::qWaitFor(
        [&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    // Picks up what was still unread when the wait ended.
    return received + socket.readAll();
}

// The declared length is a parameter of its own, so that the header can announce more than is
// sent: the oversized case declares 16,777,217 bytes and sends a single brace. Pass body.size()
// for an honest request.
QByteArray rawRequest(const QString &token, const QByteArray &type, qint64 declared,
                      const QByteArray &body)
{
    return "POST /setlist/1/songs/batch HTTP/1.1\r\nHost: 127.0.0.1\r\ndevice-id: test-device\r\n"
           "token: " +
           token.toLatin1() + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(declared) + "\r\n\r\n" + body;
}

// An update must name all five of these keys, with null for a cleared one; setlistBody, enough for
// a creation, is refused as an update. The default argument sends "venue_id": null.
Json fullUpdate(Json venue = nullptr)
{
    return Json{{"title", "Campfire Night"},
                {"performance_date", "2025-07-15T06:00:00.000Z"},
                {"reminder_minutes_before", 30},
                {"venue_id", std::move(venue)},
                {"set_type", "performance"}};
}

} // namespace

class StandinSetlistsTest : public QObject
{
    Q_OBJECT

private slots:
    void endpoints_data()
    {
        // Declares the columns that endpoints fetches, so it has to run before the first row. A
        // row gives name, method, path, user, body, status and error code; the code is empty on
        // success. A nullptr body means that none is sent, as the two rows that delete the same
        // set show.
        addRequestColumns();
        const auto row = addRequestRow;
        const QString one = u"/setlist/%1"_s;
        const QString songs = u"/setlist/%1/songs"_s;
        const QString people = u"/setlist/%1/participants"_s;

        row("list", "GET", u"/setlist?scope=all_accessible"_s, "mara", nullptr, 200, "");
        row("list of an unknown scope", "GET", u"/setlist?scope=mine"_s, "mara", nullptr, 422,
            "VALIDATION_ERROR");
        row("list of no organisation", "GET", u"/setlist?scope=organization"_s, "mara", nullptr,
            422, "VALIDATION_ERROR");
        row("list of a foreign organisation", "GET",
            u"/setlist?scope=organization&organization_id=2"_s, "mara", nullptr, 403,
            "ORG_FORBIDDEN");
        row("list with an unknown parameter", "GET", u"/setlist?colour=red"_s, "mara", nullptr, 422,
            "VALIDATION_ERROR");
        row("detail", "GET", one.arg(sundayEvensong), "jonas", nullptr, 200, "");
        // Another user's personal set answers exactly like an id that does not exist, here 999, so
        // the reply does not reveal it. A set of a foreign organisation answers 403.
        row("another user's personal set", "GET", one.arg(campfireNight), "jonas", nullptr, 404,
            "SETLIST_NOT_FOUND");
        row("a foreign organisation's set", "GET", one.arg(harbourFestival), "mara", nullptr, 403,
            "SETLIST_FORBIDDEN");
        row("a missing set", "GET", one.arg(999), "mara", nullptr, 404, "SETLIST_NOT_FOUND");

        row("create", "POST", u"/setlist"_s, "mara", setlistBody(), 200, "");
        row("create with everything", "POST", u"/setlist"_s, "jonas",
            setlistBody({{"performance_date", "2025-07-15T06:00:00.000Z"},
                         {"reminder_minutes_before", 90},
                         {"venue_id", choirChurch},
                         {"organization_id", 1}}),
            200, "");
        // Fractions finer than a millisecond are accepted, but the time has to be written in UTC
        // with a Z.
        row("create with microseconds", "POST", u"/setlist"_s, "mara",
            setlistBody({{"performance_date", "2025-07-15T06:00:00.000123Z"}}), 200, "");
        row("create with an unknown key", "POST", u"/setlist"_s, "mara",
            setlistBody({{"colour", "red"}}), 422, "VALIDATION_ERROR");
        row("create with a title number", "POST", u"/setlist"_s, "mara",
            setlistBody({{"title", 5}}), 422, "VALIDATION_ERROR");
        row("create with a blank title", "POST", u"/setlist"_s, "mara",
            setlistBody({{"title", "  "}}), 422, "VALIDATION_ERROR");
        row("create of an unknown type", "POST", u"/setlist"_s, "mara",
            setlistBody({{"set_type", "gig"}}), 422, "VALIDATION_ERROR");
        row("create without a type", "POST", u"/setlist"_s, "mara", Json{{"title", "Night"}}, 422,
            "VALIDATION_ERROR");
        row("create with a local date", "POST", u"/setlist"_s, "mara",
            setlistBody({{"performance_date", "2025-07-15T08:00:00"}}), 422, "VALIDATION_ERROR");
        // 08:00+02:00 is the same instant as the accepted 06:00Z; it is the written form that is
        // refused.
        row("create with an offset date", "POST", u"/setlist"_s, "mara",
            setlistBody({{"performance_date", "2025-07-15T08:00:00+02:00"}}), 422,
            "VALIDATION_ERROR");
        row("create with a text reminder", "POST", u"/setlist"_s, "mara",
            setlistBody({{"reminder_minutes_before", "60"}}), 422, "VALIDATION_ERROR");
        row("create at another organisation's venue", "POST", u"/setlist"_s, "mara",
            setlistBody({{"organization_id", 1}, {"venue_id", bandPub}}), 422,
            "VENUE_NOT_IN_ORGANIZATION");
        // The body names no organisation, so the set is personal, and no venue can belong to it.
        row("create a personal set at a venue", "POST", u"/setlist"_s, "mara",
            setlistBody({{"venue_id", choirChurch}}), 422, "VENUE_NOT_IN_ORGANIZATION");
        row("create for a foreign organisation", "POST", u"/setlist"_s, "mara",
            setlistBody({{"organization_id", 2}}), 403, "ORG_FORBIDDEN");

        row("update", "PUT", one.arg(campfireNight), "mara", fullUpdate(), 200, "");
        // setlistBody has only title and set_type; date, reminder and venue are missing.
        row("update lacking a key", "PUT", one.arg(campfireNight), "mara", setlistBody(), 422,
            "VALIDATION_ERROR");
        row(
            "update moving the owner", "PUT", one.arg(campfireNight), "mara",
            [] {
                // organization_id is accepted on creation but not on update, so a set cannot be
                // handed to another owner this way.
                Json body = fullUpdate();
                body["organization_id"] = 1;
                return body;
            }(),
            422, "VALIDATION_ERROR");
        row("update at a venue", "PUT", one.arg(sundayEvensong), "jonas", fullUpdate(choirChurch),
            200, "");
        row("update at a foreign venue", "PUT", one.arg(sundayEvensong), "mara",
            fullUpdate(bandPub), 422, "VENUE_NOT_IN_ORGANIZATION");
        row("update another's set", "PUT", one.arg(campfireNight), "jonas", fullUpdate(), 404,
            "SETLIST_NOT_FOUND");
        row("delete", "DELETE", one.arg(autumnIdeas), "mara", nullptr, 200, "");
        // The same deletion as in the row above, but with an empty object as body: even {} counts
        // as a body here.
        row("delete with a body", "DELETE", one.arg(autumnIdeas), "mara", Json::object(), 400,
            "BAD_REQUEST");
        row("delete a foreign set", "DELETE", one.arg(harbourFestival), "mara", nullptr, 403,
            "SETLIST_FORBIDDEN");

        // The set holds two songs, yet order_index 5 is accepted: a single addition may leave a
        // gap in the order.
        row("add a song", "POST", songs.arg(autumnIdeas), "mara",
            Json{{"song_id", personalSong}, {"order_index", 5}, {"transpose_steps", 0}}, 200, "");
        row("add a song of another library", "POST", songs.arg(campfireNight), "mara",
            Json{{"song_id", choirSong}, {"order_index", 5}, {"transpose_steps", 0}}, 422,
            "SETLIST_SONG_FOREIGN");
        row("add a missing song", "POST", songs.arg(campfireNight), "mara",
            Json{{"song_id", 999}, {"order_index", 5}, {"transpose_steps", 0}}, 404,
            "SONG_NOT_FOUND");
        row("add songs", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", {{{"song_id", personalSong}, {"transpose_steps", 0}}}}}, 200, "");
        row("add no songs", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", Json::array()}}, 422, "VALIDATION_ERROR");
        // Unlike the single addition, the batch takes no order_index; naming one is an unknown
        // key.
        row("add songs with an order", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", {{{"song_id", personalSong}, {"order_index", 1}}}}}, 422,
            "VALIDATION_ERROR");
        // It holds two.
        row("add 498 songs", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", many("song", 498)}}, 200, "");
        // Two limits apply. This row breaks the one on a single request, 500 songs. The row with
        // 499 songs keeps to it but breaks the one on the set, since 2 + 499 = 501.
        row("add 501 songs", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", many("song", 501)}}, 422, "VALIDATION_ERROR");
        row("add 20,000 songs", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", many("song", 20000)}}, 422, "VALIDATION_ERROR");
        row("add 499 songs to a set of two", "POST", songs.arg(autumnIdeas) + u"/batch"_s, "mara",
            Json{{"songs", many("song", 499)}}, 422, "VALIDATION_ERROR");
        // The length is judged before the ids: the set has four entries, so most of these 501 ids
        // cannot be in it, and yet the answer is 422 and not the 404 of an unknown entry.
        row("remove 501 songs", "DELETE", songs.arg(campfireNight) + u"/batch"_s, "mara",
            Json{{"setlist_song_ids", many("id", 501)}}, 422, "VALIDATION_ERROR");
        row("reorder 501 songs", "PUT", songs.arg(springSingalong) + u"/reorder"_s, "mara",
            Json{{"songs", many("entry", 501)}}, 422, "VALIDATION_ERROR");
        // These are ids of entries, not of songs. Entry 5 in the next row exists, but in Spring
        // Singalong, and so counts as not found here.
        row("remove songs", "DELETE", songs.arg(campfireNight) + u"/batch"_s, "mara",
            Json{{"setlist_song_ids", {1, 3}}}, 200, "");
        row("remove a song of another set", "DELETE", songs.arg(campfireNight) + u"/batch"_s,
            "mara", Json{{"setlist_song_ids", {5}}}, 404, "SETLIST_SONG_NOT_FOUND");
        row("remove one song", "DELETE", songs.arg(campfireNight) + u"/2"_s, "mara", nullptr, 200,
            "");
        row("reorder", "PUT", songs.arg(springSingalong) + u"/reorder"_s, "mara",
            Json{{"songs",
                  {{{"setlist_song_id", 6}, {"order_index", 0}},
                   {{"setlist_song_id", 5}, {"order_index", 1}}}}},
            200, "");
        // A reorder has to name every entry of the set exactly once. The set holds 5 and 6: this
        // row leaves out 5, and the next has the right number of entries but names 6 twice.
        row("reorder leaving one out", "PUT", songs.arg(springSingalong) + u"/reorder"_s, "mara",
            Json{{"songs", {{{"setlist_song_id", 6}, {"order_index", 0}}}}}, 422,
            "SETLIST_REORDER_MISMATCH");
        row("reorder naming one twice", "PUT", songs.arg(springSingalong) + u"/reorder"_s, "mara",
            Json{{"songs",
                  {{{"setlist_song_id", 6}, {"order_index", 0}},
                   {{"setlist_song_id", 6}, {"order_index", 1}}}}},
            422, "SETLIST_REORDER_MISMATCH");
        row("transpose", "PUT", songs.arg(campfireNight) + u"/2"_s, "mara",
            Json{{"transpose_steps", 3}}, 200, "");
        row("transpose by a text", "PUT", songs.arg(campfireNight) + u"/2"_s, "mara",
            Json{{"transpose_steps", "3"}}, 422, "VALIDATION_ERROR");
        row("transpose another set's song", "PUT", songs.arg(campfireNight) + u"/5"_s, "mara",
            Json{{"transpose_steps", 3}}, 404, "SETLIST_SONG_NOT_FOUND");
        row("song settings", "GET", songs.arg(campfireNight) + u"/1/settings"_s, "mara", nullptr,
            200, "");
        row("song settings of a song not in the set", "GET",
            songs.arg(campfireNight) + u"/17/settings"_s, "mara", nullptr, 404,
            "SETLIST_SONG_NOT_FOUND");

        // The body decides what the request means: an empty object lets the caller join, a user_id
        // adds that member.
        row("join", "POST", people.arg(choirRehearsal), "mara", Json::object(), 200, "");
        row("join a personal set", "POST", people.arg(campfireNight), "mara", Json::object(), 422,
            "SETLIST_PERSONAL");
        row("add a member", "POST", people.arg(choirRehearsal), "jonas", Json{{"user_id", 1}}, 200,
            "");
        row("add somebody who is no member", "POST", people.arg(sundayEvensong), "mara",
            Json{{"user_id", 99}}, 422, "SETLIST_PARTICIPANT_NOT_MEMBER");
        row("add with a text id", "POST", people.arg(sundayEvensong), "mara",
            Json{{"user_id", "2"}}, 422, "VALIDATION_ERROR");
        // Jonas, user 2, takes himself out; the last part of the path is the user's id.
        row("leave", "DELETE", people.arg(sundayEvensong) + u"/2"_s, "jonas", nullptr, 200, "");
        row("remove a non-participant", "DELETE", people.arg(choirRehearsal) + u"/1"_s, "mara",
            nullptr, 404, "SETLIST_PARTICIPANT_NOT_FOUND");

        row("venues", "GET", u"/venue?organization_id=1"_s, "jonas", nullptr, 200, "");
        row("venues of a foreign organisation", "GET", u"/venue?organization_id=2"_s, "mara",
            nullptr, 403, "ORG_FORBIDDEN");
        row("venues without organisation", "GET", u"/venue"_s, "mara", nullptr, 422,
            "VALIDATION_ERROR");
        row("create a venue", "POST", u"/venue"_s, "mara",
            Json{{"name", "Garden"}, {"organization_id", 1}, {"address", nullptr}}, 200, "");
        // Jonas may edit the choir's set lists, but that right does not extend to its venues.
        row("create a venue without the right", "POST", u"/venue"_s, "jonas",
            Json{{"name", "Garden"}, {"organization_id", 1}, {"address", nullptr}}, 403,
            "ORG_INSUFFICIENT_PERMISSIONS");
        // The address may be null but must not be left out.
        row("create a venue without address", "POST", u"/venue"_s, "mara",
            Json{{"name", "Garden"}, {"organization_id", 1}}, 422, "VALIDATION_ERROR");
        row("create a nameless venue", "POST", u"/venue"_s, "mara",
            Json{{"name", " "}, {"organization_id", 1}, {"address", nullptr}}, 422,
            "VALIDATION_ERROR");
        row("update a venue", "PUT", u"/venue/2"_s, "mara",
            Json{{"name", "Hall"}, {"address", "1 Main Street"}}, 200, "");
        row("update a foreign venue", "PUT", u"/venue/%1"_s.arg(bandPub), "mara",
            Json{{"name", "Hall"}, {"address", nullptr}}, 403, "ORG_FORBIDDEN");
        row("delete a missing venue", "DELETE", u"/venue/99"_s, "mara", nullptr, 404,
            "VENUE_NOT_FOUND");
        row("delete a venue", "DELETE", u"/venue/%1"_s.arg(choirChurch), "mara", nullptr, 200, "");
    }

    // Each row on a fresh state, so that no row depends on another.
    void endpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, who);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);

        StandinClient client;
        const Answer answer =
            client.sendAs(client.accessToken(who + u"@melodeck.test"_s), method, path, body);
        QVERIFY2(answer.status == status, answer.raw.constData());
        QCOMPARE(answer.code(), code);
        // Each refusal carries a text for people besides its code. get throws if detail is not a
        // string, which fails the row as well.
        if (status >= 400)
            QVERIFY(!answer.body["detail"].get<std::string>().empty());
    }

    // A set list full at 500 songs takes no single one more.
    void aFullSetTakesNoMore()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString path = u"/setlist/%1/songs"_s.arg(autumnIdeas);
        // The set starts with two songs, and 2 + 498 = 500 is still allowed.
        QCOMPARE(client.call("POST", path + u"/batch"_s, mara, Json{{"songs", many("song", 498)}})
                     .status,
                 200);
        const Answer more =
            client.call("POST", path, mara, Json{{"song_id", personalSong}, {"order_index", 500}});
        QCOMPARE(more.status, 422);
        QCOMPARE(more.code(), u"VALIDATION_ERROR"_s);
    }

    // Refused from the headers: the body is never sent, and the answer comes all the same.
    void oversizedBodyIsRefusedFromItsDeclaredLength_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<qint64>("declared");
        // One byte past the limit, 16,777,216 + 1, so that an off-by-one in the comparison shows.
        // The upload row does the same at 101 MiB: the limit depends on the content type.
        QTest::newRow("JSON beyond 16 MiB")
            << QByteArray("application/json") << 16LL * 1024 * 1024 + 1;
        QTest::newRow("an upload beyond 101 MiB")
            << QByteArray("multipart/form-data; boundary=x") << 101LL * 1024 * 1024 + 1;
        // 2,147,483,648 is one more than a signed 32-bit number holds, so a length read into an
        // int would fail here. The LL suffix keeps the product itself from overflowing.
        QTest::newRow("2 GiB") << QByteArray("application/octet-stream")
                               << 2LL * 1024 * 1024 * 1024;
    }

    void oversizedBodyIsRefusedFromItsDeclaredLength()
    {
        QFETCH(QByteArray, type);
        QFETCH(qint64, declared);
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const auto held = [&] {
            return client.call("GET", u"/setlist/1"_s, mara).body["content"]["songs"].size();
        };
        const std::size_t before = held();
        // A request of the same connection before it is followed to its end.
        const QByteArray small = R"({"songs":[{"song_id":10}]})";
        // The first request is complete and valid, the second declares a huge body and sends one
        // byte of it. exchangeRaw waits for the first answer before it writes the second request.
        const QByteArray answer =
            exchangeRaw(client, {rawRequest(mara, "application/json", small.size(), small),
                                 rawRequest(mara, type, declared, "{")});
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.left(200).constData());
        // The first answer starts at 0, so an index above 0 puts the 413 behind it. The error code
        // is searched from there on, which ties it to the second answer.
        const qsizetype second = answer.indexOf("HTTP/1.1 413");
        QVERIFY2(second > 0, answer.constData());
        QVERIFY(answer.indexOf("PAYLOAD_TOO_LARGE", second) > 0);
        // Only the first request reached the set list.
        QCOMPARE(held(), before + 1);
    }

    // A request the guard could not follow to its end is refused, not let through to a server
    // that would read a 300 MB body whole.
    void unfollowableRequestIsRefused_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QList<QByteArray>>("statuses"); // of the answers, in order
        // Has no blank line at its end: each row adds its own headers and then closes the head. It
        // carries no token either, yet the expected answers are 400 and 413, so the request is
        // refused before sign-in matters.
        const QByteArray post = "POST /setlist/1/songs/batch HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "device-id: test-device\r\nContent-Type: application/json\r\n";
        // Far past the 16 MiB allowed for JSON. Where the request can be followed, this length
        // gives 413; where it cannot, the answer is 400.
        const QByteArray huge = "Content-Length: 300000000\r\n";
        QTest::newRow("an upgrade to another protocol")
            << QList<QByteArray>{post + "Connection: Upgrade\r\nUpgrade: h2c\r\n" + huge + "\r\n"}
            << QList<QByteArray>{"400"};
        QTest::newRow("a WebSocket upgrade of another path")
            << QList<QByteArray>{post + "Connection: Upgrade\r\nUpgrade: websocket\r\n" + huge +
                                 "\r\n"}
            << QList<QByteArray>{"400"};
        QTest::newRow("a WebSocket upgrade with a body")
            << QList<QByteArray>{"GET /ws/setlist?token=x HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Connection: Upgrade\r\nUpgrade: websocket\r\n"
                                 "Sec-WebSocket-Version: 13\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n" +
                                 huge + "\r\n"}
            << QList<QByteArray>{"400"};
        // The chunk size is hexadecimal: 11E1A300 is 300,000,000, the same length the other rows
        // declare in decimal. With chunks there is no total to judge from the head.
        QTest::newRow("a chunked body")
            << QList<QByteArray>{post + "Transfer-Encoding: chunked\r\n\r\n11E1A300\r\n"}
            << QList<QByteArray>{"400"};
        QTest::newRow("an unreadable Content-Length")
            << QList<QByteArray>{post + "Content-Length: 300000000 bytes\r\n\r\n"}
            << QList<QByteArray>{"400"};
        // The two lengths disagree: a guard that took one and a server that took the other would
        // differ on where the request ends.
        QTest::newRow("a doubled Content-Length")
            << QList<QByteArray>{post + huge + "Content-Length: 2\r\n\r\n"}
            << QList<QByteArray>{"400"};
        // Every CRLF becomes a lone LF, the end of the head included, so the whole request is
        // framed differently.
        QByteArray bare = post + huge + "\r\n";
        bare.replace("\r\n", "\n");
        QTest::newRow("bare line feeds") << QList<QByteArray>{bare} << QList<QByteArray>{"400"};
        // The server does not upgrade without "Connection: upgrade": answered, and followed on.
        QTest::newRow("a lone Upgrade on a socket path")
            << QList<QByteArray>{"GET /ws/setlist?token=x HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Upgrade: websocket\r\n\r\n",
                                 post + huge + "\r\n"}
            << QList<QByteArray>{"400", "413"};
        // An ordinary request with a plain 400 as its answer. The second request shows that the
        // connection is still watched afterwards: its length is refused with 413.
        QTest::newRow("a socket path without an upgrade")
            << QList<QByteArray>{"GET /ws/chat HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                 post + huge + "\r\n"}
            << QList<QByteArray>{"400", "413"};
        // One such line is 40,972 bytes, so the two in the first write already pass 65,536 without
        // a blank line to end the head. The size has to be enforced on an unfinished head, not
        // once it is complete.
        const QByteArray filler = "X-Filler: " + QByteArray(40 * 1024, 'f') + "\r\n";
        QTest::newRow("a head past 64 KiB in two writes")
            << QList<QByteArray>{post + filler + filler, filler + huge + "\r\n"}
            << QList<QByteArray>{"413"};
    }

    void unfollowableRequestIsRefused()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QList<QByteArray>, statuses);
        StandinClient client;
        const QByteArray answer = exchangeRaw(client, writes);
        // Start of the answer under check. It moves from one status line to the next and becomes
        // -1 when no further one is found.
        qsizetype at = 0;
        for (const QByteArray &status : statuses) {
            QVERIFY2(answer.mid(at).startsWith("HTTP/1.1 " + status),
                     answer.mid(at, 300).constData());
            // Searches from at + 1, as a search from `at` would find the same status line again.
            const qsizetype next = answer.indexOf("HTTP/1.1 ", at + 1);
            // Cuts out this one answer, so that the error code of a later answer cannot stand in
            // for its own. A length of -1 takes the rest of the bytes.
            const QByteArray one = answer.mid(at, next < 0 ? -1 : next - at);
            QVERIFY(one.contains(status == "413" ? "PAYLOAD_TOO_LARGE" : "BAD_REQUEST"));
            at = next;
        }
        // Still -1 after the last expected status means that no further answer followed. An extra
        // one, such as a reply to bytes taken for a second request, would leave its index here.
        QCOMPARE(at, -1);
        // The stand-in still answers.
        QCOMPARE(client.send("GET", u"/chord-catalog"_s).status, 200);
    }

    // A head not complete within the limit of its first byte closes its connection, also one
    // that trickles in a byte at a time; the stand-in goes on answering.
    void aSlowHeadIsClosed_data()
    {
        QTest::addColumn<bool>("trickling");
        QTest::newRow("a head that stops") << false;
        QTest::newRow("a head that trickles") << true;
    }

    void aSlowHeadIsClosed()
    {
        QFETCH(bool, trickling);
        StandinOptions options;
        // A short limit, so that the test need not sit out the usual one. It has to be set before
        // the client is built from the options.
        options.headLimit = std::chrono::milliseconds(300);
        StandinClient client(options);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, client.standin().port());
        QVERIFY(socket.waitForConnected(5000));
        // Stops within a header line: neither the line nor the head is ever finished.
        socket.write("GET /chord-catalog HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        // A byte every 50 ms makes about six within the 300 ms limit. If each byte started the
        // limit anew, it would never run out and the connection would stay open.
        if (trickling)
            trickle.start(50);
        // Polls while handling events, and fails if the connection is still open when its own
        // timeout, five seconds by default, has passed.
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        // The connection is closed without an answer, not even an error.
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(client.send("GET", u"/chord-catalog"_s).status, 200);
    }

    // The seeded sets as the program reads them.
    void repliesReadAsRecords()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const Answer list = client.call("GET", u"/setlist?scope=all_accessible"_s, mara);
        QList<SetlistResponse> sets;
        for (const Json &item : list.body["content"])
            sets.append(SetlistResponse::fromJson(item));
        QStringList titles;
        for (const SetlistResponse &set : sets)
            titles.append(set.title());
        // Fixes the order as well as the titles: Mara's own sets come first, then the choir's. The
        // checks below pick sets by their place in this list, so they depend on it.
        QCOMPARE(titles, QStringList({u"Campfire Night"_s, u"Spring Singalong"_s,
                                      u"Ideas for the Autumn"_s, u"Sunday Evensong"_s,
                                      u"Christmas Carol Service"_s, u"Choir Rehearsal"_s}));
        // Compared with the client's own time and not with the system clock, as the seeded dates
        // are upcoming or past relative to it.
        QVERIFY(sets.at(0).performanceDate() > client.now());
        QVERIFY(sets.at(1).performanceDate() < client.now());
        QVERIFY(!sets.at(2).performanceDate());
        QCOMPARE(sets.at(0).reminderMinutesBefore(), 60);
        QCOMPARE(sets.at(3).venueId(), choirChurch);
        QCOMPARE(sets.at(3).participants().size(), 2);
        // Mara takes part in Sunday Evensong but not in the Choir Rehearsal, though both are sets
        // of her own choir: owning the organisation does not make her a participant.
        QVERIFY(sets.at(3).isChatParticipant());
        QVERIFY(!sets.at(5).isChatParticipant());
        // The choir's set has a chat, the personal one has none.
        QVERIFY(sets.at(3).chatAvailable() && !sets.at(0).chatAvailable());

        const SetlistDetailResponse detail = SetlistDetailResponse::fromJson(
            client.call("GET", u"/setlist/%1"_s.arg(campfireNight), mara).body["content"]);
        // The entries and the count field are checked apart, since the reply carries both and they
        // could disagree.
        QCOMPARE(detail.songs().size(), 4);
        QCOMPARE(detail.songCount(), 4);
        // Clementine twice, the first transposed.
        QCOMPARE(detail.songs().at(1).songId(), detail.songs().at(3).songId());
        QCOMPARE(detail.songs().at(1).transposeSteps(), 2);
        QCOMPARE(detail.songs().at(1).toSongResponse().title(), u"Clementine"_s);

        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        const Answer venues = client.call("GET", u"/venue?organization_id=1"_s, jonas);
        QCOMPARE(VenueResponse::fromJson(venues.body["content"][0]).name(), u"Parish Hall"_s);
        const ParticipantResponse joined = ParticipantResponse::fromJson(
            client
                .call("POST", u"/setlist/%1/participants"_s.arg(choirRehearsal), mara,
                      Json::object())
                .body["content"]);
        QCOMPARE(joined.displayName(), u"Mara Lind"_s);
        QCOMPARE(joined.appThemeIndex(), u"303CFB-A950FB"_s);
    }

    // A member whose right to edit set lists is taken away may still read and join, but not
    // write; the owner keeps every right.
    void writesNeedSetlistRights()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        // The body names six rights and withdraws them all. Jonas stays a member of the choir,
        // which is why reading and joining still work below.
        Json none{{"can_edit_organization", false}, {"can_edit_songs", false},
                  {"can_edit_songbooks", false},    {"can_edit_setlists", false},
                  {"can_invite_members", false},    {"can_copy_out_of_organization", false}};
        QCOMPARE(client.call("PUT", u"/organization/1/members/2/permissions"_s, mara, none).status,
                 200);

        // Sends the request as Jonas. Status and code are both compared: a 403 with ORG_FORBIDDEN
        // or SETLIST_FORBIDDEN would mean that he is treated as a stranger and not as a member
        // lacking a right.
        const auto refused = [&](const char *method, const QString &path, const Json &body) {
            const Answer answer = client.call(method, path, jonas, body);
            return answer.status == 403 && answer.code() == "ORG_INSUFFICIENT_PERMISSIONS"_L1;
        };
        QVERIFY(refused("POST", u"/setlist"_s, setlistBody({{"organization_id", 1}})));
        QVERIFY(refused("PUT", u"/setlist/%1"_s.arg(sundayEvensong), fullUpdate()));
        QVERIFY(refused("DELETE", u"/setlist/%1"_s.arg(sundayEvensong), nullptr));
        QVERIFY(refused("POST", u"/setlist/%1/songs"_s.arg(sundayEvensong),
                        Json{{"song_id", choirSong}, {"order_index", 9}, {"transpose_steps", 0}}));
        QVERIFY(refused("PUT", u"/setlist/%1/songs/9"_s.arg(sundayEvensong),
                        Json{{"transpose_steps", 1}}));
        // Adding somebody else needs the right; joining, the same path with an empty body, does
        // not, as the request further down shows.
        QVERIFY(refused("POST", u"/setlist/%1/participants"_s.arg(choirRehearsal),
                        Json{{"user_id", 1}}));
        QCOMPARE(client.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), jonas).status, 200);
        QCOMPARE(client
                     .call("POST", u"/setlist/%1/participants"_s.arg(choirRehearsal), jonas,
                           Json::object())
                     .status,
                 200);
        QCOMPARE(
            client.call("PUT", u"/setlist/%1"_s.arg(sundayEvensong), mara, fullUpdate()).status,
            200);
    }

    // A deleted set takes its songs and participants along; a deleted venue leaves its sets
    // without one; both survive a restart of the stand-in.
    void deletionsAndRestart()
    {
        QTemporaryDir folder;
        {
            StandinClient client({}, folder.path());
            const QString mara = client.accessToken(u"mara@melodeck.test"_s);
            QCOMPARE(client.call("DELETE", u"/setlist/%1"_s.arg(campfireNight), mara).status, 200);
            QCOMPARE(client.call("DELETE", u"/venue/%1"_s.arg(choirChurch), mara).status, 200);
            QCOMPARE(client.call("GET", u"/setlist/%1"_s.arg(campfireNight), mara).status, 404);
        }
        StandinClient again({}, folder.path());
        const QString mara = again.accessToken(u"mara@melodeck.test"_s);
        // Sunday Evensong was seeded at the deleted church. The set is still there and its
        // venue_id is null, so deleting a venue does not take its sets along.
        const Json set = again.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), mara).body;
        QVERIFY(set["content"]["venue_id"].is_null());
        QCOMPARE(again.call("GET", u"/setlist/%1"_s.arg(campfireNight), mara).status, 404);
        // Asks for a song of the deleted set by its own path, which has to fail like the set
        // itself.
        QCOMPARE(
            again.call("GET", u"/setlist/%1/songs/1/settings"_s.arg(campfireNight), mara).status,
            404);
    }

    // The id of a deleted set list is never given again, and nothing of it stays: the next set
    // list, another member's, is a new one, with no slideshow and a conversation of its own.
    void aDeletedSetListLeavesNothingBehind()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        // The newest set list: the one whose id SQLite would give again.
        const qint64 old =
            client.call("POST", u"/setlist"_s, mara, setlistBody({{"organization_id", 1}}))
                .body["content"]["id"];
        // Gives the old set something to leave behind: one slide here and one message below. If
        // the next set took over the old rows, either would show up in it.
        const Json countdown{{"type", "countdown"},
                             {"settings", {{"countdown_duration_seconds", 1234}}}};
        QCOMPARE(client
                     .call("PUT", u"/setlist/%1/media"_s.arg(old), mara,
                           {{"items", Json::array({countdown})}})
                     .status,
                 200);
        const qint64 chat = client.call("GET", u"/conversations/setlist/%1"_s.arg(old), mara)
                                .body["content"]["conversation_id"];
        QCOMPARE(client
                     .call("POST", u"/conversations/%1/messages"_s.arg(chat), mara,
                           {{"content", "the old set list's secret"}})
                     .status,
                 201);
        const QString messages = u"/conversations/%1/messages"_s.arg(chat);
        // While the conversation exists, Jonas is kept out with 403, although he is a member of
        // the choir. After the deletion even Mara, who wrote in it, gets 404.
        QCOMPARE(client.call("GET", messages, jonas).status, 403);
        QCOMPARE(client.call("DELETE", u"/setlist/%1"_s.arg(old), mara).status, 200);

        const Answer made =
            client.call("POST", u"/setlist"_s, jonas, setlistBody({{"organization_id", 1}}));
        QCOMPARE(made.status, 200);
        const qint64 next = made.body["content"]["id"];
        // The deleted set had the highest id. Without AUTOINCREMENT SQLite gives the highest id
        // present plus one, which would be `old` again; with it the highest id ever given is
        // remembered, so the next is old + 1.
        QCOMPARE(next, old + 1);
        QVERIFY(client.call("GET", u"/setlist/%1/media"_s.arg(next), jonas).body["content"] ==
                Json::array());
        const Json conversation =
            client.call("GET", u"/conversations/setlist/%1"_s.arg(next), jonas).body["content"];
        // A new conversation id, so messages stored under the old one cannot be reached through
        // the new set. The count and the list below check that it also starts empty.
        QVERIFY(conversation["conversation_id"] != chat);
        QCOMPARE(conversation["unread_count"].get<int>(), 0);
        const QString theirs =
            u"/conversations/%1/messages"_s.arg(conversation["conversation_id"].get<qint64>());
        QVERIFY(client.call("GET", theirs, jonas).body["content"] == Json::array());
        QCOMPARE(client.call("GET", messages, mara).status, 404);
    }

    // A state file made before the keys were AUTOINCREMENT starts, keeps its rows, and from
    // then on gives no id twice.
    void anOlderStateFileGivesNoIdTwice()
    {
        QTemporaryDir folder;
        {
            // Started and ended at once, just to have it write a state file with its seeded rows.
            StandinClient made({}, folder.path());
        }
        {
            // A named connection of its own, so that the default one is left alone. The block
            // makes sure that query and database are gone before removeDatabase, which Qt
            // requires.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"older"_s);
            db.setDatabaseName(folder.filePath(u"standin.sqlite"_s));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Finds the tables by their stored CREATE statements, so tables added later are
            // covered without a list of names here.
            QVERIFY(query.exec(u"SELECT name, sql FROM sqlite_master WHERE type = 'table' AND"
                               " sql LIKE '%AUTOINCREMENT%'"_s));
            // The rows are gathered before anything is changed, because the same query object runs
            // the statements below and would lose the rest of its result.
            QList<std::pair<QString, QString>> tables;
            while (query.next())
                tables.append({query.value(0).toString(), query.value(1).toString()});
            // Guards against a loop over nothing: if the search matched no tables, the file would
            // stay as it is and the test would prove nothing.
            QVERIFY(tables.size() > 20);
            for (const auto &[table, sql] : tables) {
                // Rebuilds one table without the keyword: move it aside, create it anew from its
                // own statement, copy the rows, drop the old one. SELECT * fits because both
                // tables come from the same statement and so have the same column order. The name
                // "older" is free again for the next table.
                for (const QString &statement :
                     {u"ALTER TABLE %1 RENAME TO older"_s.arg(table),
                      QString(sql).remove(u" AUTOINCREMENT"_s),
                      u"INSERT INTO %1 SELECT * FROM older"_s.arg(table), u"DROP TABLE older"_s})
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            }
            // Forgets the highest ids given so far, as a file that never had AUTOINCREMENT would
            // not know them.
            QVERIFY(query.exec(u"DELETE FROM sqlite_sequence"_s));
            // Lets go of the last statement before the database is closed.
            query = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"older"_s);

        StandinClient again({}, folder.path());
        const QString mara = again.accessToken(u"mara@melodeck.test"_s);
        // A seeded set is still found, so the rows outlived the change of the tables.
        QCOMPARE(again.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), mara).status, 200);
        const auto create = [&] {
            return again.call("POST", u"/setlist"_s, mara, setlistBody())
                .body["content"]["id"]
                .get<qint64>();
        };
        // The new set is the newest row, the one whose id would be given again after its deletion.
        // If `first` is n, the next has to be n + 1 and not n.
        const qint64 first = create();
        QCOMPARE(again.call("DELETE", u"/setlist/%1"_s.arg(first), mara).status, 200);
        QCOMPARE(create(), first + 1);
    }
};

// Makes a QCoreApplication, whose event loop the sockets and timers need, without needing a
// display.
QTEST_GUILESS_MAIN(StandinSetlistsTest)
#include "standin_setlists_test.moc"
