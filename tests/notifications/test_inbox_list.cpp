// The inbox list's rows and paging: rows follow the notifications in place (a mark-read one
// row, a deletion one leaving row), thousands of them without a reset, and each scroll near
// the end asks for a page once.
#include "notifications/presentation/inbox_paging.h"
#include "notifications/presentation/notification_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// Gives each notification a title made from its id and a fixed type, whose label
// markReadChangesOneRow checks.
NotificationResponse notification(qint64 id, bool isRead = false)
{
    NotificationResponse::Fields fields;
    fields.id = id;
    fields.type = u"SETLIST_UPDATED"_s;
    fields.title = u"Notification %1"_s.arg(id);
    fields.isRead = isRead;
    return NotificationResponse(std::move(fields));
}

// Ids run from 1 in list order, so in a fresh list row r holds id r + 1: row 4321 holds id 4322. A
// count of 0 gives an empty list.
QList<NotificationResponse> notifications(qint64 count)
{
    QList<NotificationResponse> list;
    for (qint64 id = 1; id <= count; ++id)
        list.append(notification(id));
    return list;
}

// Builds an inbox that has loaded full pages of 30 up to lastLoadedPage. Page 1 of a total of 90
// means 30 items held and 60 to come, while a total of 30 leaves nothing to fetch.
NotificationsState pagedState(qint64 lastLoadedPage, qint64 total, bool loadingMore = false)
{
    NotificationsState state;
    state.page = state.page.copyWith({.items = notifications(lastLoadedPage * 30),
                                      .lastLoadedPage = lastLoadedPage,
                                      .lastPageItemCount = 30,
                                      .totalItems = total,
                                      .isInitialLoading = false,
                                      .isLoadingMore = loadingMore});
    return state;
}

} // namespace

// The first tests hand whole lists to the model and check, by its signals and roles, that it works
// out the difference itself. The later ones check the scroll rules, which need no model: they take
// a scroll report and a paged state and answer whether to load.
class InboxListTest : public QObject
{
    Q_OBJECT

private slots:
    void markReadChangesOneRow()
    {
        NotificationListModel model;
        // Listens to the model's signals and reports inconsistent rows or indexes as test
        // failures, beyond what the test itself asserts. It is declared after the model, so it is
        // destroyed first.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<NotificationResponse> list = notifications(5000);
        model.setNotifications(list);
        QCOMPARE(model.rowCount(), 5000);

        // The spies are attached after the first fill, so that its signals are not counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        // markRead returns the changed notification, which replaces the old one in the list. The
        // model is not told which entry changed.
        list[4321] = list[4321].markRead();
        model.setNotifications(list);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserts.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 4321);
        // Arguments 0 and 1 of dataChanged are the first and last changed index. Both must be
        // 4321, or views would repaint more than one row.
        QCOMPARE(changes.first().at(1).toModelIndex().row(), 4321);
        QVERIFY(model.data(model.index(4321), NotificationListModel::IsReadRole).toBool());
        QCOMPARE(model.data(model.index(4321), NotificationListModel::TypeLabelRole).toString(),
                 u"Set list updated"_s);

        // A deletion among them: one row starts leaving, nothing else moves.
        changes.clear();
        // Removes id 101, which sat in row 100. The model keeps that row and flags it as leaving,
        // so the deletion appears as a dataChanged on row 100 rather than as a removal.
        list.removeAt(100);
        model.setNotifications(list);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 100);
        QVERIFY(model.data(model.index(100), NotificationListModel::LeavingRole).toBool());
        // Id 102 is still in row 101, because the leaving row keeps its place above it.
        QCOMPARE(model.data(model.index(101), NotificationListModel::IdRole).toLongLong(), 102);
    }

    void deletionLeavesThenGoes()
    {
        NotificationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<NotificationResponse> list = notifications(5);
        model.setNotifications(list);
        list.removeAt(1);
        model.setNotifications(list);
        // Still there while it animates out.
        QCOMPARE(model.rowCount(), 5);
        // This plain index stays usable below because the next page is added after row 1. It must
        // not be used once release has removed the row.
        const QModelIndex leaving = model.index(1);
        QVERIFY(model.data(leaving, NotificationListModel::LeavingRole).toBool());
        QCOMPARE(model.data(leaving, NotificationListModel::IdRole).toLongLong(), 2);

        // A next page while it leaves lands after the shown rows.
        list.append(notification(6));
        // The list is now 1, 3, 4, 5, 6, while the model shows 1, 2 (leaving), 3, 4, 5, 6. List
        // positions and rows differ by one after the leaving row, so id 6 belongs in row 5.
        model.setNotifications(list);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.data(model.index(5), NotificationListModel::IdRole).toLongLong(), 6);

        // A leaving row stays until it is released by its serial, which is read from the row while
        // it still exists. Afterwards id 3 moves up to row 1.
        model.release(model.data(leaving, NotificationListModel::SerialRole).toInt());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.data(model.index(1), NotificationListModel::IdRole).toLongLong(), 3);
        // A release of a row that is not leaving does nothing.
        model.release(model.data(model.index(0), NotificationListModel::SerialRole).toInt());
        QCOMPARE(model.rowCount(), 5);
    }

    void emptiedAndRefilled()
    {
        NotificationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNotifications(notifications(3));
        // Emptying the list drops the rows at once, unlike a single deletion: no leaving rows
        // remain that would have to be released.
        model.setNotifications({});
        QCOMPARE(model.rowCount(), 0);
        model.setNotifications({notification(9, true)});
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.data(model.index(0), NotificationListModel::IsReadRole).toBool());
    }

    void detailPillsReachTheView()
    {
        NotificationResponse::Fields fields;
        fields.id = 1;
        fields.type = u"SONG_IMPORT_COMPLETED_WITH_ERRORS"_s;
        fields.data = nlohmann::ordered_json{{"song_count", 4}, {"platform", "web"}};
        NotificationListModel model;
        model.setNotifications({NotificationResponse(std::move(fields))});
        const QModelIndex row = model.index(0);
        QVERIFY(model.data(row, NotificationListModel::RequiresReviewRole).toBool());
        QCOMPARE(model.data(row, NotificationListModel::ToneRole).value<QColor>(),
                 QColor(0xFFFFB649));
        const QVariantList pills = model.data(row, NotificationListModel::DetailPillsRole).toList();
        QCOMPARE(pills.size(), 2);
        QCOMPARE(pills[0].toMap().value(u"label"_s).toString(), u"4 songs"_s);
        // A missing map key yields an invalid QVariant, so this shows that the first pill carries
        // no tone of its own.
        QVERIFY(!pills[0].toMap().value(u"tone"_s).isValid());
        // This also passes if the key is absent, since an invalid QVariant converts to false.
        QVERIFY(!pills[0].toMap().value(u"valueOnly"_s).toBool());
        // The second pill has the same colour as the row's tone.
        QCOMPARE(pills[1].toMap().value(u"tone"_s).value<QColor>(), QColor(0xFFFFB649));
        QVERIFY(pills[1].toMap().value(u"valueOnly"_s).toBool());
    }

    void backToTop()
    {
        // The limit is exclusive: the button is hidden at 520 and appears just past it.
        QVERIFY(!inboxShowsBackToTop(520));
        QVERIFY(inboxShowsBackToTop(521));
    }

    void workspacePaging_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("maxExtent");
        QTest::addColumn<bool>("announcements");
        QTest::addColumn<bool>("loadingMore");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("loads");
        QTest::newRow("far from the end")
            << 100.0 << 1000.0 << false << false << qint64(90) << false;
        // 1000 - 580 = 420 remain, and that distance already counts as near the end. The row above
        // has 900 left and does not load.
        QTest::newRow("420 from the end")
            << 580.0 << 1000.0 << false << false << qint64(90) << true;
        // A list too short to scroll still loads here, as no scrolling could otherwise bring up
        // the next page. The phone rule below decides the opposite.
        QTest::newRow("short list, first drag")
            << 0.0 << 0.0 << false << false << qint64(90) << true;
        // Just 10 from the end, so this row and the two after it are each refused by their one
        // differing condition and not by distance.
        QTest::newRow("announcements") << 990.0 << 1000.0 << true << false << qint64(90) << false;
        QTest::newRow("loading more") << 990.0 << 1000.0 << false << true << qint64(90) << false;
        QTest::newRow("no more") << 990.0 << 1000.0 << false << false << qint64(30) << false;
    }
    void workspacePaging()
    {
        QFETCH(double, offset);
        QFETCH(double, maxExtent);
        QFETCH(bool, announcements);
        QFETCH(bool, loadingMore);
        QFETCH(qint64, total);
        QFETCH(bool, loads);
        // The state has page 1 loaded, 30 items, so the total of 30 in the last row means there is
        // nothing more.
        QCOMPARE(workspaceInboxLoadsNextPage({offset, maxExtent, announcements},
                                             pagedState(1, total, loadingMore)),
                 loads);
    }

    void phoneAsksEachPageOnceAndAfterARestart()
    {
        // One memory serves the whole test, and each answer depends on the calls before it, so
        // their order matters.
        InboxPagingMemory memory;
        const InboxScrollReport nearEnd{900, 1000, false};
        // A list that cannot scroll never pages.
        QVERIFY(!memory.loadsNextPage({0, 0, false}, pagedState(1, 90)));
        // The refused call above must leave no trace in the memory, or this first real request
        // from page 1 would be turned down.
        QVERIFY(memory.loadsNextPage(nearEnd, pagedState(1, 90)));
        // Page 2 failed: the list still ends at page 1, and scrolling does not ask again.
        QVERIFY(!memory.loadsNextPage(nearEnd, pagedState(1, 90)));
        // The list now ends at page 2, with 60 of 90 loaded, so a new request is due although the
        // scroll position is unchanged.
        QVERIFY(memory.loadsNextPage(nearEnd, pagedState(2, 90)));
        // The total rises to 150 because three pages of 30 would already cover 90 and nothing
        // would be left to ask for.
        QVERIFY(memory.loadsNextPage(nearEnd, pagedState(3, 150)));
        // Refreshed back to page 1: it pages again.
        QVERIFY(memory.loadsNextPage(nearEnd, pagedState(1, 150)));
        // After the restart the once-per-page rule holds again for page 1.
        QVERIFY(!memory.loadsNextPage(nearEnd, pagedState(1, 150)));
    }
};

QTEST_GUILESS_MAIN(InboxListTest)
#include "test_inbox_list.moc"
