#include "standin_client.h"

#include "core/token_expiry.h"
#include "features/chords/chord_catalog.h"
#include "models/api/invitation_response.h"
#include "models/api/organization_response.h"
#include "models/api/paginated_response.h"
#include "models/api/recently_deleted_song_response.h"
#include "models/api/song_response.h"
#include "models/api/song_settings_response.h"
#include "models/api/songbook_response.h"
#include "models/api/standard_response.h"
#include "models/api/token_pair.h"
#include "models/api/user_response.h"
#include "models/api/venue_response.h"
#include "multipart.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// Ids of the seeded fixtures, checked in initTestCase.
constexpr qint64 personalSong = 1; // Oh! Susanna, Mara's own
constexpr qint64 choirSong = 17;   // Amazing Grace, St. Columba Choir (Mara owns, Jonas edits)
constexpr qint64 bandSong = 32;    // Shenandoah, Harbour Folk Band (Mara only invited)
constexpr qint64 campfireBook = 1; // Mara's personal songbook
constexpr qint64 seaSongsBook = 3; // the band's songbook

// Names each right with false, so a test switches on only the rights it is about and the body it
// sends is still complete.
const Json permissionsNone{
    {"can_edit_organization", false}, {"can_edit_songs", false},
    {"can_edit_songbooks", false},    {"can_edit_setlists", false},
    {"can_invite_members", false},    {"can_copy_out_of_organization", false}};

// Builds an invitation body: the address plus each right set to false. Callers may then overwrite
// single rights, as membersGrantOnlyTheirOwnRights does.
Json withEmail(const char *email)
{
    Json body{{"email", email}};
    // update() merges the keys into the object, so the address set above stays next to the rights.
    body.update(permissionsNone);
    return body;
}

// Requests that write songs carry this header. Without it a new song is refused with
// CHORD_SCHEMA_UNSUPPORTED before anything else about it matters, as a row in endpoints_data
// shows.
const QList<QPair<QByteArray, QByteArray>> chordSchema{{"X-Chord-Schema-Version", "1"}};

} // namespace

class StandinTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that do not build their own client. Its data is not reset between tests,
    // so a test that changes seeded data here can break a later one.
    std::unique_ptr<StandinClient> m_client;
    // Valid for the whole run only while no test moves the shared client's clock; tests that call
    // advance() do so on a client of their own.
    QString m_mara;
    QString m_jonas;
    // A token of Jonas's that was real once and is past its lifetime, as opposed to the made-up
    // one that endpoints() sends for "garbage".
    QString m_expired;

    // Usable only once initTestCase has created the client.
    StandinClient &client() { return *m_client; }

private slots:
    // Qt Test runs this once before the other slots and their data functions. If a check fails
    // here the remaining tests are not run, so a changed seed shows up as one clear failure and
    // not as many odd ones.
    void initTestCase()
    {
        m_client = std::make_unique<StandinClient>();
        // The token has to be taken before the clock moves. Signed in at 0 s with a lifetime of
        // 3,600 s, it is 3,600 s past its end once the clock stands at 7,200 s.
        m_expired = client().accessToken(u"jonas@melodeck.test"_s);
        client().advance(2 * 3600); // past the default lifetime of one hour
        // Both working tokens are taken after the jump, so their lifetime starts at the new time.
        // Moved above advance(), they would be expired in each test.
        m_mara = client().accessToken(u"mara@melodeck.test"_s);
        m_jonas = client().accessToken(u"jonas@melodeck.test"_s);
        // Comparing the title proves that the constant still points at the song the tests mean.
        // The number alone would also match after the seed was reordered.
        const Answer song = client().call("GET", u"/song/%1"_s.arg(choirSong), m_mara);
        QCOMPARE(QString::fromStdString(song.body["content"]["title"].get<std::string>()),
                 u"Amazing Grace"_s);
        // Read as Jonas, because Mara has not accepted the band's invitation and would get a 403.
        const Answer band = client().call("GET", u"/song/%1"_s.arg(bandSong), m_jonas);
        QCOMPARE(QString::fromStdString(band.body["content"]["title"].get<std::string>()),
                 u"Shenandoah"_s);
    }

    // Each endpoint's happy reply and its main refusals; every refusal carries a code
    // and a detail.
    void endpoints_data()
    {
        // The shared columns come first and chordHeader is added last, because values are streamed
        // into a row in column order and the lambda below appends chordHeader after the others.
        addRequestColumns();
        QTest::addColumn<bool>("chordHeader");

        // Here `who` picks the headers that endpoints() sends, not just a user: "none" and
        // "device" send a device-id without a token, "bare" sends neither, and "mara-no-device"
        // sends a token without a device-id. An empty code means that no error code is expected.
        const auto row = [](const char *name, const char *method, const QString &path,
                            const char *who, const Json &body, int status, const char *code,
                            bool chordHeader = false) {
            addRequestRow(name, method, path, who, body, status, code) << chordHeader;
        };
        const QString song = u"/song/%1"_s;
        row("me", "GET", u"/user/me"_s, "mara", nullptr, 200, "");
        row("me without token", "GET", u"/user/me"_s, "none", nullptr, 401,
            "AUTH_NOT_AUTHENTICATED");
        row("me with expired token", "GET", u"/user/me"_s, "expired", nullptr, 401,
            "AUTH_TOKEN_EXPIRED");
        row("me with unknown token", "GET", u"/user/me"_s, "garbage", nullptr, 401,
            "AUTH_INVALID_TOKEN");
        row("me without device-id", "GET", u"/user/me"_s, "mara-no-device", nullptr, 400,
            "BAD_REQUEST");
        // This row really changes the shared user. repliesReadAsRecords later expects the name
        // "Mara Lind", so the two must be kept in step.
        row("rename", "PUT", u"/user/me"_s, "mara", Json{{"last_name", "Lind"}}, 200, "");
        row("rename unknown field", "PUT", u"/user/me"_s, "mara", Json{{"nickname", "M"}}, 422,
            "VALIDATION_ERROR");
        row("rename wrong type", "PUT", u"/user/me"_s, "mara", Json{{"first_name", 5}}, 422,
            "VALIDATION_ERROR");
        row("settings", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"song_preview_columns", 2}}, 200, "");
        // App settings tell 2.0 from 2 and refuse the real number. The song settings further down
        // accept the same 2.0, so the two routes must not share one strict check.
        row("settings real where integer", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"song_preview_columns", 2.0}}, 422, "VALIDATION_ERROR");
        row("settings unknown key", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"volume", 3}}, 422, "VALIDATION_ERROR");
        // Unknown values for these two keys have an error code of their own, in contrast to an
        // unknown key or a wrong type, which give VALIDATION_ERROR.
        row("notation known", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"notation_style", "symbolic"}, {"notation_system", "german"}}, 200, "");
        row("notation style unknown", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"notation_style", "jazz"}}, 422, "CHORD_NOTATION_PROFILE_UNKNOWN");
        row("notation profile unknown", "PATCH", u"/user/me/app-settings"_s, "mara",
            Json{{"notation_system", "solfege"}}, 422, "CHORD_NOTATION_PROFILE_UNKNOWN");
        // The refusal also protects the run: Mara's account and token are used by nearly all the
        // later tests on the shared client.
        row("account deletion by an owner", "DELETE", u"/user/me"_s, "mara", nullptr, 409,
            "USER_OWNS_ORGANIZATIONS");
        row("invitations", "GET", u"/user/me/invitations?page=1&page_size=50"_s, "mara", nullptr,
            200, "");
        // The broken body is not in the table, since a Json value can only be written out as
        // well-formed text. endpoints() puts it in for this path when the body is empty.
        row("code request malformed", "POST", u"/auth/otp"_s, "device", nullptr, 400,
            "BAD_REQUEST");
        row("code request not an address", "POST", u"/auth/otp"_s, "device",
            Json{{"email", "mara"}}, 422, "VALIDATION_ERROR");
        // The address is a known one, so the refusal is about the code alone. The right code is
        // 123456, as wrongSignInCodesAreCapped shows.
        row("wrong code", "POST", u"/auth/token"_s, "device",
            Json{{"email", "mara@melodeck.test"}, {"one_time_password", "000000"}}, 400,
            "AUTH_INVALID_OTP");
        row("unknown refresh token", "POST", u"/auth/refresh-token"_s, "device",
            Json{{"access_token", ""}, {"refresh_token", "nope"}}, 401, "AUTH_INVALID_TOKEN");
        // The catalogue needs neither a token nor a device-id, while a request for the user
        // without a device-id is refused with 400.
        row("catalogue without headers", "GET", u"/chord-catalog?schema_version=1"_s, "bare",
            nullptr, 200, "");
        row("organisations", "GET", u"/organization"_s, "mara", nullptr, 200, "");
        // Leaves one more organisation for Jonas on the shared client, so later tests cannot count
        // on a fixed number of his organisations. Creating one answers 200, whereas creating a
        // song answers 201.
        row("create organisation", "POST", u"/organization"_s, "jonas",
            Json{{"name", "Quartet"}, {"organization_type", "BAND"}}, 200, "");
        row("create organisation unknown type", "POST", u"/organization"_s, "jonas",
            Json{{"name", "Q"}, {"organization_type", "CLUB"}}, 422, "VALIDATION_ERROR");
        // Organisation 2 exists but Mara is only invited, hence 403. Organisation 99 in a row
        // below does not exist, hence 404.
        row("rename another's organisation", "PUT", u"/organization/2"_s, "mara",
            Json{{"name", "Ours"}}, 403, "ORG_FORBIDDEN");
        row("delete as a member", "DELETE", u"/organization/1"_s, "jonas", nullptr, 403,
            "ORG_OWNER_ONLY");
        row("members of nothing", "GET", u"/organization/99/members"_s, "mara", nullptr, 404,
            "ORG_NOT_FOUND");
        row("members", "GET", u"/organization/1/members"_s, "jonas", nullptr, 200, "");
        row("invite a stranger", "POST", u"/organization/1/members"_s, "mara",
            withEmail("nobody@melodeck.test"), 404, "ORG_USER_NOT_FOUND");
        // Jonas is a member of the choir but lacks the invite right, so the refusal concerns him
        // and not the address he names.
        row("invite without permission", "POST", u"/organization/1/members"_s, "jonas",
            withEmail("x@melodeck.test"), 403, "ORG_INSUFFICIENT_PERMISSIONS");
        row("invite the owner", "POST", u"/organization/2/members"_s, "jonas",
            withEmail("jonas@melodeck.test"), 409, "ORG_CANNOT_INVITE_OWNER");
        row("venues", "GET", u"/venue?organization_id=1"_s, "jonas", nullptr, 200, "");
        row("venues of another organisation", "GET", u"/venue?organization_id=2"_s, "mara", nullptr,
            403, "ORG_FORBIDDEN");
        // A missing parameter is bad input (422), while naming an organisation one does not belong
        // to is a matter of access (403).
        row("venues without organisation", "GET", u"/venue"_s, "mara", nullptr, 422,
            "VALIDATION_ERROR");
        row("songs", "GET",
            u"/song?scope=personal&sort_by=title&sort_order=asc&page=1&page_size=20"_s, "mara",
            nullptr, 200, "");
        row("songs of no organisation", "GET",
            u"/song?scope=organization&sort_by=title&sort_order=asc&page=1&page_size=20"_s, "mara",
            nullptr, 422, "SONG_SCOPE_ORG_REQUIRED");
        // Unknown query parameters are refused and not ignored, so a misspelt filter in the
        // program fails here and does not silently return the wrong list.
        row("songs with unknown parameter", "GET", u"/song?scope=personal&colour=red"_s, "mara",
            nullptr, 422, "VALIDATION_ERROR");
        // An unknown value for search_in has a code of its own, unlike the unknown parameter in
        // the row above.
        row("songs with unknown search field", "GET",
            u"/song?scope=personal&search=river&search_in=chords"_s, "mara", nullptr, 422,
            "VALIDATION_SEARCH_FIELD_UNKNOWN");
        row("song", "GET", song.arg(choirSong), "jonas", nullptr, 200, "");
        row("song of another organisation", "GET", song.arg(bandSong), "mara", nullptr, 403,
            "SONG_FORBIDDEN");
        // Another user's personal song answers just like an id that does not exist, so the reply
        // does not reveal that the song is there. A song of a foreign organisation, by contrast,
        // answers 403.
        row("another user's personal song", "GET", song.arg(personalSong), "jonas", nullptr, 404,
            "SONG_NOT_FOUND");
        row("missing song", "GET", song.arg(9999), "mara", nullptr, 404, "SONG_NOT_FOUND");
        row("create song without schema", "POST", u"/song"_s, "mara",
            Json{{"title", "T"}, {"content", "[G]la"}}, 400, "CHORD_SCHEMA_UNSUPPORTED");
        // The header is sent and the rest of the body is valid, so the chord Xq is the one thing
        // left to refuse.
        row("create song with a bad chord", "POST", u"/song"_s, "mara",
            Json{{"title", "T"}, {"content", "[Xq]la"}, {"is_favorite", false}}, 422,
            "CHORD_VALIDATION_FAILED", true);
        row("create song", "POST", u"/song"_s, "mara",
            Json{{"title", "Morning Song"},
                 {"content", "[Verse 1]\n[G]Morning has [C]broken"},
                 {"is_favorite", false},
                 {"tags", {"morning"}}},
            201, "", true);
        // Chord and header are both fine here, which leaves the organisation as the reason for the
        // refusal.
        row("create song in a foreign organisation", "POST", u"/song"_s, "mara",
            Json{{"title", "T"}, {"content", "[G]la"}, {"organization_id", 2}}, 403,
            "ORG_FORBIDDEN", true);
        // The version check applies when a version is sent. Updates without base_song_version go
        // through, as updateStoresAndClearsTheReferenceLink shows.
        row("update song with a stale version", "PUT", song.arg(personalSong), "mara",
            Json{{"base_song_version", 99}, {"title", "X"}}, 409, "SONG_VERSION_CONFLICT", true);
        // Version 1 fits only while the song is as seeded. A row placed earlier that edits this
        // song could make it stale and turn the 200 into a 409. Json::array() sends an empty list
        // of tags.
        row("update organisation song as editor", "PUT", song.arg(choirSong), "jonas",
            Json{{"base_song_version", 1}, {"tags", Json::array()}}, 200, "", true);
        row("update song with a wrong type", "PUT", song.arg(personalSong), "mara",
            Json{{"tempo_bpm", "fast"}}, 422, "VALIDATION_ERROR", true);
        row("song settings", "GET", song.arg(personalSong) + u"/settings"_s, "mara", nullptr, 200,
            "");
        // A whole number written as a real is accepted here, unlike in the app settings.
        row("song settings patch", "PATCH", song.arg(personalSong) + u"/settings"_s, "mara",
            Json{{"song_preview_columns", 2.0}}, 200, "");
        row("song settings unknown key", "PATCH", song.arg(personalSong) + u"/settings"_s, "mara",
            Json{{"zoom", 2}}, 422, "VALIDATION_ERROR");
        row("song settings of another organisation", "GET", song.arg(bandSong) + u"/settings"_s,
            "mara", nullptr, 403, "SONG_FORBIDDEN");
        row("tag suggestions", "GET", u"/song/tags/suggest?query=fo&limit=20"_s, "mara", nullptr,
            200, "");
        row("songbooks", "GET", u"/songbook?scope=all_accessible"_s, "mara", nullptr, 200, "");
        row("songbook of another organisation", "GET", u"/songbook/%1"_s.arg(seaSongsBook), "mara",
            nullptr, 403, "SONGBOOK_FORBIDDEN");
        // Song 17 belongs to the choir and the book is personal, so the song is refused for its
        // kind although Mara may read it.
        row("organisation song into a personal songbook", "POST",
            u"/songbook/%1/songs"_s.arg(campfireBook), "mara",
            Json{{"song_id", choirSong}, {"order_index", 0}}, 422, "SONGBOOK_SONG_NOT_PERSONAL");
        // The seed already holds this song in the book. Neither refused row may add anything:
        // copyFlows later expects exactly 6 songs in it.
        row("song twice into a songbook", "POST", u"/songbook/%1/songs"_s.arg(campfireBook), "mara",
            Json{{"song_id", personalSong}, {"order_index", 0}}, 409,
            "SONGBOOK_SONG_ALREADY_PRESENT");
        row("remove a missing membership", "DELETE", u"/songbook/%1/songs/9999"_s.arg(campfireBook),
            "mara", nullptr, 404, "SONGBOOK_SONG_NOT_FOUND");
        // Asks for 2,000 songs on one page, so a limit on the page size below that would fail this
        // row.
        row("songbook songs", "GET",
            u"/songbook/%1/songs?sort_by=added_at&sort_order=desc&page=1&page_size=2000"_s.arg(
                campfireBook),
            "mara", nullptr, 200, "");
        row("unknown path", "GET", u"/nowhere"_s, "mara", nullptr, 404, "NOT_FOUND");
        // A known path with the wrong method gives 405, but the error code is the general
        // BAD_REQUEST and not NOT_FOUND.
        row("unknown method", "PATCH", u"/organization"_s, "mara", Json::object(), 405,
            "BAD_REQUEST");
    }

    // Turns one table row into a request: `who` becomes the headers, the body is sent as it
    // stands, and the reply is checked for its status, its code and its general shape.
    void endpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, who);
        QFETCH(QByteArray, body);
        QFETCH(bool, chordHeader);
        QFETCH(int, status);
        QFETCH(QString, code);

        QList<QPair<QByteArray, QByteArray>> headers;
        // These two senders must stay without a device-id, since its absence is what their rows
        // are about.
        if (who != "bare"_L1 && who != "mara-no-device"_L1)
            headers.append(qMakePair(QByteArray("device-id"), QByteArray("test-device")));
        // The text sent for "garbage" has the three dotted parts of a token but was not issued by
        // the server. It must give AUTH_INVALID_TOKEN and not AUTH_TOKEN_EXPIRED.
        const QHash<QString, QString> tokens{{u"mara"_s, m_mara},
                                             {u"mara-no-device"_s, m_mara},
                                             {u"jonas"_s, m_jonas},
                                             {u"expired"_s, m_expired},
                                             {u"garbage"_s, u"a.b.c"_s}};
        // A sender missing from the table, such as "none", "device" or "bare", gets no token
        // header at all, not an empty one.
        if (tokens.contains(who))
            headers.append(qMakePair(QByteArray("token"), tokens.value(who).toUtf8()));
        if (chordHeader)
            headers += chordSchema;
        // Applies only to the row "code request malformed", because the other row for this path
        // has a body. The text stops in the middle of an object, so it cannot be parsed.
        if (method == "POST" && path == "/auth/otp"_L1 && body.isEmpty())
            body = "{\"email\": ";

        const Answer answer = client().send(method, path, body, headers);
        // On a mismatch the raw reply is printed, because the status alone would not tell which
        // check refused the request.
        QVERIFY2(answer.status == status, answer.raw.constData());
        // For a successful row the expected code is empty, so this also fails if a good reply
        // carries an error code.
        QCOMPARE(answer.code(), code);
        if (status >= 400) {
            QVERIFY(answer.body["detail"].is_string());
            QVERIFY(!answer.body["detail"].get<std::string>().empty());
        } else {
            QVERIFY(answer.body["meta"].is_object());
        }
    }

    // The catalogue is the program's own, and an unchanged one is a 304 by its tag.
    void catalogueHonoursItsTag()
    {
        // Sent without headers, as the route is open. The reply is then read with the program's
        // own ChordCatalog.
        const Answer first = client().send("GET", u"/chord-catalog?schema_version=1"_s, {}, {});
        QCOMPARE(first.status, 200);
        const ChordCatalog catalog = ChordCatalog::fromJson(first.body["content"]);
        QVERIFY(catalog.revision() > 0);
        // The tag is built from the revision just read, with its quotes, which are part of the
        // value in HTTP: revision 7 would give "catalog-7" in quotes. It is not copied from a
        // header of the first reply, so the format of the tag is tested as well.
        const Answer again = client().send(
            "GET", u"/chord-catalog?schema_version=1"_s, {},
            {{"If-None-Match",
              "\"catalog-%1\""_ba.replace("%1", QByteArray::number(catalog.revision()))}});
        QCOMPARE(again.status, 304);

        // The switch is fixed when a client is made, so it needs its own client. Without the
        // catalogue, the path answers 404 to the same request that gave 200 above.
        StandinOptions options;
        options.serveCatalog = false;
        StandinClient bare(options);
        QCOMPARE(bare.send("GET", u"/chord-catalog?schema_version=1"_s, {}, {}).status, 404);
    }

    // A chord refusal lists the blocking issues the way the editor maps them back.
    void chordRefusalCarriesIssues()
    {
        // The song has two faults of different kinds: a chord in the text, and a key outside it.
        const Answer answer = client().call(
            "POST", u"/song"_s, m_mara,
            Json{{"title", "T"}, {"content", "[G]one [Xq]two"}, {"original_key", "Q"}},
            chordSchema);
        QCOMPARE(answer.status, 422);
        const Json issues = answer.body["params"]["issues"];
        // The chord in the text is expected first and the field second; the checks below rely on
        // that order.
        QCOMPARE(issues.size(), 2u);
        QCOMPARE(QString::fromStdString(issues[0]["token"].get<std::string>()), u"Xq"_s);
        // The index counts from 0 over all chords, including the good ones: in "[G]one [Xq]two", G
        // is 0 and Xq is 1. Counting only bad chords would give 0, and the editor would mark G.
        QCOMPARE(issues[0]["token_index"].get<qint64>(), 1);
        QCOMPARE(issues[0]["blocking"].get<bool>(), true);
        QCOMPARE(QString::fromStdString(issues[1]["field"].get<std::string>()), u"original_key"_s);
    }

    // What the stand-in sends reads with the program's own records.
    void repliesReadAsRecords()
    {
        // Returns a copy, not a reference. The loops below pass in a temporary Answer, which
        // before C++23 is gone before the first turn, so a reference into its body would dangle.
        // at() also throws if there is no content.
        const auto content = [](const Answer &answer) { return answer.body.at("content"); };
        const UserResponse user =
            StandardResponse<UserResponse>::fromJson(
                client().call("GET", u"/user/me"_s, m_mara).body, &UserResponse::fromJson)
                .content();
        // The last name matches what the "rename" row in endpoints_data writes to this same
        // client.
        QCOMPARE(user.displayName(), u"Mara Lind"_s);
        QVERIFY(user.appSettings().has_value());

        const Answer songs = client().call(
            "GET",
            u"/song?scope=all_accessible&sort_by=title&sort_order=asc&page=1&page_size=100"_s,
            m_mara);
        const auto page =
            PaginatedResponse<SongResponse>::fromJson(songs.body, &SongResponse::fromJson);
        // Asks for up to 100 and expects more than 25, which shows that the page size asked for is
        // used and that the list is not cut to a shorter page.
        QVERIFY(page.content().size() > 25);
        QVERIFY(page.content().first().chordValidation().isValid());
        // Mara is only invited to organisation 2, so none of its songs may appear. This holds as
        // long as no test accepts her invitation on the shared client; invitationAccepted uses a
        // fresh one for that.
        QVERIFY(std::none_of(page.content().cbegin(), page.content().cend(),
                             [](const SongResponse &s) { return s.organizationId() == 2; }));

        // A missing count is taken as 0, so a songbook without one fails just like an empty
        // songbook.
        for (const Json &item :
             content(client().call("GET", u"/songbook?scope=all_accessible"_s, m_mara)))
            QVERIFY(SongbookResponse::fromJson(item).songCount().value_or(0) > 0);
        for (const Json &item : content(client().call("GET", u"/organization"_s, m_jonas)))
            OrganizationResponse::fromJson(item);
        const Json invitations =
            content(client().call("GET", u"/user/me/invitations?page=1&page_size=50"_s, m_mara));
        // Exactly one invitation must still be open, which again depends on nobody answering it on
        // the shared client.
        QCOMPARE(invitations.size(), 1u);
        QCOMPARE(InvitationResponse::fromJson(invitations[0]).organizationName(),
                 u"Harbour Folk Band"_s);
        // The settings rows in endpoints_data change song 1 and not this one, so nothing has been
        // stored for it and the reply names the default as its source.
        const SongSettingsResponse settings = SongSettingsResponse::fromJson(
            content(client().call("GET", u"/song/%1/settings"_s.arg(choirSong), m_jonas)));
        QCOMPARE(settings.source(), u"default"_s);

        // The choir's venues, by name; one has no address.
        QStringList venues;
        // Each venue becomes "name|address", with "-" for a missing address, so one comparison
        // checks names, addresses, count and order together.
        for (const Json &item :
             content(client().call("GET", u"/venue?organization_id=1"_s, m_jonas))) {
            const VenueResponse venue = VenueResponse::fromJson(item);
            QCOMPARE(venue.organizationId(), 1);
            venues.append(venue.name() + u'|' + venue.address().value_or(u"-"_s));
        }
        QCOMPARE(venues,
                 (QStringList{u"Parish Hall|14 Abbey Lane, Kelton"_s, u"Riverside Care Home|-"_s,
                              u"St. Columba Church|12 Abbey Lane, Kelton"_s}));
    }

    // Access tokens expire after their lifetime; a refresh rotates both tokens and the
    // old refresh token stops working.
    void refreshRotatesTokens()
    {
        // The short lifetime keeps the arithmetic small: a token of 60 s is expired after
        // advancing 61 s. A separate client is needed, since moving the shared clock would age the
        // shared tokens.
        StandinOptions options;
        options.tokenLifetime = std::chrono::seconds(60);
        StandinClient short_(options);
        const TokenPair first = TokenPair::fromJson(short_.signIn(u"jonas@melodeck.test"_s));
        QCOMPARE(short_.call("GET", u"/user/me"_s, first.accessToken()).status, 200);
        short_.advance(61);
        QCOMPARE(short_.call("GET", u"/user/me"_s, first.accessToken()).code(),
                 u"AUTH_TOKEN_EXPIRED"_s);

        // Built once and sent twice, so the second attempt differs from the first only in that its
        // refresh token has been used.
        const Json request{{"access_token", first.accessToken().toStdString()},
                           {"refresh_token", first.refreshToken().toStdString()}};
        // The access token in the body is expired by now, and the refresh must work all the same.
        // The new token is then good at the moved time.
        const Answer refreshed = short_.call("POST", u"/auth/refresh-token"_s, {}, request);
        QCOMPARE(refreshed.status, 200);
        const TokenPair second = TokenPair::fromJson(refreshed.body["content"]);
        QVERIFY(second.refreshToken() != first.refreshToken());
        QCOMPARE(short_.call("GET", u"/user/me"_s, second.accessToken()).status, 200);
        // Replays the spent refresh token, which must be unknown now even though it never ran out.
        QCOMPARE(short_.call("POST", u"/auth/refresh-token"_s, {}, request).code(),
                 u"AUTH_INVALID_TOKEN"_s);
        // The token says when it was issued, so a client can tell its lifetime.
        const QString token = second.accessToken();
        // The times are read against the client's own now(), because its clock has been moved on
        // by 61 s. The distance between issue and expiry must be the configured 60 s.
        QCOMPARE(jwtIssuedAt(token, short_.now())->secsTo(*jwtExpiresAt(token, short_.now())), 60);
    }

    // With refreshes refused, a valid refresh token is turned down and the session ends
    // with its access token.
    void refusedRefresh()
    {
        // The option changes the answer to the refresh only. Signing in still returns a full pair
        // of tokens.
        StandinOptions options;
        options.refuseRefresh = true;
        StandinClient refusing(options);
        const TokenPair pair = TokenPair::fromJson(refusing.signIn(u"jonas@melodeck.test"_s));
        const Json request{{"access_token", pair.accessToken().toStdString()},
                           {"refresh_token", pair.refreshToken().toStdString()}};
        const Answer refused = refusing.call("POST", u"/auth/refresh-token"_s, {}, request);
        QCOMPARE(refused.status, 401);
        QCOMPARE(refused.code(), u"AUTH_INVALID_TOKEN"_s);
        // The refusal must not end the session early: the access token keeps working for the rest
        // of its lifetime.
        QCOMPARE(refusing.call("GET", u"/user/me"_s, pair.accessToken()).status, 200);
    }

    // 10,000 generated songs page without gaps or repeats, in the order asked for.
    void pagingOverTenThousandSongs()
    {
        StandinOptions options;
        options.songs = 10'000;
        StandinClient large(options);
        const QString token = large.accessToken(u"mara@melodeck.test"_s);
        // The search term leaves out the seeded songs, so the totals below count generated ones
        // alone. The first arg() fills the page and the second the page size, as arg() replaces
        // the lowest marker left.
        const QString query =
            u"/song?scope=personal&search=Generated&sort_by=title&sort_order=desc&page=%1&page_size=%2"_s;

        const Answer first = large.call("GET", query.arg(1).arg(500), token);
        QCOMPARE(first.body["meta"]["total_items"].get<qint64>(), 10'000);
        // The numbers in the titles are padded to five digits, so sorting by text is the same as
        // sorting by number. Without padding, "9999" would come before "10000" in descending
        // order.
        QCOMPARE(QString::fromStdString(first.body["content"][0]["title"].get<std::string>()),
                 u"Generated song 10000"_s);
        // 20 pages of 500 make 10,000 songs. As each page must be full, a song that appears twice
        // would leave the set short, so its final size rules out both repeats and gaps.
        QSet<qint64> seen;
        for (int page = 1; page <= 20; ++page) {
            const Answer answer = large.call("GET", query.arg(page).arg(500), token);
            QCOMPARE(answer.body["content"].size(), 500u);
            for (const Json &song : answer.body["content"])
                seen.insert(song["id"].get<qint64>());
        }
        QCOMPARE(seen.size(), 10'000);
        // A page past the end is an empty list and not an error.
        QCOMPARE(large.call("GET", query.arg(21).arg(500), token).body["content"].size(), 0u);
        // 333 full pages of 30 cover 9,990 songs, so page 334 holds the last 10. Its tenth entry
        // must be the lowest number, since the order is descending.
        const Answer last = large.call("GET", query.arg(334).arg(30), token);
        QCOMPARE(last.body["content"].size(), 10u);
        QCOMPARE(QString::fromStdString(last.body["content"][9]["title"].get<std::string>()),
                 u"Generated song 00001"_s);

        // The id list takes neither a page nor a search here, so one reply holds all the personal
        // songs: the 10,000 generated ones and 26 that the search above left out.
        const Answer ids =
            large.call("GET", u"/song/ids?scope=personal&sort_by=title&sort_order=asc"_s, token);
        QCOMPARE(ids.body["meta"]["total_items"].get<qint64>(), 10'026); // and 10 imported
        QCOMPARE(ids.body["content"].size(), 10'026u);
    }

    // Songs, sessions and settings stay in the state file across a restart.
    void stateSurvivesRestart()
    {
        // Declared before both clients and so destroyed after them, which keeps the folder in
        // place while either one runs.
        QTemporaryDir folder;
        QString token;
        qint64 songId = 0;
        {
            // The inner block ends the first client before the second opens the same folder.
            // Without it, two servers would share one state file and nothing would have been
            // restarted.
            StandinClient before({}, folder.path());
            token = before.accessToken(u"jonas@melodeck.test"_s);
            const Answer created = before.call("POST", u"/song"_s, token,
                                               Json{{"title", "Evening Hymn"},
                                                    {"content", "[D]Glory to [G]thee"},
                                                    {"organization_id", 1}},
                                               chordSchema);
            QCOMPARE(created.status, 201);
            songId = created.body["content"]["id"].get<qint64>();
        }
        StandinClient after({}, folder.path());
        // The token comes from the first run. That it is accepted here shows the session was kept,
        // not only the song.
        const Answer song = after.call("GET", u"/song/%1"_s.arg(songId), token);
        QCOMPARE(song.status, 200);
        QCOMPARE(QString::fromStdString(song.body["content"]["title"].get<std::string>()),
                 u"Evening Hymn"_s);
        // Still two members, so restarting neither loses the seeded ones nor adds them a second
        // time.
        QCOMPARE(after.call("GET", u"/organization/1/members"_s, token).body["content"].size(), 2u);
    }

    // A deleted song waits in the recently deleted list until it is revived.
    void deleteAndRevive()
    {
        // Works on a song of its own, so no seeded song that other tests rely on is ever deleted.
        const Answer created =
            client().call("POST", u"/song"_s, m_mara,
                          Json{{"title", "Passing Song"}, {"content", "[C]la"}}, chordSchema);
        const qint64 id = created.body["content"]["id"].get<qint64>();
        QCOMPARE(client().call("DELETE", u"/song/%1"_s.arg(id), m_mara).status, 200);
        QCOMPARE(client().call("GET", u"/song/%1"_s.arg(id), m_mara).status, 404);

        const Answer deleted = client().call(
            "GET", u"/song/recently-deleted?scope=personal&page=1&page_size=20"_s, m_mara);
        // Read with the program's record, so the two dates that make up the 30 days must be in a
        // form it understands.
        const auto page = PaginatedResponse<RecentlyDeletedSongResponse>::fromJson(
            deleted.body, &RecentlyDeletedSongResponse::fromJson);
        QCOMPARE(page.content().first().id(), id);
        QCOMPARE(
            page.content().first().deletedAt().daysTo(page.content().first().restoreExpiresAt()),
            30);

        // Reviving brings the song back under the same id, which the last read proves.
        QCOMPARE(client().call("POST", u"/song/%1/revive"_s.arg(id), m_mara).status, 200);
        QCOMPARE(client().call("GET", u"/song/%1"_s.arg(id), m_mara).status, 200);
    }

    // A profile photo is an image of at most 5 MB.
    // Each part's data ends at its own delimiter, also where its headers' blank line is the
    // delimiter's line break.
    void multipartPartsEndAtTheirDelimiter_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("data"); // each part's name=data
        // The last part and the closing delimiter, appended in each case. If the first part is
        // read too far, this part is lost from the list.
        const QByteArray second =
            "--b\r\nContent-Disposition: form-data; name=\"c\"\r\n\r\nz\r\n--b--\r\n";
        const QByteArray first = "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n";
        QTest::newRow("two parts") << first + "x\r\n" + second << QStringList{u"a=x"_s, u"c=z"_s};
        QTest::newRow("an empty part") << first + "\r\n" + second << QStringList{u"a="_s, u"c=z"_s};
        // The headers end in \r\n\r\n and --b follows at once, so the second line break is both
        // the blank line and the start of the delimiter. A parser that looks for \r\n--b only
        // after the blank line would miss it, run on to the closing delimiter and never report c.
        QTest::newRow("a blank line that is the delimiter's")
            << first + second << QStringList{u"a="_s, u"c=z"_s};
    }

    // Hands a request straight to parseMultipart, so only the splitting is tested. The boundary in
    // the header, b, must match the one in the bodies.
    void multipartPartsEndAtTheirDelimiter()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, data);
        HttpRequest request;
        request.headers = {{"Content-Type", "multipart/form-data; boundary=b"}};
        request.body = body;
        QStringList read;
        // Writing "name=data" keeps an empty part visible as "a=", so it cannot be mistaken for a
        // missing one.
        for (const melodeck::standin::FormPart &part : parseMultipart(request))
            read.append(part.name + u'=' + QString::fromUtf8(part.data));
        QCOMPARE(read, data);
    }

    void profilePhotoChecks_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QByteArray png;
        // Makes a real PNG in memory, so the test needs no image file and the accepted case holds
        // bytes that can be decoded.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        QTest::newRow("image") << png << u"face.png"_s << 200 << QString();
        QTest::newRow("not an image")
            << QByteArray("just some words") << u"face.txt"_s << 422 << u"FILE_INVALID_TYPE"_s;
        // The data starts as a valid PNG and is followed by 5 * 1024 * 1024 = 5,242,880 zero
        // bytes, so it passes the limit by just the length of the small image. Only its size can
        // be the reason for the refusal.
        QTest::newRow("over 5 MB") << png + QByteArray(5 * 1024 * 1024, '\0') << u"face.png"_s
                                   << 413 << u"FILE_TOO_LARGE"_s;
    }
    // Uploads the data as Jonas in a hand-written form. The part is declared as octet-stream even
    // for the real image, which must still be accepted, so the declared type cannot be what
    // decides.
    void profilePhotoChecks()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(int, status);
        QFETCH(QString, code);
        const QByteArray boundary = "photo-boundary";
        // Each delimiter is "--" plus the boundary, and the last one has "--" after it as well.
        // The line break before it belongs to the delimiter and not to the photo.
        QByteArray body =
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
            fileName.toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + data +
            "\r\n--" + boundary + "--\r\n";
        const Answer answer =
            client().send("POST", u"/user/me/photo"_s, body,
                          {{"device-id", "test-device"},
                           {"token", m_jonas.toUtf8()},
                           {"Content-Type", "multipart/form-data; boundary=" + boundary}});
        QCOMPARE(answer.status, status);
        // A refusal is judged by its code; a success must give the address of the stored photo.
        if (!code.isEmpty())
            QCOMPARE(QString::fromStdString(answer.body.value("code", "")), code);
        else
            QVERIFY(answer.body["content"]["profile_photo_url"].is_string());
    }

    // An update clears a value with an empty text, and the tempo with 0.
    void updateClearsValues()
    {
        const Answer created = client().call("POST", u"/song"_s, m_mara,
                                             Json{{"title", "Clearing Song"},
                                                  {"content", "[C]la"},
                                                  {"artist", "Ann"},
                                                  {"tempo_bpm", 90}},
                                             chordSchema);
        const qint64 id = created.body["content"]["id"].get<qint64>();
        // Takes the version from the reply to the creation, so the update passes the version check
        // and tests the clearing alone.
        const Answer updated =
            client().call("PUT", u"/song/%1"_s.arg(id), m_mara,
                          Json{{"base_song_version", created.body["content"]["version"]},
                               {"artist", ""},
                               {"tempo_bpm", 0}},
                          chordSchema);
        QCOMPARE(updated.status, 200);
        const SongResponse song = SongResponse::fromJson(updated.body["content"]);
        // The value sent as "artist" is read back through author(). It must be absent and not an
        // empty text.
        QCOMPARE(song.author(), std::nullopt);
        QCOMPARE(song.tempoBpm(), std::nullopt);
        // 0 is the one special value: it clears the tempo, while -1 is an error and not another
        // way to clear it.
        QCOMPARE(
            client()
                .call("PUT", u"/song/%1"_s.arg(id), m_mara, Json{{"tempo_bpm", -1}}, chordSchema)
                .status,
            422);
    }

    // The reference link is stored by a text and cleared by null; another kind is refused.
    void updateStoresAndClearsTheReferenceLink()
    {
        const Answer created =
            client().call("POST", u"/song"_s, m_mara,
                          Json{{"title", "Linked Song"}, {"content", "[C]la"}}, chordSchema);
        const qint64 id = created.body["content"]["id"].get<qint64>();
        // Sends the link and nothing else, with no version, so it also shows that a partial update
        // is accepted.
        const Answer linked =
            client().call("PUT", u"/song/%1"_s.arg(id), m_mara,
                          Json{{"audio_url", "https://example.org/demo.mp3"}}, chordSchema);
        QCOMPARE(linked.status, 200);
        QCOMPARE(SongResponse::fromJson(linked.body["content"]).audioUrl(),
                 std::optional(u"https://example.org/demo.mp3"_s));
        // Here null clears the value, where the artist takes an empty text. The server must
        // therefore tell a null apart from a key that was not sent.
        const Answer cleared = client().call("PUT", u"/song/%1"_s.arg(id), m_mara,
                                             Json{{"audio_url", nullptr}}, chordSchema);
        QCOMPARE(cleared.status, 200);
        QCOMPARE(SongResponse::fromJson(cleared.body["content"]).audioUrl(), std::nullopt);
        // A number is neither a text nor null, so it must be refused and not turned into text.
        QCOMPARE(
            client()
                .call("PUT", u"/song/%1"_s.arg(id), m_mara, Json{{"audio_url", 5}}, chordSchema)
                .status,
            422);
    }

    // Copying previews the conflicts by title and makes the copies it was told to.
    void copyFlows()
    {
        const Json target{{"type", "personal"}};
        const Answer preview =
            client().call("POST", u"/song/copy/bulk/preview"_s, m_jonas,
                          Json{{"source_song_ids", {choirSong}}, {"target", target}});
        QCOMPARE(preview.status, 403); // Jonas may not copy out of the choir
        const Answer own =
            client().call("POST", u"/song/copy/bulk/preview"_s, m_mara,
                          Json{{"source_song_ids", {choirSong}}, {"target", target}});
        // Mara has no personal song with this title yet. A test that copied the song to her
        // earlier on the shared client would break this check.
        QCOMPARE(own.body["content"]["songs"][0]["conflicts"].size(), 0u);
        // The inner braces make a list holding one decision, an object with the source and what to
        // do with it.
        const Answer copied = client().call(
            "POST", u"/song/copy/bulk"_s, m_mara,
            Json{{"target", target},
                 {"songs", {{{"source_song_id", choirSong}, {"resolution", "new_copy"}}}}});
        QCOMPARE(copied.status, 200);
        // The copy remembers which song it came from.
        QCOMPARE(SongResponse::fromJson(copied.body["content"][0]).originalSongId(), choirSong);

        // The same preview as before, but the copy just made now has the same title, so exactly
        // one conflict is reported.
        const Answer again =
            client().call("POST", u"/song/copy/bulk/preview"_s, m_mara,
                          Json{{"source_song_ids", {choirSong}}, {"target", target}});
        QCOMPARE(again.body["content"]["songs"][0]["conflicts"].size(), 1u);

        const Answer bookPreview = client().call(
            "POST", u"/songbook/%1/copy-to-personal/preview"_s.arg(campfireBook), m_mara);
        const Json songs = bookPreview.body["content"]["songs"];
        QCOMPARE(songs.size(), 6u);
        Json decisions = Json::array();
        // Gives one decision for each song in the preview, since the copy expects the full set.
        for (const Json &song : songs)
            decisions.push_back(
                {{"source_song_id", song["source_song_id"]}, {"resolution", "new_copy"}});
        const Answer book =
            client().call("POST", u"/songbook/%1/copy-to-personal"_s.arg(campfireBook), m_mara,
                          Json{{"songs", decisions}});
        QCOMPARE(SongbookResponse::fromJson(book.body["content"]).songCount(), 6);
        // Leaves five decisions for a book of six songs. The copy must then be refused as a whole
        // and not carried out for the five.
        decisions.erase(decisions.begin());
        QCOMPARE(client()
                     .call("POST", u"/songbook/%1/copy-to-personal"_s.arg(campfireBook), m_mara,
                           Json{{"songs", decisions}})
                     .code(),
                 u"SONGBOOK_COPY_SONGS_MISMATCH"_s);
    }

    // An invitation is accepted by the invited user and then shows in their organisations.
    void invitationAccepted()
    {
        // A fresh server is needed because accepting changes what Mara may see, while other tests
        // rely on her being shut out of the band on the shared one.
        StandinClient fresh;
        const QString mara = fresh.accessToken(u"mara@melodeck.test"_s);
        QCOMPARE(fresh.call("GET", u"/song/%1"_s.arg(bandSong), mara).status, 403);
        // The 1 at the end of the path is Mara's user id, and she answers for herself with her own
        // token.
        const Answer accepted =
            fresh.call("PUT", u"/organization/2/members/1"_s, mara, Json{{"status", "ACCEPTED"}});
        QCOMPARE(accepted.status, 200);
        QCOMPARE(QString::fromStdString(accepted.body["content"]["status"].get<std::string>()),
                 u"ACCEPTED"_s);
        // The choir she owns and the band she has just joined.
        QCOMPARE(fresh.call("GET", u"/organization"_s, mara).body["content"].size(), 2u);
        QCOMPARE(fresh.call("GET", u"/song/%1"_s.arg(bandSong), mara).status, 200);
        // An invitation can be answered once: after accepting, it can no longer be declined.
        QCOMPARE(
            fresh.call("PUT", u"/organization/2/members/1"_s, mara, Json{{"status", "DECLINED"}})
                .code(),
            u"VALIDATION_ERROR"_s);
    }

    // A member may invite with the invite right, but grant only rights they hold, and may
    // not take a member out without the right to edit the organisation; the owner may both.
    void membersGrantOnlyTheirOwnRights()
    {
        StandinClient fresh;
        const QString mara = fresh.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = fresh.accessToken(u"jonas@melodeck.test"_s);
        const QString kim = fresh.accessToken(u"kim@melodeck.test"_s);
        // Asks the server for the id behind a token, so the member paths below do not depend on
        // seeded numbers.
        const auto idOf = [&fresh](const QString &token) {
            return fresh.call("GET", u"/user/me"_s, token).body["content"]["id"].get<qint64>();
        };
        const qint64 jonasId = idOf(jonas);
        const qint64 kimId = idOf(kim);
        // Gives Jonas two rights and leaves the others false. Those others are what he must not be
        // able to pass on.
        Json rights = permissionsNone;
        rights["can_edit_songs"] = true;
        rights["can_invite_members"] = true;
        QCOMPARE(
            fresh
                .call("PUT", u"/organization/1/members/%1/permissions"_s.arg(jonasId), mara, rights)
                .status,
            200);

        // Two rights Jonas lacks, each tried alone, so the permission named in the reply must be
        // the one just asked for and not merely some missing right.
        for (const char *right : {"can_edit_organization", "can_copy_out_of_organization"}) {
            Json invitation = withEmail("kim@melodeck.test");
            invitation[right] = true;
            const Answer refused =
                fresh.call("POST", u"/organization/1/members"_s, jonas, invitation);
            QCOMPARE(refused.status, 403);
            QCOMPARE(refused.code(), u"ORG_INSUFFICIENT_PERMISSIONS"_s);
            QCOMPARE(
                QString::fromStdString(refused.body["params"]["permission"].get<std::string>()),
                QString::fromLatin1(right));
        }
        // Jonas holds this right himself, so the same invitation with it must go through. That
        // shows the refusals above were about the rights and not about Kim.
        Json invitation = withEmail("kim@melodeck.test");
        invitation["can_edit_songs"] = true;
        QCOMPARE(fresh.call("POST", u"/organization/1/members"_s, jonas, invitation).status, 200);
        const QString kimRow = u"/organization/1/members/%1"_s.arg(kimId);
        // Kim has to accept with her own token; only then is there a member for the next steps to
        // remove.
        QCOMPARE(fresh.call("PUT", kimRow, kim, Json{{"status", "ACCEPTED"}}).status, 200);

        const Answer removal = fresh.call("DELETE", kimRow, jonas);
        QCOMPARE(removal.status, 403);
        QCOMPARE(removal.code(), u"ORG_INSUFFICIENT_PERMISSIONS"_s);
        // Setting the status to REMOVED is a second way to take someone out, so it must be guarded
        // like the DELETE.
        QCOMPARE(fresh.call("PUT", kimRow, jonas, Json{{"status", "REMOVED"}}).code(),
                 u"ORG_INSUFFICIENT_PERMISSIONS"_s);
        // Mara, Jonas and Kim: neither attempt took effect.
        QCOMPARE(fresh.call("GET", u"/organization/1/members"_s, mara).body["content"].size(), 3u);

        // The owner grants what she likes and removes whom she likes.
        Json all = withEmail("kim@melodeck.test");
        // The binding refers to the values inside the object, so assigning changes the invitation
        // itself. The address is passed over, as it must stay a text.
        for (auto &[key, value] : all.items()) {
            if (key != "email")
                value = true;
        }
        // Kim is taken out first, so the invitation that follows goes to someone who is not a
        // member.
        QCOMPARE(fresh.call("DELETE", kimRow, mara).status, 200);
        QCOMPARE(fresh.call("POST", u"/organization/1/members"_s, mara, all).status, 200);
    }

    // After five wrong codes for an address even the right one is refused until a new code
    // is asked for; another address is not affected.
    void wrongSignInCodesAreCapped()
    {
        // Needs its own server, because the row "wrong code" in endpoints_data has already sent a
        // wrong code for Mara to the shared one.
        StandinClient fresh;
        const auto token = [&fresh](const char *email, const char *code) {
            return fresh.send("POST", u"/auth/token"_s,
                              QByteArray::fromStdString(
                                  Json{{"email", email}, {"one_time_password", code}}.dump()));
        };
        const auto askForCode = [&fresh](const char *email) {
            return fresh.send("POST", u"/auth/otp"_s,
                              QByteArray::fromStdString(Json{{"email", email}}.dump()));
        };
        QCOMPARE(askForCode("mara@melodeck.test").status, 200);
        QCOMPARE(askForCode("jonas@melodeck.test").status, 200);
        // The wrong codes go to "Mara@" with a capital and the right one below to "mara@". The cap
        // must hold for both, or changing the case would give a new set of attempts.
        for (int attempt = 0; attempt < 5; ++attempt)
            QCOMPARE(token("Mara@melodeck.test", "000000").code(), u"AUTH_INVALID_OTP"_s);
        // The sixth attempt. The code is right, so a 429 here can only come from the five before
        // it.
        const Answer capped = token("mara@melodeck.test", "123456");
        QCOMPARE(capped.status, 429);
        QCOMPARE(capped.code(), u"RATE_LIMITED"_s);
        QCOMPARE(token("jonas@melodeck.test", "123456").status, 200);

        // The code itself is still 123456 afterwards, so what the new request changes is the count
        // of wrong attempts.
        QCOMPARE(askForCode("mara@melodeck.test").status, 200);
        QCOMPARE(token("mara@melodeck.test", "123456").status, 200);
    }

    // Nothing a client sends makes the stand-in fail with a server error.
    void badInputNeverFails_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("array body") << QByteArray("PUT") << u"/user/me"_s << QByteArray("[1,2]");
        QTest::newRow("deep nesting")
            << QByteArray("PATCH") << u"/user/me/app-settings"_s << QByteArray(5000, '[');
        // The length is given because the text contains a zero byte, at which a plain literal
        // would end: three bytes and the seven letters of "garbage" make 10.
        QTest::newRow("not json") << QByteArray("POST") << u"/song"_s
                                  << QByteArray("\xff\xfe\x00garbage", 10);
        // Twenty digits, while the largest signed 64-bit number has nineteen, so the id cannot be
        // converted and must be refused cleanly.
        QTest::newRow("huge id") << QByteArray("GET") << u"/song/99999999999999999999"_s
                                 << QByteArray();
        QTest::newRow("negative page")
            << QByteArray("GET") << u"/song?scope=personal&page=-1"_s << QByteArray();
        QTest::newRow("photo not a form")
            << QByteArray("POST") << u"/user/me/photo"_s << QByteArray("{}");
        QTest::newRow("copy songs not a list")
            << QByteArray("POST") << u"/song/copy/bulk"_s
            << QByteArray(R"({"target":{"type":"personal"},"songs":7})");
        QTest::newRow("copy target unknown")
            << QByteArray("POST") << u"/song/copy/bulk/preview"_s
            << QByteArray(R"({"source_song_ids":[1],"target":{"type":"moon"}})");
        // The search text decodes to a quote, a semicolon and a statement. It has to be treated as
        // plain text to look for.
        QTest::newRow("quote in search")
            << QByteArray("GET") << u"/song?scope=personal&search=%27%3B%20DROP%20TABLE%20songs"_s
            << QByteArray();
    }

    // Sends the odd request with a good token, device-id and schema version, so it is not turned
    // away for a missing header before its content is looked at.
    void badInputNeverFails()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const Answer answer = client().send(
            method, path, body,
            {{"device-id", "d"}, {"token", m_mara.toUtf8()}, {"X-Chord-Schema-Version", "1"}});
        // Above 0 means that a reply came at all. A success is allowed too, since some of the
        // input is merely strange; what is ruled out is a status of 500 or more.
        QVERIFY2(answer.status > 0 && answer.status < 500, answer.raw.constData());
        QVERIFY(answer.status < 400 || !answer.code().isEmpty());
        // An ordinary request afterwards shows that the server is still up and still answers
        // properly.
        QCOMPARE(client().call("GET", u"/song/%1"_s.arg(personalSong), m_mara).status, 200);
    }

    // One parse builds every body: a value nested 60,000 deep before a further key, which the
    // parse copies as its object grows, is refused there, on an open route as on a stored one.
    void deepValueBeforeAFurtherKeyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Each bracket is closed, so the text is well-formed JSON and only its depth can be the
        // reason to refuse it.
        const QByteArray deep = QByteArray(60000, '[') + QByteArray(60000, ']');
        QTest::newRow("a sign-in code request")
            << QByteArray("POST") << u"/auth/otp"_s
            << "{\"x\":" + deep + ",\"email\":\"mara@melodeck.test\"}";
        // The deep value sits inside the settings of an item and a valid key follows it, so the
        // object has to grow while it already holds the deep value.
        QTest::newRow("a slideshow's settings")
            << QByteArray("PUT") << u"/setlist/4/media"_s
            << R"({"items":[{"type":"countdown","settings":{"x":)" + deep +
                   R"(,"countdown_duration_seconds":60}}]})";
    }

    void deepValueBeforeAFurtherKeyIsRefused()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // Taken before the request, for the comparison at the end: the refused body must leave the
        // stored slideshow unchanged, byte for byte.
        const Answer slideshow = client().call("GET", u"/setlist/4/media"_s, m_mara);
        const Answer answer =
            client().send(method, path, body, {{"device-id", "d"}, {"token", m_mara.toUtf8()}});
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.code(), u"BAD_REQUEST"_s);
        QCOMPARE(client().call("GET", u"/setlist/4/media"_s, m_mara).raw, slideshow.raw);
    }

    // A rate of 1.0 makes failure certain, so the test does not depend on chance. The token "x" is
    // not a real one, yet the answer is 503 and not 401: the fault comes before the sign-in check.
    // Being offline is different again, as no HTTP reply arrives and only the network error can be
    // checked.
    void faultSwitches()
    {
        StandinOptions failing;
        failing.failRate = 1.0;
        StandinClient broken(failing);
        const Answer answer = broken.call("GET", u"/user/me"_s, u"x"_s);
        QCOMPARE(answer.status, 503);
        QVERIFY(!answer.code().isEmpty());

        StandinOptions offline;
        offline.offlineAfter = std::chrono::milliseconds(0);
        StandinClient gone(offline);
        QVERIFY(gone.call("GET", u"/user/me"_s, u"x"_s).error != QNetworkReply::NoError);
    }

    // An empty error means that the arguments must be accepted. Otherwise the whole message is
    // compared, so a change of wording must be made here too.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("defaults") << QStringList{} << QString();
        // Uses each of the units ms, s and m, whose converted values options() checks.
        QTest::newRow("all switches") << QStringList{u"--port"_s,           u"0"_s,
                                                     u"--fixed-code"_s,     u"123456"_s,
                                                     u"--token-lifetime"_s, u"60s"_s,
                                                     u"--songs"_s,          u"10000"_s,
                                                     u"--latency"_s,        u"800ms"_s,
                                                     u"--fail-rate"_s,      u"0.1"_s,
                                                     u"--offline-after"_s,  u"2m"_s,
                                                     u"--ws-drop-every"_s,  u"30s"_s,
                                                     u"--reset"_s,          u"--refuse-refresh"_s}
                                      << QString();
        QTest::newRow("short code")
            << QStringList{u"--fixed-code"_s, u"123"_s} << u"--fixed-code needs six digits"_s;
        QTest::newRow("lifetime without unit")
            << QStringList{u"--token-lifetime"_s, u"60"_s}
            << u"--token-lifetime needs a duration of at least 1s, e.g. 60s"_s;
        QTest::newRow("rate above one")
            << QStringList{u"--fail-rate"_s, u"2"_s} << u"--fail-rate needs a number from 0 to 1"_s;
        // The minimum depends on the option: 10ms is refused here, while the latency above may be
        // 800ms.
        QTest::newRow("socket drops too often")
            << QStringList{u"--ws-drop-every"_s, u"10ms"_s}
            << u"--ws-drop-every needs a duration of at least 1s, e.g. 30s"_s;
        QTest::newRow("stray argument") << QStringList{u"now"_s} << u"Unexpected argument: now"_s;
    }

    // parseOptions returns either the options or a message, and the test first checks which of the
    // two it holds before reading it.
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const auto parsed = parseOptions(arguments);
        if (error.isEmpty()) {
            QVERIFY(std::holds_alternative<StandinOptions>(parsed));
        } else {
            QVERIFY(std::holds_alternative<QString>(parsed));
            QCOMPARE(std::get<QString>(parsed), error);
        }
        // Only the row "all switches" has this argument. Its values must come out in the right
        // unit, for example 2m as 120,000 ms and 30s as 30,000 ms.
        if (arguments.contains(u"--latency"_s)) {
            const auto &options = std::get<StandinOptions>(parsed);
            QCOMPARE(options.latency, std::chrono::milliseconds(800));
            QCOMPARE(options.offlineAfter, std::chrono::milliseconds(120'000));
            QCOMPARE(options.wsDropEvery, std::chrono::milliseconds(30'000));
            QCOMPARE(options.tokenLifetime, std::chrono::milliseconds(60'000));
            QCOMPARE(options.refuseRefresh, true);
        }
    }

    // `--help` names every option the command line takes, so none is found only by reading
    // the code.
    void usageListsEveryOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        // Kept by hand, so a new option must be added here to be covered. A null value marks a
        // switch that takes none. The value "-5m" starts with a dash and must still be read as a
        // value, not as another option.
        const QList<std::pair<QString, QString>> options{
            {u"port"_s, u"0"_s},
            {u"data"_s, u"/tmp/standin"_s},
            {u"fixed-code"_s, u"123456"_s},
            {u"token-lifetime"_s, u"60s"_s},
            {u"refuse-refresh"_s, {}},
            {u"songs"_s, u"10"_s},
            {u"notifications"_s, u"10"_s},
            {u"users"_s, u"2000"_s},
            {u"messages"_s, u"10"_s},
            {u"server-clock-offset"_s, u"-5m"_s},
            {u"reset"_s, {}},
            {u"no-catalog"_s, {}},
            {u"latency"_s, u"800ms"_s},
            {u"fail-rate"_s, u"0.1"_s},
            {u"offline-after"_s, u"30s"_s},
            {u"ws-drop-every"_s, u"30s"_s},
            {u"offer-update"_s, u"1.9.0+90"_s},
            {u"media-processing"_s, u"10s"_s},
            {u"test-controls"_s, {}},
            {u"chat-peer-every"_s, u"20s"_s},
        };
        for (const auto &[option, value] : options)
            QTest::newRow(qPrintable(option)) << option << value;
    }
    void usageListsEveryOption()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QStringList arguments{u"--"_s + option};
        // Tests for null and not for empty, since null is how the table marks a switch without a
        // value.
        if (!value.isNull())
            arguments.append(value);
        // Parsing first proves that the option exists and is used as the table says, so an option
        // dropped from the program cannot linger here.
        QVERIFY(std::holds_alternative<StandinOptions>(parseOptions(arguments)));
        const QString usage = usageText();
        // The character after the name ends the match, so a longer option with the same beginning
        // does not count. For port the text looked for is "  --port <", and for reset it is "
        // --reset " with a space.
        const QString listed =
            value.isNull() ? u"  --"_s + option + u' ' : u"  --"_s + option + u" <"_s;
        QVERIFY2(usage.contains(listed), qPrintable(usage));
    }
};

// Runs on a QCoreApplication, so no display is needed. QImage works without one, but a test using
// widgets or pixmaps would not.
QTEST_GUILESS_MAIN(StandinTest)
#include "standin_test.moc"
