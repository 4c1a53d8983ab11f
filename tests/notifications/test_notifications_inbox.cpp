// The inbox state against the fake service: loads and filters, next pages, counts, marks and
// deletions with their roll-backs, and replies that arrive after a sign-out.
#include "notifications_fixture.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString GET = u"GET"_s;
const QString POST = u"POST"_s;
const QString DELETE = u"DELETE"_s;

// The refusal used throughout: status 500 with an error body. Calls that report it do so as an
// ApiClientError.
FakeReply refused()
{
    return FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}, {"detail", "no"}});
}

// Marking is answered with the whole notification, now read. The last argument sets its age, where
// a larger number is older, so passing the id keeps higher ids further down the list.
FakeReply readReply(qint64 id)
{
    return FakeReply::json(200, envelope(notificationJson(id, true, int(id))));
}

} // namespace

// Each slot builds its own InboxFixture, so no state passes between them. start() leaves a call
// running so that the state can be looked at midway, and settle() runs it to its end. A reply of
// noAnswer() keeps the request open until releaseHeld() answers it. Positions count from 0 and ids
// from 1, so isReadAt(1) asks about notification 2 in an unchanged list.
class NotificationsInboxTest : public QObject
{
    Q_OBJECT

private slots:
    void firstPageAfterSignIn()
    {
        InboxFixture f;
        // The items have ids 1 to 30, of which the first three are unread. The service reports 45
        // in all, so 30 loaded ones leave more to fetch.
        f.loadFirstPage(inboxItems(1, 30, 3), 45, 3);
        QCOMPARE(f.ids().size(), 30);
        QCOMPARE(f.state().totalCount, std::optional<qint64>(45));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(45));
        QVERIFY(!f.state().page.isInitialLoading());
        QVERIFY(f.state().page.hasMore());
        QCOMPARE(f.service.requests(GET, u"/notification"_s).first().query.toString(),
                 u"page=1&page_size=30"_s);
    }

    void signedOutInboxIsEmpty()
    {
        // Without a user the counts are a known 0, not absent, and the page is not loading, so a
        // screen has something final to show. No request may go out, as there is nobody to ask
        // for.
        InboxFixture f({}, std::nullopt);
        f.settle();
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(0));
        QCOMPARE(f.state().totalCount, std::optional<qint64>(0));
        QVERIFY(!f.state().page.isInitialLoading());
        QCOMPARE(f.service.requests().size(), 0);
    }

    void filters()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 30, 3), 45, 3);
        // The delay keeps the reply back long enough for the checks after start() to see the
        // loading state.
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 3, 3), 1, 3, std::nullopt))
                         .after(std::chrono::milliseconds(50)));
        // Changing the filter empties the list and shows loading at once, before the reply. The
        // user's counts, 45 and 3, stay, because they describe the whole inbox and not the
        // filtered list.
        start(f.inbox().setFilter(NotificationFilter::unread));
        QVERIFY(f.state().page.isInitialLoading());
        QVERIFY(f.state().notifications().isEmpty());
        QCOMPARE(f.state().totalCount, std::optional<qint64>(45));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
        QVERIFY(f.waitUntil([&] { return !f.state().page.isInitialLoading(); }));
        QCOMPARE(f.service.requests(GET, u"/notification"_s).last().query.toString(),
                 u"is_read=false&page=1&page_size=30"_s);
        // Without "unread_count" the count stays; a filtered total is not the user's total.
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
        QCOMPARE(f.state().totalCount, std::optional<qint64>(45));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(3));

        // Choosing the filter that is already set succeeds without a request. The number of
        // requests is noted first because earlier steps have already sent some.
        const int requests = f.service.requests().size();
        QVERIFY(settle(f.inbox().setFilter(NotificationFilter::unread)).value);
        QCOMPARE(f.service.requests().size(), requests);

        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(4, 8), 1, 42, 3)));
        QVERIFY(settle(f.inbox().setFilter(NotificationFilter::read)).value);
        QCOMPARE(f.service.requests(GET, u"/notification"_s).last().query.toString(),
                 u"is_read=true&page=1&page_size=30"_s);
        QCOMPARE(f.state().totalCount, std::optional<qint64>(45));
        // The read count is derived: 45 in all less 3 unread gives 42. It agrees with the filtered
        // total here, but totalCount itself has to stay 45.
        QCOMPARE(f.state().readCount(), 42);

        // An item marked read under the unread filter stays until the next load.
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 3, 3), 1, 3, 3)));
        QVERIFY(settle(f.inbox().setFilter(NotificationFilter::unread)).value);
        // Marking notification 2 lowers the unread count from 3 to 2 without a new load, so the
        // item, now read, keeps its place in the unread list.
        f.service.on(POST, u"/notification/2/mark-read"_s, readReply(2));
        QVERIFY(settle(f.inbox().markRead(f.state().notifications().at(1))).value);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3}));
        QVERIFY(f.isReadAt(1));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(2));
    }

    void nextPages()
    {
        InboxFixture f;
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 30), 1, 35, 0))
                         .after(std::chrono::milliseconds(50)));
        // Asking for the inbox creates it, and settling the registry lets its first load begin.
        // The delayed reply then leaves it in the loading state.
        f.inbox();
        f.registry.settle();
        QVERIFY(f.state().page.isInitialLoading());
        // A next page asked for during the first load is a success that does nothing. The count
        // below confirms it: one request, not two.
        QVERIFY(settle(f.inbox().loadNextPage()).value);
        QVERIFY(f.waitUntil([&] { return f.state().page.lastLoadedPage() == 1; }));
        QCOMPARE(f.service.count(GET, u"/notification"_s), 1);

        // Page 2 repeats notification 30 with a newer copy and brings an older one first.
        Json second = inboxItems(31, 35);
        Json newer = notificationJson(30, true, 30);
        newer["title"] = "Edited";
        second.push_back(newer);
        // Notification 36 is put at the front of the page although its age of 500 makes it the
        // oldest. It has to end up last, so the merged list is ordered by age and not by arrival.
        second.insert(second.begin(), notificationJson(36, false, 500));
        f.service.on(GET, u"/notification"_s, FakeReply::json(200, inboxPage(second, 2, 36, 9)));
        QVERIFY(settle(f.inbox().loadNextPage()).value);
        QCOMPARE(f.service.requests(GET, u"/notification"_s).last().query.toString(),
                 u"page=2&page_size=30"_s);
        // 30 from the first page and 7 from the second make 36, since notification 30 is in both.
        // The later copy replaces the earlier one in place: still at index 29, with the new title.
        QCOMPARE(f.ids().size(), 36);
        QCOMPARE(f.ids().at(29), 30);
        QCOMPARE(f.state().notifications().at(29).title(), u"Edited"_s);
        QCOMPARE(f.ids().last(), 36);
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(36));
        // The counts come from page 1 and the marks only.
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(0));
        QVERIFY(!f.state().page.hasMore());

        f.service.on(GET, u"/notification"_s, refused());
        // A refresh that is refused still returns true and does not throw. The failure is found in
        // page.error(), and the 36 items loaded before stay on screen.
        QVERIFY(settle(f.inbox().refresh()).value);
        QVERIFY(f.state().page.error());
        QCOMPARE(f.ids().size(), 36);
        QVERIFY(!f.state().page.isInitialLoading());
    }

    void markRead()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 5, 2), 5, 2);
        // A read notification sends nothing.
        QVERIFY(settle(f.inbox().markRead(f.state().notifications().at(4))).value);
        QCOMPARE(f.service.requests(POST, u"/notification/5/mark-read"_s).size(), 0);

        f.service.on(POST, u"/notification/1/mark-read"_s, FakeReply::noAnswer());
        // The mark shows before the service answers: the item is read and the count falls from 2
        // to 1 while the request is still held.
        const auto marking = start(f.inbox().markRead(f.state().notifications().at(0)));
        QVERIFY(f.isReadAt(0));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(1));
        // The two requests are the first page and the mark. Waiting for both makes sure there is a
        // held request to release.
        QVERIFY(f.service.waitForRequests(2));
        f.service.releaseHeld(readReply(1));
        QVERIFY(f.waitUntil([&] { return marking->finished; }));
        QVERIFY(marking->value);
        QCOMPARE(f.state().notifications().at(0).title(), u"Notification 1"_s);

        // A refusal reaches the caller as an error and undoes the change made in advance:
        // notification 2 is unread again and the count returns to 1, where the earlier, accepted
        // mark left it.
        f.service.on(POST, u"/notification/2/mark-read"_s, refused());
        const auto failed = settle(f.inbox().markRead(f.state().notifications().at(1)));
        QVERIFY(failed.errorAs<ApiClientError>());
        QVERIFY(!f.isReadAt(1));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(1));
    }

    void markReadKeepsAbsentAndZeroCounts_data()
    {
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::newRow("zero") << std::optional<qint64>(0);
        QTest::newRow("absent") << std::optional<qint64>();
    }

    void markReadKeepsAbsentAndZeroCounts()
    {
        QFETCH(std::optional<qint64>, count);
        InboxFixture f;
        // Notification 1 is unread although the count is 0 or absent. Marking it must not lead to
        // -1 or invent a number, and undoing the refused mark must not add a 1 that was never
        // taken off. So the count is checked both during the call and after it.
        f.loadFirstPage(inboxItems(1, 2, 1), 2, count);
        f.service.on(POST, u"/notification/1/mark-read"_s, refused());
        const auto marking = start(f.inbox().markRead(f.state().notifications().at(0)));
        QCOMPARE(f.state().unreadTotalCount, count);
        QVERIFY(f.waitUntil([&] { return marking->finished; }));
        QCOMPARE(f.state().unreadTotalCount, count);
    }

    void failuresAfterSignOut()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 5, 3), 5, 3);
        f.service.on(POST, u"/notification/1/mark-read"_s, FakeReply::noAnswer());
        f.service.on(POST, u"/notification/mark-all-read"_s, FakeReply::noAnswer());
        f.service.on(DELETE, u"/notification/2"_s, FakeReply::noAnswer());
        const auto marking = start(f.inbox().markRead(f.state().notifications().at(0)));
        const auto all = start(f.inbox().markAllRead());
        const auto deleting = start(f.inbox().deleteNotification(f.state().notifications().at(1)));
        // Four requests are the first page and the three held ones. Signing out sooner could
        // overtake a call that had not been sent yet.
        QVERIFY(f.service.waitForRequests(4));
        f.session().signOut();
        // The total falls to 0 once the inbox has been reset for the signed-out state. The
        // refusals are released only after that, so they arrive at an inbox that no longer holds
        // the items they concern.
        QVERIFY(f.waitUntil([&] { return f.state().totalCount == 0; }));
        f.service.releaseHeld(refused());
        QVERIFY(
            f.waitUntil([&] { return marking->finished && all->finished && deleting->finished; }));
        // After the sign-out a late refusal of a mark or a deletion is dropped and the call counts
        // as done, while marking all still reports its error. In neither case do items or counts
        // come back.
        QVERIFY(marking->value);
        QVERIFY(deleting->value);
        QVERIFY(all->errorAs<ApiClientError>());
        QVERIFY(f.state().notifications().isEmpty());
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(0));
    }

    void markAllRead()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 3), 3, 0);
        // With an unread count of 0 there is nothing to mark, so the call succeeds without a
        // request.
        QVERIFY(settle(f.inbox().markAllRead()).value);
        QCOMPARE(f.service.count(POST, u"/notification/mark-all-read"_s), 0);

        f.loadFirstPage(inboxItems(1, 4, 3), 4, 3);
        QVERIFY(settle(f.inbox().refresh()).value);
        // The answer is a bare object without the usual envelope, so marking all may not depend on
        // anything in the body.
        f.service.on(POST, u"/notification/mark-all-read"_s, FakeReply::text(200, "{}"));
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 4, 0), 1, 4, 0)));
        QVERIFY(settle(f.inbox().markAllRead()).value);
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(0));
        QCOMPARE(f.service.count(GET, u"/notification"_s), 3);
    }

    // The mend: a failed mark-all re-marks unread only its own items that are still listed, so
    // a deletion in flight meanwhile does not come back.
    void markAllReadRollsBackOnlyItsItems()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 4, 3), 4, 3);
        // The delay leaves time to start the deletion while this request is still open. The
        // deletion itself is held, so the failure of marking all is certain to come first.
        f.service.on(POST, u"/notification/mark-all-read"_s,
                     refused().after(std::chrono::milliseconds(150)));
        f.service.on(DELETE, u"/notification/2"_s, FakeReply::noAnswer());
        const auto all = start(f.inbox().markAllRead());
        QVERIFY(f.isReadAt(0) && f.isReadAt(1) && f.isReadAt(2));
        // The items turn read at once, but the count stays 3 until the service agrees. Marking a
        // single notification differs: there the count falls right away.
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
        const auto deleting = start(f.inbox().deleteNotification(f.state().notifications().at(1)));
        QVERIFY(f.waitUntil([&] { return all->finished; }));
        QVERIFY(all->errorAs<ApiClientError>());
        QCOMPARE(f.ids(), (QList<qint64>{1, 3, 4}));
        // With notification 2 gone the positions stand for 1, 3 and 4. The first two were unread
        // before and become so again; 4 was read from the start and stays read, so the roll-back
        // needs to know which items it changed.
        QVERIFY(!f.isReadAt(0));
        QVERIFY(!f.isReadAt(1));
        QVERIFY(f.isReadAt(2));
        QVERIFY(!deleting->finished);
        // A deletion that succeeds loads the list again, so the reply for that load has to be in
        // place before the deletion is released.
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(1, 3, 2), 1, 3, 2)));
        f.service.releaseHeld(FakeReply::text(204, {}));
        QVERIFY(f.waitUntil([&] { return deleting->finished; }));
        QVERIFY(deleting->value);
    }

    void deleteRollsBack()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 4, 3), 4, 3);
        f.service.on(DELETE, u"/notification/2"_s, FakeReply::noAnswer());
        const auto deleting = start(f.inbox().deleteNotification(f.state().notifications().at(1)));
        // The item leaves the list at once, and the counts follow: it was unread, so unread falls
        // from 3 to 2, and both totals fall from 4 to 3.
        QCOMPARE(f.ids(), (QList<qint64>{1, 3, 4}));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(2));
        QCOMPARE(f.state().totalCount, std::optional<qint64>(3));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(3));
        QVERIFY(f.service.waitForRequests(2));
        f.service.releaseHeld(refused());
        QVERIFY(f.waitUntil([&] { return deleting->finished; }));
        QVERIFY(deleting->errorAs<ApiClientError>());
        // The item returns to its old place between 1 and 3, not to the end, and all three counts
        // regain what the deletion took.
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
        QCOMPARE(f.state().totalCount, std::optional<qint64>(4));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(4));

        f.service.on(DELETE, u"/notification/2"_s, FakeReply::text(204, {}));
        f.service.on(
            GET, u"/notification"_s,
            FakeReply::json(
                200, inboxPage(Json::array({notificationJson(1), notificationJson(3)}), 1, 2, 2)));
        // The service now lists only 1 and 3. That 4 is gone as well shows that the result comes
        // from a new load after the deletion, and not just from removing 2.
        QVERIFY(settle(f.inbox().deleteNotification(f.state().notifications().at(1))).value);
        QCOMPARE(f.ids(), (QList<qint64>{1, 3}));
    }

    // The mend: a failed deletion takes back only its own change.
    void markReadSurvivesFailedDelete()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 4, 4), 4, 4);
        f.service.on(DELETE, u"/notification/2"_s, FakeReply::noAnswer());
        f.service.on(POST, u"/notification/3/mark-read"_s, readReply(3));
        const auto deleting = start(f.inbox().deleteNotification(f.state().notifications().at(1)));
        QVERIFY(f.service.waitForRequests(2));
        // Position 1 holds notification 3 here, since 2 has already left the list. The unread
        // count has gone from 4 to 3 by the deletion and goes to 2 by this mark.
        QVERIFY(settle(f.inbox().markRead(f.state().notifications().at(1))).value);
        QCOMPARE(f.ids(), (QList<qint64>{1, 3, 4}));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(2));
        f.service.releaseHeld(refused());
        QVERIFY(f.waitUntil([&] { return deleting->finished; }));
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
        QVERIFY(!f.isReadAt(1));
        QVERIFY(f.isReadAt(2));
        // The failed deletion gives back only its own 1, so 2 becomes 3. Restoring the state saved
        // before the deletion would give 4 and make notification 3 unread again.
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(3));
    }

    void markReadById()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 3, 3), 3, 3);
        f.service.on(POST, u"/notification/2/mark-read"_s, readReply(2));
        QVERIFY(settle(f.inbox().markReadById(2)).value);
        QVERIFY(f.isReadAt(1));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(2));
        // For a loaded notification the count is lowered from what is known, 3 to 2, so the
        // service is not asked for it.
        QCOMPARE(f.service.count(GET, u"/notification/unread-count"_s), 0);

        // Not loaded: asked of the service, then recounted, also after a refusal.
        f.service.on(POST, u"/notification/9/mark-read"_s, readReply(9));
        f.service.on(GET, u"/notification/unread-count"_s,
                     FakeReply::json(200, envelope({{"count", 7}})));
        QVERIFY(settle(f.inbox().markReadById(9)).value);
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(7));
        f.service.on(POST, u"/notification/9/mark-read"_s, refused());
        f.service.on(GET, u"/notification/unread-count"_s,
                     FakeReply::json(200, envelope({{"count", 6}})));
        // The error still reaches the caller, but the recount runs all the same and its 6 replaces
        // the 7.
        QVERIFY(settle(f.inbox().markReadById(9)).errorAs<ApiClientError>());
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(6));
    }

    void foregroundNotificationCountsOnce()
    {
        InboxFixture f;
        f.loadFirstPage(inboxItems(1, 3, 1), 3, 1);
        f.service.on(GET, u"/notification/unread-count"_s,
                     FakeReply::json(200, envelope({{"count", 2}})));
        // An age of -5 makes this the newest one, so it belongs in front of 1, 2 and 3.
        f.service.on(GET, u"/notification/10"_s,
                     FakeReply::json(200, envelope(notificationJson(10, false, -5))));
        QVERIFY(settle(f.inbox().handleForegroundNotification(10)).value);
        QCOMPARE(f.ids(), (QList<qint64>{10, 1, 2, 3}));
        QCOMPARE(f.state().totalCount, std::optional<qint64>(4));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(4));
        QCOMPARE(f.state().unreadTotalCount, std::optional<qint64>(2));
        // The same notification can be announced twice. The second time its id is already listed,
        // so the list stays at 4 and the total is not raised again.
        QVERIFY(settle(f.inbox().handleForegroundNotification(10)).value);
        QCOMPARE(f.ids().size(), 4);
        QCOMPARE(f.state().totalCount, std::optional<qint64>(4));

        // Under the read filter a new unread notification is counted but not listed.
        f.service.on(GET, u"/notification"_s,
                     FakeReply::json(200, inboxPage(inboxItems(2, 3), 1, 2, 2)));
        QVERIFY(settle(f.inbox().setFilter(NotificationFilter::read)).value);
        f.service.on(GET, u"/notification/11"_s,
                     FakeReply::json(200, envelope(notificationJson(11, false, -6))));
        QVERIFY(settle(f.inbox().handleForegroundNotification(11)).value);
        QCOMPARE(f.ids(), (QList<qint64>{2, 3}));
        // The user's total rises from 4 to 5 because the notification exists, whatever the filter.
        // The page's own total stays 2, as it counts only what the read filter lets through.
        QCOMPARE(f.state().totalCount, std::optional<qint64>(5));
        QCOMPARE(f.state().page.totalItems(), std::optional<qint64>(2));
    }

    void derivedCounts()
    {
        NotificationsState state = NotificationsState::firstLoad();
        state.totalCount = 5;
        // More unread than there are in all can happen when the two counts come from different
        // replies. 5 less 7 would be -2, and the read count stops at 0.
        state.unreadTotalCount = 7;
        QCOMPARE(state.readCount(), 0);
        state.unreadTotalCount = 2;
        QCOMPARE(state.readCount(), 3);
        QCOMPARE(state.unreadCount(), 2);
        // An absent unread count reads as 0 through unreadCount(). Code that has to tell "not
        // known" from "none" must look at unreadTotalCount itself.
        state.unreadTotalCount.reset();
        QCOMPARE(state.unreadCount(), 0);
    }
};

QTEST_GUILESS_MAIN(NotificationsInboxTest)
#include "test_notifications_inbox.moc"
