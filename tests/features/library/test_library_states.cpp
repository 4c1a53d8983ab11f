/*
 * Drives the library notifiers through a LibraryFixture, which answers HTTP calls from scripted
 * replies, runs on a clock the test moves by hand and exposes the preferences for reading and
 * writing. A test typically scripts the replies, reads a notifier from the container, calls it,
 * and then checks three things: the notifier's state, the requests that were sent and the values
 * that were stored. Order matters, because a notifier reads stored settings when it is created and
 * a reply must be scripted before the request that needs it. The query mapping test needs no
 * fixture, as it compares plain values.
 */
#include "features/library/all_songbooks_notifier.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/library_overrides.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbooks_notifier.h"
#include "library_fixture.h"
#include "shell/ports/song_library_port.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

// Lets AllSongsState be a column of test data, since addColumn and QFETCH handle values by their
// meta type. The macro belongs outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(melodeck::AllSongsState)

namespace {

// Keeps the order of the input, so comparing the result checks sorting as well as which songbooks
// are present.
QList<qint64> idsOf(const QList<SongbookResponse> &songbooks)
{
    QList<qint64> ids;
    for (const SongbookResponse &songbook : songbooks)
        ids.append(songbook.id());
    return ids;
}

// Builds a page of songbook 9 from pairs of membership id and song id. The two ids differ on
// purpose: {12, 2} becomes a row with id 12 and song_id 2, and a removal addresses the row by 12,
// not by 2. The 2000 is the page size by which the handler in failedRemovalStillRefreshesTheLists
// recognises the membership lookup.
Json membershipRows(std::initializer_list<std::pair<qint64, qint64>> rows)
{
    Json items = Json::array();
    for (const auto &[membership, songId] : rows)
        items.push_back(Json{{"id", membership},
                             {"songbook_id", 9},
                             {"song_id", songId},
                             {"order_index", 0},
                             {"added_at", "2026-01-03T00:00:00Z"}});
    return pageOf(std::move(items), 1, 2000, static_cast<qint64>(rows.size()));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it runs
// before the slot of the same name without the suffix and fills its table, so the two names must
// stay in step.
class LibraryStatesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searchAppliesAfterTheDelay();
    void shortSearchClearsAtOnceAndHintsLater();
    void thirdLetterWithinTheHintDelayApplies();
    void blankSearchStartsNoHint();
    void queryFollowsTheFilters_data();
    void queryFollowsTheFilters();
    void selectAllReplyIsDroppedAfterTyping();
    void selectAllWithNoMatchesKeepsSelectionMode();
    void deletingRepeatedIdsWithAFailure();
    void importedSongsViewLeavesTheStoredSort();
    void songbookSortIsSharedByLaterSongbooks();
    void failedRemovalStillRefreshesTheLists();
    void songbookGridFilterAndSort_data();
    void songbookGridFilterAndSort();
    void shellReachesTheLibraryThroughItsPort();
    void songbookDeletesStopAtTheFirstRefusal();
};

// Deletes run one after another in the order of selection, here 3, 1, 2. Songbook 3 is deleted,
// songbook 1 is refused with 403, and the request for songbook 2 is never sent. In ascending order
// songbook 1 would fail first and songbook 3 would survive, so the selection order is part of what
// is checked.
void LibraryStatesTest::songbookDeletesStopAtTheFirstRefusal()
{
    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/songbook"_s,
                       FakeReply::json(200, envelope(Json::array({songbookJson(1), songbookJson(2),
                                                                  songbookJson(3)}))));
    fixture.service.on(u"DELETE"_s, u"/songbook/3"_s, FakeReply::json(200, envelope(nullptr)));
    fixture.service.on(u"DELETE"_s, u"/songbook/1"_s, FakeReply::json(403, Json{{"code", "NO"}}));
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    // The list has to be loaded before the deletes, as the test later checks that the loaded value
    // has lost songbook 3.
    settle(fixture.container().notifier(songbooksApiProvider).future());
    auto &grid = fixture.container().notifier(allSongbooksNotifierProvider);
    grid.startSelection(3);
    grid.toggleSongbookSelection(1);
    grid.toggleSongbookSelection(2);
    const auto outcome = settle(grid.deleteSelected());
    QVERIFY(outcome.errorAs<ApiClientError>());
    QCOMPARE(fixture.service.count(u"DELETE"_s, u"/songbook/2"_s), 0);
    // The scripted GET still lists 1, 2 and 3, so a reload would bring songbook 3 back. Its
    // absence shows that the delete takes it out of the loaded list itself.
    QCOMPARE(idsOf(fixture.container().read(songbooksApiProvider).value()), QList<qint64>({1, 2}));
    // What was not deleted stays selected, in selection mode.
    QCOMPARE(grid.state().selectedSongbookIds, QList<qint64>({1, 2}));
    QVERIFY(grid.state().isSelectionMode);

    // Marking a visit does two things: it raises visitRevision in the state and stores the
    // fixture's current time, in UTC with milliseconds, under a key that ends in the songbook id.
    settle(grid.markSongbookViewed(2));
    QCOMPARE(grid.state().visitRevision, 1);
    QCOMPARE(*fixture.registry.preferences->getString(u"songbook_last_visited_ann@example.com_2"_s),
             fixture.now().toUTC().toString(Qt::ISODateWithMs));
    fixture.settle();
}

// The shell holds the port by value and passes the container with each call, so the port's calls
// act on the same providers the test reads directly.
void LibraryStatesTest::shellReachesTheLibraryThroughItsPort()
{
    LibraryFixture fixture(libraryProviderOverrides());
    fixture.service.on(u"GET"_s, u"/songbook/9"_s, FakeReply::json(200, envelope(songbookJson(9))));
    const SongLibraryPort port = fixture.container().read(songLibraryPortProvider);
    port.setOrganizationFilter(fixture.container(), 4);
    QCOMPARE(port.organizationFilter(fixture.container()), std::optional<qint64>(4));
    // The organisation filter 4 set just before must not survive this call: with no organisation
    // given, the query scope becomes personal.
    port.showImportedSongsView(fixture.container(), std::nullopt);
    QCOMPARE(fixture.container().read(pagedAllSongsQueryProvider).scope, ApiSongScope::personal);
    QCOMPARE(settle(port.fetchSongbook(fixture.container(), 9)).value->name(), u"Hymns"_s);
    fixture.service.on(u"GET"_s, u"/songbook"_s,
                       FakeReply::json(200, envelope(Json::array({songbookJson(9)}))));
    // loadedSongbook looks only at the list in songbooksApiProvider. Fetching songbook 9 on its
    // own a moment ago did not put it there, so the answer stays empty until the list has been
    // loaded below.
    QCOMPARE(port.loadedSongbook(fixture.container(), 9).has_value(), false);
    auto keep = fixture.container().subscribe(songbooksApiProvider, [] {});
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.container().read(songbooksApiProvider).hasValue(); }));
    QCOMPARE(port.loadedSongbook(fixture.container(), 9)->id(), 9);
}

// Pins the typing delay at exactly 400 ms: at 399 ms nothing is applied, and one millisecond later
// the search is. The blanks around the word are trimmed, and the trimmed text also reaches the
// query that loads the songs.
void LibraryStatesTest::searchAppliesAfterTheDelay()
{
    LibraryFixture fixture;
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    songs.setSearchQuery(u" grace "_s);
    fixture.registry.clock.advance(399ms);
    QCOMPARE(songs.state().appliedSearchQuery, QString());
    fixture.registry.clock.advance(1ms);
    QCOMPARE(songs.state().appliedSearchQuery, u"grace"_s);
    QCOMPARE(fixture.container().read(pagedAllSongsQueryProvider).search,
             std::optional(u"grace"_s));
}

// Fewer than three letters is not a search. Going from "abc" to "ab" clears the applied search
// without the clock moving, while the hint about the minimum length waits a full 2000 ms, checked
// as 1999 and then 1.
void LibraryStatesTest::shortSearchClearsAtOnceAndHintsLater()
{
    LibraryFixture fixture;
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    songs.setSearchQuery(u"abc"_s);
    fixture.registry.clock.advance(400ms);
    QCOMPARE(songs.state().appliedSearchQuery, u"abc"_s);

    songs.setSearchQuery(u"ab"_s);
    QCOMPARE(songs.state().appliedSearchQuery, QString());
    fixture.registry.clock.advance(1999ms);
    QCOMPARE(songs.state().showSearchMinLengthHint, false);
    fixture.registry.clock.advance(1ms);
    QCOMPARE(songs.state().showSearchMinLengthHint, true);
}

// The hint timer started by "ab" at 400 ms would fire at 2400 ms. "abd" is typed at 1900 ms and
// applied at 2300 ms, so it gets in 100 ms before. The last five seconds run well past 2400 ms to
// prove that the pending hint was cancelled and not just late.
void LibraryStatesTest::thirdLetterWithinTheHintDelayApplies()
{
    LibraryFixture fixture;
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    songs.setSearchQuery(u"abc"_s);
    fixture.registry.clock.advance(400ms);
    songs.setSearchQuery(u"ab"_s);
    fixture.registry.clock.advance(1500ms);
    songs.setSearchQuery(u"abd"_s);
    fixture.registry.clock.advance(400ms);
    QCOMPARE(songs.state().appliedSearchQuery, u"abd"_s);
    fixture.registry.clock.advance(5s);
    QCOMPARE(songs.state().showSearchMinLengthHint, false);
}

// Text made only of blanks counts as an empty search, not as a short one: it clears the applied
// search like "ab" does, but no hint follows however long the clock runs.
void LibraryStatesTest::blankSearchStartsNoHint()
{
    LibraryFixture fixture;
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    songs.setSearchQuery(u"abc"_s);
    fixture.registry.clock.advance(400ms);
    songs.setSearchQuery(u"   "_s);
    QCOMPARE(songs.state().appliedSearchQuery, QString());
    fixture.registry.clock.advance(5s);
    QCOMPARE(songs.state().showSearchMinLengthHint, false);
    // Two letters between blanks count as two.
    songs.setSearchQuery(u"  ab  "_s);
    fixture.registry.clock.advance(2s);
    QCOMPARE(songs.state().showSearchMinLengthHint, true);
}

// Each row pairs a filter state with the whole query expected from it. Fields not named keep their
// defaults on both sides, so a row also checks that nothing else has changed.
void LibraryStatesTest::queryFollowsTheFilters_data()
{
    QTest::addColumn<AllSongsState>("state");
    QTest::addColumn<PagedSongsQuery>("expected");

    QTest::newRow("everything") << AllSongsState{} << PagedSongsQuery{};
    // The value -1 stands for the personal library and is not an organisation id. It must turn
    // into the personal scope and never reach organizationId.
    QTest::newRow("personal filter") << AllSongsState{.filterOrganizationId = -1}
                                     << PagedSongsQuery{.scope = ApiSongScope::personal};
    QTest::newRow("organisation filter")
        << AllSongsState{.filterOrganizationId = 5}
        << PagedSongsQuery{.scope = ApiSongScope::organization, .organizationId = 5};
    // A songbook filter decides the scope by its own organisation. Here
    // filterSongbookOrganizationId is unset, so songbook 9 counts as personal and the filter on
    // organisation 5 is dropped. The next row sets it to 3 and gets organisation 3.
    QTest::newRow("personal songbook beats the organisation filter")
        << AllSongsState{.filterSongbookId = 9, .filterOrganizationId = 5}
        << PagedSongsQuery{.scope = ApiSongScope::personal, .songbookId = 9};
    QTest::newRow("organisation songbook")
        << AllSongsState{.filterSongbookId = 9, .filterSongbookOrganizationId = 3}
        << PagedSongsQuery{
               .scope = ApiSongScope::organization, .organizationId = 3, .songbookId = 9};
    // Tags come out sorted, so picking b then a gives the same query as a then b. The title
    // appears among the search fields although the state sets only the lyrics and author flags,
    // and the applied search is trimmed again here.
    QTest::newRow("search, fields and sort")
        << AllSongsState{.appliedSearchQuery = u" hymn "_s,
                         .sortField = SongSortField::title,
                         .sortOrder = SongSortOrder::asc,
                         .searchLyrics = true,
                         .searchAuthor = true,
                         .filterSongbookUnfiled = true,
                         .filterTags = {u"b"_s, u"a"_s}}
        << PagedSongsQuery{.songbookUnfiled = true,
                           .tags = {u"a"_s, u"b"_s},
                           .search = u"hymn"_s,
                           .searchIn = {ApiSongSearchField::lyrics, ApiSongSearchField::author,
                                        ApiSongSearchField::title},
                           .sortBy = ApiSongSortField::title,
                           .sortOrder = ApiSortOrder::asc};
}

void LibraryStatesTest::queryFollowsTheFilters()
{
    QFETCH(AllSongsState, state);
    QFETCH(PagedSongsQuery, expected);
    // QVERIFY prints no values on a mismatch; the row name in the output tells which mapping
    // broke.
    QVERIFY(buildPagedSongsQuery(state) == expected);
}

// The reply takes 200 ms, which leaves room to type while the request is under way. The ids 1 and
// 2 that arrive belong to the earlier search, so they must be discarded, and the operation must
// still finish without an error and clear isSelectingAll.
void LibraryStatesTest::selectAllReplyIsDroppedAfterTyping()
{
    LibraryFixture fixture;
    fixture.service.on(
        u"GET"_s, u"/song/ids"_s,
        FakeReply::json(200, pageOf(Json::array({{{"id", 1}}, {{"id", 2}}}), 1, 2, 2))
            .after(200ms));
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    const auto selecting = start(songs.selectAllMatchingSongs());
    QCOMPARE(songs.state().isSelectingAll, true);
    // One letter is too short to be applied, so the applied search is empty before and after. The
    // typing alone has to make the running selection stale.
    songs.setSearchQuery(u"x"_s);
    QVERIFY(fixture.waitUntil([&] { return selecting->finished; }));
    QVERIFY(!selecting->error);
    QCOMPARE(songs.state().selectedSongIds, QList<qint64>());
    QCOMPARE(songs.state().isSelectingAll, false);
    QCOMPARE(songs.state().isSelectionMode, false);
}

// An empty result is a valid answer: selection mode stays on and the total is 0, but nothing may
// claim that all matching songs are selected.
void LibraryStatesTest::selectAllWithNoMatchesKeepsSelectionMode()
{
    LibraryFixture fixture;
    // Replies are used in order: the first select-all gets an empty page, the second gets songs 4
    // and 6, of which only song 4 carries an organisation.
    fixture.service.onSequence(
        u"GET"_s, u"/song/ids"_s,
        {FakeReply::json(200, pageOf(Json::array(), 1, 0, 0)),
         FakeReply::json(
             200,
             pageOf(Json::array({{{"id", 4}, {"organization_id", 3}}, {{"id", 6}}}), 1, 2, 2))});
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    settle(songs.selectAllMatchingSongs());
    QCOMPARE(songs.state().isSelectionMode, true);
    QCOMPARE(songs.state().isAllMatchingSongsSelected, false);
    QCOMPARE(songs.state().selectAllTotalCount, std::optional<qint64>(0));

    settle(songs.selectAllMatchingSongs());
    QCOMPARE(songs.state().selectedSongIds, QList<qint64>({4, 6}));
    QCOMPARE(songs.state().selectedSongOrganizationIds.value(4), std::optional<qint64>(3));
    QCOMPARE(songs.effectiveSelectedSongCount(), 2);
    // One toggle turns it into an explicit selection.
    songs.toggleSongSelection(6, std::nullopt);
    QCOMPARE(songs.state().isAllMatchingSongsSelected, false);
    QCOMPARE(songs.effectiveSelectedSongCount(), 1);
}

// Repeated ids are folded, so {5, 5, 7} sends one DELETE for song 5 and one for song 7. The 500
// for song 7 is reported in failuresBySongId next to the deleted ids instead of becoming the error
// of the whole call, unlike the songbook deletes above. Selection mode ends even though one song
// failed.
void LibraryStatesTest::deletingRepeatedIdsWithAFailure()
{
    LibraryFixture fixture;
    fixture.service.on(u"DELETE"_s, u"/song/5"_s, FakeReply::json(200, envelope(nullptr)));
    fixture.service.on(u"DELETE"_s, u"/song/7"_s, FakeReply::json(500, Json{{"code", "BOOM"}}));
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    songs.startSelection(5, std::nullopt);
    const auto outcome = settle(songs.deleteSongIds({5, 5, 7}));
    QCOMPARE(outcome.value->deletedSongIds, QList<qint64>({5}));
    QCOMPARE(outcome.value->failuresBySongId.keys(), QList<qint64>({7}));
    QCOMPARE(fixture.service.count(u"DELETE"_s, u"/song/5"_s), 1);
    QCOMPARE(songs.state().isSelectionMode, false);
    QCOMPARE(songs.state().selectedSongIds, QList<qint64>());
}

void LibraryStatesTest::importedSongsViewLeavesTheStoredSort()
{
    LibraryFixture fixture;
    // This has to be stored before the notifier is first read, since the notifier picks up its
    // sort field on creation.
    fixture.registry.preferences->setString(u"songs_filter_sort_field"_s, u"title"_s);
    auto &songs = fixture.container().notifier(allSongsNotifierProvider);
    QCOMPARE(songs.state().sortField, SongSortField::title);
    songs.setTagFilters({u"x"_s});
    // Opens the view with a clean state: the tag filter is dropped and the newest songs come
    // first. This sort lives in the state only, so the stored "title" has to remain for the next
    // start.
    songs.showImportedSongsView(std::nullopt);
    const PagedSongsQuery query = fixture.container().read(pagedAllSongsQueryProvider);
    QVERIFY(query == (PagedSongsQuery{.scope = ApiSongScope::personal,
                                      .sortBy = ApiSongSortField::createdAt,
                                      .sortOrder = ApiSortOrder::desc}));
    QCOMPARE(*fixture.registry.preferences->getString(u"songs_filter_sort_field"_s), u"title"_s);
    // In contrast, a sort chosen through applyFilters is stored. The date chip is written as
    // "createdAt", and the first flag is the one for searching authors.
    songs.applyFilters(true, false, AllSongsSearchSortField::dateCreated, SongSortOrder::asc);
    QCOMPARE(*fixture.registry.preferences->getString(u"songs_filter_sort_field"_s),
             u"createdAt"_s);
    QCOMPARE(*fixture.registry.preferences->getString(u"songs_filter_sort_order"_s), u"asc"_s);
    QCOMPARE(*fixture.registry.preferences->getBool(u"songs_filter_search_author"_s), true);
}

// Songbook 2 is first read after songbook 1 has applied its filters, so it can only have them from
// what both share. The title goes through three names on the way: title in the dialog's field,
// name in the songbook state and title again in the API query.
void LibraryStatesTest::songbookSortIsSharedByLaterSongbooks()
{
    LibraryFixture fixture;
    auto keepA = fixture.container().subscribe(songbookNotifierProvider(1), [] {});
    auto &first = fixture.container().notifier(songbookNotifierProvider(1));
    first.applyFilters(false, true, SongbookSearchSortField::title, SortOrder::asc);
    auto keepB = fixture.container().subscribe(songbookNotifierProvider(2), [] {});
    const SongbookState second = fixture.container().read(songbookNotifierProvider(2));
    QCOMPARE(second.sortField, SongbookSortField::name);
    QCOMPARE(second.sortOrder, SortOrder::asc);
    QCOMPARE(second.searchLyrics, true);
    const PagedSongbookSongsQuery query = buildSongbookSongsQuery(2, second, 30);
    QCOMPARE(query.sortBy, ApiSongbookSongSortField::title);
    QCOMPARE(query.pageSize, 30);
}

void LibraryStatesTest::failedRemovalStillRefreshesTheLists()
{
    LibraryFixture fixture;
    // Two kinds of request share this path. The one with page_size 2000 is the lookup that finds
    // the membership id for a song; the others load the visible list, which may be empty here.
    fixture.service.on(u"GET"_s, u"/songbook/9/songs"_s, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"page_size"_s) == u"2000")
            return FakeReply::json(200, membershipRows({{11, 1}, {12, 2}, {13, 3}}));
        return FakeReply::json(200, pageOf(Json::array(), 1, 20, 0));
    });
    fixture.service.on(u"DELETE"_s, u"/songbook/9/songs/11"_s,
                       FakeReply::json(200, envelope(nullptr)));
    fixture.service.on(u"DELETE"_s, u"/songbook/9/songs/13"_s,
                       FakeReply::json(500, Json{{"code", "BOOM"}}));
    const PagedSongbookSongsQuery listQuery{.songbookId = 9};
    auto keepList = fixture.container().subscribe(pagedSongbookSongsProvider(listQuery), [] {});
    QVERIFY(fixture.waitUntil([&] {
        return !fixture.container().read(pagedSongbookSongsProvider(listQuery)).isInitialLoading();
    }));
    // Taken once the list has loaded, so that later counts can be written as what the removal
    // adds.
    const int listLoads = fixture.service.count(u"GET"_s, u"/songbook/9/songs"_s);

    auto keep = fixture.container().subscribe(songbookNotifierProvider(9), [] {});
    auto &songbook = fixture.container().notifier(songbookNotifierProvider(9));
    songbook.startSelection(1);
    songbook.toggleSongSelection(4);
    songbook.toggleSongSelection(3);
    // Song 4 is in no row: skipped. Song 3 fails after song 1 was removed.
    const auto outcome = settle(songbook.removeFromSongbook({{1, 11}}));
    QVERIFY(outcome.errorAs<ApiClientError>());
    QCOMPARE(fixture.service.count(u"DELETE"_s, u"/songbook/9/songs/11"_s), 1);
    QCOMPARE(fixture.service.count(u"DELETE"_s, u"/songbook/9/songs/13"_s), 1);
    // The three extra requests are one lookup and two DELETEs; the list has not reloaded yet.
    QCOMPARE(fixture.service.requests().size(), listLoads + 3);
    // The lists showing the removed song reload; the selection stays for another try.
    QVERIFY(fixture.waitUntil([&] {
        // Two more GETs than before the removal: the lookup and the reload of the visible list.
        return fixture.service.count(u"GET"_s, u"/songbook/9/songs"_s) == listLoads + 2 &&
               !fixture.container().read(pagedSongbookSongsProvider(listQuery)).isInitialLoading();
    }));
    QCOMPARE(songbook.state().selectedSongIds, QList<qint64>({1, 4, 3}));
}

// The chip column holds the sort field as an int, which the test casts back.
void LibraryStatesTest::songbookGridFilterAndSort_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<std::optional<qint64>>("organization");
    QTest::addColumn<QList<qint64>>("expected");

    const int title = static_cast<int>(AllSongbooksSortField::title);
    const int viewed = static_cast<int>(AllSongbooksSortField::lastViewed);
    // Upper-case letters come before lower-case ones.
    QTest::newRow("title ascending by character code")
        << QString() << title << true << std::optional<qint64>() << QList<qint64>({2, 3, 1, 4});
    QTest::newRow("two letters do not filter")
        << u"ps"_s << title << true << std::optional<qint64>() << QList<qint64>({2, 3, 1, 4});
    QTest::newRow("three letters filter without case")
        << u" PSA "_s << title << true << std::optional<qint64>() << QList<qint64>({3, 4});
    // Here too -1 means personal only, which leaves out songbook 3 of organisation 4.
    QTest::newRow("personal only")
        << QString() << title << true << std::optional<qint64>(-1) << QList<qint64>({2, 1, 4});
    // Songbook 4 leads by its visit in March although its update is the oldest. The others rank by
    // update: 1 in February, then 3 on 5 January and 2 on 1 January.
    QTest::newRow("last viewed, unvisited by update")
        << QString() << viewed << false << std::optional<qint64>() << QList<qint64>({4, 1, 3, 2});
}

void LibraryStatesTest::songbookGridFilterAndSort()
{
    QFETCH(QString, search);
    QFETCH(int, chip);
    QFETCH(bool, ascending);
    QFETCH(std::optional<qint64>, organization);
    QFETCH(QList<qint64>, expected);

    LibraryFixture fixture;
    // The songbooks under test go straight into filterAndSort, so the server's own list can be
    // empty.
    fixture.service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, envelope(Json::array())));
    const QList<SongbookResponse> songbooks{
        SongbookResponse::fromJson(songbookJson(1, u"hymns"_s, {}, u"2026-02-01T00:00:00Z"_s)),
        SongbookResponse::fromJson(songbookJson(2, u"Advent"_s, {}, u"2026-01-01T00:00:00Z"_s)),
        SongbookResponse::fromJson(songbookJson(3, u"Psalms"_s, 4, u"2026-01-05T00:00:00Z"_s)),
        SongbookResponse::fromJson(songbookJson(4, u"psalms"_s, {}, u"2025-01-01T00:00:00Z"_s))};
    fixture.registry.preferences->setString(u"songbook_last_visited_ann@example.com_4"_s,
                                            u"2026-03-01T00:00:00Z"_s);
    // Text that is no date counts as no visit, so songbook 2 falls back to its update time.
    fixture.registry.preferences->setString(u"songbook_last_visited_ann@example.com_2"_s,
                                            u"garbage"_s);
    auto &grid = fixture.container().notifier(allSongbooksNotifierProvider);
    grid.applyFilters(static_cast<AllSongbooksSortField>(chip),
                      ascending ? SortOrder::asc : SortOrder::desc);
    // The clock is not moved before the check below, so the grid filters at once, without the
    // delay of the song search.
    grid.setSearchQuery(search);
    grid.setOrganizationFilter(organization);
    QCOMPARE(idsOf(grid.filterAndSort(songbooks)), expected);
    fixture.settle();
}

// Runs on QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LibraryStatesTest)
#include "test_library_states.moc"
