/*
 * Runs the set list and venue repositories and the venue providers against a scripted service,
 * checking both the requests that go out and the outcome the caller gets. A test first registers
 * replies on its own fixture, then either starts a task and leaves it in flight, or settles it and
 * reads its value or error. The early tests cover the map of pending reads, which overlapping
 * readers share. The table-driven ones compare request text literally, so key order, an extra
 * request or a changed sequence makes them fail.
 */
#include "features/setlists/data/venue_not_saved_error.h"
#include "organizations/application/organization_venues.h"
#include "organizations/data/venue_repository.h"
#include "setlists_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

using Call = std::function<QCoro::Task<void>(SetlistRepository &, VenueRepository &)>;

// Keeps the order of the list, so comparing the result also checks how the venues were sorted.
QStringList titlesOf(const QList<VenueResponse> &venues)
{
    QStringList names;
    for (const VenueResponse &venue : venues)
        names.append(venue.name());
    return names;
}

// Builds a venue reply with no address key, so the tests using it also cover replies where the
// address is absent.
Json venueJson(qint64 id, const char *name, qint64 organizationId = 1)
{
    return Json{{"id", id},
                {"name", name},
                {"organization_id", organizationId},
                {"created_at", "2025-01-01T00:00:00Z"},
                {"updated_at", "2025-01-01T00:00:00Z"}};
}

// Every request to the set lists and venues, in order: "METHOD path body".
QStringList logOf(const FakeService &service)
{
    // The method, path and body are joined by single spaces, so a request without a body ends in a
    // space, as in "GET /setlist ". The query string is not part of the entry.
    QStringList log;
    for (const RecordedRequest &request : service.requests()) {
        // The prefixes also take in nested paths such as /setlist/5/songs/batch, while the
        // /organization requests stay out of the log.
        if (request.path.startsWith("/setlist"_L1) || request.path.startsWith("/venue"_L1))
            log.append(request.method + u' ' + request.path + u' ' +
                       QString::fromUtf8(request.body));
    }
    return log;
}

} // namespace

// Test columns are looked up through Qt's meta-type system, so both types are declared for
// addColumn and QFETCH. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(nlohmann::ordered_json)

class SetlistsRepositoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other slots and their data functions, so local times built later are in this
    // zone. The expected UTC text in the create row depends on it.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }

    void concurrentReadersShareOneRequest();
    void failedReadLeavesNothingBehind();
    void readAfterInvalidationKeepsTheLaterRequest();
    void otherSessionsEmptyTheRequestMap();
    // Qt Test pairs the slots by the _data suffix: this one fills the table, then requestBodies
    // runs once for each row.
    void requestBodies_data();
    void requestBodies();
    void emptyListsSendNothing();
    void duplicatesGoOneByOneBeforeTheBatch_data();
    void duplicatesGoOneByOneBeforeTheBatch();
    void unsavedVenueFailsTheUpdate();
    void venuesOfEveryOrganisationSortedByName();
    void oneFailingOrganisationFailsTheVenues();
};

// Two overlapping reads of one set list share a request, and a read after both have finished asks
// the service again.
void SetlistsRepositoryTest::concurrentReadersShareOneRequest()
{
    SetlistsFixture f;
    // The delay keeps the first request unanswered while the second reader starts; with an
    // immediate reply the two might not overlap.
    f.service.on(u"GET"_s, u"/setlist/7"_s,
                 FakeReply::json(200, envelope(detailJson(7, Json::array()))).after(100ms));
    const auto first = start(f.repository()->getSetlist(7));
    const auto second = start(f.repository()->getSetlist(7));
    QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/7"_s), 1);
    QCOMPARE(first->value->id(), 7);
    QCOMPARE(second->value->title(), first->value->title());
    // Sharing lasts only while the request is in flight. The finished entry is gone, so the read
    // below raises the count from 1 to 2 instead of returning a stored result.
    QCOMPARE(f.repository()->pendingRequestCount(), 0);

    QVERIFY(settle(f.repository()->getSetlist(7)).value);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/7"_s), 2);
}

// A failed read has to leave the pending map too, or later readers would join a request that has
// already ended in an error.
void SetlistsRepositoryTest::failedReadLeavesNothingBehind()
{
    SetlistsFixture f;
    // The replies are used in order: the first read gets the 500 and the retry gets the set list.
    f.service.onSequence(u"GET"_s, u"/setlist/7"_s,
                         {FakeReply::json(500, Json{{"code", "BOOM"}}),
                          FakeReply::json(200, envelope(detailJson(7, Json::array())))});
    const auto failed = settle(f.repository()->getSetlist(7));
    QVERIFY(failed.error);
    QCOMPARE(f.repository()->pendingRequestCount(), 0);
    QVERIFY(settle(f.repository()->getSetlist(7)).value);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/7"_s), 2);
}

// Invalidating while a read is in flight detaches that read from the map without ending it. When
// it finishes, it must not remove the newer request stored for the same id.
void SetlistsRepositoryTest::readAfterInvalidationKeepsTheLaterRequest()
{
    SetlistsFixture f;
    Json early = detailJson(7, Json::array());
    early["title"] = "Early";
    Json late = detailJson(7, Json::array());
    late["title"] = "Late";
    // The delays fix the order of completion: the early reply arrives while the late one is still
    // pending, which is the moment this test examines.
    f.service.onSequence(u"GET"_s, u"/setlist/7"_s,
                         {FakeReply::json(200, envelope(early)).after(50ms),
                          FakeReply::json(200, envelope(late)).after(400ms)});
    const auto first = start(f.repository()->getSetlist(7));
    // Waits until the first request has reached the service, so it is the one that takes the
    // "Early" reply.
    QVERIFY(f.service.waitForRequests(1));
    f.repository()->invalidateSetlist(7);
    // Starts a second request although the first is unanswered, because the invalidation stopped
    // new readers from joining the old one.
    const auto second = start(f.repository()->getSetlist(7));
    QVERIFY(f.waitUntil([&] { return first->finished; }));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/7"_s), 2);
    QCOMPARE(first->value->title(), u"Early"_s);
    // The first request's end did not drop the second: a new reader joins it.
    QCOMPARE(f.repository()->pendingRequestCount(), 1);
    // Joins the second request: the count stays at 2 and the title is "Late".
    const auto third = start(f.repository()->getSetlist(7));
    QVERIFY(f.waitUntil([&] { return second->finished && third->finished; }));
    QCOMPARE(third->value->title(), u"Late"_s);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/7"_s), 2);
}

// Pending reads belong to a user's session. A renewed token keeps them, while signing in as
// someone else or signing out empties the map, so the next user cannot join the previous user's
// read.
void SetlistsRepositoryTest::otherSessionsEmptyTheRequestMap()
{
    SetlistsFixture f;
    // The reply is held back, so a drop in the pending count can come only from the session change
    // and not from a finished request.
    f.service.on(u"GET"_s, u"/setlist/7"_s, FakeReply::noAnswer());
    const auto held = start(f.repository()->getSetlist(7));
    QVERIFY(f.service.waitForRequests(1));
    QCOMPARE(f.repository()->pendingRequestCount(), 1);

    // The same user stays signed in with a new token, so the read in flight remains shareable.
    f.session().renewToken(u"t-2"_s);
    f.registry.settle();
    QCOMPARE(f.repository()->pendingRequestCount(), 1);

    f.session().signIn(u"bob@example.com"_s);
    f.registry.settle();
    QCOMPARE(f.repository()->pendingRequestCount(), 0);

    // Puts a new entry in the map under the new session, so that the sign-out below has something
    // to remove.
    const auto again = start(f.repository()->getSetlist(7));
    QCOMPARE(f.repository()->pendingRequestCount(), 1);
    f.session().signOut();
    f.registry.settle();
    QCOMPARE(f.repository()->pendingRequestCount(), 0);
    // Releases the unanswered requests before the fixture is destroyed.
    f.service.releaseHeld();
}

// Each row holds a repository call, the method and path it must use, the data of the reply and the
// exact body text expected.
void SetlistsRepositoryTest::requestBodies_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Json>("reply");
    QTest::addColumn<QString>("body");

    const Json set = setlistRowJson(5);
    const Json entry = entryJson(11, 3);
    const QDateTime july15 = QDateTime(QDate(2025, 7, 15), QTime(8, 0), Qt::LocalTime);
    // Taking the call as a Call parameter converts each lambda to the column's type, since Qt Test
    // requires the streamed types to match the declared columns.
    const auto row = [](const char *name, Call call, const char *method, const QString &path,
                        const Json &reply, const char *body) {
        QTest::newRow(name) << call << QString::fromLatin1(method) << path << reply
                            << QString::fromUtf8(body);
    };

    // On create, unset optional fields are left out of the body, while the set type is still sent
    // with its default, performance.
    row(
        "create with nothing optional",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.createSetlist(std::nullopt, {.title = u"Night"_s});
        },
        "POST", u"/setlist"_s, set, R"({"title":"Night","set_type":"performance"})");
    // Zagreb is two hours ahead of UTC in July, so 08:00 local time is sent as 06:00Z. The
    // organisation id comes from the separate first argument and is written before set_type.
    row(
        "create with everything, in Zagreb's summer time",
        [july15](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.createSetlist(4, {.title = u"Night"_s,
                                         .performanceDate = july15,
                                         .reminderMinutesBefore = 90,
                                         .setType = SetlistType::studioSession,
                                         .venueId = 3});
        },
        "POST", u"/setlist"_s, setlistRowJson(5, u"Night"_s, 4),
        R"({"title":"Night","performance_date":"2025-07-15T06:00:00.000Z",)"
        R"("reminder_minutes_before":90,"venue_id":3,"organization_id":4,)"
        R"("set_type":"studio_session"})");
    // Unlike create, update writes null for unset optional fields, so that a cleared date,
    // reminder or venue is removed. The organisation id is not sent.
    row(
        "update sends every key, null where cleared",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.updateSetlist(5, {.title = u"Night"_s, .setType = SetlistType::practice});
        },
        "PUT", u"/setlist/5"_s, set,
        R"({"title":"Night","performance_date":null,"reminder_minutes_before":null,)"
        R"("venue_id":null,"set_type":"practice"})");
    // Joining uses the same path as adding a participant; the missing user_id is what tells the
    // two requests apart.
    row(
        "join sends an empty object",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.joinSetlist(5);
        },
        "POST", u"/setlist/5/participants"_s, participantJson(7), "{}");
    row(
        "add a participant",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.addParticipant(5, 9);
        },
        "POST", u"/setlist/5/participants"_s, participantJson(9), R"({"user_id":9})");
    // The user is named in the path, so the body is empty, and the call must accept a reply whose
    // data is null.
    row(
        "remove a participant",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.removeParticipant(5, 9);
        },
        "DELETE", u"/setlist/5/participants/9"_s, nullptr, "");
    // This DELETE carries a body. The values are ids of entries in the set, not song ids, so one
    // of two entries with the same song can be removed.
    row(
        "remove entries",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            const QList<qint64> ids{7, 9};
            co_await r.removeSongsFromSetlist(5, ids);
        },
        "DELETE", u"/setlist/5/songs/batch"_s, nullptr, R"({"setlist_song_ids":[7,9]})");
    // The position in the list becomes the index: 31 gets 0, 12 gets 1 and 40 gets 2.
    row(
        "reorder numbers the entries from 0",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            const QList<qint64> ids{31, 12, 40};
            co_await r.reorderSetlistSongs(5, ids);
        },
        "PUT", u"/setlist/5/songs/reorder"_s, nullptr,
        R"({"songs":[{"setlist_song_id":31,"order_index":0},{"setlist_song_id":12,)"
        R"("order_index":1},{"setlist_song_id":40,"order_index":2}]})");
    row(
        "add one song",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.addSongToSetlist(5, 3, 4);
        },
        "POST", u"/setlist/5/songs"_s, entry,
        R"({"song_id":3,"order_index":4,"transpose_steps":0})");
    // Repeated ids are sent as they are: 3, 3, 8 gives three songs. The batch has no order_index,
    // unlike a single add.
    row(
        "add songs in one batch",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            const QList<qint64> ids{3, 3, 8};
            co_await r.addSongsToSetlist(5, ids);
        },
        "POST", u"/setlist/5/songs/batch"_s, Json::array({entry}),
        R"({"songs":[{"song_id":3,"transpose_steps":0},{"song_id":3,"transpose_steps":0},)"
        R"({"song_id":8,"transpose_steps":0}]})");
    row(
        "transpose an entry",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.updateSetlistSong(5, 11, -2);
        },
        "PUT", u"/setlist/5/songs/11"_s, entry, R"({"transpose_steps":-2})");
    // The scope and organisation travel in the query, which the log omits; requestBodies checks
    // them separately.
    row(
        "list an organisation's sets",
        [](SetlistRepository &r, VenueRepository &) -> QCoro::Task<void> {
            co_await r.listSetlists(u"organization"_s, 4);
        },
        "GET", u"/setlist"_s, Json::array({set}), "");
    // A venue without an address is created with an explicit null, whereas creating a set omits
    // its unset fields.
    row(
        "create a venue without address",
        [](SetlistRepository &, VenueRepository &v) -> QCoro::Task<void> {
            co_await v.createVenue(std::nullopt, u"Arena"_s, 4);
        },
        "POST", u"/venue"_s, venueJson(2, "Arena", 4),
        R"({"name":"Arena","organization_id":4,"address":null})");
    row(
        "update a venue",
        [](SetlistRepository &, VenueRepository &v) -> QCoro::Task<void> {
            co_await v.updateVenue(2, u"1 Main Street"_s, u"Arena"_s);
        },
        "PUT", u"/venue/2"_s, venueJson(2, "Arena", 4),
        R"({"name":"Arena","address":"1 Main Street"})");
}

void SetlistsRepositoryTest::requestBodies()
{
    QFETCH(Call, call);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(Json, reply);
    QFETCH(QString, body);

    SetlistsFixture f;
    f.service.on(method, path, FakeReply::json(200, envelope(reply)));
    std::shared_ptr<VenueRepository> venues = f.container().read(venueRepositoryProvider);
    // A coroutine lambda reads its captures from the closure, so call must outlive the task. It
    // does, because settle returns only after the task has finished.
    const auto outcome = settle(call(*f.repository(), *venues));
    // Rethrowing the stored exception gives access to its message, so a failing row reports the
    // cause and not just a mismatch.
    try {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    } catch (const std::exception &error) {
        QFAIL(error.what());
    }
    // Comparing the whole log with a single entry also fails the row if the call sends a further
    // set list or venue request.
    QCOMPARE(logOf(f.service), QStringList({method + u' ' + path + u' ' + body}));
    if (path == "/setlist"_L1 && method == "GET"_L1) {
        QCOMPARE(f.service.requests().last().query.toString(QUrl::FullyDecoded),
                 u"scope=organization&organization_id=4"_s);
    }
}

// Empty input succeeds without reaching the service: the adds return an empty list and the removal
// completes normally.
void SetlistsRepositoryTest::emptyListsSendNothing()
{
    SetlistsFixture f;
    const auto added = settle(f.repository()->addSongsToSetlist(5, {}));
    QCOMPARE(added.value->size(), 0);
    QVERIFY(settle(f.repository()->removeSongsFromSetlist(5, {})).value);
    const auto kept = settle(f.repository()->addSongsToSetlistPreservingDuplicates(5, {}, {}));
    QCOMPARE(kept.value->size(), 0);
    QCOMPARE(logOf(f.service), QStringList());
}

// Songs already in the set are added singly, with explicit positions after the last one; the
// remaining songs follow in one batch.
void SetlistsRepositoryTest::duplicatesGoOneByOneBeforeTheBatch_data()
{
    QTest::addColumn<QList<qint64>>("existingOrders");
    QTest::addColumn<QList<qint64>>("songIds");
    QTest::addColumn<bool>("singleFails");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<qint64>>("resultSongs");

    // The highest existing order is 4, so the singles get 5 and 6; counting the three entries
    // would wrongly give 3. The results follow the order of sending, 1, 1, 2, not the order asked
    // for, 1, 2, 1.
    QTest::newRow("repeats of a present song, then the new one")
        << QList<qint64>{0, 1, 4} << QList<qint64>{1, 2, 1} << false
        << QStringList{uR"(POST /setlist/5/songs {"song_id":1,"order_index":5,"transpose_steps":0})"_s,
                       uR"(POST /setlist/5/songs {"song_id":1,"order_index":6,"transpose_steps":0})"_s,
                       uR"(POST /setlist/5/songs/batch {"songs":[{"song_id":2,"transpose_steps":0}]})"_s}
        << QList<qint64>{1, 1, 2};
    // Only songs already in the set count as duplicates. Song 2 repeats within the request, but
    // the set is empty, so all three go into the batch in their given order.
    QTest::newRow("into an empty set, one batch")
        << QList<qint64>{} << QList<qint64>{2, 3, 2} << false
        << QStringList{uR"(POST /setlist/5/songs/batch {"songs":[{"song_id":2,"transpose_steps":0},)"
                       uR"({"song_id":3,"transpose_steps":0},{"song_id":2,"transpose_steps":0}]})"_s}
        << QList<qint64>{2, 3, 2};
    // Song 1 is tried first at position 1 and fails. The error ends the whole call, so song 2 is
    // not sent.
    QTest::newRow("a failing single add sends no batch")
        << QList<qint64>{0} << QList<qint64>{1, 2} << true
        << QStringList{uR"(POST /setlist/5/songs {"song_id":1,"order_index":1,"transpose_steps":0})"_s}
        << QList<qint64>{};
}

void SetlistsRepositoryTest::duplicatesGoOneByOneBeforeTheBatch()
{
    QFETCH(QList<qint64>, existingOrders);
    QFETCH(QList<qint64>, songIds);
    QFETCH(bool, singleFails);
    QFETCH(QStringList, requests);
    QFETCH(QList<qint64>, resultSongs);

    SetlistsFixture f;
    QList<SetlistSongResponse> existing;
    // The first existing entry holds song 1 and the others hold 51, 52 and so on. Of the songs the
    // rows ask for, only song 1 can therefore be already present.
    for (qsizetype i = 0; i < existingOrders.size(); ++i)
        existing.append(SetlistSongResponse::fromJson(
            entryJson(20 + i, i == 0 ? 1 : 50 + i, existingOrders.at(i))));
    // Echoes the requested song id, so the result list shows which request produced which entry.
    f.service.on(u"POST"_s, u"/setlist/5/songs"_s, [singleFails](const RecordedRequest &request) {
        if (singleFails)
            return FakeReply::json(500, Json{{"code", "BOOM"}});
        return FakeReply::json(200,
                               envelope(entryJson(30, request.json()["song_id"].get<qint64>())));
    });
    // Answers with one entry per requested song, in the same order; the growing array gives the
    // entries the ids 40, 41 and so on.
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s, [](const RecordedRequest &request) {
        Json added = Json::array();
        const Json body = request.json();
        for (const Json &song : body["songs"])
            added.push_back(entryJson(40 + qint64(added.size()), song["song_id"].get<qint64>()));
        return FakeReply::json(200, envelope(added));
    });
    const auto outcome =
        settle(f.repository()->addSongsToSetlistPreservingDuplicates(5, songIds, existing));
    QCOMPARE(logOf(f.service), requests);
    QCOMPARE(bool(outcome.error), singleFails);
    QList<qint64> songs;
    // A failed call has no value, so the empty fallback list is read and matches the empty
    // expectation of the failing row.
    for (const SetlistSongResponse &entry : outcome.value.value_or(QList<SetlistSongResponse>()))
        songs.append(entry.songId());
    QCOMPARE(songs, resultSongs);
}

// An update compares the venue in the reply with the one it sent, and a mismatch is an error even
// though the service answered 200.
void SetlistsRepositoryTest::unsavedVenueFailsTheUpdate()
{
    SetlistsFixture f;
    Json saved = setlistRowJson(5);
    saved["venue_id"] = 3;
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(saved)));
    // No venue is sent here, yet the reply still has venue 3, so a venue that was not cleared
    // counts as not saved.
    const auto outcome = settle(f.repository()->updateSetlist(5, {.title = u"Night"_s}));
    const auto error = outcome.errorAs<VenueNotSavedError>();
    QVERIFY(error);
    QCOMPARE(QString::fromUtf8(error->what()),
             u"The server did not save the selected venue for this set."_s);
    // The same reply is accepted once the request asks for venue 3, which shows that the mismatch
    // caused the error.
    QVERIFY(settle(f.repository()->updateSetlist(5, {.title = u"Night"_s, .venueId = 3})).value);
}

// Venues are fetched per organisation, merged and sorted by name; single venues are then looked up
// by id through their own provider.
void SetlistsRepositoryTest::venuesOfEveryOrganisationSortedByName()
{
    SetlistsFixture f;
    Json organizations = Json::array();
    for (const qint64 id : {1, 2})
        organizations.push_back(Json{{"id", id},
                                     {"name", QStringLiteral("Org %1").arg(id).toStdString()},
                                     {"owner_id", 7},
                                     {"organization_type", "BAND"},
                                     {"created_at", "2024-01-01T00:00:00Z"},
                                     {"updated_at", "2024-01-01T00:00:00Z"}});
    f.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(organizations)));
    // Organisation 1 answers "club" and "bar", the other one "Arena". Joining the replies unsorted
    // would not give the expected Arena, bar, club.
    f.service.on(u"GET"_s, u"/venue"_s, [](const RecordedRequest &request) {
        const bool first = request.query.queryItemValue(u"organization_id"_s) == u"1";
        return FakeReply::json(200, first ? listOf({venueJson(1, "club"), venueJson(2, "bar")})
                                          : listOf({venueJson(3, "Arena", 2)}));
    });
    // Held in a variable so that the subscription lasts through the lookups below.
    auto keep = f.container().subscribe(venuesApiProvider, [] {});
    const auto venues = settle(f.container().notifier(venuesApiProvider).future());
    QCOMPARE(titlesOf(*venues.value), QStringList({u"Arena"_s, u"bar"_s, u"club"_s}));
    const auto found = settle(f.container().notifier(venueApiProvider(2)).future());
    QCOMPARE((*found.value)->name(), u"bar"_s);
    // An unknown id is not an error: the outer value is present and the venue inside it is empty.
    const auto missing = settle(f.container().notifier(venueApiProvider(99)).future());
    QVERIFY(missing.value && !*missing.value);

    // Without organisations nothing is asked.
    SetlistsFixture alone;
    alone.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
    const auto none = settle(alone.container().notifier(venuesApiProvider).future());
    QCOMPARE(none.value->size(), 0);
    QCOMPARE(alone.service.count(u"GET"_s, u"/venue"_s), 0);
}

// If the venues of one organisation cannot be loaded, the whole list fails rather than coming back
// incomplete.
void SetlistsRepositoryTest::oneFailingOrganisationFailsTheVenues()
{
    SetlistsFixture f;
    Json organizations = Json::array();
    for (const qint64 id : {1, 2})
        organizations.push_back(Json{{"id", id},
                                     {"name", "Org"},
                                     {"owner_id", 7},
                                     {"organization_type", "BAND"},
                                     {"created_at", "2024-01-01T00:00:00Z"},
                                     {"updated_at", "2024-01-01T00:00:00Z"}});
    f.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(organizations)));
    f.service.on(u"GET"_s, u"/venue"_s, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"organization_id"_s) == u"2")
            return FakeReply::json(500, Json{{"code", "BOOM"}});
        return FakeReply::json(200, listOf({venueJson(1, "club")}));
    });
    const auto venues = settle(f.container().notifier(venuesApiProvider).future());
    QVERIFY(venues.error);
    // Venue 1 belongs to the organisation that answered, but its lookup fails as well, since an
    // error in the list reaches the single venue.
    const auto venue = settle(f.container().notifier(venueApiProvider(1)).future());
    QVERIFY(venue.error);
}

// Runs the tests with an event loop but no GUI. The class with Q_OBJECT is defined in a source
// file, so its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(SetlistsRepositoryTest)
#include "test_setlists_repository.moc"
