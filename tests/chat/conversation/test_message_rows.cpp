#include "chat/conversation/list/chat_message_rows_model.h"
#include "fake_clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

using Roles = ChatMessageRowsModel::Roles;

QDateTime localAt(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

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

ChatTimelineItem deletedCopy(const ChatTimelineItem &item)
{
    return item.copyWith({.message = item.message().deleted()});
}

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

} // namespace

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
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rows.at(0, Roles::MessageIdRole).toLongLong(), 40);
        QCOMPARE(rows.at(0, Roles::ExitingRole).toBool(), false);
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
        QVERIFY(!rows.model.isActive(u"message-2"_s));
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
        rows.clock.advance(500ms);
        QCOMPARE(rows.model.rowCount(), 2);
        QVERIFY(!rows.at(0, Roles::ExitingRole).toBool());
    }

    void pagesAndSpinner()
    {
        Rows rows;
        QList<ChatTimelineItem> items;
        for (int i = 51; i <= 100; ++i)
            items.append(message(i, 9, localAt(1, 10).addSecs(i)));
        rows.model.setTimeline(items, true, 7);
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
};

} // namespace melodeck

QTEST_GUILESS_MAIN(melodeck::MessageRowsTest)
#include "test_message_rows.moc"
