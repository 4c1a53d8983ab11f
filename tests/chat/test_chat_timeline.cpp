/*
 * Drives the chat timeline against a scripted service and checks both what the rows become and
 * which requests go out. Two tests call the matching functions directly with hand-made items. The
 * others script replies on a TimelineFixture, watch the provider, wait for the first load, then
 * call the holder and read the timeline, the threads and the recorded calls. Replies must be
 * scripted before watch(), because watching starts the load, and tests that look at a thread's
 * content load the threads first. Lambdas that capture a flag by reference let a test change the
 * service's answer midway.
 */
#include "timeline_fixture.h"

#include "chat/providers/chat_timeline_merge.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "core/org_access_forbidden_events.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Goes through the JSON parser and toTimelineMessage, so the matching tests work on messages
// shaped like those of a real reply. The default sender equals the id passed as the last argument;
// a test gives another sender to get a message that must not match.
ChatTimelineMessageResponse serverMessage(qint64 id, const QString &text, double seconds,
                                          qint64 sender = 7)
{
    return toTimelineMessage(
        ConversationMessageResponse::fromJson(messageJson(id, text, sender, seconds)),
        {3, ConversationType::org, std::nullopt, 3}, 7);
}

// Reuses serverMessage, so a pending item and a server message with equal arguments differ in
// delivery state and key, not in sender or conversation. The key comes from the id: -1 gives
// "pending--1", with one dash from the prefix and one from the sign.
ChatTimelineItem pendingItem(qint64 id, const QString &text, double seconds)
{
    const auto message = serverMessage(id, text, seconds);
    return ChatTimelineItem({.message = message,
                             .deliveryState = ChatMessageDeliveryState::sending,
                             .stableKey = pendingChatStableKey(id)});
}

// The tests vary only the code; the detail text stays fixed, so differing reactions to two
// refusals cannot come from it.
Json refusal(const char *code)
{
    return Json{{"code", code}, {"detail", "refused"}};
}

} // namespace

// Each test that needs a service builds its own TimelineFixture on the stack, so request counts,
// clock and pending ids start afresh and the tests do not depend on their order.
class ChatTimelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row. Renaming one of the two without the other breaks the pair.
    void sentMessagesMatchWithin120Seconds_data();
    void sentMessagesMatchWithin120Seconds();
    void nearerPendingItemIsTaken();
    void firstLoadShowsThePageAndMarksRead();
    void emptyFirstPageLeavesTheThreads();
    void keptFor300SecondsAfterTheLastListener();
    void refreshKeepsOlderItemsAndFirstLoadDoesNot();
    void refreshReadsOnToTheLoadedMessages();
    void refreshGivesUpAfterTenPages();
    void refreshRevokedIsSilent();
    void loadMorePagesOlder();
    void emptyAndLongTexts_data();
    void emptyAndLongTexts();
    void pendingIdsAndRetry();
    void failedSendIsMarked();
    void sendFailingAfterDeliveryKeepsTheDeliveredMessage();
    void readOnlyDirectConversation();
    void unavailableDirectConversationRemovesThePending();
    void editDeleteAndReact();
    void setlistReadMarkingReachesTheSetLists();
    void revocationByRequestOnASetlist_data();
    void revocationByRequestOnASetlist();
};

void ChatTimelineTest::sentMessagesMatchWithin120Seconds_data()
{
    // Column names and types must agree with the QFETCH lines of the test, which look them up by
    // name at run time.
    QTest::addColumn<double>("apart");
    QTest::addColumn<QString>("serverText");
    QTest::addColumn<bool>("same");
    // Covers two rules in one row: the limit itself still matches, and blanks around the server's
    // text are ignored.
    QTest::newRow("120 s") << 120.0 << u"  ok "_s << true;
    QTest::newRow("120 s and 1 µs") << 120.000001 << u"ok"_s << false;
    QTest::newRow("other text") << 1.0 << u"ok!"_s << false;
}

void ChatTimelineTest::sentMessagesMatchWithin120Seconds()
{
    QFETCH(double, apart);
    QFETCH(QString, serverText);
    QFETCH(bool, same);
    // Placed at second 10 and compared in both directions, because the server's clock may run
    // ahead or behind. For the 120 s row the server times are 130 and -110.
    const ChatTimelineItem pending = pendingItem(-1, u"ok"_s, 10);
    QCOMPARE(isSameSentMessage(pending, serverMessage(5, serverText, 10 + apart)), same);
    QCOMPARE(isSameSentMessage(pending, serverMessage(5, serverText, 10 - apart)), same);
    // Another sender never matches.
    QVERIFY(!isSameSentMessage(pending, serverMessage(5, u"ok"_s, 10, 9)));
}

void ChatTimelineTest::nearerPendingItemIsTaken()
{
    // The items sit at seconds 0 and 5 with the same text, so only the time can decide. A message
    // at 4.5 is 4.5 s from the first and 0.5 s from the second, and takes the second.
    const QList<ChatTimelineItem> pending{pendingItem(-1, u"ok"_s, 0), pendingItem(-2, u"ok"_s, 5)};
    const auto matches = matchPendingMessages(pending, {serverMessage(8, u"ok"_s, 4.5)});
    QCOMPARE(matches.value(8).stableKey(), u"pending--2"_s);
    // On equal distance the earlier one.
    const auto tie = matchPendingMessages(pending, {serverMessage(8, u"ok"_s, 2.5)});
    QCOMPARE(tie.value(8).stableKey(), u"pending--1"_s);
    // Each pending item once.
    const auto both = matchPendingMessages(
        pending, {serverMessage(8, u"ok"_s, 4.5), serverMessage(9, u"ok"_s, 4.6)});
    // Message 9 at 4.6 is only 0.4 s from the second item, nearer than message 8 with 0.5 s. It
    // still gets the first item, because message 8 comes earlier in the list and has already used
    // the second.
    QCOMPARE(both.value(9).stableKey(), u"pending--1"_s);
}

void ChatTimelineTest::firstLoadShowsThePageAndMarksRead()
{
    TimelineFixture f;
    f.serveOnePage(messagePage(1, 3, 1, 3));
    // Without loaded threads there would be no thread 3 whose unread count and last message could
    // be checked below.
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3}));
    QCOMPARE(f.keys().first(), u"message-1"_s);
    QVERIFY(!f.timeline().messages.first().animateEntrance());
    // The read mark is a request of its own that may go out after the load has finished, so the
    // test waits for it instead of counting at once.
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, f.readPath()) == 1; }));
    const Json body = f.service.requests(u"POST"_s, f.readPath()).first().json();
    // The trailing Z marks the time as UTC; a local time without an offset would be ambiguous to
    // the service.
    QVERIFY(QString::fromStdString(body["last_read_at"].get<std::string>()).endsWith(u'Z'));
    // The thread shows the newest message and is read.
    QVERIFY(f.waitUntil([&] {
        const auto threads = f.threadState();
        // The condition is polled while the state is still changing, so each optional or pointer
        // is tested before it is used.
        return threads && threads->find(3) && threads->find(3)->unreadCount() == 0 &&
               threads->find(3)->lastMessage() && threads->find(3)->lastMessage()->id == 3;
    }));
}

void ChatTimelineTest::emptyFirstPageLeavesTheThreads()
{
    TimelineFixture f;
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    f.watch();
    QVERIFY(f.loaded());
    QVERIFY(f.timeline().messages.isEmpty());
    QCOMPARE(f.timeline().meta->totalItems(), 0);
    // An empty page has no newest message to show in a thread, so it must not cause the threads to
    // be fetched. loadThreads() is left out here so that the expected count is zero.
    QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), 0);
}

void ChatTimelineTest::keptFor300SecondsAfterTheLastListener()
{
    TimelineFixture f;
    f.serveOnePage(messagePage(1, 2, 1, 2));
    f.watch();
    QVERIFY(f.loaded());
    // The address stands for the holder's identity: finding the same one after watching again
    // shows that the state was kept and not rebuilt.
    ConversationChatNotifier *first = &f.holder();
    f.listener.reset();
    f.clock().advance(299s);
    f.settle();
    QVERIFY(f.container().exists(f.provider()));
    f.watch();
    QCOMPARE(&f.holder(), first);
    f.listener.reset();
    // Now 598 s have passed since the first release but only 299 since the second. The holder
    // still exists, so a new listener cancels the old countdown and the next release starts a full
    // one.
    f.clock().advance(299s);
    f.settle();
    QVERIFY(f.container().exists(f.provider()));
    // Brings the time since the last release to exactly 300 s, the moment at which the holder
    // goes.
    f.clock().advance(1s);
    f.settle();
    QVERIFY(!f.container().exists(f.provider()));
    // A new view loads again.
    f.watch();
    QVERIFY(f.loaded());
    // One request from the first load and one from the new holder. The view that came back within
    // the keep time added none.
    QCOMPARE(f.count(u"GET"_s, f.messagesPath()), 2);
}

void ChatTimelineTest::refreshKeepsOlderItemsAndFirstLoadDoesNot()
{
    TimelineFixture f;
    int round = 0;
    // The second answer overlaps the loaded messages only at id 3. That shared id shows the
    // refresh that nothing is missing in between, so 1 and 2 may stay.
    f.serveMessages([&](qint64) {
        return FakeReply::json(200, round == 0 ? messagePage(1, 3, 1, 3)
                                               : messagePage(3, 5, 1, 5, 1002));
    });
    f.watch();
    QVERIFY(f.loaded());
    round = 1;
    settle(f.holder().refresh());
    QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4, 5}));
    QVERIFY(!f.timeline().isRefreshing);
    // The new ones arrive with their entrance; the kept ones without.
    QVERIFY(f.timeline().messages.at(4).animateEntrance());
    // Index 2 is id 3, which is in both pages: arriving again in a refresh must not make it count
    // as new.
    QVERIFY(!f.timeline().messages.at(2).animateEntrance());
    // A new holder shows only the page.
    f.listener.reset();
    // Ends the old holder without waiting out the keep time, so the next watch starts with no
    // older items to merge.
    f.container().invalidate(f.provider());
    f.watch();
    QVERIFY(f.loaded());
    QCOMPARE(f.ids(), (QList<qint64>{3, 4, 5}));
}

void ChatTimelineTest::refreshReadsOnToTheLoadedMessages()
{
    TimelineFixture f;
    bool missed = false;
    // After 120 new messages page 1 holds 171..220, page 2 121..170, page 3 71..120.
    f.serveMessages([&](qint64 page) {
        if (!missed)
            return FakeReply::json(200, messagePage(51, 100, 1, 100));
        // The last argument of messagePage falls by 50 with every page, in step with the ids, so
        // that order by time and order by id agree.
        const qint64 last = 220 - (page - 1) * 50;
        return FakeReply::json(200,
                               messagePage(last - 49, last, page, 220, 2000 - (page - 1) * 50));
    });
    f.watch();
    QVERIFY(f.loaded());
    missed = true;
    settle(f.holder().refresh());
    const QList<qint64> ids = f.ids();
    // Page 3 is the first to reach the loaded range 51..100, so reading stops there. Three pages
    // give 150 messages, 71 to 220, and the 20 older ones from 51 to 70 are kept: 170.
    QCOMPARE(ids.size(), 170);
    QCOMPARE(ids.first(), 51);
    QCOMPARE(ids.last(), 220);
    // Steps of exactly one rule out both a hole between the pages and a duplicate where page 3
    // overlaps the loaded messages.
    for (qsizetype i = 1; i < ids.size(); ++i)
        QCOMPARE(ids.at(i), ids.at(i - 1) + 1);
    // The page number must follow the pages read by the refresh, or the next loadMore() would ask
    // again for messages already shown.
    QCOMPARE(f.timeline().meta->page(), 3);
}

void ChatTimelineTest::refreshGivesUpAfterTenPages()
{
    TimelineFixture f;
    bool missed = false;
    f.serveMessages([&](qint64 page) {
        if (!missed)
            return FakeReply::json(200, messagePage(1, 50, 1, 50));
        const qint64 last = 2000 - (page - 1) * 50;
        return FakeReply::json(200,
                               messagePage(last - 49, last, page, 2000, 5000 - (page - 1) * 50));
    });
    f.watch();
    QVERIFY(f.loaded());
    missed = true;
    settle(f.holder().refresh());
    // One request for the first load plus the ten a refresh may make. Messages 1..50 lie 40 pages
    // back, so the overlap is never found within that limit.
    QCOMPARE(f.count(u"GET"_s, f.messagesPath()), 11);
    // Only what was read: the old ones would sit beside a hole.
    QCOMPARE(f.ids().size(), 500);
    // Page 10 ends at 2000 - 9 * 50 = 1550 and starts at 1501. The ten pages hold 500 messages,
    // and the formerly loaded 1..50 are dropped.
    QCOMPARE(f.ids().first(), 1501);
    QVERIFY(f.timeline().hasMore());
}

void ChatTimelineTest::refreshRevokedIsSilent()
{
    TimelineFixture f;
    bool forbidden = false;
    f.serveMessages([&](qint64) {
        return forbidden ? FakeReply::json(403, refusal("CONVERSATION_FORBIDDEN"))
                         : FakeReply::json(200, messagePage(1, 2, 1, 2));
    });
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    // The conversation is made the active one first, so that the check for nullopt below shows the
    // revocation clearing it.
    f.container().notifier(activeConversationIdProvider).set(3);
    forbidden = true;
    const auto outcome = settle(f.holder().refresh());
    // The refusal is handled inside refresh(): the caller gets a value and no error, and the
    // loaded messages stay while the flag locks the timeline.
    QVERIFY(outcome.value);
    QVERIFY(f.timeline().isAccessRevoked);
    QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
    QCOMPARE(f.container().read(activeConversationIdProvider), std::nullopt);
    // The thread goes at once; the threads reload.
    QVERIFY(!f.threadState()->find(3) || f.count(u"GET"_s, u"/conversations"_s) > 1);
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations"_s) >= 2; }));
    // This conversation has no set list, which is recorded as -1 before the conversation id. A set
    // list chat records its id there, as in "revoke 12 4".
    QCOMPARE(f.calls->setlists, (QStringList{u"revoke -1 3"_s}));
    // A later successful refresh unlocks it.
    forbidden = false;
    settle(f.holder().refresh());
    QVERIFY(!f.timeline().isAccessRevoked);
}

void ChatTimelineTest::loadMorePagesOlder()
{
    TimelineFixture f;
    f.serveMessages([&](qint64 page) {
        if (page == 1)
            return FakeReply::json(200, messagePage(51, 100, 1, 120));
        if (page == 2)
            return FakeReply::json(200, messagePage(1, 50, 2, 120, 950));
        return FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR"));
    });
    f.watch();
    QVERIFY(f.loaded());
    QVERIFY(f.holder().hasMore());
    QVERIFY(settle(f.holder().loadMore()).value);
    QCOMPARE(f.ids().size(), 100);
    QCOMPARE(f.ids().first(), 1);
    // 100 of 120 messages are loaded, so there is still a third page to ask for, and the service
    // answers it with an error.
    QVERIFY(f.holder().hasMore());
    const auto failed = settle(f.holder().loadMore());
    // Unlike a revoked refresh, a failed page is reported to the caller. The loading flag must
    // fall all the same, or a later attempt could be held back, and the rows already loaded stay.
    QVERIFY(failed.error);
    QVERIFY(!f.timeline().isLoadingMore);
    QCOMPARE(f.ids().size(), 100);
}

void ChatTimelineTest::emptyAndLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("attachment");
    // An empty error means the text is accepted; "sent" is compared only in that case, since a
    // refused text makes no request.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("sent");
    QTest::newRow("blanks") << u"   "_s << false << u"chat.empty_message"_s << QString();
    QTest::newRow("blanks with an attachment") << u"   "_s << true << QString() << u""_s;
    QTest::newRow("4000 units") << QString(4000, u'a') << false << QString() << QString(4000, u'a');
    // The outer blanks bring the raw text to 4003 units, but 4001 remain after trimming, one more
    // than allowed.
    QTest::newRow("4001 units") << u" "_s + QString(4001, u'a') + u" "_s << false
                                << u"chat.too_long"_s << QString();
    // QString counts UTF-16 units and the emoji takes two, so the length is 3999 + 2 = 4001
    // although a reader sees 4000 characters.
    QTest::newRow("3999 and an emoji")
        << QString(3999, u'a') + u"😀"_s << false << u"chat.too_long"_s << QString();
}

void ChatTimelineTest::emptyAndLongTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, attachment);
    QFETCH(QString, error);
    QFETCH(QString, sent);
    TimelineFixture f;
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    // Echoes the content it received, so the reply fits whichever text the row sends.
    f.service.on(u"POST"_s, f.messagesPath(), [](const RecordedRequest &request) {
        Json message = messageJson(50, QString::fromStdString(request.json()["content"]), 7);
        return FakeReply::json(200, chatEnvelope(message));
    });
    f.watch();
    QVERIFY(f.loaded());
    std::optional<ConversationMessageAttachment> shared;
    if (attachment)
        shared = ConversationMessageAttachment::fromJson(Json{{"type", "SONG"}, {"song_id", 4}});
    const auto outcome = settle(f.holder().sendMessage(text, shared));
    // A text refused by the composer is an ordinary result of false, not an error, so the value is
    // present in every row and can be dereferenced.
    QCOMPARE(*outcome.value, error.isEmpty());
    QCOMPARE(f.timeline().composerError.value_or(QString()), error);
    const auto posts = f.service.requests(u"POST"_s, f.messagesPath());
    QCOMPARE(posts.size(), error.isEmpty() ? 1 : 0);
    if (!posts.isEmpty())
        QCOMPARE(QString::fromStdString(posts.first().json()["content"]), sent);
}

void ChatTimelineTest::pendingIdsAndRetry()
{
    TimelineFixture f;
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    // The service holds the requests open until releaseHeld(), which keeps both messages pending
    // while their rows are inspected.
    f.service.on(u"POST"_s, f.messagesPath(), FakeReply::noAnswer());
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    // start() returns without waiting for the result, unlike settle(); waiting here would never
    // end, as the reply is released further down.
    const auto first = start(f.holder().sendMessage(u"one"_s));
    const auto second = start(f.holder().sendMessage(u"two"_s));
    QVERIFY(f.waitUntil([&] { return f.ids().size() == 2; }));
    // Local ids count downwards from -1, which keeps them apart from the positive ids of the
    // service. The rows stand in the order of sending.
    QCOMPARE(f.ids(), (QList<qint64>{-1, -2}));
    QCOMPARE(f.keys(), (QStringList{u"pending--1"_s, u"pending--2"_s}));
    QCOMPARE(f.timeline().messages.first().deliveryState(), ChatMessageDeliveryState::sending);
    QVERIFY(f.timeline().messages.first().animateEntrance());
    // The thread shows the pending message at once.
    QVERIFY(f.waitUntil([&] {
        return f.threadState() &&
               f.threadState()->find(3)->lastMessage()->contentPreview == u"two"_s;
    }));
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, f.messagesPath()) == 2; }));
    f.service.releaseHeld(FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR")));
    QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
    QVERIFY(first->error && second->error);
    const QList<ChatTimelineItem> rows = f.timeline().messages;
    // Looked up by key and not by position, so the check does not rest on the order of the rows
    // after both sends have failed.
    const ChatTimelineItem failed =
        *std::ranges::find(rows, u"pending--1"_s, &ChatTimelineItem::stableKey);
    QCOMPARE(failed.deliveryState(), ChatMessageDeliveryState::failed);
    QCOMPARE(failed.errorMessage().value_or(QString()), u"chat.send_error"_s);
    // A retry is a new send with the next number, -3, and replaces the failed row; keeping the old
    // one would show the message twice.
    const auto retry = start(f.holder().retryMessage(failed));
    QVERIFY(f.waitUntil([&] { return f.keys().contains(u"pending--3"_s); }));
    QVERIFY(!f.keys().contains(u"pending--1"_s));
}

void ChatTimelineTest::failedSendIsMarked()
{
    TimelineFixture f;
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    // Replies are used in order: the first send gets the 500, the retry the 200.
    f.service.onSequence(u"POST"_s, f.messagesPath(),
                         {FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR")),
                          FakeReply::json(200, chatEnvelope(messageJson(60, u"hi"_s, 7, 0)))});
    f.watch();
    QVERIFY(f.loaded());
    const auto outcome = settle(f.holder().sendMessage(u" hi "_s));
    QVERIFY(outcome.error);
    QCOMPARE(f.keys(), QStringList{u"pending--1"_s});
    const ChatTimelineItem failed = f.timeline().messages.first();
    // The failed row keeps the trimmed text, which retryMessage() needs to send it again.
    QCOMPARE(failed.fields().failedContent.value_or(QString()), u"hi"_s);
    QVERIFY(settle(f.holder().retryMessage(failed)).value);
    QCOMPARE(f.ids(), QList<qint64>{60});
    // On delivery the id changes from -2 to 60 but the key stays, so a view that tracks rows by
    // key sees the same row and not a removal and an insertion.
    QCOMPARE(f.keys(), QStringList{u"pending--2"_s});
    QCOMPARE(f.timeline().messages.first().deliveryState(), ChatMessageDeliveryState::sent);
}

void ChatTimelineTest::sendFailingAfterDeliveryKeepsTheDeliveredMessage()
{
    TimelineFixture f;
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    f.service.on(u"POST"_s, f.messagesPath(), FakeReply::noAnswer());
    f.service.acceptWebSockets(u"/ws/chat"_s);
    f.watch();
    QVERIFY(f.loaded());
    f.holder().activateRealtime();
    QVERIFY(f.service.waitForWebSockets(1));
    // Waits for the client's first frame, so that the event is not sent before the client has
    // begun to talk on the socket.
    QTRY_COMPARE(f.service.webSockets().first()->received().size(), 1);
    const auto sending = start(f.holder().sendMessage(u"ok"_s));
    // The pending row must exist before the copy is sent, or there would be nothing for it to take
    // over.
    QVERIFY(f.waitUntil([&] { return f.ids() == QList<qint64>{-1}; }));
    // The socket's copy arrives first and takes the row over.
    const QDateTime now = f.clock().now();
    Json copy = messageJson(70, u"ok"_s, 7);
    // Stamped with the fixture's clock because the copy is matched to the pending row by sender,
    // text and time; a fixed date could fall outside the 120 s.
    copy["created_at"] = now.toString(Qt::ISODateWithMs).toStdString();
    f.service.webSockets().first()->sendJson(chatEvent(u"e-70"_s, "message_created", 3, copy));
    QVERIFY(f.waitUntil([&] { return f.ids() == QList<qint64>{70}; }));
    QCOMPARE(f.keys(), QStringList{u"pending--1"_s});
    QVERIFY(!f.timeline().messages.first().animateEntrance());
    // The reply is lost: the delivered message stays as it is and nothing is reported.
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, f.messagesPath()) == 1; }));
    f.service.releaseHeld(FakeReply::json(504, refusal("GATEWAY_TIMEOUT")));
    QVERIFY(f.waitUntil([&] { return sending->finished; }));
    // The copy on the socket already proves delivery. Reporting the 504 would invite a retry and
    // so a second copy of the message.
    QVERIFY(!sending->error);
    QCOMPARE(f.ids(), QList<qint64>{70});
    QCOMPARE(f.timeline().messages.first().deliveryState(), ChatMessageDeliveryState::sent);
}

void ChatTimelineTest::readOnlyDirectConversation()
{
    TimelineFixture f({12, ConversationType::dm, std::nullopt, std::nullopt});
    f.threads = Json::array({conversationJson(12, "DM", std::nullopt)});
    // Set before loadThreads(), because the access policy takes the availability from the loaded
    // thread.
    f.threads[0]["dm_availability"] = {{"is_available", false}, {"reason", "USER_DEACTIVATED"}};
    f.serveOnePage(messagePage(1, 2, 1, 2));
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    QVERIFY(f.holder().accessPolicy().isReadOnly);
    QVERIFY(!*settle(f.holder().sendMessage(u"hi"_s)).value);
    QVERIFY(!*settle(f.holder().editMessage(1, u"x"_s)).value);
    settle(f.holder().deleteMessage(1));
    settle(f.holder().reactToMessage(1, u"👍"_s));
    const QList<RecordedRequest> sent = f.service.requests();
    // GET requests and the read mark are left out of the count, since reading stays allowed. What
    // must be zero are sends, edits, deletions and reactions, so all four are stopped before they
    // reach the service.
    QCOMPARE(std::ranges::count_if(sent,
                                   [](const RecordedRequest &r) {
                                       return r.method != u"GET"_s && !r.path.endsWith(u"/read"_s);
                                   }),
             0);
}

void ChatTimelineTest::unavailableDirectConversationRemovesThePending()
{
    TimelineFixture f({12, ConversationType::dm, std::nullopt, std::nullopt});
    f.threads = Json::array({conversationJson(12, "DM", std::nullopt)});
    // The thread starts as available, otherwise the message would be stopped locally and the 403
    // would never be seen.
    f.threads[0]["dm_availability"] = {{"is_available", true}, {"reason", "AVAILABLE"}};
    f.serveOnePage(chatPage(Json::array(), 1, 0));
    f.service.on(u"POST"_s, f.messagesPath(),
                 FakeReply::json(403, Json{{"code", "DM_NOT_AVAILABLE"},
                                           {"params", {{"reason", "NO_SHARED_ORGANIZATION"}}}}));
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    const auto outcome = settle(f.holder().sendMessage(u"hi"_s));
    QVERIFY(outcome.error);
    // A plain failure leaves a failed row for a retry. Here a retry would be pointless, so the row
    // is removed, although the error is still reported.
    QVERIFY(f.ids().isEmpty());
    // The reason travels from the params of the refusal into the thread, and from there makes the
    // conversation read-only without reloading it.
    QCOMPARE(f.threadState()->find(12)->dmAvailability().reason,
             DmAvailabilityReason::noSharedOrganization);
    QVERIFY(f.holder().accessPolicy().isReadOnly);
}

void ChatTimelineTest::editDeleteAndReact()
{
    TimelineFixture f;
    Json own = messageJson(5, u"Mine"_s, 7, 10);
    own["attachment"] = {{"type", "SONG"}, {"song_id", 2}};
    own["reactions"] = Json::array({{{"emoji", "👍"}, {"users", {{{"id", 7}}}}}});
    Json answer = messageJson(6, u"Newest"_s, 9, 20);
    answer["reply_to_message_id"] = 5;
    answer["reply_to_message"] = {{"id", 5},
                                  {"sender", {{"id", 7}}},
                                  {"content", "Mine"},
                                  {"created_at", "2026-03-01T12:00:00Z"}};
    // The service lists the newest message first, while the timeline shows the oldest first:
    // first() below is message 5 and last() is message 6.
    f.serveOnePage(chatPage(Json::array({answer, own}), 1, 2));
    Json edited = own;
    edited["content"] = "";
    edited["edited_at"] = "2026-03-01T12:05:00Z";
    f.service.on(u"PUT"_s, f.messagesPath() + u"/5"_s, FakeReply::json(200, chatEnvelope(edited)));
    Json unreacted = own;
    unreacted["reactions"] = Json::array();
    f.service.on(u"DELETE"_s, f.messagesPath() + u"/5/reactions/👍"_s,
                 FakeReply::json(200, chatEnvelope(unreacted)));
    f.service.on(u"PUT"_s, f.messagesPath() + u"/5/reactions"_s,
                 FakeReply::json(200, chatEnvelope(own)));
    Json deleted = own;
    deleted["is_deleted"] = true;
    deleted["content"] = "";
    f.service.on(u"DELETE"_s, f.messagesPath() + u"/5"_s,
                 FakeReply::json(200, chatEnvelope(deleted)));
    QVERIFY(f.loadThreads());
    f.watch();
    QVERIFY(f.loaded());
    // An attachment may lose its text.
    QVERIFY(*settle(f.holder().editMessage(5, u"  "_s)).value);
    QVERIFY(f.timeline().messages.first().message().fields().editedAt);
    // The user's own emoji goes, another comes.
    settle(f.holder().reactToMessage(5, u" 👍 "_s));
    QCOMPARE(f.service.count(u"DELETE"_s, f.messagesPath() + u"/5/reactions/👍"_s), 1);
    QVERIFY(f.timeline().messages.first().message().reactions().isEmpty());
    // The same call now adds the emoji, because the reply to the removal left the message without
    // reactions. The order of the two calls decides which request is made.
    settle(f.holder().reactToMessage(5, u"👍"_s));
    QCOMPARE(f.service.count(u"PUT"_s, f.messagesPath() + u"/5/reactions"_s), 1);
    // The thread keeps the newest message.
    QCOMPARE(f.threadState()->find(3)->lastMessage()->id, 6);
    settle(f.holder().deleteMessage(5));
    QVERIFY(f.timeline().messages.first().message().isDeleted());
    // The answer quoting it no longer shows its text.
    const ChatReplyPreview quote = *f.timeline().messages.last().message().fields().replyToMessage;
    QVERIFY(quote.isDeleted);
    QCOMPARE(quote.content, QString());
    // A deleted message stays in place as a row with its key, so nothing shifts in the list.
    QCOMPARE(f.keys(), (QStringList{u"message-5"_s, u"message-6"_s}));
    // A text-only message cannot be emptied.
    QVERIFY(!*settle(f.holder().editMessage(6, u""_s)).value);
    QCOMPARE(f.timeline().composerError.value_or(QString()), u"chat.empty_message"_s);
}

void ChatTimelineTest::setlistReadMarkingReachesTheSetLists()
{
    TimelineFixture f({4, ConversationType::setlist, 12, 3});
    f.serveOnePage(messagePage(1, 1, 1, 1));
    f.watch();
    QVERIFY(f.loaded());
    // The read mark is also passed to the set lists under the set list's id 12, not the
    // conversation's id 4.
    QVERIFY(f.waitUntil([&] { return f.calls->setlists.contains(u"read 12"_s); }));
    // A message without a set list takes the conversation's.
    QCOMPARE(f.timeline().messages.first().message().fields().setlistId, 12);
}

void ChatTimelineTest::revocationByRequestOnASetlist_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("setlists");
    QTest::addColumn<bool>("organizationLost");
    // Every refusal first revokes the access; the code then decides the second step. A set list
    // that is gone is removed, while in the other cases it may still exist and is refreshed.
    QTest::newRow("set list gone") << QByteArray("SETLIST_NOT_FOUND")
                                   << QStringList{u"revoke 12 4"_s, u"remove 12"_s} << false;
    QTest::newRow("not a participant") << QByteArray("SETLIST_CHAT_NOT_PARTICIPANT")
                                       << QStringList{u"revoke 12 4"_s, u"refresh 12"_s} << false;
    QTest::newRow("organisation forbidden")
        << QByteArray("ORG_FORBIDDEN") << QStringList{u"revoke 12 4"_s, u"refresh 12"_s} << true;
}

void ChatTimelineTest::revocationByRequestOnASetlist()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, setlists);
    QFETCH(bool, organizationLost);
    TimelineFixture f({4, ConversationType::setlist, 12, 3});
    // A service that refuses the conversation no longer lists it: the revocation refreshes
    // the threads, and a listed one would give the access back.
    f.threads = Json::array();
    f.serveOnePage(Json{});
    // Scripted after serveOnePage() so that the messages request gets the refusal. The status is
    // 404 in every row, so the differing outcomes come from the code alone.
    f.service.on(u"GET"_s, f.messagesPath(), FakeReply::json(404, refusal(code.constData())));
    QList<OrgAccessForbiddenEvent> lost;
    const auto connection =
        QObject::connect(&orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
                         [&](const OrgAccessForbiddenEvent &event) { lost.append(event); });
    f.watch();
    QVERIFY(f.loaded());
    QObject::disconnect(connection);
    // The first load ends revoked, not failed.
    QVERIFY(f.timeline().isAccessRevoked);
    QVERIFY(f.calls->setlists.size() >= setlists.size());
    // Only the beginning is compared, in order, so further calls after the expected ones do not
    // fail the test. The size check before it gives a clear failure when calls are missing.
    QCOMPARE(f.calls->setlists.mid(0, setlists.size()), setlists);
    QCOMPARE(!lost.isEmpty(), organizationLost);
}

// Supplies main(). The class is declared in a .cpp file, so its moc output has to be included here
// for the slots to be found and linked.
QTEST_MAIN(ChatTimelineTest)
#include "test_chat_timeline.moc"
