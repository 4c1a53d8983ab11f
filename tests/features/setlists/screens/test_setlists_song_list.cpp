/*
 * Checks how a song list model turns successive snapshots of a set into rows that grow, collapse,
 * move or are swapped outright. A test hands sync() a set id and the wanted entries, then reads
 * back through model roles what is on show. Time comes from a fake clock, so an animation moves
 * when a test advances it, not with real waiting. A Qt model tester stays attached and turns a
 * wrongly announced row change into a test failure.
 */
#include "fake_clock.h"
#include "features/setlists/screens/rows/setlist_song_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

// The song id is 100 more than the entry id, so entry 2 is song 102 with the title "Song 2", and a
// mix-up of the two ids shows in the results. The set id inside stays 5 even for rows passed to
// sync(6, ...); the tests switch sets through sync()'s first argument.
QList<SetlistSongResponse> entries(std::initializer_list<qint64> ids)
{
    QList<SetlistSongResponse> list;
    for (const qint64 id : ids)
        list.append(SetlistSongResponse::fromJson(
            Json{{"id", id},
                 {"setlist_id", 5},
                 {"song_id", 100 + id},
                 {"song_title", QStringLiteral("Song %1").arg(id).toStdString()}}));
    return list;
}

struct List
{
    List()
    {
        model.setClock(&clock);
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Includes rows that are still collapsing, so right after a removal the result is longer than
    // the list last synced.
    QList<qint64> ids() const
    {
        QList<qint64> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(
                model.data(model.index(row), SetlistSongRowsModel::EntryIdRole).toLongLong());
        return shown;
    }
    double progress(int row) const
    {
        return model.data(model.index(row), SetlistSongRowsModel::ProgressRole).toDouble();
    }
    bool removing(int row) const
    {
        return model.data(model.index(row), SetlistSongRowsModel::RemovingRole).toBool();
    }

    // Declared in this order so that the tester is destroyed first, then the model, then the clock
    // the model was given a pointer to.
    FakeClock clock;
    SetlistSongRowsModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class SetlistsSongListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstSetShowsWithoutAnimation();
    void leavingRowCollapsesInPlace();
    void rowBackBeforeItIsGoneGrowsInItsPlace();
    void newRowGrowsIn();
    void anotherSetReplacesEveryRow();
    void reducedMotionShowsChangesAtOnce();
    void rowDataFollowsSelectionAndOrder();
};

void SetlistsSongListTest::firstSetShowsWithoutAnimation()
{
    List l;
    l.model.sync(5, entries({1, 2, 3}));
    QCOMPARE(l.ids(), QList<qint64>({1, 2, 3}));
    QCOMPARE(l.progress(2), 1.0);
    QVERIFY(!l.model.transitioning());
}

void SetlistsSongListTest::leavingRowCollapsesInPlace()
{
    List l;
    l.model.sync(5, entries({1, 2, 3}));
    QSignalSpy drops(&l.model, &SetlistSongRowsModel::reorderRequested);
    l.model.sync(5, entries({1, 3}));
    QCOMPARE(l.ids(), QList<qint64>({1, 2, 3}));
    QVERIFY(l.removing(1));
    QVERIFY(l.model.transitioning());
    l.clock.advance(100ms);
    QVERIFY(l.progress(1) > 0 && l.progress(1) < 1);
    // While it collapses, a drop is not reported.
    QVERIFY(!l.model.acceptDrop(0, 3));
    QCOMPARE(drops.count(), 0);
    // 220 ms in all: part-way at 100 ms, gone by now.
    l.clock.advance(120ms);
    QCOMPARE(l.ids(), QList<qint64>({1, 3}));
    QVERIFY(!l.model.transitioning());
    QVERIFY(l.model.acceptDrop(0, 2));
    QCOMPARE(drops.count(), 1);
}

void SetlistsSongListTest::rowBackBeforeItIsGoneGrowsInItsPlace()
{
    List l;
    l.model.sync(5, entries({1, 2, 3}));
    // Follows the row itself: had the model removed row 1 and inserted a new one, this index would
    // turn invalid and row() would give -1.
    const QPersistentModelIndex kept = l.model.index(1);
    l.model.sync(5, entries({1, 3}));
    l.clock.advance(100ms);
    l.model.sync(5, entries({1, 2, 3}));
    QVERIFY(!l.removing(1));
    QCOMPARE(kept.row(), 1);
    // Long enough for the abandoned collapse to have ended too, so a removal still pending would
    // take entry 2 away here.
    l.clock.advance(300ms);
    QCOMPARE(l.ids(), QList<qint64>({1, 2, 3}));
    QCOMPARE(l.progress(1), 1.0);
    QCOMPARE(kept.row(), 1);
}

void SetlistsSongListTest::newRowGrowsIn()
{
    List l;
    l.model.sync(5, entries({1}));
    l.model.sync(5, entries({1, 4}));
    QCOMPARE(l.progress(1), 0.0);
    l.clock.advance(96ms);
    QVERIFY(l.progress(1) > 0.4 && l.progress(1) < 1);
    l.clock.advance(120ms);
    QCOMPARE(l.progress(1), 1.0);
}

void SetlistsSongListTest::anotherSetReplacesEveryRow()
{
    List l;
    l.model.sync(5, entries({1, 2}));
    l.model.sync(6, entries({7, 8}));
    QCOMPARE(l.ids(), QList<qint64>({7, 8}));
    QVERIFY(!l.model.transitioning());
    // An empty set shows nothing, but a collapsing row stays until it is gone.
    l.model.sync(6, {});
    // The set id is 6 as before, so the rows collapse, unlike at the change from 5 to 6 above.
    QCOMPARE(l.model.count(), 2);
    l.clock.advance(250ms);
    QCOMPARE(l.model.count(), 0);
}

void SetlistsSongListTest::reducedMotionShowsChangesAtOnce()
{
    List l;
    l.model.sync(5, entries({1, 2, 3}));
    l.model.sync(5, entries({1, 3, 4}));
    QVERIFY(l.model.transitioning());
    // Switched on mid-change: entry 2 is collapsing and entry 4 growing, and both must jump to
    // their end state.
    l.model.setReduceMotion(true);
    QCOMPARE(l.ids(), QList<qint64>({1, 3, 4}));
    QVERIFY(!l.model.transitioning());
    l.model.sync(5, entries({4, 5}));
    QCOMPARE(l.ids(), QList<qint64>({4, 5}));
    QCOMPARE(l.progress(1), 1.0);
}

void SetlistsSongListTest::rowDataFollowsSelectionAndOrder()
{
    List l;
    l.model.setReorderable(true);
    l.model.sync(5, entries({1, 2}));
    l.model.setSelectionMode(true);
    l.model.setSelectedIds({2});
    const auto role = [&](int row, int role) { return l.model.data(l.model.index(row), role); };
    QVERIFY(!role(0, SetlistSongRowsModel::SelectedRole).toBool());
    QVERIFY(role(1, SetlistSongRowsModel::SelectedRole).toBool());
    QCOMPARE(role(1, SetlistSongRowsModel::OrderTextRole).toString(), u"02"_s);
    // A reorder moves the rows; each keeps its own.
    l.model.sync(5, entries({2, 1}));
    QCOMPARE(l.ids(), QList<qint64>({2, 1}));
    QCOMPARE(role(0, SetlistSongRowsModel::OrderTextRole).toString(), u"01"_s);
    QCOMPARE(role(0, SetlistSongRowsModel::TitleRole).toString(), u"Song 2"_s);
    QVERIFY(!l.model.transitioning());
    // 35 lies beyond 10 and 30 but before 50, so two rows come ahead of the drop and the index is
    // 2.
    QCOMPARE(SetlistSongRowsModel::dropIndex({10.0, 30.0, 50.0}, 35), 2);
}

QTEST_GUILESS_MAIN(SetlistsSongListTest)
#include "test_setlists_song_list.moc"
