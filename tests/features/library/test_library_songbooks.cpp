/*
 * Checks the songbook list, its scope filter, creating and deleting, song counts and the order by
 * last visit, against a fake service. Several tests hold a reply back so that a second action
 * overtakes it, and then compare the list before and after the late reply arrives. In those tests
 * start() leaves the slow call running while settle() waits for the other one. Scope and visits
 * live in the preferences store, so a test that needs them writes them before it reads the
 * provider.
 */
#include "features/library/songbook_lists.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_visits.h"
#include "features/library/songbooks_notifier.h"
#include "library_fixture.h"
#include "organizations/application/workspace_scope_preferences.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

QList<qint64> idsOf(const QList<SongbookResponse> &songbooks)
{
    QList<qint64> ids;
    for (const SongbookResponse &songbook : songbooks)
        ids.append(songbook.id());
    return ids;
}

QStringList namesOf(const QList<SongbookResponse> &songbooks)
{
    QStringList names;
    for (const SongbookResponse &songbook : songbooks)
        names.append(songbook.name());
    return names;
}

// Wraps the entries as a service reply and keeps their order, which the tests rely on when they
// compare ids.
Json songbooks(std::initializer_list<std::pair<qint64, const char *>> entries)
{
    Json list = Json::array();
    for (const auto &[id, name] : entries)
        list.push_back(songbookJson(id, QString::fromUtf8(name)));
    return envelope(list);
}

// The songbook library's stored scope, as the organisations area writes it.
void storeScope(LibraryFixture &fixture, std::optional<qint64> scope)
{
    // Without a scope nothing is written, and the missing key itself means everything accessible.
    // A stored -1 means personal, and the tests use 4 as an organisation id.
    if (scope)
        fixture.registry.preferences->setInt(QString::fromLatin1(WorkspaceScopeKeys::songbooks),
                                             *scope);
}

} // namespace

// Each test builds its own fixture, so preferences and requests never carry over from one to the
// next.
class LibrarySongbooksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshestRowWins();
    void storedScopeChoosesTheRequest_data();
    void storedScopeChoosesTheRequest();
    void replyForAReplacedScopeIsDropped();
    void refusedDeleteComesBackInItsPlace();
    void createdSongbookIsAppended();
    void aReadBegunBeforeACreateKeepsTheCreatedSongbook();
    void songCountComesFromTheListOrOneRequest();
    void recentlyVisitedFirstThenByUpdate();
};

void LibrarySongbooksTest::freshestRowWins()
{
    const auto row = [](qint64 id, const char *name, const char *updated) {
        return SongbookResponse::fromJson(
            songbookJson(id, QString::fromUtf8(name), std::nullopt, QString::fromUtf8(updated)));
    };
    const QList<SongbookResponse> kept = putFreshestSongbook(
        {row(1, "first", "2026-01-02T00:00:00Z"), row(2, "two", "2026-01-01T00:00:00Z"),
         row(1, "same time", "2026-01-02T00:00:00Z"), row(2, "later", "2026-01-03T00:00:00Z")});
    QCOMPARE(namesOf(kept), QStringList({u"first"_s, u"later"_s}));
}

void LibrarySongbooksTest::storedScopeChoosesTheRequest_data()
{
    QTest::addColumn<std::optional<qint64>>("stored");
    QTest::addColumn<QString>("query");

    // Covers the three forms a stored scope can take: the special value -1, an organisation id and
    // no value.
    QTest::newRow("personal") << std::optional<qint64>(-1) << u"scope=personal"_s;
    QTest::newRow("organisation") << std::optional<qint64>(4)
                                  << u"scope=organization&organization_id=4"_s;
    QTest::newRow("everything") << std::optional<qint64>() << u"scope=all_accessible"_s;
}

void LibrarySongbooksTest::storedScopeChoosesTheRequest()
{
    QFETCH(std::optional<qint64>, stored);
    QFETCH(QString, query);

    LibraryFixture fixture;
    storeScope(fixture, stored);
    fixture.service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, songbooks({{1, "A"}})));
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    const auto list = settle(fixture.container().notifier(songbooksApiProvider).future());
    QCOMPARE(idsOf(*list.value), QList<qint64>({1}));
    // The whole query string is compared, so an extra parameter or another order of parameters
    // fails too.
    QCOMPARE(fixture.service.requests().first().query.toString(QUrl::FullyDecoded), query);
}

void LibrarySongbooksTest::replyForAReplacedScopeIsDropped()
{
    LibraryFixture fixture;
    // Shared with the handler, so the test can let the first load answer at once and slow down
    // only the later ones.
    auto slowEverything = std::make_shared<bool>(false);
    fixture.service.on(u"GET"_s, u"/songbook"_s, [slowEverything](const RecordedRequest &request) {
        // The name in the reply depends on the requested scope, so the list's content shows which
        // reply it came from.
        if (request.query.queryItemValue(u"scope"_s) == u"personal")
            return FakeReply::json(200, songbooks({{2, "Mine"}}));
        const FakeReply everything = FakeReply::json(200, songbooks({{1, "Everything"}}));
        return *slowEverything ? everything.after(300ms) : everything;
    });
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    auto &holder = fixture.container().notifier(songbooksApiProvider);
    QCOMPARE(namesOf(*settle(holder.future()).value), QStringList({u"Everything"_s}));

    *slowEverything = true;
    const auto refresh = start(holder.refresh());
    // The refresh must have reached the service with the old scope before the filter changes, or
    // there would be no outdated reply to drop.
    QVERIFY(fixture.service.waitForRequests(2));
    settle(holder.filterByOrganization(-1));
    // The personal list is already in place while the slower reply for everything is still on its
    // way.
    QCOMPARE(namesOf(holder.state().value()), QStringList({u"Mine"_s}));
    QVERIFY(fixture.waitUntil([&] { return refresh->finished; }));
    // The outdated reply has arrived by now and must not overwrite the list of the newer scope.
    QCOMPARE(namesOf(holder.state().value()), QStringList({u"Mine"_s}));

    // A reload of the same scope keeps the last reply that arrives.
    settle(holder.refreshSilently());
    QCOMPARE(namesOf(holder.state().value()), QStringList({u"Mine"_s}));
}

void LibrarySongbooksTest::refusedDeleteComesBackInItsPlace()
{
    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/songbook"_s,
                       FakeReply::json(200, songbooks({{1, "A"}, {2, "B"}, {3, "C"}})));
    // The delay leaves time to look at the list between the removal and the refusal.
    fixture.service.on(u"DELETE"_s, u"/songbook/2"_s,
                       FakeReply::json(403, Json{{"code", "FORBIDDEN"}}).after(200ms));
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    auto &holder = fixture.container().notifier(songbooksApiProvider);
    settle(holder.future());

    // The delete goes through a different notifier from the one that holds the list, yet the list
    // must follow it.
    const auto removal =
        start(fixture.container().notifier(globalSongbookNotifierProvider).deleteSongbook(2));
    // Songbook 2 disappears before the service has answered.
    QCOMPARE(idsOf(holder.state().value()), QList<qint64>({1, 3}));
    QVERIFY(fixture.waitUntil([&] { return removal->finished; }));
    // Undoing the removal does not swallow the error; the caller still gets it.
    QVERIFY(removal->errorAs<ApiClientError>());
    // The songbook returns between 1 and 3 and not at the end.
    QCOMPARE(idsOf(holder.state().value()), QList<qint64>({1, 2, 3}));
}

void LibrarySongbooksTest::createdSongbookIsAppended()
{
    LibraryFixture fixture;
    storeScope(fixture, -1);
    fixture.service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, songbooks({{1, "A"}})));
    // The created songbook belongs to organisation 4, while the list is filtered to the personal
    // scope.
    fixture.service.on(u"POST"_s, u"/songbook"_s,
                       FakeReply::json(200, envelope(songbookJson(8, u"Band"_s, 4))));
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    auto &holder = fixture.container().notifier(songbooksApiProvider);
    settle(holder.future());
    const auto created = settle(holder.createSongbook(u"Band"_s, u"#123456"_s, u"drum"_s, 4));
    QCOMPARE(created.value->id(), 8);
    // Shown in the personal list until the next reload, although it belongs to a band.
    QCOMPARE(idsOf(holder.state().value()), QList<qint64>({1, 8}));
}

void LibrarySongbooksTest::aReadBegunBeforeACreateKeepsTheCreatedSongbook()
{
    LibraryFixture fixture;
    storeScope(fixture, -1);
    auto slow = std::make_shared<bool>(false);
    // The list reply never contains songbook 8, so only the create can bring it into the list.
    fixture.service.on(u"GET"_s, u"/songbook"_s, [slow](const RecordedRequest &) {
        const FakeReply list = FakeReply::json(200, songbooks({{1, "A"}}));
        return *slow ? list.after(300ms) : list;
    });
    fixture.service.on(u"POST"_s, u"/songbook"_s,
                       FakeReply::json(200, envelope(songbookJson(8, u"Band"_s))));
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    auto &holder = fixture.container().notifier(songbooksApiProvider);
    settle(holder.future());

    // The read goes out before the create and answers after it, without the new songbook.
    *slow = true;
    const auto refresh = start(holder.refreshSilently());
    // The first load is request 1 and the silent refresh request 2. Waiting for it fixes the
    // order: the read is sent before the create.
    QVERIFY(fixture.service.waitForRequests(2));
    settle(holder.createSongbook(u"Band"_s, u"#123456"_s, u"drum"_s, std::nullopt));
    QCOMPARE(idsOf(holder.state().value()), QList<qint64>({1, 8}));
    QVERIFY(fixture.waitUntil([&] { return refresh->finished; }));
    // The late reply lists songbook 1 only. Taking it over as it stands would make the new
    // songbook vanish until the next reload.
    QCOMPARE(idsOf(holder.state().value()), QList<qint64>({1, 8}));
}

void LibrarySongbooksTest::songCountComesFromTheListOrOneRequest()
{
    LibraryFixture fixture;
    Json counted = songbookJson(1, u"Counted"_s);
    // Only songbook 1 brings its own count, and no reply is registered for its songs, so its 12
    // has to come from the list.
    counted["song_count"] = 12;
    fixture.service.on(u"GET"_s, u"/songbook"_s,
                       FakeReply::json(200, envelope(Json::array({counted, songbookJson(2)}))));
    // An empty page with a total of 7: the count must be read from the reported total, not from
    // the number of items.
    fixture.service.on(u"GET"_s, u"/songbook/2/songs"_s,
                       FakeReply::json(200, pageOf(Json::array(), 1, 1, 7)));
    auto keepList = fixture.container().subscribe(songbooksApiProvider, [] {});
    // The list is loaded before the counts are asked for, so that a count it contains can be found
    // there.
    settle(fixture.container().notifier(songbooksApiProvider).future());
    auto keepA = fixture.container().subscribe(songbookSongCountApiProvider(1), [] {});
    auto keepB = fixture.container().subscribe(songbookSongCountApiProvider(2), [] {});
    QCOMPARE(*settle(fixture.container().notifier(songbookSongCountApiProvider(1)).future()).value,
             12);
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.container().read(songbookSongCountApiProvider(2)).hasValue(); }));
    QCOMPARE(fixture.container().read(songbookSongCountApiProvider(2)).value(), 7);
    const auto counts = fixture.service.requests(u"GET"_s, u"/songbook/2/songs"_s);
    QCOMPARE(counts.size(), 1);
    // One row per page keeps the request small, since only the total is needed.
    QCOMPARE(counts.first().query.queryItemValue(u"page_size"_s), u"1"_s);
}

void LibrarySongbooksTest::recentlyVisitedFirstThenByUpdate()
{
    LibraryFixture fixture({}, std::nullopt);
    // Songbooks 3 and 4 have the oldest update times, so only their visits can bring them to the
    // front.
    Json list = Json::array({songbookJson(1, u"Old"_s, {}, u"2026-01-01T00:00:00Z"_s),
                             songbookJson(2, u"New"_s, {}, u"2026-03-01T00:00:00Z"_s),
                             songbookJson(3, u"Visited long ago"_s, {}, u"2025-01-01T00:00:00Z"_s),
                             songbookJson(4, u"Visited"_s, {}, u"2025-01-01T00:00:00Z"_s),
                             songbookJson(5, u"Bad visit"_s, {}, u"2025-06-01T00:00:00Z"_s)});
    fixture.service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, envelope(list)));
    // Nobody is signed in: visits are kept under "anonymous". The list is empty then, so the
    // tracker is checked on its own and the order on a signed-in fixture below.
    auto tracker = fixture.container().read(songbookVisitTrackerProvider);
    QCOMPARE(tracker->userKey(), u"anonymous"_s);
    tracker->markVisited(4, fixture.now());
    // The key is made of a fixed prefix, the user key and the songbook id, which keeps the visits
    // of different users apart.
    QVERIFY(fixture.registry.preferences->getString(u"songbook_last_visited_anonymous_4"_s));

    LibraryFixture signedIn;
    signedIn.service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, envelope(list)));
    PreferencesStore &preferences = *signedIn.registry.preferences;
    // Visits are written straight into the preferences: an old one for songbook 3 and an
    // unreadable one for songbook 5. Songbook 4 is marked through the tracker with the current
    // time.
    preferences.setString(songbookVisitKey(u"ann@example.com"_s, 3), u"2020-01-01T00:00:00Z"_s);
    preferences.setString(songbookVisitKey(u"ann@example.com"_s, 5), u"not a time"_s);
    signedIn.container().read(songbookVisitTrackerProvider)->markVisited(4, signedIn.now());
    auto keep = signedIn.container().subscribe(recentlyVisitedSongbooksProvider, [] {});
    const auto sorted =
        settle(signedIn.container().notifier(recentlyVisitedSongbooksProvider).future());
    // Visited songbooks come first, latest visit first: 4 now, then 3 from 2020. The rest follow
    // by update time: 2 from March 2026, 1 from January 2026 and 5 from June 2025, whose
    // unreadable visit counts as none.
    QCOMPARE(idsOf(*sorted.value), QList<qint64>({4, 3, 2, 1, 5}));
}

// Only the data layer is tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(LibrarySongbooksTest)
#include "test_library_songbooks.moc"
