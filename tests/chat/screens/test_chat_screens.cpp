/*
 * Checks the chat screens from two sides: some tests attach a state object straight to the
 * fixture's container and read its properties, others push a QML page in a navigator and look for
 * named items. The fixture's replies and thread list are set up first, because attaching or
 * pushing starts the reads that use them. What arrives later is awaited with the QTRY macros, and
 * delays run on the fixture's clock, which the test moves by hand. The one thing shared between
 * tests is the list of QML warnings, emptied before a test and required to be empty after it.
 */
#include "chat_screens_fixture.h"

#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/conversation/conversation_screen_state.h"
#include "chat/screens/info/chat_info_rules.h"
#include "chat/screens/info/chat_info_state.h"
#include "chat/screens/share/chat_share_modal_state.h"
#include "chat/screens/threads/chat_threads_screen_state.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "localization/translator.h"
#include "notifications/application/notification_tap_navigation_notifier.h"

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One song for both hand-over tests. The share test's sent message repeats song 12 and its title,
// so the reply describes the item that was staged.
ConversationMessageAttachment songAttachment()
{
    ConversationMessageAttachment::Fields fields;
    fields.songId = 12;
    fields.title = u"Ave verum"_s;
    fields.organizationId = 3;
    fields.isAccessible = true;
    return ConversationMessageAttachment(fields);
}

// The id is the conversation's and may differ from the organization's, which stays 3: orgTarget(6)
// is conversation 6 of organization 3. A setlistId of -1 stands for no set, as in the properties
// pushed for an organization's conversation.
QVariantMap orgTarget(qint64 id = 3)
{
    return {{u"conversationId"_s, id},
            {u"type"_s, u"ORG"_s},
            {u"setlistId"_s, -1},
            {u"organizationId"_s, 3}};
}

// Conversation and set have separate ids, so setTarget(5, 44) also shows up a mix-up of the two:
// the served set is 44, not 5.
QVariantMap setTarget(qint64 conversationId, qint64 setlistId)
{
    return {{u"conversationId"_s, conversationId},
            {u"type"_s, u"SETLIST"_s},
            {u"setlistId"_s, setlistId},
            {u"organizationId"_s, 3}};
}

// Builds the service's answer for one set. The days count from the fixture's current day, so 3
// gives Jan 4, 2026 in the subtitle tests; no value makes an undated set. User 7 is the one the
// screens call "You", so leaving 7 out of the participants makes a set the user takes no part in.
Json setDetail(qint64 id, std::optional<int> days, QTime time = QTime(19, 30),
               QList<qint64> participants = {7, 8})
{
    Json detail = chatSetJson(id, "Evensong", days, time, "rehearsal");
    Json people = Json::array();
    for (qint64 user : participants)
        people.push_back(participantJson(user, user == 7 ? "Ann" : "Bo"));
    detail["participants"] = people;
    Json songs = Json::array();
    // The order_index values run 2, 0, 1, so a screen that kept the order of arrival would fail.
    // Between them the songs cover a negative shift without a key, a key with a positive shift,
    // and a blank title with no shift.
    const std::array<std::tuple<int, int, const char *, const char *>, 3> entries{
        {{2, -1, "Magnificat", ""}, {0, 2, "Ave verum", "G"}, {1, 0, " ", ""}}};
    qint64 entryId = 1;
    for (const auto &[order, steps, title, key] : entries) {
        Json song{{"id", entryId++},      {"setlist_id", id},         {"song_id", 40 + order},
                  {"order_index", order}, {"transpose_steps", steps}, {"song_title", title}};
        // A song without a key is sent with no song_original_key field at all, so the reader has
        // to cope with the missing field.
        if (*key)
            song["song_original_key"] = key;
        songs.push_back(song);
    }
    detail["songs"] = songs;
    return detail;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved names below and those ending
// in _data, which supply the rows for the test of the same name. Tests that need the service build
// their own fixture, so replies and provider state don't carry over.
class ChatScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The zone is set before the shared set-up and before any fixture exists, so dates and
        // times don't depend on the machine running the tests.
        qputenv("TZ", "Europe/Zagreb");
        setUpScreenTests();
    }
    void init() { qmlWarnings().clear(); }
    // A QML warning fails the test even when its own checks passed, and joining the list puts the
    // warnings' text in the failure message. This runs after the test function has returned, so
    // its local fixture is already gone by then.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void threadsScreenShowsEachState_data()
    {
        // The one string serves three ends in the test: it picks the reply, finds the item
        // expected on screen, and ends the screenshot's name.
        QTest::addColumn<QString>("state");
        QTest::newRow("loading") << u"loading"_s;
        QTest::newRow("error") << u"error"_s;
        QTest::newRow("empty") << u"empty"_s;
        QTest::newRow("list") << u"list"_s;
    }
    void threadsScreenShowsEachState()
    {
        QFETCH(QString, state);
        ChatScreensFixture f;
        if (state == u"loading"_s) {
            // The request stays open, which holds the page in its loading state for as long as the
            // test looks at it.
            f.service.on(u"GET"_s, u"/conversations"_s,
                         [](const RecordedRequest &) { return FakeReply::noAnswer(); });
        } else if (state == u"error"_s) {
            // The handler answers every request to this path with a failure, so the retries fail
            // too and the error state is reached in the end.
            f.service.on(u"GET"_s, u"/conversations"_s, [](const RecordedRequest &) {
                return FakeReply::json(500, Json{{"code", "INTERNAL"}, {"detail", "x"}});
            });
        } else if (state == u"empty"_s) {
            f.threads = Json::array();
        } else {
            Json dm = conversationJson(8, "DM", std::nullopt);
            dm["title"] = "Jonas Berg";
            dm["peer"] = chatSenderJson(9, "Jonas");
            // Above what the pill spells out: 120 has to be shown as "99+".
            dm["unread_count"] = 120;
            dm["last_message"] = {
                {"id", 5},
                {"content_preview", "See you at the rehearsal tonight, I'll bring the scores"},
                {"created_at", "2026-01-01T10:00:00Z"},
                {"sender", chatSenderJson(9, "Jonas")}};
            Json group = conversationJson(3, "ORG", 3);
            // Three people are listed while the count below says 10, so the row stands for more
            // people than it was given and must show its chatParticipantsExtra item.
            group["participants"] = Json::array(
                {chatSenderJson(8, "Bo"), chatSenderJson(9, "Cy"), chatSenderJson(10, "Dee")});
            group["participants_count"] = 10;
            group["unread_count"] = 0;
            // The last message comes from user 7, so the sender line has to read "You" and not
            // "Ann".
            group["last_message"] = {{"id", 6},
                                     {"content_preview", "Thanks all"},
                                     {"created_at", "2026-01-01T09:00:00Z"},
                                     {"sender", chatSenderJson(7, "Ann")}};
            f.threads = Json::array({dm, group, conversationJson(5, "SETLIST", 3, 44)});
        }
        QVERIFY(f.showNavigator());
        f.push(u"ChatThreadsScreen"_s);
        const QHash<QString, QString> shown{{u"loading"_s, u"chatThreadsLoading"_s},
                                            {u"error"_s, u"chatThreadsError"_s},
                                            {u"empty"_s, u"chatThreadsEmpty"_s},
                                            {u"list"_s, u"chatThreadsList"_s}};
        // The page makes its own state object; it is looked up in the item tree so that the test
        // can read the phase the page itself is following.
        auto *threads = f.view->rootObject()->findChild<ChatThreadsScreenState *>();
        QVERIFY(threads);
        // A failing load is retried on the registry's clock before it shows.
        for (int i = 0; state == u"error"_s && i < 14 && threads->phase() != u"error"_s; ++i) {
            // Each round moves the clock 7 seconds, with at most 14 rounds, or 98 seconds in all.
            // The loop stops as soon as the phase is "error", and the other states skip it.
            f.quiet();
            f.clock().advance(7s);
        }
        // The phase is printed on failure, which tells a load that went wrong from a page that
        // didn't show the right item.
        QTRY_VERIFY2(f.settled() && f.item(shown.value(state)), qPrintable(threads->phase()));
        if (state == u"list"_s) {
            QTRY_VERIFY(f.item(u"chatThread_8"_s));
            // The search starts from the row and not from the page, because the same item names
            // occur in more than one row.
            QCOMPARE(findVisibleItem(f.item(u"chatThread_8"_s), u"chatUnreadPillText"_s)
                         ->property("text"),
                     u"99+"_s);
            // A direct thread has no sender line.
            QVERIFY(!findVisibleItem(f.item(u"chatThread_8"_s), u"chatThreadSender"_s));
            QCOMPARE(
                findVisibleItem(f.item(u"chatThread_3"_s), u"chatThreadSender"_s)->property("text"),
                u"You"_s);
            QCOMPARE(findVisibleItem(f.item(u"chatThread_3"_s), u"chatParticipantsExtra"_s) !=
                         nullptr,
                     true);
        }
        // Rows grow in on the registry's clock.
        f.clock().advance(400ms);
        f.screenshot(u"chat_threads_"_s + state);
    }

    // The attachment is used up by the first request for a screen's properties. Were it handed out
    // again, the same song would be staged in a second conversation.
    void threadsHandTheAttachmentToTheFirstOpenedOnly()
    {
        ChatScreensFixture f;
        QVERIFY(f.loadThreads());
        ChatThreadsScreenState threads;
        // Set before attach(), so the state already holds the song when it first meets the
        // container.
        threads.setInitialAttachment(QVariant::fromValue(songAttachment()));
        threads.attach(f.container());
        const QVariantMap first = threads.threadScreenProperties(3);
        QCOMPARE(first.value(u"initialAttachment"_s).value<ConversationMessageAttachment>(),
                 songAttachment());
        QCOMPARE(first.value(u"showOpenSet"_s), true);
        QCOMPARE(first.value(u"conversationType"_s), u"ORG"_s);
        // Asking for the same thread again gets nothing, so the song is given once altogether and
        // not once per thread. A new conversation, asked for next, gets nothing either.
        QVERIFY(!threads.threadScreenProperties(3).value(u"initialAttachment"_s).isValid());
        QVERIFY(!threads.newConversationProperties().value(u"initialAttachment"_s).isValid());
    }

    void closingTheNewConversationScreenRefreshes()
    {
        ChatScreensFixture f;
        QVERIFY(f.loadThreads());
        ChatThreadsScreenState threads;
        threads.attach(f.container());
        // The first load, then the refresh after the first frame.
        QTRY_COMPARE(f.count(u"GET"_s, u"/conversations"_s), 2);
        // The count has reached 2 before this call; otherwise the refresh after the first frame
        // could be mistaken for the one that closing asks for.
        threads.newConversationClosed();
        QTRY_COMPARE(f.count(u"GET"_s, u"/conversations"_s), 3);
        // The wait above ends as soon as the count is 3. Letting things go quiet and counting
        // again shows that closing caused one refresh and not two.
        f.quiet();
        QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), 3);
    }

    // Each attached state counts as one open inbox until it is destroyed. The states are held by
    // unique_ptr so the test can choose when each goes, and the count is read after a frame has
    // run.
    void inboxCountReturnsToZeroInAnyOrder()
    {
        ChatScreensFixture f;
        auto &inbox = f.container().notifier(activeChatInboxProvider);
        auto first = std::make_unique<ChatThreadsScreenState>();
        auto second = std::make_unique<ChatThreadsScreenState>();
        first->attach(f.container());
        second->attach(f.container());
        f.frame();
        QCOMPARE(inbox.state(), 2);
        // The first to open is the first to go, so the count can't depend on screens closing in
        // the reverse order of opening.
        first.reset();
        f.frame();
        QCOMPARE(inbox.state(), 1);
        second.reset();
        f.frame();
        QCOMPARE(inbox.state(), 0);
    }

    // A state destroyed before any frame has run must leave the count as it found it. If it gave
    // back a count it had never taken, the 1 held here would drop to 0.
    void aScreenClosedBeforeItsFirstTurnLeavesTheOtherInboxCount()
    {
        ChatScreensFixture f;
        auto &inbox = f.container().notifier(activeChatInboxProvider);
        // The workspace holds its count.
        inbox.enter();
        auto threads = std::make_unique<ChatThreadsScreenState>();
        threads->attach(f.container());
        // No frame runs between attach() and this reset, and that gap is the case under test.
        threads.reset();
        f.frame();
        QCOMPARE(inbox.state(), 1);
    }

    // The title passes through three stages: thread 6 is unknown, then has a name, then has a
    // blank one. The server's title wins only while it has visible text; in the other two stages
    // the title given to the screen is used.
    void conversationTitleFollowsTheServer()
    {
        ChatScreensFixture f;
        f.threads = Json::array();
        ConversationScreenState screen;
        screen.setTarget(orgTarget(6));
        screen.setTitle(u"From the notification"_s);
        screen.attach(f.container());
        QCOMPARE(screen.resolvedTitle(), u"From the notification"_s);
        Json titled = conversationJson(6, "ORG", 3);
        titled["title"] = "Choir chat";
        f.threads = Json::array({titled});
        QVERIFY(f.loadThreads());
        QTRY_COMPARE(screen.resolvedTitle(), u"Choir chat"_s);
        // Two spaces count as no title, so a check for an empty string alone would not be enough.
        titled["title"] = "  ";
        f.threads = Json::array({titled});
        // The refresh is awaited to its end, so the title can be compared at once instead of being
        // polled.
        await(f.container().notifier(conversationThreadsProvider).refresh());
        QCOMPARE(screen.resolvedTitle(), u"From the notification"_s);
    }

    void organizationSubtitleCountsAcceptedMembersAndTheOwner_data()
    {
        QTest::addColumn<bool>("ownerListed");
        QTest::newRow("owner listed") << true;
        QTest::newRow("owner not listed") << false;
    }
    // Both rows must give 2. With the owner listed, Bo and Ann count and the pending Cy doesn't;
    // without, Bo counts and the owner is added. Adding the owner blindly would give 3 in the
    // first row, and never adding would give 1 in the second.
    void organizationSubtitleCountsAcceptedMembersAndTheOwner()
    {
        QFETCH(bool, ownerListed);
        ChatScreensFixture f;
        Json list =
            Json::array({chatMemberJson(3, 8, "Bo"), chatMemberJson(3, 9, "Cy", "PENDING")});
        if (ownerListed)
            list.push_back(chatMemberJson(3, 7, "Ann"));
        f.members.insert(3, list);
        ConversationScreenState screen;
        screen.setTarget(orgTarget());
        screen.attach(f.container());
        // Read right after attach(), before the members have arrived: the general label stands in
        // until there is a number to show.
        QCOMPARE(screen.subtitle(), u"Groups"_s);
        QTRY_COMPARE(screen.subtitle(), u"2 members"_s);
    }

    void setSubtitleLeavesMidnightOut_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("withTime");
        QTest::newRow("00:00") << QTime(0, 0) << false;
        QTest::newRow("19:30") << QTime(19, 30) << true;
    }
    // A start time of 00:00 is treated as a date without a time, so it must not appear as
    // midnight. Any other time follows the date, as in "Jan 4, 2026, 7:30 PM".
    void setSubtitleLeavesMidnightOut()
    {
        QFETCH(QTime, time);
        QFETCH(bool, withTime);
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3, time));
        ConversationScreenState screen;
        screen.setTarget(setTarget(5, 44));
        screen.attach(f.container());
        // Until the detail arrives the set has no known date, and the subtitle reads the same as
        // for an undated set.
        QCOMPARE(screen.subtitle(), u"Unscheduled"_s);
        QTRY_VERIFY(screen.subtitle().startsWith(u"Jan 4, 2026"_s));
        QCOMPARE(screen.subtitle().contains(u", 7:30"_s), withTime);
        // The exact comparison catches other leftovers at midnight, such as a trailing comma,
        // which the search for 7:30 would miss.
        QCOMPARE(screen.subtitle() == u"Jan 4, 2026"_s, !withTime);
    }

    // The stack is the first page, the conversation and its information. Losing another
    // organization must leave all three, while losing organization 3 must close both chat pages
    // and leave the first.
    void conversationAndInfoCloseOnTheirOwnAccessLoss()
    {
        ChatScreensFixture f;
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ConversationChatScreen"_s, {{u"conversationId"_s, 3},
                                             {u"conversationType"_s, u"ORG"_s},
                                             {u"organizationId"_s, 3},
                                             {u"fallbackTitle"_s, u"Choir"_s}});
        QTRY_VERIFY(f.item(u"conversationChatScreenPanel"_s));
        QVERIFY(f.tap(u"conversationInfoButton"_s));
        QTRY_VERIFY(f.item(u"chatInfoScreen"_s));
        QCOMPARE(f.pages(), 3);
        f.loseAccess(4, {77});
        // Gives a wrong close the chance to happen before the pages are counted; without it the
        // count of 3 could pass too early.
        f.settled();
        QCOMPARE(f.pages(), 3);
        f.loseAccess(3);
        QTRY_COMPARE(f.pages(), 1);
    }

    void conversationScreenOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("organisation") << u"ORG"_s << u"2 members"_s;
        QTest::newRow("set list") << u"SETLIST"_s << u"Jan 4, 2026, 7:30 PM"_s;
    }
    void conversationScreenOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subtitle);
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3));
        // Both kinds use conversation 3, so what differs is the type and the set: 44 for the set
        // list, -1 for the organization.
        const bool set = kind == u"SETLIST"_s;
        f.threads = Json::array(
            {set ? conversationJson(3, "SETLIST", 3, 44) : conversationJson(3, "ORG", 3)});
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ConversationChatScreen"_s, {{u"conversationId"_s, 3},
                                             {u"conversationType"_s, kind},
                                             {u"setlistId"_s, set ? 44 : -1},
                                             {u"organizationId"_s, 3},
                                             {u"fallbackTitle"_s, u"Choir"_s}});
        QTRY_VERIFY(f.item(u"conversationChatScreenPanel"_s));
        auto *facts = f.view->rootObject()->findChild<ConversationScreenState *>();
        QVERIFY(facts);
        QTRY_COMPARE(facts->subtitle(), subtitle);
        f.screenshot(set ? u"chat_conversation_set"_s : u"chat_conversation_organization"_s);
    }

    // The failure looked for here is a binding loop, which Qt reports as a QML warning and not as
    // a wrong value. The last comparison would pass all the same; it is cleanup() that catches it.
    void aSubtitleReadThatRebuildsTheSetTellsTheViewLater()
    {
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3));
        f.threads = Json::array({conversationJson(3, "SETLIST", 3, 44)});
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ConversationChatScreen"_s, {{u"conversationId"_s, 3},
                                             {u"conversationType"_s, u"SETLIST"_s},
                                             {u"setlistId"_s, 44},
                                             {u"organizationId"_s, 3},
                                             {u"fallbackTitle"_s, u"Choir"_s}});
        QTRY_VERIFY(f.item(u"conversationChatScreenPanel"_s));
        auto *facts = f.view->rootObject()->findChild<ConversationScreenState *>();
        QVERIFY(facts);
        QTRY_COMPARE(facts->subtitle(), u"Jan 4, 2026, 7:30 PM"_s);
        // The set's detail is rebuilt only when read next: by the subtitle's binding, which
        // must not hear of the rebuild while it evaluates.
        f.container().invalidate(setlistDetailApiProvider(44));
        // A new title makes the view evaluate its bindings again, and so brings about the read
        // that rebuilds the set.
        facts->setTitle(u"Choir again"_s);
        QTRY_COMPARE(facts->subtitle(), u"Jan 4, 2026, 7:30 PM"_s);
    }

    // Owners come first, then the rest by name. Upper case sorts before lower case, so "anna"
    // follows "Cara", and a declined or pending status changes the subtitle but not the place. The
    // user's own row reads "You" and gets no special place here.
    void infoOrdersMembersAndFollowsTheirStatus()
    {
        ChatScreensFixture f;
        // The 15 is Paul's user id. His member entry carries no OWNER role, so he can be shown as
        // an owner only through the organization's own record, while Olga is one by her role.
        f.organizations = Json::array({chatOrganizationJson(3, "St. Columba Choir", 15)});
        f.members.insert(3, Json::array({chatMemberJson(3, 12, "anna"), chatMemberJson(3, 7, "Ann"),
                                         chatMemberJson(3, 11, "Bert", "DECLINED"),
                                         chatMemberJson(3, 13, "Olga", "ACCEPTED", "OWNER"),
                                         chatMemberJson(3, 15, "Paul"),
                                         chatMemberJson(3, 14, "Cara", "PENDING")}));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({420, 800}));
        f.push(u"ChatInfoScreen"_s,
               {{u"target"_s, orgTarget()}, {u"conversationTitle"_s, u"Choir"_s}});
        QTRY_VERIFY(f.item(u"chatInfoMembers"_s) && f.item(u"chatParticipantTile"_s));
        auto *state = f.view->rootObject()->findChild<ChatInfoState *>();
        QVERIFY(state);
        QStringList order;
        for (const QVariant &member : state->members())
            order << member.toMap().value(u"displayName"_s).toString() + u"/"_s +
                         member.toMap().value(u"subtitle"_s).toString();
        QCOMPARE(order,
                 (QStringList{u"Olga/Owner"_s, u"Paul/Owner"_s, u"Ann/You"_s, u"Bert/Declined"_s,
                              u"Cara/Invitation pending"_s, u"anna/Member"_s}));
        f.screenshot(u"chat_info_organization"_s);
    }

    void infoOfADirectConversation()
    {
        ChatScreensFixture f;
        Json dm = conversationJson(8, "DM", std::nullopt);
        dm["title"] = "Ines Roth";
        // This one field drives both pages: the conversation shows a notice about its disabled
        // composer, and the information page shows the status "Unavailable".
        dm["dm_availability"] = {{"is_available", false}, {"reason", "USER_DEACTIVATED"}};
        f.threads = Json::array({dm});
        f.service.on(u"GET"_s, u"/conversations/8/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ConversationChatScreen"_s, {{u"conversationId"_s, 8},
                                             {u"conversationType"_s, u"DM"_s},
                                             {u"fallbackTitle"_s, u"Ines"_s}});
        QTRY_VERIFY(f.item(u"chat-disabled-composer-notice"_s));
        f.screenshot(u"chat_conversation_direct"_s);
        QVERIFY(f.tap(u"conversationInfoButton"_s));
        QTRY_COMPARE(f.text(u"chatInfoDmStatusText"_s), u"Unavailable"_s);
        // Checks that there is an explanation, without tying the test to its wording.
        QVERIFY(!f.text(u"chatInfoDmMessage"_s).startsWith(u"<none"_s));
        f.screenshot(u"chat_info_direct"_s);
    }

    void setInfoListsSongsAndOffersItsActions_data()
    {
        QTest::addColumn<std::optional<int>>("days");
        QTest::addColumn<bool>("participant");
        QTest::addColumn<bool>("mayLeave");
        QTest::newRow("past participant") << std::optional<int>(-1) << true << false;
        QTest::newRow("today participant") << std::optional<int>(0) << true << true;
        QTest::newRow("undated participant") << std::optional<int>() << true << true;
        QTest::newRow("upcoming, not taking part") << std::optional<int>(5) << false << false;
    }
    // Leaving is offered to a participant whose set isn't over. A set of today still counts, and
    // so does one without a date; yesterday's doesn't, nor does an upcoming set the user takes no
    // part in.
    void setInfoListsSongsAndOffersItsActions()
    {
        QFETCH(std::optional<int>, days);
        QFETCH(bool, participant);
        QFETCH(bool, mayLeave);
        ChatScreensFixture f;
        // User 7 is put last on purpose: the check at the end wants "You" first, so the state has
        // to move the user to the front.
        f.serveSet(setDetail(44, days, QTime(19, 30),
                             participant ? QList<qint64>{8, 7} : QList<qint64>{8}));
        QVERIFY(f.loadThreads());
        ChatInfoState info;
        info.setTarget(setTarget(5, 44));
        info.attach(f.container());
        QTRY_COMPARE(info.setPhase(), u"data"_s);
        QCOMPARE(info.mayLeave(), mayLeave);
        QStringList songs;
        for (const QVariant &song : info.songs())
            songs << u"%1 %2 %3"_s.arg(song.toMap().value(u"position"_s).toInt())
                         .arg(song.toMap().value(u"title"_s).toString(),
                              song.toMap().value(u"detail"_s).toString());
        // Positions start at 1 where order_index starts at 0. The detail joins key and signed
        // shift, "G · +2", gives the shift alone where there is no key, and is empty for no key
        // and no shift, which leaves the trailing space after "Untitled song".
        QCOMPARE(songs, (QStringList{u"1 Ave verum G · +2"_s, u"2 Untitled song "_s,
                                     u"3 Magnificat -1"_s}));
        if (participant)
            QCOMPARE(info.participants().first().toMap().value(u"subtitle"_s), u"You"_s);
    }

    void leavingTheSetTellsHowItWent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("serviceMessage");
        QTest::addColumn<QString>("toast");
        QTest::newRow("left") << 200 << QString() << u"Participant removed"_s;
        QTest::newRow("refused, in the service's words")
            << 403 << u"Only members may leave this set."_s
            << u"Only members may leave this set."_s;
        QTest::newRow("a server failure")
            << 500 << QString() << u"Something went wrong on our side. Please try again later."_s;
    }

    // Leaving the set from its information, confirmed: the service is asked once, and the
    // toast says whether it took, in the service's words where it gives them.
    void leavingTheSetTellsHowItWent()
    {
        QFETCH(int, status);
        QFETCH(QString, serviceMessage);
        QFETCH(QString, toast);
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3));
        // Three shapes of answer: a normal envelope for 200, a bare object where the service gives
        // no reason, and a reason under meta.message otherwise. The 7 in the path is the user, so
        // leaving is the removal of oneself as a participant.
        f.service.on(
            u"DELETE"_s, u"/setlist/44/participants/7"_s,
            status == 200 ? FakeReply::json(200, envelope(Json::object()))
            : serviceMessage.isEmpty()
                ? FakeReply::json(status, Json::object())
                : FakeReply::json(status,
                                  Json{{"meta", {{"message", serviceMessage.toStdString()}}}}));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({420, 800}));
        f.push(u"ChatInfoScreen"_s,
               {{u"target"_s, setTarget(5, 44)}, {u"conversationTitle"_s, u"Evensong"_s}});
        QVERIFY(f.tap(u"chatInfoLeave"_s));
        QTRY_VERIFY(f.item(u"confirmationMessage"_s));
        // The first tap only opens the question; this one confirms it and lets the request go out.
        QVERIFY(f.tap(u"dialogPrimaryButton"_s));
        QTRY_COMPARE(f.container().notifier(appToastProvider).message(), toast);
        // Counted once the toast is there, so the answer has been dealt with. A failed removal
        // must not have been sent a second time by then.
        QCOMPARE(f.service.requests(u"DELETE"_s, u"/setlist/44/participants/7"_s).size(), 1);
        f.screenshot(u"chat_info_leave_"_s + QString::number(status));
    }

    // Starting from 400 and 1.0, which share a row, either doubling the second value or halving
    // the width is enough to part the actions.
    void actionsShareARowOnlyWhenBothFit()
    {
        QVERIFY(infoActionsShareRow(400, 1.0));
        QVERIFY(!infoActionsShareRow(400, 2.0));
        QVERIFY(!infoActionsShareRow(200, 1.0));
    }

    void setInfoPaneTakesTwoColumnsFrom760_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("split");
        QTest::newRow("759") << 759 << false;
        QTest::newRow("760") << 760 << true;
    }
    // Tests both sides of the limit: 759 is still one column, 760 is the first width with two.
    void setInfoPaneTakesTwoColumnsFrom760()
    {
        QFETCH(int, width);
        QFETCH(bool, split);
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({width, 800}));
        f.push(u"ChatInfoPane"_s, {{u"target"_s, setTarget(5, 44)}, {u"title"_s, u"Evensong"_s}});
        // Waits for a song to appear, so the layout is judged with the set loaded.
        QTRY_VERIFY(f.item(u"chatInfoSong_1"_s));
        QCOMPARE(f.item(u"chatInfoPaneSplit"_s) != nullptr, split);
        // Both layouts are checked in each row, so a pane showing the two at once, or neither,
        // fails.
        QCOMPARE(f.item(u"chatInfoPaneList"_s) != nullptr, !split);
        f.screenshot(split ? u"chat_info_pane_two_columns"_s : u"chat_info_pane_one_column"_s);
    }

    // The request to open the set travels in two parts: the pages above the first are closed, and
    // a navigation command naming set 44 is left in the provider for whoever handles it.
    void openSetFromTheFullPageGoesBackToTheFirstRoute()
    {
        ChatScreensFixture f;
        f.serveSet(setDetail(44, 3));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ConversationChatScreen"_s, {{u"conversationId"_s, 5},
                                             {u"conversationType"_s, u"SETLIST"_s},
                                             {u"setlistId"_s, 44},
                                             {u"organizationId"_s, 3},
                                             {u"fallbackTitle"_s, u"Evensong"_s}});
        f.push(u"ChatInfoScreen"_s,
               {{u"target"_s, setTarget(5, 44)}, {u"conversationTitle"_s, u"Evensong"_s}});
        QTRY_VERIFY(f.item(u"chatInfoOpenSet"_s));
        f.screenshot(u"chat_info_set"_s);
        QVERIFY(f.tap(u"chatInfoOpenSet"_s));
        // From three pages down to one: the conversation underneath has to go along with the
        // information page.
        QTRY_COMPARE(f.pages(), 1);
        const auto command = f.container().read(notificationTapNavigationProvider);
        QVERIFY(command);
        QCOMPARE(command->destination.id, 44);
    }

    void fromTheSetPageTheInfoOffersNoWayBackToTheSet()
    {
        ChatScreensFixture f;
        f.serveSet(setDetail(44, -2));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator());
        f.push(u"ChatInfoScreen"_s, {{u"target"_s, setTarget(5, 44)},
                                     {u"conversationTitle"_s, u"Evensong"_s},
                                     {u"showOpenSet"_s, false}});
        // The checks that follow are for items that must be missing, and they would pass on a page
        // still loading. A visible song shows that the set has arrived.
        QTRY_VERIFY(f.item(u"chatInfoSong_1"_s));
        QVERIFY(!f.item(u"chatInfoOpenSet"_s));
        // A past set offers no leaving either: no actions at all.
        QVERIFY(!f.item(u"chatInfoSetActions"_s));
    }

    // Follows one song from the picker to a sent message. A thread is chosen, given up and
    // replaced by another, and the song must still be staged in the second. Then a failed send and
    // a good one show when the modal may close.
    void shareModalPicksAConversationAndStagesTheItem()
    {
        ChatScreensFixture f;
        Json blank = conversationJson(4, "ORG", 3);
        blank["title"] = "  ";
        f.threads = Json::array({conversationJson(3, "ORG", 3), blank});
        // Both conversations get opened on the way, so each needs a page of messages to answer
        // with.
        for (qint64 id : {3, 4})
            f.service.on(u"GET"_s, u"/conversations/%1/messages"_s.arg(id),
                         [](const RecordedRequest &) {
                             return FakeReply::json(200, messagePage(1, 2, 1, 2));
                         });
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({1280, 800}));
        // The modal is opened through the container and not from a page, so the root navigator has
        // to be given the view's engine beforehand.
        f.container().read(rootNavigatorProvider)->setEngine(f.view->engine());
        // The threads have already been loaded, so the count is noted here to show that opening
        // the picker asks for them once more.
        const int before = f.count(u"GET"_s, u"/conversations"_s);
        showChatShareModal(f.container(), songAttachment());
        QTRY_VERIFY(f.item(u"chatSharePicker"_s));
        QTRY_COMPARE(f.count(u"GET"_s, u"/conversations"_s), before + 1);
        QTRY_VERIFY(f.item(u"chatShareThread_4"_s));
        QCOMPARE(findVisibleItem(f.item(u"chatShareThread_4"_s), u"chatShareThreadTitle"_s)
                     ->property("text"),
                 u"Chat"_s);
        f.screenshot(u"chat_share_modal_picker"_s);
        // The search starts at the window's content item, which also covers items placed beside
        // the root object and not inside it.
        auto *share =
            f.view->rootObject()->window()->contentItem()->findChild<ChatShareModalState *>();
        QVERIFY(share);
        share->selectThread(3);
        f.settled();
        // Going back after the first choice is the step that could lose the song, if choosing
        // thread 3 had used it up.
        share->back();
        f.settled();
        share->selectThread(4);
        QCOMPARE(share->title(), u"Chat"_s);
        QTRY_VERIFY(f.item(u"chatShareConversation"_s));
        // The panel is looked up anew on each call, since it may not exist yet and a kept pointer
        // could outlive it. A null result lets the wait below go on polling.
        const auto panelState = [&f] {
            QQuickItem *panel = f.item(u"chatSharePanel"_s);
            return panel ? panel->property("chatState").value<ConversationChatPanelState *>()
                         : nullptr;
        };
        QTRY_VERIFY(panelState() && panelState()->pendingAttachmentValue().isValid());
        f.screenshot(u"chat_share_modal_conversation"_s);
        // A refused send keeps the modal; a sent one closes it.
        f.service.on(u"POST"_s, u"/conversations/4/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(500, Json{{"code", "INTERNAL"}, {"detail", "x"}});
        });
        panelState()->submitComposer();
        // Lets the failed send run its course first; checking at once would find the modal open
        // whatever the answer was.
        f.quiet();
        f.settled();
        QVERIFY(f.item(u"chatShareModal"_s));
        // Takes the place of the failing answer for the same path, so the next submit succeeds.
        f.service.on(u"POST"_s, u"/conversations/4/messages"_s, [](const RecordedRequest &request) {
            Json sent = messageJson(50, u"Shared"_s, 7, 2000);
            sent["attachment"] = {
                {"type", "SONG"}, {"song_id", 12}, {"title", "Ave verum"}, {"is_accessible", true}};
            static_cast<void>(request);
            return FakeReply::json(200, chatEnvelope(sent));
        });
        panelState()->setComposerText(u"Shared"_s);
        panelState()->submitComposer();
        // The number of posts is printed on failure, which tells a message that was never sent
        // again from one that was sent without closing the modal.
        QTRY_VERIFY2(
            !f.item(u"chatShareModal"_s),
            qPrintable(QString::number(f.count(u"POST"_s, u"/conversations/4/messages"_s))));
    }
};

// Supplies main() and runs the slots. The moc output is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(ChatScreensTest)
#include "test_chat_screens.moc"
