/*
 * Runs the paged song list and the songbook list against a fake service and checks the rows a view
 * would get. Replies are set before a model is built, so they are ready for its first request. A
 * fatal item-model tester sits on each model and ends the run when its signals and rows disagree.
 * Pages arrive asynchronously and are waited for, while published song events are checked directly
 * after the publish.
 */
#include "features/library/paged_song_list_model.h"
#include "features/library/song_change_events.h"
#include "library_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Reads the ids through data() in row order, so comparing the result checks the order of the rows
// as well as their content.
QList<qint64> shownIds(const QAbstractItemModel &model)
{
    QList<qint64> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row, 0), SongRowsModel::SongIdRole).toLongLong());
    return ids;
}

Json songsOf(const QList<qint64> &ids, qint64 page, qint64 pageSize, qint64 total)
{
    Json items = Json::array();
    for (const qint64 id : ids)
        items.push_back(songJson(id, u"Song %1"_s.arg(id)));
    return pageOf(std::move(items), page, pageSize, total);
}

} // namespace

class LibraryModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void songListFollowsPagesPatchesAndRebuilds();
    void songbookRowsAreMemberships();
};

void LibraryModelsTest::songListFollowsPagesPatchesAndRebuilds()
{
    LibraryFixture fixture;
    // The service's songs in its order; pages of two.
    auto order = std::make_shared<QList<qint64>>(QList<qint64>{1, 2, 3, 4, 5, 6});
    // The handler shares the list through the pointer, so a later write to *order changes what the
    // next request gets.
    fixture.service.on(u"GET"_s, u"/song"_s, [order](const RecordedRequest &request) {
        const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
        // Page 2 skips (2 - 1) * 2 = 2 songs and returns 3 and 4; a page past the end gives an
        // empty list.
        const QList<qint64> ids = order->mid((page - 1) * 2, 2);
        return FakeReply::json(200, songsOf(ids, page, 2, order->size()));
    });
    const PagedSongsQuery query{.pageSize = 2};
    PagedSongListModel model(fixture.container(), query);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    // The tester itself scrolls to the end: every page comes in as appended rows.
    QVERIFY(fixture.waitUntil([&] { return model.rowCount() == 6 && !model.canFetchMore({}); }));
    QCOMPARE(model.loading(), false);
    // Six songs at two per page make three inserts, the last covering rows 4 to 5.
    QCOMPARE(inserts.size(), 3);
    QCOMPARE(inserts.last().at(1).toInt(), 4);
    QCOMPARE(inserts.last().at(2).toInt(), 5);
    QCOMPARE(model.data(model.index(2, 0), SongRowsModel::TitleRole).toString(), u"Song 3"_s);

    // A song edited elsewhere changes its row; one not shown is appended.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    fixture.container()
        .notifier(songUpdatedProvider)
        .publish(SongResponse::fromJson(songJson(3, u"Renamed"_s)));
    // The spy was made after loading, so this counts the edit alone; song 3 sits in row 2.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.last().at(0).toModelIndex().row(), 2);
    QCOMPARE(model.data(model.index(2, 0)).toString(), u"Renamed"_s);
    fixture.container().notifier(songUpdatedProvider).publish(SongResponse::fromJson(songJson(9)));
    QCOMPARE(shownIds(model), QList<qint64>({1, 2, 3, 4, 5, 6, 9}));

    fixture.container().notifier(songDeletedProvider).publish(2);
    QCOMPARE(shownIds(model), QList<qint64>({1, 3, 4, 5, 6, 9}));

    // The service reordered its songs: a quiet refresh moves rows without a reset.
    *order = {4, 1, 3, 5, 6};
    // The pages now read {4, 1}, {3, 5} and {6}. Song 9 came in by an event and is not in the
    // service's list, so the refresh drops it.
    settle(fixture.container().notifier(pagedSongsProvider(query)).refreshLoadedPagesSilently());
    QCOMPARE(shownIds(model), QList<qint64>({4, 1, 3, 5, 6}));

    // A rebuilt list (after a bulk change) starts again from page 1.
    *order = {6, 5, 4};
    // The new order has to be in place before this call, because the rebuilt provider reads the
    // service again.
    fixture.container().invalidate(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] {
        return shownIds(model) == QList<qint64>({6, 5, 4}) && !model.canFetchMore({});
    }));
    // The spy has counted since the model was built, so neither the refresh nor the rebuild may
    // reset it; a reset would cost a view its selection and scroll position.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model.count(), 3);
}

void LibraryModelsTest::songbookRowsAreMemberships()
{
    LibraryFixture fixture;
    Json rows = Json::array();
    // Song 5 is in the songbook twice, under memberships 1 and 2.
    for (const auto &[membership, songId] : {std::pair{1, 5}, std::pair{2, 5}})
        rows.push_back(Json{{"id", membership},
                            {"songbook_id", 9},
                            {"song_id", songId},
                            {"order_index", 0},
                            {"added_at", "2026-01-03T00:00:00Z"},
                            {"song", songJson(songId, u"Twice"_s)}});
    fixture.service.on(u"GET"_s, u"/songbook/9/songs"_s,
                       FakeReply::json(200, pageOf(rows, 1, 20, 2)));
    SongbookSongListModel model(fixture.container(), PagedSongbookSongsQuery{.songbookId = 9});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QVERIFY(fixture.waitUntil([&] { return model.rowCount() == 2; }));
    // The row key is the membership id, which tells the two rows apart although both report song
    // id 5.
    QCOMPARE(model.data(model.index(1, 0), SongRowsModel::RowKeyRole).toLongLong(), 2);
    QCOMPARE(model.data(model.index(1, 0), SongRowsModel::SongIdRole).toLongLong(), 5);
    QCOMPARE(model.roleNames().value(SongRowsModel::SubtitleRole), "subtitle"_ba);
    QVERIFY(!model.canFetchMore({}));
}

QTEST_GUILESS_MAIN(LibraryModelsTest)
#include "test_library_models.moc"
