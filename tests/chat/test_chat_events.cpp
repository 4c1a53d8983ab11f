/*
 * Sends chat events through a fake WebSocket to an open conversation and checks the timeline, the
 * thread list and the HTTP requests that follow. EventsFixture::open() serves a page, loads the
 * threads, activates realtime and waits for the subscription; the tests then send JSON frames and
 * poll for the effect. Where a frame should change nothing, a later frame with a visible message
 * often serves as a marker that the earlier one was dealt with. The reconnect tests drop the
 * socket and advance the fixture's clock by the delay that the realtime service reports.
 */
#include "timeline_fixture.h"

#include "chat/services/chat_realtime_service.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString chatPath = u"/ws/chat"_s;

// A timeline on screen with its socket open.
struct EventsFixture : TimelineFixture
{
    // The path accepts sockets from the start, because realtime may be activated at any point of a
    // test.
    EventsFixture() { service.acceptWebSockets(chatPath); }

    // Loads, activates and waits until the subscription reached the service.
    bool open(Json page)
    {
        serveOnePage(std::move(page));
        if (!loadThreads())
            return false;
        watch();
        if (!loaded())
            return false;
        holder().activateRealtime();
        // The one frame received is the subscription. Without this wait a test could send its
        // event before the client has asked for the conversation.
        return service.waitForWebSockets(1) && QTest::qWaitFor([&] {
                   return service.webSockets().first()->received().size() == 1;
               });
    }
    // The newest socket, so after a reconnect frames go to the new connection. At least one socket
    // must have been opened.
    FakeWebSocket &server() { return *service.webSockets().last(); }
    void send(const Json &frame) { server().sendJson(frame); }
    int fetches(qint64 messageId)
    {
        return count(u"GET"_s, messagesPath() + u"/%1"_s.arg(messageId));
    }
    // Counts page requests since the fixture was made, so tests compare with an earlier value.
    // Requests for a single message have a longer path and are counted by fetches().
    int pageLoads() { return count(u"GET"_s, messagesPath()); }
};

// The attachment has no title, so a title seen in the timeline can come from nowhere but the copy
// fetched from the service.
Json withAttachment(Json message)
{
    message["attachment"] = {{"type", "SONG"}, {"song_id", 2}, {"is_accessible", true}};
    return message;
}

} // namespace

class ChatEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anotherConversationChangesNothing();
    void anotherUsersMessageArrivesWithItsEntrance();
    void attachmentsAreFetched_data();
    void attachmentsAreFetched();
    void missingMessageRefreshes();
    void deletions();
    void aDeletionReachesItsQuotes();
    void reactionFeedback();
    void revocationsOverTheSocket();
    void eventsWaitForTheFirstLoad();
    void recoveryDuringTheFirstLoadRefreshesAfter();
    void recoveryReloads();
    void eventsKeepTheirOrder();
    void messagesOfOneSecondKeepTheirPlaces_data();
    void messagesOfOneSecondKeepTheirPlaces();
    void activeConversationIsMarkedRead();
};

void ChatEventsTest::anotherConversationChangesNothing()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    f.send(chatEvent(u"a"_s, "message_created", 99, messageJson(30)));
    f.send(chatEvent(u"b"_s, "message_created", 3, messageJson(31)));
    // Message 31 was sent after 30. Once it is there, the frame for conversation 99 has had its
    // turn, so the missing 30 is a result and not a matter of looking too early.
    QVERIFY(f.waitUntil([&] { return f.ids().contains(31); }));
    QVERIFY(!f.ids().contains(30));
}

void ChatEventsTest::anotherUsersMessageArrivesWithItsEntrance()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    f.send(chatEvent(u"a"_s, "message_created", 3, messageJson(3, u"Hi"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] { return f.ids() == QList<qint64>{1, 2, 3}; }));
    QVERIFY(f.timeline().messages.last().animateEntrance());
    // The same event moves the thread list on as well: its last message is now 3.
    QCOMPARE(f.threadState()->find(3)->lastMessage()->id, 3);
    // The unread total is read again.
    QVERIFY(
        f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations/unread-summary"_s) >= 1; }));
    // An update replaces the row in place, without an entrance.
    f.send(chatEvent(u"b"_s, "message_updated", 3, messageJson(3, u"Hi!"_s, 9, 2000)));
    QVERIFY(
        f.waitUntil([&] { return f.timeline().messages.last().message().content() == u"Hi!"_s; }));
    QVERIFY(!f.timeline().messages.last().animateEntrance());
    QCOMPARE(f.ids().size(), 3);
}

void ChatEventsTest::attachmentsAreFetched_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accessible");
    QTest::newRow("the service's copy") << 200 << true;
    QTest::newRow("a failed fetch shows it closed") << 500 << false;
}

// A message with an attachment is fetched from the service before it is shown. With status 200 the
// fetched copy supplies the title. With 500 the message still appears, but its attachment is
// closed even though the event itself said is_accessible was true.
void ChatEventsTest::attachmentsAreFetched()
{
    QFETCH(int, status);
    QFETCH(bool, accessible);
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    Json fetched = withAttachment(messageJson(40, u"Look"_s, 9, 2000));
    fetched["attachment"]["title"] = "For you";
    f.service.on(u"GET"_s, f.messagesPath() + u"/40"_s,
                 status == 200 ? FakeReply::json(200, chatEnvelope(fetched))
                               : FakeReply::json(status, Json{{"code", "INTERNAL_SERVER_ERROR"}}));
    f.send(chatEvent(u"a"_s, "message_created", 3,
                     withAttachment(messageJson(40, u"Look"_s, 9, 2000))));
    QVERIFY(f.waitUntil([&] { return f.ids().contains(40); }));
    QCOMPARE(f.fetches(40), 1);
    const auto attachment = f.timeline().messages.last().message().attachment();
    QCOMPARE(attachment->isAccessible(), accessible);
    QCOMPARE(attachment->title(), accessible ? u"For you"_s : QString());
}

// A 404 for the fetch means that there is no message to show, so the page is loaded again, once,
// and no row is made from the event. Message 42 has no attachment and needs no fetch; its arrival
// marks the point at which 41 would have been there.
void ChatEventsTest::missingMessageRefreshes()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    f.service.on(u"GET"_s, f.messagesPath() + u"/41"_s,
                 FakeReply::json(404, Json{{"code", "CHAT_MESSAGE_NOT_FOUND"}}));
    const int before = f.pageLoads();
    f.send(chatEvent(u"a"_s, "message_created", 3, withAttachment(messageJson(41))));
    QVERIFY(f.waitUntil([&] { return f.pageLoads() == before + 1; }));
    f.send(chatEvent(u"marker"_s, "message_created", 3, messageJson(42, u"x"_s, 9, 3000)));
    QVERIFY(f.waitUntil([&] { return f.ids().contains(42); }));
    QVERIFY(!f.ids().contains(41));
}

void ChatEventsTest::deletions()
{
    EventsFixture f;
    Json reply = messageJson(2, u"Answer"_s, 9, 1000);
    reply["reply_to_message_id"] = 1;
    reply["reply_to_message"] = {{"id", 1},
                                 {"sender", {{"id", 4}}},
                                 {"content", "Q"},
                                 {"created_at", "2026-03-01T12:00:00Z"}};
    reply["reactions"] = Json::array({{{"emoji", "👍"}, {"count", 1}}});
    // The page lists the newest message first, while the timeline runs from oldest to newest,
    // hence the ids {1, 2} below.
    QVERIFY(f.open(chatPage(Json::array({reply, messageJson(1, u"Q"_s, 4, 900)}), 1, 2)));
    const int threadLoads = f.count(u"GET"_s, u"/conversations"_s);
    // Message 77 isn't in the timeline. No row changes, but the threads are read again, as the
    // deleted message could matter to them.
    Json unknown{{"event_id", "gone"},
                 {"event_type", "message_deleted"},
                 {"conversation_id", 3},
                 {"message_id", 77}};
    f.send(unknown);
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations"_s) > threadLoads; }));
    QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
    Json known = unknown;
    known["event_id"] = "known";
    // The id comes as a string this time and has to match the number 2.
    known["message_id"] = "2";
    f.send(known);
    QVERIFY(f.waitUntil([&] { return f.timeline().messages.last().message().isDeleted(); }));
    const ChatTimelineMessageResponse deleted = f.timeline().messages.last().message();
    // The row stays, without its text and reactions. Its quote of message 1 is kept, because that
    // message wasn't deleted.
    QCOMPARE(deleted.content(), QString());
    QVERIFY(deleted.reactions().isEmpty());
    QCOMPARE(deleted.fields().replyToMessage->content, u"Q"_s);
    // The thread shows the newest message left.
    QVERIFY(f.waitUntil([&] { return f.threadState()->find(3)->lastMessage()->id == 1; }));
}

void ChatEventsTest::aDeletionReachesItsQuotes()
{
    EventsFixture f;
    const auto quoting = [](qint64 id, qint64 quoted, qint64 at) {
        Json reply = messageJson(id, u"Answer %1"_s.arg(id), 9, at);
        reply["reply_to_message_id"] = quoted;
        reply["reply_to_message"] = {{"id", quoted},
                                     {"sender", {{"id", 4}}},
                                     {"content", "Q"},
                                     {"created_at", "2026-03-01T12:00:00Z"}};
        return reply;
    };
    // Two answers quote message 1; another quotes 7, older than the loaded page.
    QVERIFY(f.open(chatPage(Json::array({quoting(4, 7, 1300), quoting(3, 1, 1200),
                                         quoting(2, 1, 1100), messageJson(1, u"Q"_s, 4, 900)}),
                            1, 4)));
    // Gives a copy of the quote in the message with this id, or an empty preview if the message
    // isn't in the timeline. The message found must quote another, since its reply is dereferenced
    // unchecked.
    const auto quote = [&](qint64 id) {
        for (const ChatTimelineItem &item : f.timeline().messages) {
            if (item.id() == id)
                return *item.message().fields().replyToMessage;
        }
        return ChatReplyPreview();
    };
    f.send({{"event_id", "first"},
            {"event_type", "message_deleted"},
            {"conversation_id", 3},
            {"message_id", 1}});
    QVERIFY(f.waitUntil([&] { return f.timeline().messages.first().message().isDeleted(); }));
    for (const qint64 answer : {2, 3}) {
        QVERIFY(quote(answer).isDeleted);
        QCOMPARE(quote(answer).content, QString());
    }
    // Answer 4 quotes message 7 and so is untouched by the deletion of 1.
    QCOMPARE(quote(4).content, u"Q"_s);

    const int threadLoads = f.count(u"GET"_s, u"/conversations"_s);
    f.send({{"event_id", "older"},
            {"event_type", "message_deleted"},
            {"conversation_id", 3},
            {"message_id", 7}});
    // Message 7 has no row of its own, yet its deletion has to reach the quote in answer 4. The
    // list of ids stays as it was, and the threads are read again as for other messages that
    // aren't loaded.
    QVERIFY(f.waitUntil([&] { return quote(4).isDeleted; }));
    QCOMPARE(quote(4).content, QString());
    QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations"_s) > threadLoads; }));
}

// The two frames differ in who reacted: 7, given as a number, and 9, given as a string. Together
// they may cause one sound and one click, so one of them has to stay silent. The marker message 5
// shows that both were handled before the counts are checked.
void ChatEventsTest::reactionFeedback()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    Json mine = chatEvent(u"r1"_s, "reaction_added", 3, messageJson(1, u"Message 1"_s, 9, 1000));
    mine["actor_user_id"] = 7;
    Json theirs = mine;
    theirs["event_id"] = "r2";
    theirs["actor_user_id"] = "9";
    f.send(mine);
    f.send(theirs);
    f.send(chatEvent(u"marker"_s, "message_created", 3, messageJson(5, u"x"_s, 9, 3000)));
    QVERIFY(f.waitUntil([&] { return f.ids().contains(5); }));
    // The interface sounds load before they play.
    QVERIFY(f.waitUntil([&] { return f.soundPlays() == 1; }));
    QCOMPARE(f.calls->clicks, 1);
}

void ChatEventsTest::revocationsOverTheSocket()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    // Names conversation 8 alone, so conversation 3 has to go on as before, which the arrival of
    // message 2 confirms.
    f.server().sendText(uR"({"type":"access_revoked","conversation_ids":[8],"setlist_ids":[]})"_s);
    f.send(chatEvent(u"m"_s, "message_created", 3, messageJson(2, u"x"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] { return f.ids().contains(2); }));
    QVERIFY(!f.timeline().isAccessRevoked);
    // The service no longer lists it either.
    f.threads = Json::array();
    f.server().sendText(uR"({"type":"access_revoked","conversation_ids":[3],"setlist_ids":[]})"_s);
    QVERIFY(f.waitUntil([&] { return f.timeline().isAccessRevoked; }));
    const auto socket = f.container().read(chatRealtimeServiceProvider);
    QCOMPARE(socket->subscriptionCount(3), 0);
    QVERIFY(f.waitUntil([&] { return !f.threadState()->find(3); }));
    // Events no longer reach it.
    f.send(chatEvent(u"late"_s, "message_created", 3, messageJson(9, u"x"_s, 9, 4000)));
    // No marker can be used here, since no event gets through to this timeline any more. Settling
    // gives the late frame its chance to do harm.
    f.settle();
    QVERIFY(!f.ids().contains(9));
}

void ChatEventsTest::eventsWaitForTheFirstLoad()
{
    EventsFixture f;
    // The first page is held back, so open() can't be used: it would wait for that page. Message 3
    // isn't part of the page, so it can appear just if the early event was kept and applied after
    // the load.
    f.serveMessages([](qint64) { return FakeReply::noAnswer(); });
    QVERIFY(f.loadThreads());
    f.watch();
    f.holder().activateRealtime();
    QVERIFY(f.service.waitForWebSockets(1));
    QTRY_COMPARE(f.server().received().size(), 1);
    QVERIFY(f.waitUntil([&] { return f.pageLoads() == 1; }));
    // Written after the service read page 1, before the page arrives.
    f.send(chatEvent(u"early"_s, "message_created", 3, messageJson(3, u"late"_s, 9, 2000)));
    f.settle();
    f.service.releaseHeld(FakeReply::json(200, messagePage(1, 2, 1, 2)));
    QVERIFY(f.waitUntil([&] { return f.ids() == QList<qint64>{1, 2, 3}; }));
}

void ChatEventsTest::recoveryDuringTheFirstLoadRefreshesAfter()
{
    EventsFixture f;
    int round = 0;
    f.serveMessages([&](qint64) {
        // The request that finds round at 1 is held and the others are answered. Setting round to
        // 1 right before watch() holds the first page; the recovery's request then finds 2 and
        // gets messages 1 and 2.
        return round++ == 1 ? FakeReply::noAnswer() : FakeReply::json(200, messagePage(1, 2, 1, 2));
    });
    QVERIFY(f.loadThreads());
    // A first view opens the socket, which then drops.
    const ConversationChatTarget other{5, ConversationType::org, std::nullopt, 3};
    auto otherListener =
        f.container().listen(conversationChatProvider(other), [](const auto &, const auto &) {});
    f.service.on(u"GET"_s, u"/conversations/5/messages"_s,
                 FakeReply::json(200, chatPage(Json::array(), 1, 0)));
    f.container().notifier(conversationChatProvider(other)).activateRealtime();
    QVERIFY(f.service.waitForWebSockets(1));
    round = 1;
    f.watch();
    QVERIFY(f.waitUntil([&] { return f.pageLoads() == 1; }));
    f.holder().activateRealtime();
    f.server().drop();
    const auto socket = f.container().read(chatRealtimeServiceProvider);
    QVERIFY(QTest::qWaitFor([&] { return socket->pendingReconnectDelay().has_value(); }));
    // The delay is taken from the service, so the test holds whatever its length. It is an
    // optional and has to be awaited before it is dereferenced.
    f.clock().advance(*socket->pendingReconnectDelay());
    QVERIFY(f.service.waitForWebSockets(2));
    QTRY_VERIFY(socket->isConnected());
    f.settle();
    // The reconnect must not start a second load while the first is still out.
    QCOMPARE(f.pageLoads(), 1);
    // This answer holds message 1 alone, so message 2 can come from nowhere but the load that
    // follows.
    f.service.releaseHeld(FakeReply::json(200, messagePage(1, 1, 1, 1)));
    // The first page, then what the recovery reads.
    QVERIFY(f.waitUntil([&] { return f.pageLoads() == 2 && f.ids() == QList<qint64>{1, 2}; }));
}

// Events sent while the socket is down are lost to the client, so a reconnect reads the page and
// the threads again. Both counts are taken before the drop, and the page must be loaded exactly
// once more.
void ChatEventsTest::recoveryReloads()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    const int pages = f.pageLoads();
    const int threads = f.count(u"GET"_s, u"/conversations"_s);
    f.server().drop();
    const auto socket = f.container().read(chatRealtimeServiceProvider);
    QVERIFY(QTest::qWaitFor([&] { return socket->pendingReconnectDelay().has_value(); }));
    f.clock().advance(*socket->pendingReconnectDelay());
    QVERIFY(f.service.waitForWebSockets(2));
    QVERIFY(f.waitUntil([&] {
        return f.pageLoads() == pages + 1 && f.count(u"GET"_s, u"/conversations"_s) > threads;
    }));
}

void ChatEventsTest::eventsKeepTheirOrder()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    // The creation has to wait 300 ms for its fetch, while the update needs none. If the update
    // overtook it, "first" would be written over "second".
    f.service.on(
        u"GET"_s, f.messagesPath() + u"/50"_s,
        FakeReply::json(200, chatEnvelope(withAttachment(messageJson(50, u"first"_s, 9, 2000))))
            .after(300ms));
    f.send(chatEvent(u"a"_s, "message_created", 3,
                     withAttachment(messageJson(50, u"first"_s, 9, 2000))));
    f.send(chatEvent(u"b"_s, "message_updated", 3, messageJson(50, u"second"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] {
        return !f.timeline().messages.isEmpty() &&
               f.timeline().messages.last().message().content() == u"second"_s;
    }));
    // The text is checked again after settling, which catches a late fetch that replaces it.
    f.settle();
    QCOMPARE(f.timeline().messages.last().message().content(), u"second"_s);
}

void ChatEventsTest::messagesOfOneSecondKeepTheirPlaces_data()
{
    // Ids in the order the events arrive, then in the order the reconnect's page lists them.
    QTest::addColumn<QList<qint64>>("arrival");
    QTest::addColumn<QList<qint64>>("paged");
    QTest::newRow("events arrive out of order") << QList<qint64>{11, 10} << QList<qint64>{11, 10};
    QTest::newRow("the page lists the tie the other way")
        << QList<qint64>{10, 11} << QList<qint64>{10, 11};
}

// Both messages carry the time 2000, so it can't decide their order and the id has to. Arrival as
// 11, 10 and a page listing 10, 11 must both end in {1, 10, 11}, before and after the reload.
void ChatEventsTest::messagesOfOneSecondKeepTheirPlaces()
{
    QFETCH(QList<qint64>, arrival);
    QFETCH(QList<qint64>, paged);
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    // Both created in the same whole second, as a service without fractions writes them.
    for (const qint64 id : arrival)
        f.send(chatEvent(u"e%1"_s.arg(id), "message_created", 3, messageJson(id, u"x"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] { return f.ids().size() == 3; }));
    QCOMPARE(f.ids(), (QList<qint64>{1, 10, 11}));

    Json items = Json::array();
    for (const qint64 id : paged)
        items.push_back(messageJson(id, u"x"_s, 9, 2000));
    items.push_back(messageJson(1, u"Message 1"_s, 9, 1000));
    f.serveOnePage(chatPage(std::move(items), 1, 3));
    const int pages = f.pageLoads();
    f.server().drop();
    const auto socket = f.container().read(chatRealtimeServiceProvider);
    QVERIFY(QTest::qWaitFor([&] { return socket->pendingReconnectDelay().has_value(); }));
    f.clock().advance(*socket->pendingReconnectDelay());
    // The count rises when the request reaches the service, before its answer is applied, so the
    // end of the refresh is awaited too.
    QVERIFY(f.waitUntil([&] { return f.pageLoads() == pages + 1 && !f.timeline().isRefreshing; }));
    QCOMPARE(f.ids(), (QList<qint64>{1, 10, 11}));
}

// Opening the conversation marks it read once. Message 2 arrives while conversation 3 isn't set as
// the active one and sends no second POST. After set(3) the next message does, which makes two.
void ChatEventsTest::activeConversationIsMarkedRead()
{
    EventsFixture f;
    QVERIFY(f.open(messagePage(1, 1, 1, 1)));
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, f.readPath()) == 1; }));
    f.send(chatEvent(u"a"_s, "message_created", 3, messageJson(2, u"x"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] { return f.ids().contains(2); }));
    // An unwanted POST could still be on its way when the message shows, so the test settles
    // before it counts.
    f.settle();
    QCOMPARE(f.count(u"POST"_s, f.readPath()), 1);
    f.container().notifier(activeConversationIdProvider).set(3);
    f.send(chatEvent(u"b"_s, "message_created", 3, messageJson(3, u"x"_s, 9, 2001)));
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, f.readPath()) == 2; }));
}

QTEST_MAIN(ChatEventsTest)
#include "test_chat_events.moc"
