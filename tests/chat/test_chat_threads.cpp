/*
 * Drives the chat's thread list, conversation resolver, unread summary and navigation, and the
 * ports through which the shell, notifications, organisations and set lists reach them. A test
 * scripts the replies of a fake service, calls a notifier, resolver or port from the container,
 * then checks the resulting state and how many requests were made. Where replies race, calls are
 * begun with start and polled through waitUntil; settle is used where one outcome is enough.
 * Request counts matter as much as values, since much of the behaviour is about not asking twice.
 * Handlers are often replaced after the first load, so that counters and delays apply to later
 * requests only.
 */
#include "timeline_fixture.h"

#include "chat/chat_overrides.h"
#include "chat/providers/chat_navigation_providers.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_unread_summary_provider.h"
#include "chat/utils/chat_setlist_effects.h"
#include "core/org_access_forbidden_events.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "notifications/ports/notification_chat_port.h"
#include "organizations/ports/chat_cleanup_port.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "shell/ports/chat_port.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The resolver's reaction depends on the status and code, so the detail is the same throughout.
Json refusal(const char *code)
{
    return Json{{"code", code}, {"detail", "refused"}};
}

// A thread of that id whose last activity is `minute` minutes into the day.
ConversationSummaryResponse threadAt(qint64 id, int minute)
{
    ConversationSummaryResponse::Fields fields;
    fields.conversationId = id;
    fields.title = u"Thread %1"_s.arg(id);
    // Minute 50 becomes 3000 seconds after midnight UTC, that is 00:50, so a larger minute means
    // more recent activity.
    fields.lastActivityAt = ChatInstant::fromDateTime(
        QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC).addSecs(minute * 60));
    return ConversationSummaryResponse(fields);
}

// Keeps the given order and any repeated id, because the merge tests need lists that are not yet
// sorted or unique.
QList<ConversationSummaryResponse> threadsAt(const QList<std::pair<qint64, int>> &threads)
{
    QList<ConversationSummaryResponse> list;
    for (const auto &[id, minute] : threads)
        list.append(threadAt(id, minute));
    return list;
}

Json unreadSummary(int messages)
{
    // The other two values follow from the count: 4 gives true and one conversation, 0 gives false
    // and none.
    return Json{{"unread_messages", messages},
                {"has_unread", messages > 0},
                {"unread_conversations", messages > 0 ? 1 : 0}};
}

// The chat's overrides over a signed-in registry.
struct ThreadsFixture : TimelineFixture
{
    // The timeline target is organisation conversation 3 of organisation 3, which several tests
    // rely on as the thread loaded by default.
    ThreadsFixture()
        : TimelineFixture({3, ConversationType::org, std::nullopt, 3}, chatProviderOverrides())
    {
    }
    ConversationThreadsNotifier &threadsHolder()
    {
        return container().notifier(conversationThreadsProvider);
    }
    ConversationResolver &resolver() { return *container().read(conversationResolverProvider); }
    // Returned by value and read again at each call, so call it after the step under test instead
    // of keeping an earlier result.
    ConversationResolutionState cache() { return container().read(conversationResolutionProvider); }
    // Gives an empty list both when no state is loaded and when the loaded list is empty; load the
    // threads first if the difference matters.
    QList<qint64> threadIds()
    {
        QList<qint64> ids;
        if (const auto state = threadState()) {
            for (const ConversationSummaryResponse &thread : state->conversations)
                ids.append(thread.conversationId());
        }
        return ids;
    }
};

} // namespace

// Each test that needs a fixture builds its own, so replies, caches and recorded calls do not
// carry over from one test to the next.
class ChatThreadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolvesOneDirectConversationAtATime();
    void organizationFromTheThreadsWithoutARequest();
    void setlistResolution_data();
    void setlistResolution();
    void revokedSetlistConversationIsAskedAgain();
    void lostOrganizationIsReportedAndCleanedUp();
    void refreshByIdForgetsARevokedConversation();
    void cacheStartsAgainOnSignIn();
    void refreshAllIsShared();
    void loadMore_data();
    void loadMore();
    void nextPageRepeatsAThread();
    void reloadsAnsweredOutOfOrder();
    void localPatches();
    void mergingOneThreadMatchesAFullMerge_data();
    void mergingOneThreadMatchesAFullMerge();
    void unreadSummaryKeepsTheNewest();
    void unreadSummaryWhenSignedOut();
    void unreadCountOfTheShell();
    void commandsReachTheShell();
    void notificationsPort();
    void setlistChatPanePort();
    void setlistEffectsReachTheSetLists();
};

void ChatThreadsTest::resolvesOneDirectConversationAtATime()
{
    ThreadsFixture f;
    // The 100 ms delay keeps the first request open while the second call arrives, which is what
    // lets the two share it.
    f.service.on(
        u"POST"_s, u"/conversations/dm/9"_s,
        FakeReply::json(200, chatEnvelope(conversationJson(20, "DM", std::nullopt))).after(100ms));
    const auto first = start(f.resolver().resolveDirectMessage(9));
    const auto second = start(f.resolver().resolveDirectMessage(9));
    QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
    QCOMPARE(first->value->conversationId(), 20);
    QCOMPARE(second->value->conversationId(), 20);
    // Each waiter gets the whole summary.
    QVERIFY(!second->value->title().isEmpty());
    QVERIFY(*second->value == *first->value);
    QCOMPARE(f.count(u"POST"_s, u"/conversations/dm/9"_s), 1);
    QVERIFY(f.cache().find(20));
    // Sharing ends with the request: although conversation 20 is now cached, a new call posts
    // again and the count rises to 2.
    QVERIFY(settle(f.resolver().resolveDirectMessage(9)).value);
    QCOMPARE(f.count(u"POST"_s, u"/conversations/dm/9"_s), 2);
}

void ChatThreadsTest::organizationFromTheThreadsWithoutARequest()
{
    ThreadsFixture f;
    QVERIFY(f.loadThreads());
    // The loaded list already holds the conversation of organisation 3, so the resolver must
    // answer from it and send nothing.
    const auto found = settle(f.resolver().resolveOrganization(3));
    QCOMPARE(found.value->conversationId(), 3);
    QCOMPARE(f.count(u"GET"_s, u"/conversations/org/3"_s), 0);
}

void ChatThreadsTest::setlistResolution_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("setlists");
    // A missing set list is removed locally, while a user who is no participant only causes a
    // refresh, as the set list itself may still exist. A time-out says nothing about either, so it
    // must leave the set lists alone.
    QTest::newRow("set list gone")
        << 404 << QByteArray("SETLIST_NOT_FOUND") << QStringList{u"remove 12"_s};
    QTest::newRow("not a participant")
        << 403 << QByteArray("SETLIST_CHAT_NOT_PARTICIPANT") << QStringList{u"refresh 12"_s};
    QTest::newRow("a time-out") << 0 << QByteArray() << QStringList();
}

void ChatThreadsTest::setlistResolution()
{
    QFETCH(int, status);
    QFETCH(QByteArray, code);
    QFETCH(QStringList, setlists);
    ThreadsFixture f;
    // Status 0 in the table means that no reply comes at all, not an HTTP status.
    if (status == 0) {
        f.service.on(u"GET"_s, u"/conversations/setlist/12"_s, FakeReply::noAnswer());
        const auto outcome = start(f.resolver().resolveSetlist(12));
        // The request has to be out before the clock moves, so that the three minutes count
        // against its time-out.
        QVERIFY(
            f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations/setlist/12"_s) == 1; }));
        f.clock().advance(3min);
        QVERIFY(f.waitUntil([&] { return outcome->finished; }));
        QVERIFY(outcome->error);
    } else {
        f.service.on(u"GET"_s, u"/conversations/setlist/12"_s,
                     FakeReply::json(status, refusal(code.constData())));
        QVERIFY(settle(f.resolver().resolveSetlist(12)).error);
    }
    // The recording port writes one string per call, the action and then the set list id, so an
    // empty list proves that nothing was touched.
    QCOMPARE(f.calls->setlists, setlists);
}

void ChatThreadsTest::revokedSetlistConversationIsAskedAgain()
{
    ThreadsFixture f;
    f.threads = Json::array({conversationJson(4, "SETLIST", 3, 12)});
    QVERIFY(f.loadThreads());
    // First the loaded thread is enough and no request is made.
    QVERIFY(settle(f.resolver().resolveSetlist(12)).value);
    QCOMPARE(f.count(u"GET"_s, u"/conversations/setlist/12"_s), 0);
    // Once set list 12 is marked revoked, the copy in the thread list must no longer be used as an
    // answer, so the same call now goes to the service.
    f.calls->revokedSetlists.insert(12);
    f.service.on(u"GET"_s, u"/conversations/setlist/12"_s,
                 FakeReply::json(200, chatEnvelope(conversationJson(4, "SETLIST", 3, 12))));
    QVERIFY(settle(f.resolver().resolveSetlist(12)).value);
    QCOMPARE(f.count(u"GET"_s, u"/conversations/setlist/12"_s), 1);
    // The service handed it out again: no longer revoked.
    QVERIFY(f.calls->setlists.contains(u"clear 12 4"_s));
    QVERIFY(!f.calls->revokedSetlists.contains(12));
}

void ChatThreadsTest::lostOrganizationIsReportedAndCleanedUp()
{
    ThreadsFixture f;
    // Conversations 3 and 4 belong to organisation 7, 5 has no organisation, and 6 belongs to
    // organisation 8 but to set list 13. The cleanup below must tell these apart.
    f.threads = Json::array({conversationJson(3, "ORG", 7), conversationJson(4, "SETLIST", 7, 12),
                             conversationJson(5, "DM", std::nullopt),
                             conversationJson(6, "SETLIST", 8, 13)});
    QVERIFY(f.loadThreads());
    // Puts conversation 4 in the resolution cache as well as the thread list, so that the cleanup
    // can be checked in both places.
    f.resolver().cache(
        ConversationSummaryResponse::fromJson(conversationJson(4, "SETLIST", 7, 12)));
    f.service.on(u"GET"_s, u"/conversations/org/9"_s,
                 FakeReply::json(403, refusal("ORG_FORBIDDEN")));
    QList<OrgAccessForbiddenEvent> lost;
    const auto connection =
        QObject::connect(&orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
                         [&](const OrgAccessForbiddenEvent &event) { lost.append(event); });
    QVERIFY(settle(f.resolver().resolveOrganization(9)).error);
    // The connection has no receiver object whose end would drop it, and its handler writes to a
    // local list, so it is undone by hand.
    QObject::disconnect(connection);
    QVERIFY(!lost.isEmpty());
    QCOMPARE(lost.last().organizationId, std::optional<qint64>(9));
    // What the organisation cleanup then asks of the chat.
    const auto cleanup = f.container().read(chatCleanupPortProvider);
    // Organisation 7 yields 3 and 4; set list 13 adds 6 although that thread names organisation 8.
    // The direct conversation 5 matches neither.
    QCOMPARE(cleanup->cachedConversationIds(7, {13}), (QList<qint64>{3, 4, 6}));
    cleanup->removeOrganizationConversationsLocally(7, {13});
    cleanup->removeOrganizationConversations(7);
    QCOMPARE(f.threadIds(), QList<qint64>{5});
    QVERIFY(!f.cache().find(4));
}

void ChatThreadsTest::refreshByIdForgetsARevokedConversation()
{
    ThreadsFixture f;
    QVERIFY(f.loadThreads());
    f.resolver().cache(ConversationSummaryResponse::fromJson(conversationJson(3)));
    // The two failures must be treated differently: a 500 may pass and keeps the thread, while the
    // 403 says access is gone and drops it.
    f.service.onSequence(u"GET"_s, u"/conversations/3"_s,
                         {FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR")),
                          FakeReply::json(403, refusal("CONVERSATION_FORBIDDEN"))});
    QVERIFY(settle(f.resolver().refreshById(3)).error);
    QCOMPARE(f.threadIds(), QList<qint64>{3});
    // Counted after the 500 and before the 403, so that the wait below sees only the reload which
    // the 403 sets off.
    const int loads = f.count(u"GET"_s, u"/conversations"_s);
    // From here the service lists no threads, so the reload agrees with the local removal instead
    // of bringing thread 3 back.
    f.threads = Json::array();
    QVERIFY(settle(f.resolver().refreshById(3)).error);
    QVERIFY(!f.cache().find(3));
    // Losing a conversation also changes the unread total, so both the list and the summary are
    // expected to be asked for.
    QVERIFY(f.waitUntil([&] {
        return f.count(u"GET"_s, u"/conversations"_s) > loads &&
               f.count(u"GET"_s, u"/conversations/unread-summary"_s) >= 1;
    }));
    QVERIFY(f.threadIds().isEmpty());
}

void ChatThreadsTest::cacheStartsAgainOnSignIn()
{
    ThreadsFixture f;
    f.resolver().cache(
        ConversationSummaryResponse::fromJson(conversationJson(5, "DM", std::nullopt)));
    f.resolver().cache(ConversationSummaryResponse::fromJson(conversationJson(3, "ORG", 7)));
    // Removing organisation 7 leaves the direct conversation, which has no organisation. That also
    // shows the cache still holds something just before the session changes.
    f.container().notifier(conversationResolutionProvider).removeOrganizationConversations(7);
    QVERIFY(f.cache().find(5));
    f.session().signOut();
    f.session().signIn(u"bo@example.com"_s);
    // Lets the providers follow the new session before the cache is read; one user's conversations
    // must not be visible to the next.
    f.registry.settle();
    QVERIFY(f.cache().conversations.isEmpty());
}

void ChatThreadsTest::refreshAllIsShared()
{
    ThreadsFixture f;
    QVERIFY(f.loadThreads());
    // Set after the first load, so that only the refresh is slow enough for the second caller to
    // join it.
    f.service.on(u"GET"_s, u"/conversations"_s,
                 FakeReply::json(200, chatPage(f.threads, 1, 1)).after(100ms));
    const auto first = start(f.threadsHolder().refreshAll());
    const auto second = start(f.threadsHolder().refreshAll());
    QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
    // One request for the initial load and one for both refreshes; the later refresh makes the
    // third.
    QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), 2);
    QVERIFY(settle(f.threadsHolder().refreshAll()).value);
    QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), 3);
}

void ChatThreadsTest::loadMore_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("requests");
    // Pages of 50 fit both rows: two pages reach 100 threads, but thread 101 needs page 3.
    QTest::newRow("page 2 of 100") << 100 << 0;
    QTest::newRow("page 2 of 101") << 101 << 1;
}

void ChatThreadsTest::loadMore()
{
    QFETCH(int, total);
    QFETCH(int, requests);
    ThreadsFixture f;
    // Each page carries a single thread, with id 11 on page 1 and 12 on page 2. The end must
    // therefore be worked out from page and total: with 2 threads held out of 100, the first row
    // still expects no request.
    f.service.on(u"GET"_s, u"/conversations"_s, [&](const RecordedRequest &request) {
        const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
        return FakeReply::json(200,
                               chatPage(Json::array({conversationJson(10 + page)}), page, total));
    });
    QVERIFY(f.loadThreads());
    // As if page 2 had been read.
    QVERIFY(settle(f.threadsHolder().loadMore()).value);
    // Pages 1 and 2 have been read by now; only what the next call sends is compared with the row.
    const int before = f.count(u"GET"_s, u"/conversations"_s);
    QVERIFY(settle(f.threadsHolder().loadMore()).value);
    const QList<RecordedRequest> lists = f.service.requests(u"GET"_s, u"/conversations"_s);
    QCOMPARE(lists.size() - before, requests);
    if (requests)
        QCOMPARE(lists.last().query.queryItemValue(u"page"_s), u"3"_s);
}

void ChatThreadsTest::nextPageRepeatsAThread()
{
    ThreadsFixture f;
    f.service.on(u"GET"_s, u"/conversations"_s, [&](const RecordedRequest &request) {
        const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
        if (page == 1) {
            return FakeReply::json(
                200,
                chatPage(
                    Json::array(
                        {conversationJson(1, "ORG", 3, std::nullopt, u"2026-03-03T00:00:00Z"_s),
                         conversationJson(2, "ORG", 3, std::nullopt, u"2026-03-02T00:00:00Z"_s)}),
                    1, 3, 2));
        }
        // Thread 2 moved up between the two page requests and so comes again, renamed and with
        // newer activity than thread 1.
        Json again = conversationJson(2, "ORG", 3, std::nullopt, u"2026-03-04T00:00:00Z"_s);
        again["title"] = "Renamed";
        return FakeReply::json(200, chatPage(Json::array({again}), 2, 3, 2));
    });
    QVERIFY(f.loadThreads());
    QVERIFY(settle(f.threadsHolder().loadMore()).value);
    // The repeated thread replaces its first copy and is sorted by its new activity, so the list
    // holds two entries with 2 in front, not three.
    QCOMPARE(f.threadIds(), (QList<qint64>{2, 1}));
    QCOMPARE(f.threadState()->conversations.first().title(), u"Renamed"_s);
}

void ChatThreadsTest::reloadsAnsweredOutOfOrder()
{
    ThreadsFixture f;
    QVERIFY(f.loadThreads());
    int round = 0;
    f.service.on(u"GET"_s, u"/conversations"_s, [&](const RecordedRequest &) {
        // Counts requests as they arrive, starting after the initial load: the first answers late
        // with thread 40, the second soon with thread 50.
        ++round;
        const Json threads = Json::array({conversationJson(round == 1 ? 40 : 50)});
        return FakeReply::json(200, chatPage(threads, 1, 1)).after(round == 1 ? 300ms : 10ms);
    });
    const auto older = start(f.threadsHolder().refresh());
    // The older request must have reached the service before the newer one starts, or the rounds
    // could be swapped.
    QVERIFY(f.waitUntil([&] { return round == 1; }));
    const auto newer = start(f.threadsHolder().refresh());
    QVERIFY(f.waitUntil([&] { return older->finished && newer->finished; }));
    // The late answer with thread 40 is dropped because a newer reload has already finished, and
    // it must not leave the refreshing flag set either.
    QCOMPARE(f.threadIds(), QList<qint64>{50});
    QVERIFY(!f.threadState()->isRefreshing);
}

void ChatThreadsTest::localPatches()
{
    ThreadsFixture f;
    f.threads = Json::array({conversationJson(3, "ORG", 7), conversationJson(4, "SETLIST", 9, 12),
                             conversationJson(5, "DM", std::nullopt)});
    QVERIFY(f.loadThreads());
    ConversationThreadsNotifier &threads = f.threadsHolder();
    // Its date is set, yet a deleted message may not become the preview of a thread, neither
    // directly nor as the last visible message of a list.
    const auto deleted = toTimelineMessage(
        ConversationMessageResponse::fromJson(
            Json{{"id", 9}, {"is_deleted", true}, {"created_at", "2026-03-05T00:00:00Z"}}),
        {3, ConversationType::org, std::nullopt, 7}, 7);
    QVERIFY(!threads.syncConversationLastMessage(3, deleted));
    QVERIFY(!threads.syncConversationLastVisibleMessage(3, {deleted}));
    const int loads = f.count(u"GET"_s, u"/conversations"_s);
    const auto fresh = toTimelineMessage(
        ConversationMessageResponse::fromJson(messageJson(10, u"  Newest "_s, 9, 9e5)),
        {5, ConversationType::dm, std::nullopt, std::nullopt}, 7);
    // Conversation 99 is not in the list, so there is nothing to patch. Without the third argument
    // that is all that happens; settling first gives an unwanted request the chance to show in the
    // count.
    QVERIFY(!threads.syncConversationLastMessage(99, fresh));
    f.settle();
    QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), loads);
    // With the third argument the result is still false, since nothing was patched, but the list
    // is loaded again to find the unknown conversation.
    QVERIFY(!threads.syncConversationLastMessage(99, fresh, true));
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations"_s) == loads + 1; }));
    // A patch moves the thread by its new activity: 5 goes from last to first, and the preview
    // text is trimmed.
    QVERIFY(threads.syncConversationLastMessage(5, fresh));
    QCOMPARE(f.threadIds().first(), 5);
    QCOMPARE(f.threadState()->conversations.first().lastMessage()->contentPreview, u"Newest"_s);
    // Conversation 3 belongs to an organisation, so an availability meant for direct conversations
    // must not change it.
    threads.updateDmAvailability(
        3, DmAvailabilityResponse::unavailable(DmAvailabilityReason::unknown));
    QVERIFY(f.threadState()->find(3)->dmAvailability().isAvailable);
    threads.markConversationReadLocally(4);
    QCOMPARE(f.threadState()->find(4)->unreadCount(), 0);
    // Thread 3 goes by its organisation 7 and thread 4 by set list 12, although 4 names
    // organisation 9.
    threads.removeOrganizationConversationsLocally(7, {12});
    QCOMPARE(f.threadIds(), QList<qint64>{5});
    ActiveConversationIdNotifier &active = f.container().notifier(activeConversationIdProvider);
    active.set(6);
    // Clearing names the conversation that is being left, so a late call for 5 cannot wipe 6,
    // which has become active since.
    active.clearIfActive(5);
    QCOMPARE(f.container().read(activeConversationIdProvider), std::optional<qint64>(6));
    active.clearIfActive(6);
    QCOMPARE(f.container().read(activeConversationIdProvider), std::nullopt);
    ActiveChatInboxNotifier &inbox = f.container().notifier(activeChatInboxProvider);
    // The inbox is counted, not flagged, so one of two open views may leave while the other stays.
    // The extra third leave must stop at 0 and not reach -1, which would swallow the next enter.
    inbox.enter();
    inbox.enter();
    inbox.leave();
    inbox.leave();
    inbox.leave();
    QCOMPARE(f.container().read(activeChatInboxProvider), 0);
}

void ChatThreadsTest::mergingOneThreadMatchesAFullMerge_data()
{
    QTest::addColumn<QList<ConversationSummaryResponse>>("threads");
    QTest::addColumn<ConversationSummaryResponse>("updated");
    QTest::addColumn<QList<qint64>>("order");
    const auto merged = threadsAt({{1, 50}, {2, 40}, {3, 30}, {4, 20}});
    QTest::newRow("to the top") << merged << threadAt(4, 60) << QList<qint64>{4, 1, 2, 3};
    // Thread 4 now ties with thread 2 at minute 40 and is placed behind it, still ahead of thread
    // 3 at 30.
    QTest::newRow("after one as new") << merged << threadAt(4, 40) << QList<qint64>{1, 2, 4, 3};
    QTest::newRow("down") << merged << threadAt(1, 10) << QList<qint64>{2, 3, 4, 1};
    QTest::newRow("stays") << merged << threadAt(2, 45) << QList<qint64>{1, 2, 3, 4};
    // As a page came from the service: out of order, or a thread twice.
    QTest::newRow("out of order") << threadsAt({{2, 40}, {1, 50}, {3, 30}}) << threadAt(3, 60)
                                  << QList<qint64>{3, 1, 2};
    // Thread 1 is listed twice and must come out once, even though the update concerns thread 2.
    QTest::newRow("a thread twice")
        << threadsAt({{1, 50}, {2, 40}, {1, 35}}) << threadAt(2, 60) << QList<qint64>{2, 1};
}

void ChatThreadsTest::mergingOneThreadMatchesAFullMerge()
{
    QFETCH(QList<ConversationSummaryResponse>, threads);
    QFETCH(ConversationSummaryResponse, updated);
    QFETCH(QList<qint64>, order);
    const QList<ConversationSummaryResponse> merged = mergeConversation(threads, updated);
    QList<qint64> ids;
    for (const ConversationSummaryResponse &thread : merged)
        ids.append(thread.conversationId());
    QCOMPARE(ids, order);
    // The expected value is built the long way: every copy of the updated thread is taken out, the
    // new one is added and the whole list is merged. Adding it last matters for equal times, where
    // the updated thread follows the one it ties with.
    QList<ConversationSummaryResponse> replaced = threads;
    replaced.removeIf(
        [&](const auto &t) { return t.conversationId() == updated.conversationId(); });
    replaced.append(updated);
    // Compares whole summaries, so a right order with stale contents fails as well.
    QVERIFY(merged == mergeConversations(replaced));
}

void ChatThreadsTest::unreadSummaryKeepsTheNewest()
{
    ThreadsFixture f;
    int round = 0;
    f.service.on(u"GET"_s, u"/conversations/unread-summary"_s, [&](const RecordedRequest &) {
        // Round 1 is the first load, round 2 a slow refresh with 2 messages, round 3 a quick one
        // with 3. From round 4 on the service fails.
        ++round;
        if (round == 1)
            return FakeReply::json(200, unreadSummary(1));
        if (round == 2)
            return FakeReply::json(200, unreadSummary(2)).after(300ms);
        if (round == 3)
            return FakeReply::json(200, unreadSummary(3)).after(10ms);
        return FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR"));
    });
    auto &summary = f.container().notifier(conversationUnreadSummaryProvider);
    QVERIFY(settle(summary.future()).value);
    const auto older = start(summary.refresh());
    // Makes sure the slow reply belongs to the older refresh.
    QVERIFY(f.waitUntil([&] { return round == 2; }));
    const auto newer = start(summary.refresh());
    QVERIFY(f.waitUntil([&] { return older->finished && newer->finished; }));
    // The total of 2 arrives last but belongs to the older request, so 3 stays.
    QCOMPARE(summary.unreadMessages(), 3);
    // A failed refresh still completes with a value and keeps the last total, without turning the
    // state into an error.
    QVERIFY(settle(summary.refresh()).value);
    QCOMPARE(summary.unreadMessages(), 3);
    QVERIFY(!summary.state().hasError());
}

void ChatThreadsTest::unreadSummaryWhenSignedOut()
{
    TimelineFixture f({3, ConversationType::org, std::nullopt, 3});
    f.session().signOut();
    f.registry.settle();
    // Signed out, the summary must complete with zero by itself; a request would have no session
    // to speak for.
    const auto value = settle(f.container().notifier(conversationUnreadSummaryProvider).future());
    QCOMPARE(value.value->unreadMessages, 0);
    QCOMPARE(f.count(u"GET"_s, u"/conversations/unread-summary"_s), 0);
}

void ChatThreadsTest::unreadCountOfTheShell()
{
    ThreadsFixture f;
    f.service.onSequence(u"GET"_s, u"/conversations/unread-summary"_s,
                         {FakeReply::json(200, unreadSummary(4)),
                          FakeReply::json(500, refusal("INTERNAL_SERVER_ERROR"))});
    auto listener = f.container().listen(chatUnreadCountProvider, [](const auto &, int) {});
    QVERIFY(f.waitUntil([&] { return f.container().read(chatUnreadCountProvider) == 4; }));
    // Reloading after a session change and after a failure: the last total known.
    f.container().invalidate(conversationUnreadSummaryProvider);
    // Read straight after the invalidation, before the new reply is in: the count must not fall
    // back to 0 meanwhile. After settling, the 500 has arrived and 4 still stands.
    QCOMPARE(f.container().read(chatUnreadCountProvider), 4);
    f.settle();
    QCOMPARE(f.container().read(chatUnreadCountProvider), 4);
    // The shell's refresh goes through the port.
    f.container().read(chatPortProvider).refreshUnreadSummary(f.container());
    // The first load, the reload after the invalidation and the refresh through the port make
    // three requests.
    QVERIFY(
        f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations/unread-summary"_s) >= 3; }));
    QCOMPARE(f.container().read(chatUnreadCountProvider), 4);
}

void ChatThreadsTest::commandsReachTheShell()
{
    ThreadsFixture f;
    QList<ChatWorkspaceCommand> opened;
    // As the main screen listens: each new id once.
    auto listener = f.container().listen(
        chatWorkspaceCommandProvider, [&](const auto &previous, const auto &next) {
            // Taken as new if there was no earlier command or if its id differs; a repeated
            // notification with the same id is ignored.
            if (next && !(previous && *previous && (*previous)->id == next->id))
                opened.append(*next);
        });
    auto &workspace = f.container().notifier(chatWorkspaceNavigationProvider);
    // Two taps on the same conversation.
    workspace.openConversation(7);
    // Settling between the taps delivers the first command before the second replaces it.
    f.registry.settle();
    workspace.openConversation(7);
    f.registry.settle();
    QCOMPARE(opened.size(), 2);
    // The ids rise from 1 to 2 for the same conversation; were they equal, the listener would
    // ignore the second tap.
    QCOMPARE(opened.at(0).id, 1);
    QCOMPARE(opened.at(1).id, 2);
    QCOMPARE(opened.at(1).conversationId, 7);
    auto &attachments = f.container().notifier(chatAttachmentNavigationProvider);
    attachments.openSongbook(3);
    attachments.openSetlist(3);
    // Only the latest command is held. Both attachments have target 3, so the type and the id of 2
    // show that the set list replaced the songbook.
    const auto command = f.container().read(chatAttachmentCommandProvider);
    QCOMPARE(command->id, 2);
    QCOMPARE(command->attachment.type, ChatAttachment::Type::Setlist);
    QCOMPARE(command->attachment.targetId, 3);
    // Opening an attachment must not put anything in the share channel.
    QCOMPARE(f.container().read(chatShareNavigationProvider), std::nullopt);
    // The organisation screens open a conversation through the same channel.
    f.container().read(organizationChatPortProvider).openConversationInWorkspace(f.container(), 8);
    // The two taps above used 1 and 2, so the port's call continues the same sequence with 3.
    QCOMPARE(f.container().read(chatWorkspaceNavigationProvider)->sequence, 3);
}

void ChatThreadsTest::notificationsPort()
{
    ThreadsFixture f;
    f.threads = Json::array({conversationJson(4, "SETLIST", 3, 12)});
    QVERIFY(f.loadThreads());
    const NotificationChatPort port = f.container().read(notificationChatPortProvider);
    // Answered from the loaded threads; conversation 5 is not among them and gives nothing below.
    const auto target = port.loadedConversation(f.container(), 4);
    QVERIFY(target);
    QCOMPARE(target->type, u"SETLIST"_s);
    QCOMPARE(target->setlistId, std::optional<qint64>(12));
    QVERIFY(!port.loadedConversation(f.container(), 5));
    f.container().notifier(activeConversationIdProvider).set(4);
    QCOMPARE(port.activeConversationId(f.container()), std::optional<qint64>(4));
    // Only a conversation whose timeline has a value reloads.
    f.service.on(u"GET"_s, u"/conversations/4/messages"_s,
                 FakeReply::json(200, chatPage(Json::array(), 1, 0)));
    // No timeline is open yet, so the port must not start one: a refresh here would load messages
    // nobody is showing.
    port.refreshLoadedConversation(f.container(), *target);
    f.settle();
    QCOMPARE(f.count(u"GET"_s, u"/conversations/4/messages"_s), 0);
    // The key has to match the loaded thread in conversation, type, set list and organisation,
    // because the port has to reach this very timeline.
    const ConversationChatTarget key{4, ConversationType::setlist, 12, 3};
    auto listener =
        f.container().listen(conversationChatProvider(key), [](const auto &, const auto &) {});
    QVERIFY(
        f.waitUntil([&] { return f.container().read(conversationChatProvider(key)).hasValue(); }));
    port.refreshLoadedConversation(f.container(), *target);
    // One request opened the timeline and the second is the port's refresh.
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/conversations/4/messages"_s) == 2; }));
}

void ChatThreadsTest::setlistChatPanePort()
{
    ThreadsFixture f;
    f.threads = Json::array({conversationJson(4, "SETLIST", 3, 12)});
    QVERIFY(f.loadThreads());
    auto found =
        f.container().listen(setlistConversationProvider(12), [](const auto &, const auto &) {});
    const auto fromThreads = f.container().read(setlistConversationProvider(12));
    QVERIFY(fromThreads);
    QCOMPARE(fromThreads->conversationId, 4);
    QCOMPARE(fromThreads->type, u"SETLIST"_s);
    QCOMPARE(fromThreads->organizationId, std::optional<qint64>(3));
    // Set list 13 has no loaded thread, and merely reading the provider yields nothing.
    QVERIFY(!f.container().read(setlistConversationProvider(13)));
    // Resolved through the service, then found in the resolution cache.
    auto resolved =
        f.container().listen(setlistConversationProvider(13), [](const auto &, const auto &) {});
    f.service.on(u"GET"_s, u"/conversations/setlist/13"_s,
                 FakeReply::json(200, chatEnvelope(conversationJson(5, "SETLIST", 3, 13))));
    const SetlistChatPanePort port = f.container().read(setlistChatPanePortProvider);
    QVERIFY(!settle(port.resolveConversation(f.container(), 13)).error);
    QVERIFY(f.waitUntil(
        [&] { return f.container().read(setlistConversationProvider(13)).has_value(); }));
    QCOMPARE(f.container().read(setlistConversationProvider(13))->conversationId, 5);
    // Only the explicit resolve asked the service; the provider found the result without a request
    // of its own.
    QCOMPARE(f.count(u"GET"_s, u"/conversations/setlist/13"_s), 1);
}

// Without a test's recording port: the set lists' own revocations, and no load of their list
// for a patch while none is held.
void ChatThreadsTest::setlistEffectsReachTheSetLists()
{
    // The plain chat fixture is used so that the calls act on the set lists' own providers.
    ChatFixture f;
    ProviderContainer &container = *f.registry.container;
    revokeSetlistChat(container, 12, 4);
    QVERIFY(container.read(setlistChatAccessRevocationProvider).isRevoked(12));
    // A revocation can be found by the conversation id alone, which helps where the set list is
    // not known.
    QVERIFY(isSetlistChatRevoked(container, std::nullopt, 4));
    clearSetlistChatRevocation(container, 12, 4);
    QVERIFY(!isSetlistChatRevoked(container, 12, 4));
    // These three calls would patch or reload set lists, but none are held here, so they must end
    // without creating the set lists' API or sending a request.
    markSetlistChatRead(container, 12);
    dropCachedSetlist(container, 12);
    reloadSetlistChat(container, 12);
    f.registry.settle();
    QVERIFY(!container.exists(setlistsApiProvider));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), 0);
}

// Creates the application object before the slots run; the delayed replies and queued work above
// depend on its event handling.
QTEST_MAIN(ChatThreadsTest)
#include "test_chat_threads.moc"
