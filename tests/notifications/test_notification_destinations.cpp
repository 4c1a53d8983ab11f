// Where a notification leads and the numbered command channel that carries it to the main
// screen, which opens only the newest of two commands dispatched in one frame.
#include "../shell/fake_neighbours.h"

#include "core/app_config.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/domain/notification_tap_destinations.h"
#include "settle.h"
#include "shell/main_screen/main_screen_state.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;
using Type = NotificationTapDestination::Type;

// Qt Test carries the columns of a data table in QVariant, which needs both types known to the
// meta-type system. The macros must stand at global scope and before the first addColumn or QFETCH
// that names the type.
Q_DECLARE_METATYPE(nlohmann::ordered_json)
Q_DECLARE_METATYPE(NotificationTapDestination::Type)

class NotificationDestinationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a type and its data, then the destination expected: its kind, id,
    // organisation and account section. An empty optional or string is an expectation too, namely
    // that the field stays unset.
    void destinations_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Json>("data");
        QTest::addColumn<Type>("expected");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<std::optional<qint64>>("organizationId");
        QTest::addColumn<QString>("section");
        using I = std::optional<qint64>;
        const I none;
        // The type matches in any case and the text "42" reads as the number 42. It lands in the
        // organisation field, while the plain id stays empty.
        QTest::newRow("invitation, lower case, id as text")
            << u"org_invited"_s << Json{{"organizationId", "42"}} << Type::OrganizationInvitation
            << none << I(42) << QString();
        // With no organisation to open, the tap falls back to the account screen at its
        // organisations section.
        QTest::newRow("invitation without organisation")
            << u"ORG_INVITED"_s << Json::object() << Type::Account << none << none
            << u"organizations"_s;
        // The same id may be spelled in snake case, where the first row has it in camel case.
        QTest::newRow("member left") << u"ORG_MEMBER_LEFT"_s << Json{{"organization_id", 3}}
                                     << Type::OrganizationMembers << none << I(3) << QString();
        QTest::newRow("member removed without organisation")
            << u"ORG_MEMBER_REMOVED"_s << Json::object() << Type::Account << none << none
            << u"organizations"_s;
        // The organisation id 3 is present but unused: this type leads to the account screen, with
        // no section and no ids.
        QTest::newRow("renamed") << u"ORG_RENAMED"_s << Json{{"organization_id", 3}}
                                 << Type::Account << none << none << QString();
        QTest::newRow("new device") << u"SECURITY_NEW_DEVICE_LOGIN"_s << Json::object()
                                    << Type::Account << none << none << QString();
        // A set-list id alone does not open a chat. Without a conversation id the tap stays with
        // the notifications.
        QTest::newRow("set-list chat without conversation")
            << u"SETLIST_CHAT_MESSAGE"_s << Json{{"setlist_id", 9}} << Type::Notifications << none
            << none << QString();
        QTest::newRow("live invite without set list")
            << u"LIVE_SESSION_INVITE_ALL"_s << Json::object() << Type::Notifications << none << none
            << QString();
        // An invitation opens the live view of set list 4, while the row below, for a session that
        // has ended, opens the plain set list.
        QTest::newRow("live invite") << u"LIVE_SESSION_INVITE_ALL"_s << Json{{"setlistId", 4}}
                                     << Type::LiveSetlist << I(4) << none << QString();
        // The general key entity_id stands in when no set-list key is given, and it may be text as
        // well.
        QTest::newRow("live ended") << u"LIVE_SESSION_ENDED"_s << Json{{"entity_id", "6"}}
                                    << Type::Setlist << I(6) << none << QString();
        // The id 4 is dropped and the list of sets opens, since the set list it names has been
        // deleted.
        QTest::newRow("set list deleted") << u"SETLIST_DELETED"_s << Json{{"setlist_id", 4}}
                                          << Type::Sets << none << none << QString();
        // Two songs cannot open as one, so the song list opens. The id 2 is the organisation's,
        // not a song's, and it is carried in the id field, not in organizationId.
        QTest::newRow("copied songs as text")
            << u"SONG_COPIED_TO_ORG"_s << Json{{"song_ids", "3, 5"}, {"organization_id", 2}}
            << Type::Songs << I(2) << none << QString();
        // The list may also arrive as a JSON array written into a string, under the camel-case
        // key, with the same result.
        QTest::newRow("copied songs as a JSON text")
            << u"SONG_COPIED_TO_ORG"_s << Json{{"songIds", "[3,5]"}, {"organization_id", 2}}
            << Type::Songs << I(2) << none << QString();
        // An empty list counts as no list, so the single song_id decides and song 7 opens.
        QTest::newRow("copied song, empty list")
            << u"SONG_COPIED_TO_ORG"_s << Json{{"song_ids", Json::array()}, {"song_id", 7}}
            << Type::Song << I(7) << none << QString();
        QTest::newRow("shared songbook without ids")
            << u"SONG_ADDED_TO_SHARED_SONGBOOK"_s << Json::object() << Type::Notifications << none
            << none << QString();
        // With a song but no songbook, the song itself is the target, even for a removal.
        QTest::newRow("shared songbook song only")
            << u"SONG_REMOVED_FROM_SHARED_SONGBOOK"_s << Json{{"song_id", 8}} << Type::Song << I(8)
            << none << QString();
        // The new songbook's id comes before the general one: 5 is taken and 6 is ignored.
        QTest::newRow("songbook created")
            << u"SONGBOOK_CREATED"_s << Json{{"new_songbook_id", 5}, {"songbook_id", 6}}
            << Type::Songbook << I(5) << none << QString();
        // Without a song id, the song list of organisation 2 opens instead.
        QTest::newRow("song created without song")
            << u"SONG_CREATED"_s << Json{{"organization_id", 2}} << Type::Songs << I(2) << none
            << QString();
        // A real number loses its fraction, so 12.9 becomes 12.
        QTest::newRow("real id truncated") << u"SONG_RECORDING_ADDED"_s << Json{{"song_id", 12.9}}
                                           << Type::Song << I(12) << none << QString();
        // 1e30 is far above the largest qint64, about 9.2e18. It counts as no id, and the type
        // falls back to the notifications.
        QTest::newRow("id beyond 64 bits") << u"SONG_RECORDING_ADDED"_s << Json{{"song_id", 1e30}}
                                           << Type::Notifications << none << none << QString();
        QTest::newRow("import without id") << u"SONG_IMPORT_FAILED"_s << Json::object()
                                           << Type::Imports << none << none << QString();
        QTest::newRow("announcement") << u"announcement"_s << Json{{"announcement_id", "3"}}
                                      << Type::Announcements << I(3) << none << QString();
        // An unknown type never looks for a target in its data: the set-list id 1 is ignored.
        QTest::newRow("unknown") << u"SOMETHING"_s << Json{{"setlist_id", 1}} << Type::Notifications
                                 << none << none << QString();
    }

    // All four fields are compared in every row, so an id that ends up in the wrong field fails
    // the row too.
    void destinations()
    {
        QFETCH(QString, type);
        QFETCH(Json, data);
        QFETCH(Type, expected);
        QFETCH(std::optional<qint64>, id);
        QFETCH(std::optional<qint64>, organizationId);
        QFETCH(QString, section);
        const NotificationTapDestination destination =
            notificationTapDestinationFromNotification(data, type);
        QCOMPARE(destination.type, expected);
        QCOMPARE(destination.id, id);
        QCOMPARE(destination.organizationId, organizationId);
        QCOMPARE(destination.accountSection, section);
    }

    // A full chat message with one distinct value per field, so two swapped fields would show.
    // Keys in snake and camel case are mixed, and ids come as text and as numbers.
    void conversationFields()
    {
        const NotificationTapDestination destination =
            notificationTapDestinationFromNotification(Json{{"conversation_id", "12"},
                                                            {"conversation_type", " setlist "},
                                                            {"setlist_id", 3},
                                                            {"organizationId", 2},
                                                            {"setlist_chat_message_id", 88},
                                                            {"actor_user_id", 5},
                                                            {"chat_event_type", "MESSAGE_CREATED"},
                                                            {"title", " Sunday "}},
                                                       u"SETLIST_CHAT_MESSAGE"_s);
        QCOMPARE(destination.type, Type::ConversationChat);
        // The main id is the conversation's 12. The set list's 3 has a field of its own.
        QCOMPARE(destination.id, std::optional<qint64>(12));
        // The spaces around the type, and around the title below, are trimmed away.
        QCOMPARE(destination.conversationType, u"setlist"_s);
        QCOMPARE(destination.conversationTitle, u"Sunday"_s);
        QCOMPARE(destination.setlistId, std::optional<qint64>(3));
        QCOMPARE(destination.organizationId, std::optional<qint64>(2));
        QCOMPARE(destination.messageId, std::optional<qint64>(88));
        QCOMPARE(destination.actorUserId, std::optional<qint64>(5));
        QCOMPARE(destination.chatEventType, u"MESSAGE_CREATED"_s);
    }

    // Follows the numbers through the channel: each dispatch takes the next one, and only the
    // number of the pending command can consume it.
    void channel()
    {
        TestRegistry registry;
        auto &channel = registry.container->notifier(notificationTapNavigationProvider);
        NotificationTapDestination sets;
        sets.type = Type::Sets;
        channel.dispatch(sets);
        channel.dispatch(sets);
        QCOMPARE(channel.state()->id, 2);
        // Number 1 was replaced by the second dispatch. Consuming it fails and must leave command
        // 2 pending; otherwise a late reader would discard a command it never saw.
        QVERIFY(!channel.consume(1));
        QVERIFY(channel.state());
        QVERIFY(channel.consume(2));
        QVERIFY(!channel.state());
        channel.dispatch(sets);
        channel.clear();
        // The third dispatch got number 3, but clear() has dropped it, so there is nothing left to
        // consume.
        QVERIFY(!channel.consume(3));
        channel.dispatch(sets);
        // Clearing does not restart the numbers. An old number can therefore never match a later
        // command.
        QCOMPARE(channel.state()->id, 4);
    }

    // Two dispatches before the frame ends: the main screen opens the second only.
    void mainScreenTakesTheNewestCommand()
    {
        // Locals are destroyed in reverse order: the screen goes first, then the registry it is
        // attached to, and the neighbours last. Keep the declarations in this order.
        FakeNeighbours neighbours;
        std::vector<Override> overrides = notificationsShellOverrides();
        overrides.push_back(notificationsPortProvider.overrideWithValue(notificationsDataPort()));
        for (Override &override : neighbours.overrides())
            overrides.push_back(std::move(override));
        // Requests go to a port on this machine that nothing is expected to answer, so they fail
        // quickly without a real service.
        overrides.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, u"http://127.0.0.1:9"_s}})));
        TestRegistry registry(std::move(overrides));
        MainScreenState screen;
        screen.setWindowSize(1280, 720);
        screen.attach(*registry.container);
        // Lets the work of attaching finish first, so that what follows comes from the two
        // commands alone.
        registry.settle();

        auto &channel = registry.container->notifier(notificationTapNavigationProvider);
        NotificationTapDestination sets;
        sets.type = Type::Sets;
        NotificationTapDestination songs;
        songs.type = Type::Songs;
        // Nothing may settle between these two calls. If the event loop ran here, the screen could
        // take the first command before the second replaced it.
        channel.dispatch(sets);
        channel.dispatch(songs);
        registry.settle();
        // Tab 1 belongs to the songs command. The selected tab alone would not show whether the
        // sets had opened for a moment, so the visited tabs are checked as well.
        QCOMPARE(screen.selectedTab(), 1);
        QVERIFY(!screen.visitedTabs().contains(2));
        // The screen has consumed the command it opened, so it cannot be opened a second time.
        QVERIFY(!channel.state());
        // The user's refresh talks to a closed port; its refusal arrives before teardown.
        QVERIFY(settleRegistry(registry));
    }
};

QTEST_GUILESS_MAIN(NotificationDestinationsTest)
#include "test_notification_destinations.moc"
