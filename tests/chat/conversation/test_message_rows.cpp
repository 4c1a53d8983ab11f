/*
 * Checks the chat rows model from the outside: timelines go in through setTimeline oldest first,
 * and rows are read back through roles newest first. Small builders make the timeline items, and
 * Rows joins a model to a fake clock, so that the 300 ms exit of a removed message passes only
 * when a test advances it. Most tests set one timeline, then a second, and look at both the
 * resulting rows and the signals sent on the way. The random test instead compares an edited model
 * with one built afresh, role by role.
 */
#include "chat/conversation/list/chat_message_rows_model.h"
#include "fake_clock.h"
#include "localization/translator.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

using Roles = ChatMessageRowsModel::Roles;

QDateTime localAt(int day, int hour, int minute = 0)
{
    // Day dividers follow the local calendar day, so the times are local as well. Built as UTC,
    // 23:59 and 00:01 could fall on one local day on some machines, and the midnight test would
    // depend on the time zone.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

// Name, text and key all derive from the ids, so a test can predict them: message(2, 9, ...) is by
// "User 9", reads "Message 2" and has the key "message-2". Pass a key only where the row must keep
// its identity while the id changes, as a pending send does.
ChatTimelineItem message(qint64 id, qint64 sender, QDateTime at,
                         ChatMessageDeliveryState state = ChatMessageDeliveryState::sent,
                         QString key = {})
{
    ChatTimelineMessageResponse::Fields fields;
    fields.id = id;
    fields.sender = {sender, u"User %1"_s.arg(sender), std::nullopt, std::nullopt, std::nullopt};
    fields.content = u"Message %1"_s.arg(id);
    fields.createdAt = ChatInstant::fromDateTime(at);
    return ChatTimelineItem({.message = ChatTimelineMessageResponse(fields),
                             .deliveryState = state,
                             .stableKey = key.isEmpty() ? defaultChatStableKey(id) : key});
}

ChatTimelineItem systemEvent(qint64 id, QDateTime at)
{
    ChatTimelineMessageResponse::Fields fields;
    fields.id = id;
    fields.itemType = ChatTimelineItemType::systemEvent;
    fields.eventType = u"set_participant_joined"_s;
    fields.createdAt = ChatInstant::fromDateTime(at);
    return ChatTimelineItem(
        {.message = ChatTimelineMessageResponse(fields), .stableKey = defaultChatStableKey(id)});
}

// Replaces only the message inside the item. The item stays in the timeline, so the model has to
// notice the deletion itself rather than a missing entry.
ChatTimelineItem deletedCopy(const ChatTimelineItem &item)
{
    return item.copyWith({.message = item.message().deleted()});
}

// The model is constructed from the clock, and members are built in declaration order and
// destroyed in reverse, so clock must stay above model, and model above tester. The tester listens
// to the model's signals and fails the running test if they break the item model contract, so each
// test that uses Rows checks that too.
struct Rows
{
    test::FakeClock clock;
    ChatMessageRowsModel model{clock};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    QVariant at(int row, int role) { return model.data(model.index(row), role); }
    QStringList keys()
    {
        QStringList keys;
        for (int i = 0; i < model.rowCount(); ++i)
            keys.append(at(i, Roles::KeyRole).toString());
        return keys;
    }
};

// Copies all the fields and changes the text alone, so sender, time and id stay equal and no
// grouping can move.
ChatTimelineItem withContent(const ChatTimelineItem &item, const QString &content)
{
    ChatTimelineMessageResponse::Fields fields = item.message().fields();
    fields.content = content;
    return item.copyWith({.message = ChatTimelineMessageResponse(fields)});
}

// Every role of every row, to compare a model that followed edits with one built at once.
QList<QVariantList> snapshot(const ChatMessageRowsModel &model)
{
    QList<QVariantList> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        QVariantList values;
        // Relies on KeyRole and CanOpenMenuRole being the first and last of a run of consecutive
        // roles. A role added outside that run would not be compared. A value's position in the
        // list is its role minus KeyRole.
        for (int role = ChatMessageRowsModel::KeyRole;
             role <= ChatMessageRowsModel::CanOpenMenuRole; ++role)
            values.append(model.data(model.index(i), role));
        rows.append(values);
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests. Each builds its own Rows, so no model or clock is
// carried from one to the next; the translator is the one object they share.
class MessageRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsOfOneSender()
    {
        Rows rows;
        rows.model.setTimeline({message(1, 9, localAt(1, 10, 0)), message(2, 9, localAt(1, 10, 5)),
                                message(3, 9, localAt(1, 10, 9))},
                               false, 7);
        // Newest first: 3, 2, 1.
        QCOMPARE(rows.keys(), (QStringList{u"message-3"_s, u"message-2"_s, u"message-1"_s}));
        // The group reads upwards from row 2: the oldest message carries the name, the newest the
        // avatar. Spacing is 2 below a message followed by one of its group and 10 below the last.
        QCOMPARE(rows.at(2, Roles::ShowSenderNameRole).toBool(), true);
        QCOMPARE(rows.at(1, Roles::ShowSenderNameRole).toBool(), false);
        QCOMPARE(rows.at(0, Roles::ShowAvatarRole).toBool(), true);
        QCOMPARE(rows.at(1, Roles::ShowAvatarRole).toBool(), false);
        QCOMPARE(rows.at(2, Roles::BottomSpacingRole).toInt(), 2);
        QCOMPARE(rows.at(1, Roles::BottomSpacingRole).toInt(), 2);
        QCOMPARE(rows.at(0, Roles::BottomSpacingRole).toInt(), 10);
        QCOMPARE(rows.at(2, Roles::ShowDividerRole).toBool(), true);
        QCOMPARE(rows.at(0, Roles::ShowDividerRole).toBool(), false);
        QCOMPARE(rows.at(0, Roles::MineRole).toBool(), false);
    }

    void ownMessagesAndSplits()
    {
        Rows rows;
        rows.model.setTimeline({message(1, 7, localAt(1, 23, 59)), message(2, 7, localAt(2, 0, 1)),
                                systemEvent(3, localAt(2, 0, 2)), message(4, 7, localAt(2, 0, 3)),
                                message(5, 7, localAt(2, 0, 4))},
                               false, 7);
        // Local midnight splits with a divider; the system row splits the group.
        QCOMPARE(rows.at(3, Roles::ShowDividerRole).toBool(), true);
        // Rows 4 and 3 are messages 1 and 2, by one sender two minutes apart. Midnight ends the
        // first group and the system row the second, so both have a tail. Row 1 has none, because
        // message 5 continues its group.
        QCOMPARE(rows.at(4, Roles::ShowTailRole).toBool(), true);
        QCOMPARE(rows.at(3, Roles::ShowTailRole).toBool(), true);
        QCOMPARE(rows.at(2, Roles::KindRole).toString(), u"system"_s);
        QCOMPARE(rows.at(1, Roles::ShowTailRole).toBool(), false);
        QCOMPARE(rows.at(1, Roles::BottomSpacingRole).toInt(), 2);
        QCOMPARE(rows.at(0, Roles::ShowTailRole).toBool(), true);
        QVERIFY(rows.at(0, Roles::MineRole).toBool());
        // Without a known user every message is someone else's.
        rows.model.setTimeline({message(1, 7, localAt(1, 23, 59))}, false, std::nullopt);
        QCOMPARE(rows.at(0, Roles::MineRole).toBool(), false);
    }

    void pendingReplacedKeepsItsRow()
    {
        Rows rows;
        const ChatTimelineItem older = message(1, 9, localAt(1, 10));
        // The pending item and its sent version share the key "pending--1" while the id goes from
        // -1 to 40. The key is what lets the model treat them as one row.
        const ChatTimelineItem pending =
            message(-1, 7, localAt(1, 11), ChatMessageDeliveryState::sending, u"pending--1"_s);
        rows.model.setTimeline({older, pending}, false, 7);
        QCOMPARE(rows.at(0, Roles::CanOpenMenuRole).toBool(), false);
        QSignalSpy removed(&rows.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&rows.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows.model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&rows.model, &QAbstractItemModel::dataChanged);
        rows.model.setTimeline({older, message(40, 7, localAt(1, 11),
                                               ChatMessageDeliveryState::sent, u"pending--1"_s)},
                               false, 7);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(reset.count(), 0);
        // One change, for row 0 alone: the older message is by another sender, so its grouping
        // does not depend on the replacement.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rows.at(0, Roles::MessageIdRole).toLongLong(), 40);
        QCOMPARE(rows.at(0, Roles::ExitingRole).toBool(), false);
        // Longer than the 300 ms exit, so a row wrongly marked as exiting would be gone by now and
        // the count would be 1.
        rows.clock.advance(400ms);
        QCOMPARE(rows.model.rowCount(), 2);
        // A failed send opens its menu.
        rows.model.setTimeline({older, message(-2, 7, localAt(1, 12),
                                               ChatMessageDeliveryState::failed, u"pending--2"_s)},
                               false, 7);
        QCOMPARE(rows.at(0, Roles::CanOpenMenuRole).toBool(), true);
    }

    void deletedMessageExits()
    {
        Rows rows;
        const ChatTimelineItem a = message(1, 9, localAt(1, 10));
        const ChatTimelineItem b = message(2, 9, localAt(1, 11));
        const ChatTimelineItem c = message(3, 9, localAt(1, 12));
        rows.model.setTimeline({a, b, c}, false, 7);
        rows.model.setTimeline({a, deletedCopy(b), c}, false, 7);
        // Still shown, as it was, while it exits.
        QCOMPARE(rows.keys(), (QStringList{u"message-3"_s, u"message-2"_s, u"message-1"_s}));
        QVERIFY(rows.at(1, Roles::ExitingRole).toBool());
        QCOMPARE(rows.at(1, Roles::TextRole).toString(), u"Message 2"_s);
        // During the exit the key still has a row but is no longer active, so having a row does
        // not mean that the message is in the timeline.
        QVERIFY(!rows.model.isActive(u"message-2"_s));
        // 299 ms and then 1 ms pin the exit at exactly 300 ms: the row is there just before and
        // gone on time.
        rows.clock.advance(299ms);
        QCOMPARE(rows.model.rowCount(), 3);
        rows.clock.advance(1ms);
        QCOMPARE(rows.keys(), (QStringList{u"message-3"_s, u"message-1"_s}));
        // Neighbours regroup once it is gone.
        QCOMPARE(rows.at(1, Roles::BottomSpacingRole).toInt(), 2);
    }

    void messageBackWhileExitingStays()
    {
        Rows rows;
        const ChatTimelineItem a = message(1, 9, localAt(1, 10));
        const ChatTimelineItem b = message(2, 9, localAt(1, 11));
        rows.model.setTimeline({a, b}, false, 7);
        rows.model.setTimeline({a}, false, 7);
        rows.model.setTimeline({a, b}, false, 7);
        // Goes past the end of the exit begun by the second timeline. An exit that was not
        // cancelled when the message came back would remove the row here.
        rows.clock.advance(500ms);
        QCOMPARE(rows.model.rowCount(), 2);
        QVERIFY(!rows.at(0, Roles::ExitingRole).toBool());
    }

    // Each update touches only the rows it must: the changed one and the neighbours whose
    // grouping moves.
    void onlyTouchedRowsChange_data()
    {
        QTest::addColumn<int>("edit");
        // The row of the one expected insertion, or -1 for none. The rows in changedRows are
        // counted after the insertion.
        QTest::addColumn<int>("insertedAt");
        QTest::addColumn<QList<int>>("changedRows");
        // Timeline (newest first): 6 by 9, 5 by 9, 4 by 8, 3 by 8, 2 by 8, 1 by 8.
        QTest::newRow("content of a middle row") << 0 << -1 << QList<int>{3};
        // Message 6 moves from row 0 to row 1 and is no longer the last of its group, so it
        // changes. When the newcomer has another sender, message 6 still ends its group and
        // nothing changes.
        QTest::newRow("same sender at the newest end") << 1 << 0 << QList<int>{1};
        QTest::newRow("other sender at the newest end") << 2 << 0 << QList<int>{};
        // Message 3 sits between 4 and 2, all by sender 8. With a new sender, 4 starts a group and
        // 2 ends one, so rows 2 and 4 change along with row 3.
        QTest::newRow("sender of a middle row") << 3 << -1 << QList<int>{2, 3, 4};
        // Message 0 goes in at row 6, below the former oldest one. Message 1 in row 5 then no
        // longer starts the group or the day.
        QTest::newRow("older page") << 4 << 6 << QList<int>{5};
    }
    void onlyTouchedRowsChange()
    {
        QFETCH(int, edit);
        QFETCH(int, insertedAt);
        QFETCH(QList<int>, changedRows);
        Rows rows;
        QList<ChatTimelineItem> items;
        for (int id = 1; id <= 6; ++id)
            items.append(message(id, id <= 4 ? 8 : 9, localAt(1, 10, id)));
        rows.model.setTimeline(items, false, 7);
        QSignalSpy inserted(&rows.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&rows.model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&rows.model, &QAbstractItemModel::dataChanged);
        switch (edit) {
        case 0:
            // The list is oldest first, so index 2 is message 3, which is row 5 - 2 = 3.
            items[2] = withContent(items[2], u"edited"_s);
            break;
        case 1:
            items.append(message(7, 9, localAt(1, 10, 7)));
            break;
        case 2:
            items.append(message(7, 5, localAt(1, 10, 7)));
            break;
        case 3:
            items[2] = message(3, 5, localAt(1, 10, 3));
            break;
        case 4:
            items.prepend(message(0, 8, localAt(1, 10, 0)));
            break;
        }
        rows.model.setTimeline(items, false, 7);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(inserted.count(), insertedAt < 0 ? 0 : 1);
        if (insertedAt >= 0)
            QCOMPARE(inserted.first().at(1).toInt(), insertedAt);
        // Ranges are spread into single rows and sorted, so neither the order of the signals nor
        // how rows are batched matters. Duplicates are kept: a row reported twice fails the
        // comparison.
        QList<int> touched;
        for (const QList<QVariant> &signal : std::as_const(changed)) {
            const int first = signal.at(0).toModelIndex().row();
            const int last = signal.at(1).toModelIndex().row();
            for (int row = first; row <= last; ++row)
                touched.append(row);
        }
        std::sort(touched.begin(), touched.end());
        QCOMPARE(touched, changedRows);
    }

    // Through any sequence of edits the model shows what a model built from the last timeline
    // shows.
    void followsEditsLikeAFreshBuild()
    {
        Rows rows;
        // A fixed seed gives the same edits on each run, so a failure can be repeated.
        QRandomGenerator random(44);
        QList<ChatTimelineItem> items;
        qint64 nextId = 1;
        for (; nextId <= 30; ++nextId)
            items.append(message(nextId, 7 + nextId % 3,
                                 localAt(1 + int(nextId / 12), 10, int(nextId % 50))));
        for (int step = 0; step < 300; ++step) {
            // Stays 0 for an empty list, where no index is valid, so each case that uses it checks
            // for emptiness first.
            const int at = items.isEmpty() ? 0 : int(random.bounded(items.size()));
            switch (random.bounded(6)) {
            case 0: {
                // Adds a minute, which can continue a group, or a day, which calls for a new
                // divider. Counting from the last item keeps the timeline in time order.
                const QDateTime time =
                    items.isEmpty() ? localAt(5, 10)
                                    : items.last().message().createdAt().toDateTime().addSecs(
                                          random.bounded(2) ? 60 : 86400);
                items.append(message(nextId++, 7 + random.bounded(3), time));
                break;
            }
            case 1:
                if (!items.isEmpty())
                    items[at] = deletedCopy(items[at]);
                break;
            case 2:
                if (!items.isEmpty())
                    items.removeAt(at);
                break;
            case 3:
                if (!items.isEmpty())
                    items[at] = withContent(items[at], u"step %1"_s.arg(step));
                break;
            case 4:
                // Same id and time with a freshly drawn sender, so groups split or join around a
                // row that keeps its key. It also brings back a message deleted earlier.
                if (!items.isEmpty())
                    items[at] = message(items[at].id(), 7 + random.bounded(3),
                                        items[at].message().createdAt().toDateTime());
                break;
            case 5:
                rows.clock.advance(300ms);
                break;
            }
            const bool loadingOlder = random.bounded(4) == 0;
            rows.model.setTimeline(items, loadingOlder, 7);
            // Lets rows that are exiting leave before the comparison, since the fresh model never
            // showed them and has none.
            rows.clock.advance(300ms);
            Rows fresh;
            fresh.model.setTimeline(items, loadingOlder, 7);
            QCOMPARE(snapshot(rows.model), snapshot(fresh.model));
        }
    }

    void pagesAndSpinner()
    {
        Rows rows;
        QList<ChatTimelineItem> items;
        for (int i = 51; i <= 100; ++i)
            items.append(message(i, 9, localAt(1, 10).addSecs(i)));
        rows.model.setTimeline(items, true, 7);
        // 50 messages and the spinner, which takes the last row, past the oldest message. Once
        // loading ends it goes, and row 99 is message 1.
        QCOMPARE(rows.model.rowCount(), 51);
        QCOMPARE(rows.at(50, Roles::KindRole).toString(), u"spinner"_s);
        QSignalSpy inserted(&rows.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows.model, &QAbstractItemModel::modelReset);
        QList<ChatTimelineItem> older;
        for (int i = 1; i <= 50; ++i)
            older.append(message(i, 9, localAt(1, 10).addSecs(i)));
        rows.model.setTimeline(older + items, false, 7);
        QCOMPARE(rows.model.rowCount(), 100);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rows.at(99, Roles::MessageIdRole).toLongLong(), 1);
        // A new message at the newest end is one insertion at row 0.
        inserted.clear();
        rows.model.setTimeline(older + items + QList{message(101, 7, localAt(1, 12))}, false, 7);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
    }

    // A switch of the interface language rewrites the rows' texts in place: every row reads as
    // in a list built in that language, none is removed or reset.
    void languageSwitchRewritesRowsInPlace()
    {
        Rows rows;
        const QList<ChatTimelineItem> items{message(1, 9, localAt(1, 10)),
                                            message(2, 9, localAt(2, 11))};
        rows.model.setTimeline(items, false, 7);
        const QString englishDay = rows.at(1, Roles::DividerTextRole).toString();
        QSignalSpy changed(&rows.model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&rows.model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&rows.model, &QAbstractItemModel::rowsRemoved);
        // The translator is shared by the whole process, so the existing model follows the switch
        // without another setTimeline. The fresh model is built after it, in German from the
        // start.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        Rows fresh;
        fresh.model.setTimeline(items, false, 7);
        const QList<QVariantList> german = snapshot(fresh.model);
        const QList<QVariantList> switched = snapshot(rows.model);
        // English is restored before any check, because a failed QCOMPARE returns from the test at
        // once and would leave German on for the tests after it. Both snapshots must therefore be
        // taken above this line.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(switched, german);
        QVERIFY(german.at(1).at(Roles::DividerTextRole - Roles::KeyRole).toString() != englishDay);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), 0);
        // One change of every row for each of the two switches.
        QCOMPARE(changed.count(), 2);
        // The first signal spans rows 0 to 1, the whole list, in a single range.
        QCOMPARE(changed.first().at(0).toModelIndex(), rows.model.index(0));
        QCOMPARE(changed.first().at(1).toModelIndex(), rows.model.index(1));
    }
};

} // namespace melodeck

// Runs on a core application without a GUI, so no display is needed. The class with Q_OBJECT is
// defined in a .cpp file, so its moc output has to be included at the end.
QTEST_GUILESS_MAIN(melodeck::MessageRowsTest)
#include "test_message_rows.moc"
