/*
 * Tests the list of past and running imports against a scripted service. A subscription to
 * songImportHistoryProvider sets off the first load; the tests then call fetchPage(),
 * loadNextPage() or removeLocally() on the notifier and read the resulting state. They pin down
 * how replies are merged: by id, without losing progress, and without an older reply replacing a
 * newer one. The last test turns to the provider for a single import's details.
 */
#include "features/song_import/application/song_import_history_notifier.h"
#include "import_fixture.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString listPath = u"/song-imports"_s;

// A higher minute means a newer import. The minute is padded to two digits, so 3 becomes "10:03",
// as the time format needs.
Json jobAt(qint64 id, const std::string &status, int minute)
{
    Json job = importJson(id, status);
    job["created_at"] =
        QStringLiteral("2026-03-01T10:%1:00Z").arg(minute, 2, 10, QChar(u'0')).toStdString();
    return job;
}

// The total is given apart from the items, so a test can announce more imports than the page
// holds. The page size of 30 matches what the notifier asks for.
FakeReply page(const Json &items, qint64 pageNumber, qint64 total)
{
    return FakeReply::json(200, pageOf(items, pageNumber, 30, total));
}

FakeReply detailReply(const Json &detail)
{
    return FakeReply::json(200, envelope(detail));
}

// Keeps the order of the state, so that one comparison checks both which entries are there and how
// they are sorted.
QList<qint64> idsOf(const SongImportHistoryState &state)
{
    QList<qint64> ids;
    for (const SongImportResponse &entry : state.items())
        ids.append(entry.id());
    return ids;
}

} // namespace

class SongImportHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void signedOutShowsNothing();
    void runningJobsAreReadWithTheirItems();
    void aReloadKeepsFurtherProgress();
    void aNextPageMergesByIdNewestFirst();
    void loadNextPageWaitsForTheFirstPage();
    void removeLocally_data();
    void removeLocally();
    void anEarlierFetchEndingLaterIsDropped();
    void failuresKeepTheItems();
    void detailsAreReadAgainOnceUnwatched();

private:
    SongImportHistoryNotifier &history(ImportFixture &fixture)
    {
        return fixture.container().notifier(songImportHistoryProvider);
    }
    // The state is fetched from the notifier at each use, so the conditions polled in waits see
    // the current one.
    const SongImportHistoryState &state(ImportFixture &fixture) { return history(fixture).state(); }
    // The page number stays at 0 until a page has arrived, so this does not mistake a failed first
    // load for a finished one.
    bool loaded(ImportFixture &fixture)
    {
        return fixture.waitUntil([&] { return state(fixture).lastLoadedPage() > 0; });
    }
};

void SongImportHistoryTest::signedOutShowsNothing()
{
    // The empty second argument makes a fixture without a signed-in user.
    ImportFixture fixture({}, std::nullopt);
    // The callback does nothing; what counts is the subscription, which has to live as long as the
    // test. The others keep one for the same reason.
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(fixture.waitUntil([&] { return !state(fixture).isInitialLoading(); }));
    QVERIFY(state(fixture).items().isEmpty());
    // Signed out, the total is known to be 0. That differs from no total at all, which is the
    // state before a first page.
    QCOMPARE(state(fixture).totalItems(), 0);
    QVERIFY(!state(fixture).isLoadingMore());
    QCOMPARE(fixture.service.requests().size(), 0);
}

void SongImportHistoryTest::runningJobsAreReadWithTheirItems()
{
    ImportFixture fixture;
    fixture.service.on(u"GET"_s, listPath,
                       page(Json::array({jobAt(3, "pending", 3), jobAt(2, "failed", 2),
                                         jobAt(1, "processing", 1)}),
                            1, 3));
    fixture.service.on(u"GET"_s, u"/song-imports/3"_s,
                       detailReply(detailJson(3, "processing", {itemJson(1, "queued")})));
    fixture.service.on(u"GET"_s, u"/song-imports/1"_s,
                       detailReply(detailJson(1, "processing", {itemJson(1, "done")})));
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    // The checks below do not wait again, so the details of running imports must already be in
    // place when the page counts as loaded.
    QVERIFY(loaded(fixture));
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({3, 2, 1}));
    // The pending and the processing import were read one by one; the failed one between them
    // stays as the list gave it.
    QVERIFY(state(fixture).items().at(0).isDetail());
    QVERIFY(!state(fixture).items().at(1).isDetail());
    QVERIFY(state(fixture).items().at(2).isDetail());
    QCOMPARE(state(fixture).items().at(2).displayProgress(), 0.98);
    // An import that has ended gets no request for its details.
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song-imports/2"_s), 0);
    QCOMPARE(state(fixture).totalItems(), 3);
    QVERIFY(!state(fixture).isInitialLoading());
    QVERIFY(!state(fixture).hasMore());
    // Every list request asks for 30.
    QCOMPARE(fixture.service.requests(u"GET"_s, listPath).at(0).query.toString(),
             u"page=1&page_size=30"_s);
}

void SongImportHistoryTest::aReloadKeepsFurtherProgress()
{
    ImportFixture fixture;
    fixture.service.on(u"GET"_s, listPath, page(Json::array({jobAt(7, "processing", 1)}), 1, 1));
    // Three detail replies in turn: a late step, then an earlier one, as a stale answer would
    // bring, and at last a failure.
    fixture.service.onSequence(
        u"GET"_s, u"/song-imports/7"_s,
        {detailReply(detailJson(7, "processing", {itemJson(1, "parsing_response")})),
         detailReply(detailJson(7, "processing", {itemJson(1, "uploading_to_ai")})),
         detailReply(detailJson(7, "failed", {failedItemJson(1, "X", "bad")}))});
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(loaded(fixture));
    QCOMPARE(state(fixture).items().at(0).displayProgress(), 0.74);
    QVERIFY(ran(history(fixture).fetchPage()));
    // The second reply names an earlier step, but the progress must not run backwards and stays at
    // 0.74.
    QCOMPARE(state(fixture).items().at(0).displayProgress(), 0.74);
    QVERIFY(ran(history(fixture).fetchPage()));
    // Keeping the progress must not hide the end: a failure replaces the running state.
    QCOMPARE(state(fixture).items().at(0).status(), SongImportStatus::failed);
}

void SongImportHistoryTest::aNextPageMergesByIdNewestFirst()
{
    ImportFixture fixture;
    // Import 4 is on both pages, as happens when a new import pushes the list down between two
    // requests. The two versions differ in status, which shows which one is kept.
    fixture.service.on(u"GET"_s, listPath, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"page"_s) == u"2")
            return page(Json::array({jobAt(4, "completed", 4), jobAt(3, "failed", 3)}), 2, 4);
        return page(Json::array({jobAt(5, "completed", 5), jobAt(4, "failed", 4)}), 1, 4);
    });
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(loaded(fixture));
    QVERIFY(state(fixture).hasMore());
    QVERIFY(ran(history(fixture).loadNextPage()));
    // Four entries were delivered but only three imports exist, so 4 may appear once.
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({5, 4, 3}));
    // The version from the page read last wins.
    QCOMPARE(state(fixture).items().at(1).status(), SongImportStatus::completed);
    QCOMPARE(state(fixture).lastLoadedPage(), 2);
    // Counts what the second page delivered, including the entry that was already known.
    QCOMPARE(state(fixture).lastPageItemCount(), 2);
    QVERIFY(!state(fixture).isLoadingMore());
    QCOMPARE(fixture.service.requests(u"GET"_s, listPath).at(1).query.toString(),
             u"page=2&page_size=30"_s);
}

void SongImportHistoryTest::loadNextPageWaitsForTheFirstPage()
{
    ImportFixture fixture;
    // The first page is held back, so the notifier stays in its initial load for the whole test.
    fixture.service.on(u"GET"_s, listPath, FakeReply::noAnswer());
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(fixture.service.waitForRequests(1));
    QVERIFY(state(fixture).isInitialLoading());
    QVERIFY(ran(history(fixture).loadNextPage()));
    // Gives a request sent by mistake the time to show up before the requests are counted.
    fixture.settle();
    QCOMPARE(fixture.service.count(u"GET"_s, listPath), 1);
    QVERIFY(!state(fixture).isLoadingMore());
}

// An invalid QVariant stands for a total that is not known.
void SongImportHistoryTest::removeLocally_data()
{
    QTest::addColumn<QVariant>("total");
    QTest::addColumn<QVariant>("after");
    QTest::newRow("1 to 0") << QVariant(1) << QVariant(0);
    QTest::newRow("0 stays 0") << QVariant(0) << QVariant(0);
    QTest::newRow("no total") << QVariant() << QVariant();
}

void SongImportHistoryTest::removeLocally()
{
    QFETCH(QVariant, total);
    QFETCH(QVariant, after);
    ImportFixture fixture;
    // The page always holds two entries, even where the total says 1 or 0. This way the total is
    // seen to be lowered on its own and not counted from the items.
    fixture.service.on(u"GET"_s, listPath,
                       page(Json::array({jobAt(2, "completed", 2), jobAt(1, "failed", 1)}), 1,
                            total.isValid() ? total.toLongLong() : 2));
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    if (total.isValid()) {
        QVERIFY(loaded(fixture));
    } else {
        // Before any page there is no total.
        QVERIFY(!state(fixture).totalItems());
    }
    // Called without waiting in the row without a total, so the reply to the first load has not
    // been handled yet.
    history(fixture).removeLocally(2);
    const auto shown = state(fixture).totalItems();
    // The total goes down by one but not below 0, and an unknown total stays unknown.
    QCOMPARE(shown ? QVariant(*shown) : QVariant(), after);
    // The entry leaves the list even in the row where the total was 0 and could not go lower.
    if (total.isValid())
        QCOMPARE(idsOf(state(fixture)), QList<qint64>({1}));
}

void SongImportHistoryTest::anEarlierFetchEndingLaterIsDropped()
{
    ImportFixture fixture;
    // The first list request is held and the second answered at once, so the replies arrive in the
    // opposite order of the requests.
    fixture.service.onSequence(
        u"GET"_s, listPath,
        {FakeReply::noAnswer(), page(Json::array({jobAt(9, "completed", 9)}), 1, 1)});
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(fixture.service.waitForRequests(1));
    QVERIFY(ran(history(fixture).fetchPage()));
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({9}));
    // The first load's reply, older, arrives last.
    fixture.service.releaseHeld(page(Json::array({jobAt(8, "completed", 8)}), 1, 1));
    // Lets the late reply be handled first; without this the check would pass before it had any
    // chance to do damage.
    fixture.settle();
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({9}));
}

void SongImportHistoryTest::failuresKeepTheItems()
{
    ImportFixture fixture;
    // One entry out of a total of 2 leaves a further page to ask for, so loadNextPage() really
    // sends the request that fails.
    fixture.service.onSequence(u"GET"_s, listPath,
                               {page(Json::array({jobAt(2, "completed", 2)}), 1, 2),
                                FakeReply::json(500, Json{{"detail", "broken"}})});
    auto keep = fixture.container().subscribe(songImportHistoryProvider, [] {});
    QVERIFY(loaded(fixture));
    // The call itself ends normally; the failure is reported through hasError(), and the loading
    // mark has to be cleared as well.
    QVERIFY(ran(history(fixture).loadNextPage()));
    QVERIFY(history(fixture).hasError());
    QVERIFY(!state(fixture).isLoadingMore());
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({2}));
    // A reload of the first page that fails must not empty the list either.
    QVERIFY(ran(history(fixture).fetchPage()));
    QVERIFY(history(fixture).hasError());
    QCOMPARE(idsOf(state(fixture)), QList<qint64>({2}));
}

void SongImportHistoryTest::detailsAreReadAgainOnceUnwatched()
{
    ImportFixture fixture;
    fixture.service.on(u"GET"_s, u"/song-imports/5"_s,
                       detailReply(detailJson(5, "completed", {itemJson(1, "done", "completed")})));
    {
        // This subscription ends with the block, which leaves the details without a watcher.
        auto watching = fixture.container().subscribe(songImportDetailProvider(5), [] {});
        // The first read has to be complete, so that there is a value which could wrongly be used
        // again.
        QVERIFY(fixture.waitUntil(
            [&] { return fixture.container().read(songImportDetailProvider(5)).hasValue(); }));
    }
    // Gives the container time to drop the details nobody watches any more.
    fixture.settle();
    auto again = fixture.container().subscribe(songImportDetailProvider(5), [] {});
    // A value kept from the first time would leave the count at 1 and let this wait run out.
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"GET"_s, u"/song-imports/5"_s) == 2; }));
}

// Only state and requests are tested here, so no GUI application is started.
QTEST_GUILESS_MAIN(SongImportHistoryTest)
#include "test_song_import_history.moc"
