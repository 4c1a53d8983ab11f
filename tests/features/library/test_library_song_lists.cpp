/*
 * Checks the paged song lists, the song cache and the recently opened and recently deleted lists
 * against a fake service, without a window. A typical test registers replies, subscribes to a
 * provider and keeps the handle in a local, waits for page 1, then loads, refreshes or publishes
 * and compares the list's state with the recorded requests. Some handlers share a container with
 * the test, which edits it between requests to imitate data changing on the service. Time comes
 * from the fixture's clock, so throttling is tested without real waiting.
 */
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/recently_deleted_songs_notifier.h"
#include "features/library/song_change_events.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_providers.h"
#include "library_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A missing or non-numeric parameter gives 0, the result of a failed toLongLong().
qint64 pageParameter(const RecordedRequest &request, const QString &name)
{
    return request.query.queryItemValue(name).toLongLong();
}

// Songs of the requested page, pageSize per page, `shortPages` (page -> count) shorter.
FakeService::Handler pagedSongs(qint64 total, std::shared_ptr<QHash<qint64, qint64>> shortPages)
{
    // The shared pointer is captured by value and read on each request, so a test can shorten a
    // page after the handler has been registered.
    return [total, shortPages](const RecordedRequest &request) {
        const qint64 page = pageParameter(request, u"page"_s);
        const qint64 size = pageParameter(request, u"page_size"_s);
        // Ids count from 1: page 2 with size 2 starts at (2 - 1) * 2 + 1 = 3 and ends at 4.
        const qint64 first = (page - 1) * size + 1;
        qint64 last = std::min(total, page * size);
        // A count of 1 for page 2 of size 2 gives 3 + 1 - 1 = 3, so only song 3 is sent. Later
        // pages still start at their usual id, and the reported total stays the same.
        if (shortPages->contains(page))
            last = first + shortPages->value(page) - 1;
        return FakeReply::json(200, songPage(first, last, page, size, total));
    };
}

QList<qint64> idsOf(const QList<SongResponse> &songs)
{
    QList<qint64> ids;
    for (const SongResponse &song : songs)
        ids.append(song.id());
    return ids;
}

// Apart from the id all songs are alike, so tests can tell them apart by id only.
Json deletedSongJson(qint64 id)
{
    return Json{{"id", id},
                {"title", "Gone"},
                {"user_id", 7},
                {"created_at", "2025-12-01T00:00:00Z"},
                {"updated_at", "2025-12-01T00:00:00Z"},
                {"deleted_at", "2026-01-01T00:00:00Z"},
                {"restore_expires_at", "2026-01-31T00:00:00Z"}};
}

FakeService::Handler deletedSongs(qint64 total, std::shared_ptr<QList<qint64>> order)
{
    // The order is read anew on each request, which lets a test move songs between pages. The
    // reported total is a separate number and does not follow changes to the list.
    return [total, order](const RecordedRequest &request) {
        const qint64 page = pageParameter(request, u"page"_s);
        const qint64 size = pageParameter(request, u"page_size"_s);
        Json items = Json::array();
        // Positions count from 0: page 2 with size 30 covers 30 to 59, cut off at the end of the
        // list.
        for (qint64 i = (page - 1) * size; i < std::min<qint64>(page * size, order->size()); ++i)
            items.push_back(deletedSongJson(order->at(i)));
        return FakeReply::json(200, pageOf(std::move(items), page, size, total));
    };
}

// Both ends are included, so range(1, 40) gives 40 ids.
QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

} // namespace

// The tests share no members; each builds its own fixture, so neither cache nor requests carry
// over. Qt Test pairs a slot with the one of the same name ending in _data, which supplies its
// rows.
class LibrarySongListsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void queriesCompareAsSets();
    void fannedOutSongIsReadOnceFromTheCache();
    void anotherAccountEmptiesTheMaps_data();
    void anotherAccountEmptiesTheMaps();
    void silentRefreshStopsAfterAShortPage();
    void nextPageKeepsTheFreshestCopy();
    void openedReportIsThrottled();
    void recentlyOpenedMergesOptimisticOpens();
    void songbookNextPageUsesTheReportedSize();
    void songInASongbookTwiceIsPatchedInBothRows();
    void stagedSongStaysHidden();
    void removalSignalLowersTheTotal();
};

void LibrarySongListsTest::queriesCompareAsSets()
{
    // The two queries hold the same tags and search fields in opposite order.
    const PagedSongsQuery a{.tags = {u"a"_s, u"b"_s},
                            .searchIn = {ApiSongSearchField::title, ApiSongSearchField::lyrics}};
    const PagedSongsQuery b{.tags = {u"b"_s, u"a"_s},
                            .searchIn = {ApiSongSearchField::lyrics, ApiSongSearchField::title}};
    QVERIFY(a == b);
    // Equal queries must also hash equally, or a lookup keyed by hash would miss the entry of the
    // other spelling.
    QCOMPARE(qHash(a), qHash(b));
    // The addresses are compared, not the values: both spellings must lead to one provider object,
    // so that they share one list and its requests.
    QCOMPARE(&pagedSongsProvider(a), &pagedSongsProvider(b));
    const PagedSongsQuery c{.tags = {u"a"_s}};
    QVERIFY(!(a == c));
    const PagedSongbookSongsQuery d{
        .songbookId = 1, .searchIn = {ApiSongSearchField::author, ApiSongSearchField::title}};
    const PagedSongbookSongsQuery e{
        .songbookId = 1, .searchIn = {ApiSongSearchField::title, ApiSongSearchField::author}};
    // The same holds for the query of a single songbook's songs.
    QCOMPARE(&pagedSongbookSongsProvider(d), &pagedSongbookSongsProvider(e));
}

void LibrarySongListsTest::fannedOutSongIsReadOnceFromTheCache()
{
    LibraryFixture fixture;
    // The service's title differs from the edited one, so the title alone tells where a song came
    // from.
    fixture.service.on(u"GET"_s, u"/song/5"_s,
                       FakeReply::json(200, envelope(songJson(5, u"From service"_s))));
    const SongResponse before = SongResponse::fromJson(songJson(5, u"Before"_s));
    const SongResponse after = SongResponse::fromJson(songJson(5, u"Edited"_s));
    // The update is spread before anyone has subscribed to song 5, so the edited copy has to wait
    // in the cache for its first reader.
    propagateSongUpdated(fixture.container(), before, after);
    auto keep = fixture.container().subscribe(songApiProvider(5), [] {});

    auto first = settle(fixture.container().notifier(songApiProvider(5)).future());
    QCOMPARE(first.value->title(), u"Edited"_s);
    // The first read was answered from the cache alone.
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song/5"_s), 0);

    // That first read used the cached copy up. Rebuilding the provider must therefore ask the
    // service, or an old edit would hide newer data for good.
    fixture.container().invalidate(songApiProvider(5));
    fixture.registry.settle();
    auto second = settle(fixture.container().notifier(songApiProvider(5)).future());
    QCOMPARE(second.value->title(), u"From service"_s);
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song/5"_s), 1);
}

void LibrarySongListsTest::anotherAccountEmptiesTheMaps_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("another account") << u"bob@example.com"_s;
    // The empty string selects the sign-out branch of the test.
    QTest::newRow("signed out") << QString();
}

void LibrarySongListsTest::anotherAccountEmptiesTheMaps()
{
    QFETCH(QString, next);

    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 2, 1, 20, 2)));
    // One entry goes into each of the two maps that must not outlive the account: the cached songs
    // and the times of the last opened reports.
    fixture.store->setCachedSong(SongResponse::fromJson(songJson(5)));
    fixture.store->setLastOpenedReport(5, fixture.now());
    auto keep = fixture.container().subscribe(pagedSongsProvider(PagedSongsQuery{}), [] {});
    // The list finishes loading under the first account before the account changes, so the check
    // below sees the state after a normal start.
    QVERIFY(fixture.waitUntil([&] {
        return !fixture.container().read(pagedSongsProvider(PagedSongsQuery{})).isInitialLoading();
    }));
    // The first account seen after start keeps what was cached.
    QCOMPARE(fixture.store->cachedSongs().size(), 1);

    if (next.isEmpty())
        fixture.session().signOut();
    else
        fixture.session().signIn(next);
    QVERIFY(fixture.waitUntil([&] { return fixture.store->cachedSongs().isEmpty(); }));
    // Checked without another wait: by the time the song map is empty, the report map must be
    // empty too.
    QVERIFY(!fixture.store->lastOpenedReport(5));
}

void LibrarySongListsTest::silentRefreshStopsAfterAShortPage()
{
    LibraryFixture fixture;
    auto shortPages = std::make_shared<QHash<qint64, qint64>>();
    // Ten songs at two per page, so the three pages loaded below hold ids 1 to 6 and more would
    // follow.
    fixture.service.on(u"GET"_s, u"/song"_s, pagedSongs(10, shortPages));
    const PagedSongsQuery query{.pageSize = 2};
    auto keep = fixture.container().subscribe(pagedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    settle(list.loadNextPage());
    settle(list.loadNextPage());
    QCOMPARE(list.state().lastLoadedPage(), 3);
    QCOMPARE(list.state().items().size(), 6);

    // From now on page 2 holds only song 3.
    shortPages->insert(2, 1);
    const int before = fixture.service.count(u"GET"_s, u"/song"_s);
    settle(list.refreshLoadedPagesSilently());
    // Three pages were loaded, but the refresh asks for just two: page 2 comes back with one song
    // instead of two, which is taken as the end of the list.
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song"_s) - before, 2);
    QCOMPARE(list.state().lastLoadedPage(), 2);
    QCOMPARE(list.state().lastPageItemCount(), 1);
    // Songs 5 and 6 came from page 3 and leave with it. The last loaded page has gone back to 2 to
    // match.
    QCOMPARE(idsOf(list.state().items()), QList<qint64>({1, 2, 3}));
    QCOMPARE(list.state().isInitialLoading(), false);
}

void LibrarySongListsTest::nextPageKeepsTheFreshestCopy()
{
    LibraryFixture fixture;
    // Page 2 repeats both songs of page 1, as happens when rows shift between two requests. Song 2
    // comes with an older time than the copy already shown, song 1 with a newer one.
    Json second =
        Json::array({songJson(2, u"Older"_s, u"2026-01-01T10:00:00Z"_s),
                     songJson(1, u"Newer"_s, u"2026-01-05T10:00:00Z"_s), songJson(3, u"Third"_s)});
    fixture.service.onSequence(u"GET"_s, u"/song"_s,
                               {FakeReply::json(200, songPage(1, 2, 1, 2, 5)),
                                FakeReply::json(200, pageOf(second, 2, 2, 5))});
    const PagedSongsQuery query{.pageSize = 2};
    auto keep = fixture.container().subscribe(pagedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    settle(list.loadNextPage());
    const auto items = list.state().items();
    // Each song appears once and stays where page 1 put it, although page 2 lists 2 before 1.
    QCOMPARE(idsOf(items), QList<qint64>({1, 2, 3}));
    // Song 1 takes the newer copy from page 2, while song 2 keeps the one from page 1.
    QCOMPARE(items.at(0).title(), u"Newer"_s);
    QCOMPARE(items.at(1).title(), u"Song 2"_s);
    // The total is the number the service reported, not the three songs loaded so far.
    QCOMPARE(*list.state().totalItems(), 5);
}

void LibrarySongListsTest::openedReportIsThrottled()
{
    LibraryFixture fixture;
    // The replies are consumed in order by the opens that really send a report: success, failure,
    // success. A throttled open takes none.
    fixture.service.onSequence(u"POST"_s, u"/song/5/opened"_s,
                               {FakeReply::json(200, envelope(nullptr)),
                                FakeReply::json(500, Json{{"code", "BOOM"}}),
                                FakeReply::json(200, envelope(nullptr))});
    const SongResponse song = SongResponse::fromJson(songJson(5));
    settle(registerSongOpened(fixture.container(), song));
    // 119 seconds after a successful report the next open is still held back, so the count stays
    // at 1.
    fixture.registry.clock.advance(119s);
    settle(registerSongOpened(fixture.container(), song));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/song/5/opened"_s), 1);

    // Now exactly 120 seconds have passed since the report, and the limit itself already lets the
    // next one through.
    fixture.registry.clock.advance(1s);
    settle(registerSongOpened(fixture.container(), song));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/song/5/opened"_s), 2);
    // That report failed: the next open reports again at once.
    settle(registerSongOpened(fixture.container(), song));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/song/5/opened"_s), 3);
    // The stored open carries the time of the fixture's clock, which has not moved since the
    // failed report.
    QCOMPARE(fixture.store->recentlyOpened().value(5)->lastOpenedAt(), fixture.now().toUTC());
}

void LibrarySongListsTest::recentlyOpenedMergesOptimisticOpens()
{
    LibraryFixture fixture;
    Json service = Json::array();
    for (qint64 id = 1; id <= 10; ++id) {
        Json song = songJson(id);
        // Songs 1 to 10 were opened on 11 to 20 January, so a higher id means opened later. Adding
        // 10 also keeps the day at two digits, as the date format needs.
        song["last_opened_at"] = u"2026-01-%1T10:00:00Z"_s.arg(id + 10).toStdString();
        service.push_back(song);
    }
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, pageOf(service, 1, 10, 40)));
    const QDateTime base = QDateTime::fromString(u"2026-01-25T12:00:00Z"_s, Qt::ISODate);
    // Local opens, all later than the service's: songs 30 to 33 on 25 to 28 January, and song 3,
    // which the service also lists, on 24 February.
    for (qint64 id : {3, 30, 31, 32, 33})
        fixture.store->promoteRecentlyOpened(SongResponse::fromJson(songJson(id)),
                                             base.addDays(id == 3 ? 30 : id - 30));
    auto keep = fixture.container().subscribe(recentlyOpenedSongsApiProvider, [] {});
    const auto songs =
        settle(fixture.container().notifier(recentlyOpenedSongsApiProvider).future());
    // Song 3 appears once, at its newer local time, followed by the other local opens from 33 down
    // to 30. Songs 10 to 6 fill the list up to ten, and the service's older entries fall off.
    QCOMPARE(idsOf(*songs.value), QList<qint64>({3, 33, 32, 31, 30, 10, 9, 8, 7, 6}));
    const auto page = fixture.container().read(recentlyOpenedSongsPageProvider).value();
    // The merge leaves the service's total alone; the local songs are not added to it.
    QCOMPARE(page.meta().totalItems(), 40);
    QCOMPARE(pageParameter(fixture.service.requests().first(), u"page_size"_s), 10);
}

void LibrarySongListsTest::songbookNextPageUsesTheReportedSize()
{
    LibraryFixture fixture;
    // Builds count rows starting at first. The row id and the song id differ by 100, so mixing
    // them up would show.
    const auto rows = [](qint64 first, qint64 count, qint64 page, qint64 size) {
        Json items = Json::array();
        for (qint64 i = first; i < first + count; ++i)
            items.push_back(Json{{"id", i},
                                 {"songbook_id", 9},
                                 {"song_id", 100 + i},
                                 {"order_index", i},
                                 {"added_at", "2026-01-03T00:00:00Z"},
                                 {"song", songJson(100 + i)}});
        return pageOf(std::move(items), page, size, 100);
    };
    // The query asks for 20 rows per page, but the first reply reports a page size of 30.
    fixture.service.onSequence(
        u"GET"_s, u"/songbook/9/songs"_s,
        {FakeReply::json(200, rows(1, 20, 1, 30)), FakeReply::json(200, rows(21, 30, 2, 30))});
    const PagedSongbookSongsQuery query{.songbookId = 9, .pageSize = 20};
    auto keep = fixture.container().subscribe(pagedSongbookSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongbookSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    settle(list.loadNextPage());
    const auto requests = fixture.service.requests(u"GET"_s, u"/songbook/9/songs"_s);
    QCOMPARE(pageParameter(requests.at(0), u"page_size"_s), 20);
    QCOMPARE(pageParameter(requests.at(1), u"page"_s), 2);
    // A page number has meaning only together with the size the service pages by. The second
    // request must therefore use the reported 30 and not the 20 first asked for.
    QCOMPARE(pageParameter(requests.at(1), u"page_size"_s), 30);
    QCOMPARE(list.state().items().size(), 50);
}

void LibrarySongListsTest::songInASongbookTwiceIsPatchedInBothRows()
{
    LibraryFixture fixture;
    Json items = Json::array();
    // Rows 1 and 3 both hold song 5; row 2 holds song 6 and must stay untouched.
    for (const auto &[membership, songId] : {std::pair{1, 5}, std::pair{2, 6}, std::pair{3, 5}})
        items.push_back(Json{{"id", membership},
                             {"songbook_id", 9},
                             {"song_id", songId},
                             {"order_index", membership},
                             {"added_at", "2026-01-03T00:00:00Z"},
                             {"song", songJson(songId)}});
    fixture.service.on(u"GET"_s, u"/songbook/9/songs"_s,
                       FakeReply::json(200, pageOf(items, 1, 20, 3)));
    const PagedSongbookSongsQuery query{.songbookId = 9};
    auto keep = fixture.container().subscribe(pagedSongbookSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongbookSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));

    Json edited = songJson(5, u"Renamed"_s);
    edited["last_opened_at"] = "2026-02-02T00:00:00Z";
    propagateRealtimeSongUpdated(fixture.container(), SongResponse::fromJson(edited));
    // Read right after the update without waiting, so the patch has to reach the open list within
    // the call.
    const auto rows = list.state().items();
    QCOMPARE(rows.at(0).song()->title(), u"Renamed"_s);
    QCOMPARE(rows.at(1).song()->title(), u"Song"_s);
    QCOMPARE(rows.at(2).song()->title(), u"Renamed"_s);
    // The row has an opened time of its own next to the song's, and the patch must bring that up
    // to date as well.
    QCOMPARE(rows.at(2).lastOpenedAt()->toUTC(),
             QDateTime::fromString(u"2026-02-02T00:00:00Z"_s, Qt::ISODate));
}

void LibrarySongListsTest::stagedSongStaysHidden()
{
    LibraryFixture fixture;
    auto order = std::make_shared<QList<qint64>>(range(1, 40));
    fixture.service.on(u"GET"_s, u"/song/recently-deleted"_s, deletedSongs(40, order));
    // The filter value -1 stands for the personal scope, as the request checked below shows.
    const RecentlyDeletedSongsQuery query = RecentlyDeletedSongsQuery::forScopeFilter(-1);
    auto keep = fixture.container().subscribe(recentlyDeletedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(recentlyDeletedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    QCOMPARE(fixture.service.requests().first().query.queryItemValue(u"scope"_s), u"personal"_s);

    list.stageRemoval(3);
    // The service still returns song 3 and a total of 40, because staging is known only to this
    // list. The refresh must not bring it back: 30 - 1 = 29 rows and 40 - 1 = 39 in total.
    settle(list.refreshLoadedPagesSilently());
    QCOMPARE(list.state().items().size(), 29);
    QCOMPARE(*list.state().totalItems(), 39);

    // The service moves the staged song onto page 2: it stays hidden there too.
    order->removeOne(3);
    // Position 35 lies on page 2, which covers positions 30 to 39.
    order->insert(35, 3);
    settle(list.loadNextPage());
    QList<qint64> shown;
    for (const auto &song : list.state().items())
        shown.append(song.id());
    QVERIFY(!shown.contains(3));
    // Song 31 slid onto page 1, which is not asked for again.
    QCOMPARE(shown.size(), 38);
    // The new reply says 40 again, and the staged song is taken off once, not once per reply.
    QCOMPARE(*list.state().totalItems(), 39);
}

void LibrarySongListsTest::removalSignalLowersTheTotal()
{
    LibraryFixture fixture;
    auto order = std::make_shared<QList<qint64>>(range(1, 100));
    fixture.service.on(u"GET"_s, u"/song/recently-deleted"_s, deletedSongs(100, order));
    const RecentlyDeletedSongsQuery query;
    auto keep = fixture.container().subscribe(recentlyDeletedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(recentlyDeletedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    settle(list.loadNextPage());
    settle(list.loadNextPage());
    // Three pages of 30, so song 45 lies on page 2.
    QCOMPARE(list.state().items().size(), 90);

    fixture.container().notifier(recentlyDeletedSongRemovedProvider).publish(45);
    // Checked at once and without a new request: the signal alone takes the row out and lowers the
    // total from 100 to 99.
    QCOMPARE(list.state().items().size(), 89);
    QCOMPARE(*list.state().totalItems(), 99);
    // The same id again is a new event, but nothing is left to remove.
    fixture.container().notifier(recentlyDeletedSongRemovedProvider).publish(45);
    // The total follows rows actually removed, not events received, or it would drift below the
    // true number.
    QCOMPARE(*list.state().totalItems(), 99);
}

// No window is opened, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(LibrarySongListsTest)
#include "test_library_song_lists.moc"
