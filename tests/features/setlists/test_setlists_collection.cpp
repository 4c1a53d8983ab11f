/*
 * Tests the shared collection of set lists: how local changes, slow answers and refused requests
 * combine into the rows shown. The fake service scripts the answers, often in sequence and with
 * delays, and a Collection keeps the provider subscribed while the test calls the notifier. A test
 * typically loads, acts, and then compares rows, live overrides and request counts. Many of them
 * depend on order, so they wait until a request has been sent, by counting it, before taking the
 * next step. The last tests reach the same collection through the cleanup and shell ports.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/library/song_change_consumers.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_cleanup.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_live_overrides.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/application/setlists_overrides.h"
#include "features/setlists/data/venue_not_saved_error.h"
#include "setlists_fixture.h"
#include "shell/ports/setlists_port.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Holds a subscription to the list for the length of a test, which also starts the first load. It
// keeps a reference to the fixture, so the fixture must be declared before it and outlive it.
struct Collection
{
    explicit Collection(SetlistsFixture &fixture)
        : f(fixture), keep(f.container().subscribe(setlistsApiProvider, [] {}))
    {
    }

    SetlistsNotifier &holder() { return f.container().notifier(setlistsApiProvider); }
    // Reads the value even when the state also holds an error, so rows kept through a failed
    // reload are still seen. With no value at all the list is empty.
    QList<SetlistResponse> rows()
    {
        return holder().state().valueOrNull().value_or(QList<SetlistResponse>());
    }
    // Waits for the notifier's current future, here the load begun by the subscription, and tells
    // whether it gave a value.
    bool load() { return settle(holder().future()).value.has_value(); }
    // Returns a copy of the row as it is now; ask again after a change instead of keeping the
    // result.
    std::optional<SetlistResponse> row(qint64 id)
    {
        for (const SetlistResponse &setlist : rows()) {
            if (setlist.id() == id)
                return setlist;
        }
        return std::nullopt;
    }
    // Keeps the order of the rows, so comparing the ids also checks their positions.
    QList<qint64> ids()
    {
        QList<qint64> list;
        for (const SetlistResponse &setlist : rows())
            list.append(setlist.id());
        return list;
    }
    // The locally made live mark for a set, or nothing once a fetch has retired it.
    std::optional<SetlistLiveOverrides::Entry> override(qint64 id)
    {
        return f.container().read(setlistLiveOverridesProvider)->entry(id);
    }

    // Members are initialised in the order of declaration, and the subscription is made through f,
    // so f must stay above keep.
    SetlistsFixture &f;
    Subscription keep;
};

// Rows titled after their ids, "Set 1" for 1, all in the same organisation or all in none.
Json rowsOf(std::initializer_list<qint64> ids, std::optional<qint64> organizationId = {})
{
    Json list = Json::array();
    for (const qint64 id : ids)
        list.push_back(setlistRowJson(id, QStringLiteral("Set %1").arg(id), organizationId));
    return envelope(list);
}

// Song 8 appears twice, as entries 31 and 32, so counting entries gives 2 where counting different
// songs would give 1.
Json twiceSongEightLike()
{
    return detailJson(5, Json::array({entryJson(31, 8), entryJson(32, 8, 1)}));
}

// Loads the signed-in user first, since the participant tests depend on telling user 7, the
// current one, from the others.
void loadUser(SetlistsFixture &f)
{
    static_cast<void>(settle(f.container().notifier(userMeProvider).future()));
}

} // namespace

class SetlistsCollectionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void liveOverrideOutlivesAnOlderFetch();
    void overrideOfAnUnloadedSetWaitsForAFetch();
    void lastStartedRefreshWins();
    void freshestCopyOfARowIsKept();
    void refusedDeleteRestoresRowAndOverride();
    void deleteWithoutAListLeavesAnEmptyList();
    void purgeFindingNothingKeepsTheState();
    void purgeDropsTheOrganisationsRows();
    void currentUserJoinsInsteadOfBeingAdded();
    void participantsPatchTheRows();
    void chatMarksCount();
    void failedReloadAfterAnUpdateIsNoFailure();
    void unsavedVenueReloadsBeforeRaising();
    void refreshedSetOutsideTheListOnlyReloadsItsDetail();
    void signedOutListsNothing();
    void createdSetIsAppended();
    void cleanupReadsOnlyWhatIsLoaded();
    void songChangesMarkTheListsStale();
    void shellLoadsDetailsAndRefreshes();
};

void SetlistsCollectionTest::liveOverrideOutlivesAnOlderFetch()
{
    SetlistsFixture f;
    // The second answer is held back for 200 ms so that a local mark can be made while it is under
    // way. It and the third both say that set 5 has no active session; just the time they are
    // asked for differs.
    f.service.onSequence(
        u"GET"_s, u"/setlist"_s,
        {FakeReply::json(200, listOf({setlistRowJson(5)})),
         FakeReply::json(200, listOf({withActiveSession(setlistRowJson(5), false)})).after(200ms),
         FakeReply::json(200, listOf({withActiveSession(setlistRowJson(5), false)}))});
    Collection c(f);
    QVERIFY(c.load());
    const auto slow = start(c.holder().refreshSilently());
    // Waiting for the second request proves that the fetch started before the mark below, which is
    // what makes its answer the older news.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist"_s) == 2; }));
    c.holder().markLiveStatusLocally(5, true);
    QVERIFY(c.row(5)->hasActiveSession());
    QVERIFY(f.waitUntil([&] { return slow->finished; }));
    QVERIFY(c.row(5)->hasActiveSession());
    QVERIFY(c.override(5));

    // This fetch starts after the mark, so its answer is the newer word: the row turns inactive
    // and the override is dropped.
    settle(c.holder().refreshSilently());
    QVERIFY(!c.row(5)->hasActiveSession());
    QVERIFY(!c.override(5));
}

void SetlistsCollectionTest::overrideOfAnUnloadedSetWaitsForAFetch()
{
    SetlistsFixture f;
    // The service says the session is active and the local mark says it isn't, so the row shows
    // which of the two won.
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(200, listOf({withActiveSession(setlistRowJson(5), true)})));
    Collection c(f);
    // The first load is already running when the override is made: it shows the override.
    c.holder().markLiveStatusLocally(5, false);
    // This waits for the load that began before the mark, so its answer doesn't retire the
    // override.
    QVERIFY(c.load());
    QVERIFY(!c.row(5)->hasActiveSession());
    QVERIFY(c.override(5));
    // A fetch started after it retires it.
    settle(c.holder().refreshSilently());
    QVERIFY(c.row(5)->hasActiveSession());
    QVERIFY(!c.override(5));
}

void SetlistsCollectionTest::lastStartedRefreshWins()
{
    SetlistsFixture f;
    // The refresh started last answers first: set 3 comes after 50 ms, set 2 after 300 ms.
    f.service.onSequence(u"GET"_s, u"/setlist"_s,
                         {FakeReply::json(200, rowsOf({1})),
                          FakeReply::json(200, rowsOf({2})).after(300ms),
                          FakeReply::json(200, rowsOf({3})).after(50ms)});
    Collection c(f);
    QVERIFY(c.load());
    const auto first = start(c.holder().refreshSilently());
    // The second request must be out before another refresh starts, or the scripted answers could
    // go to the wrong refresh.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist"_s) == 2; }));
    const auto second = start(c.holder().refreshSilently());
    // Both must have finished. Checking earlier would miss the late answer with set 2, which must
    // not replace set 3.
    QVERIFY(f.waitUntil([&] { return first->finished && second->finished; }));
    QCOMPARE(c.ids(), QList<qint64>({3}));
}

void SetlistsCollectionTest::freshestCopyOfARowIsKept()
{
    SetlistsFixture f;
    // Ids 9 and 4 each come twice. The later copy of 9 is five minutes newer and wins; both copies
    // of 4 have the same time, so the first stays.
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(
                     200, listOf({setlistRowJson(9, u"ten"_s, {}, u"2026-01-01T10:00:00Z"_s),
                                  setlistRowJson(4, u"four"_s),
                                  setlistRowJson(9, u"five past"_s, {}, u"2026-01-01T10:05:00Z"_s),
                                  setlistRowJson(4, u"same time"_s)})));
    Collection c(f);
    QVERIFY(c.load());
    // The newer copy of 9 takes the place where that id first appeared, ahead of 4.
    QCOMPARE(c.ids(), QList<qint64>({9, 4}));
    QCOMPARE(c.row(9)->title(), u"five past"_s);
    QCOMPARE(c.row(4)->title(), u"four"_s);
}

void SetlistsCollectionTest::refusedDeleteRestoresRowAndOverride()
{
    SetlistsFixture f;
    // Set 9 stands in the middle, so putting it back at either end after the refusal would be
    // noticed.
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({1, 9, 3})));
    f.service.on(u"DELETE"_s, u"/setlist/9"_s,
                 FakeReply::json(403, Json{{"code", "ORG_INSUFFICIENT_PERMISSIONS"}}).after(100ms));
    Collection c(f);
    QVERIFY(c.load());
    c.holder().markLiveStatusLocally(9, true);
    const auto removal = start(c.holder().deleteSetlist(9));
    // Checked without waiting, while the refusal is still 100 ms away: the row and its override go
    // as soon as the delete is called.
    QCOMPARE(c.ids(), QList<qint64>({1, 3}));
    QVERIFY(!c.override(9));
    QVERIFY(f.waitUntil([&] { return removal->finished; }));
    QVERIFY(removal->error);
    // After the refusal the row is back between 1 and 3, and the live mark made before the delete
    // is back with it.
    QCOMPARE(c.ids(), QList<qint64>({1, 9, 3}));
    QVERIFY(c.row(9)->hasActiveSession());
    QCOMPARE(c.override(9)->isActive, true);
}

void SetlistsCollectionTest::deleteWithoutAListLeavesAnEmptyList()
{
    SetlistsFixture f;
    // The list request gets no answer, so the delete runs while there is no list to take a row
    // from or to restore.
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::noAnswer());
    f.service.on(u"DELETE"_s, u"/setlist/9"_s, FakeReply::json(500, Json{{"code", "BOOM"}}));
    Collection c(f);
    // The first load must be under way before the delete, so that the test covers a pending load
    // and not one that hasn't begun.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist"_s) == 1; }));
    const auto removal = settle(c.holder().deleteSetlist(9));
    QVERIFY(removal.error);
    // The delete fails, yet the state now has a value, an empty list, though the first load is
    // still unanswered.
    QVERIFY(c.holder().state().hasValue());
    QCOMPARE(c.ids(), QList<qint64>());
    // Lets go of the request held since the start, before the fixture is torn down.
    f.service.releaseHeld();
}

void SetlistsCollectionTest::purgeFindingNothingKeepsTheState()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({1, 2}, 4)));
    Collection c(f);
    QVERIFY(c.load());
    // The spy is set up after the load, so it counts just the changes made by the purge. The rows
    // belong to organisation 4 and the purge is for 3: watchers must not be woken for nothing.
    QSignalSpy changes(&c.holder(), &NotifierBase::stateChanged);
    c.holder().removeCachedSetlistsByOrganization(3);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(c.ids(), QList<qint64>({1, 2}));
}

void SetlistsCollectionTest::purgeDropsTheOrganisationsRows()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(200, listOf({setlistRowJson(1, u"a"_s, 3), setlistRowJson(2),
                                              setlistRowJson(3, u"c"_s, 3)})));
    f.service.on(u"GET"_s, u"/setlist/3"_s,
                 FakeReply::json(200, envelope(detailJson(3, Json::array(), 3))));
    Collection c(f);
    QVERIFY(c.load());
    // Keeps the detail of set 3 in use, so that dropping it during the purge leads to a second
    // read.
    auto watchDetail = f.container().subscribe(setlistDetailApiProvider(3), [] {});
    QVERIFY(settle(f.container().notifier(setlistDetailApiProvider(3)).future()).value);
    c.holder().markLiveStatusLocally(3, true);
    // The 3 here is the organisation, while on the line above it is a set. Sets 1 and 3 belong to
    // that organisation, and set 2 to none.
    QCOMPARE(c.holder().cachedSetlistIds(3), QList<qint64>({1, 3}));
    c.holder().removeCachedSetlistsByOrganization(3);
    QCOMPARE(c.ids(), QList<qint64>({2}));
    QVERIFY(!c.override(3));
    // The detail loads again.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist/3"_s) == 2; }));
}

void SetlistsCollectionTest::currentUserJoinsInsteadOfBeingAdded()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({9}, 4)));
    f.service.on(u"POST"_s, u"/setlist/9/participants"_s,
                 FakeReply::json(200, envelope(participantJson(7))));
    loadUser(f);
    Collection c(f);
    QVERIFY(c.load());
    // Revokes the chat of set 9 together with conversation 40, so the test can tell which of the
    // two marks joining lifts.
    f.container().notifier(setlistChatAccessRevocationProvider).revoke(9, 40);
    const auto added = settle(c.holder().addParticipant(9, 7));
    QCOMPARE(added.value->userId(), 7);
    // For the current user the body is empty; for someone else it names the user, as the next test
    // shows.
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/9/participants"_s), QStringList{u"{}"_s});
    QVERIFY(c.row(9)->isChatParticipant());
    QCOMPARE(c.row(9)->participants().size(), 1);
    const auto revocations = f.container().read(setlistChatAccessRevocationProvider);
    // Joining lifts the revocation of the set, but conversation 40 stays revoked.
    QVERIFY(!revocations.revokedSetlistIds.contains(9));
    QVERIFY(revocations.revokedConversationIds.contains(40));
}

void SetlistsCollectionTest::participantsPatchTheRows()
{
    SetlistsFixture f;
    // Users 7 and 8 are already in the set, and the current user, 7, takes part in its chat.
    Json row = setlistRowJson(9, u"Set"_s, 4);
    row["participants"] = Json::array({participantJson(7), participantJson(8, "Bo")});
    row["is_chat_participant"] = true;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({row})));
    f.service.on(u"POST"_s, u"/setlist/9/participants"_s,
                 FakeReply::json(200, envelope(participantJson(8, "Bo"))));
    f.service.on(u"DELETE"_s, u"/setlist/9/participants/8"_s,
                 FakeReply::json(200, envelope(nullptr)));
    f.service.on(u"DELETE"_s, u"/setlist/9/participants/7"_s,
                 FakeReply::json(200, envelope(nullptr)));
    loadUser(f);
    Collection c(f);
    QVERIFY(c.load());
    QVERIFY(settle(c.holder().addParticipant(9, 8)).value);
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/9/participants"_s),
             QStringList{u"{\"user_id\":8}"_s});
    // User 8 was there before, so the answer must not add a second entry: the count stays 2.
    QCOMPARE(c.row(9)->participants().size(), 2);

    // Removing someone else leaves the current user's chat mark alone; removing user 7 clears it.
    QVERIFY(settle(c.holder().removeParticipant(9, 8)).value);
    QCOMPARE(c.row(9)->participants().size(), 1);
    QVERIFY(c.row(9)->isChatParticipant());
    QVERIFY(settle(c.holder().removeParticipant(9, 7)).value);
    QCOMPARE(c.row(9)->participants().size(), 0);
    QVERIFY(!c.row(9)->isChatParticipant());
}

void SetlistsCollectionTest::chatMarksCount()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({9})));
    Collection c(f);
    QVERIFY(c.load());
    // Marks add up, two of them giving 2, while a single read mark takes the count to 0 and not
    // down by one.
    c.holder().markChatUnreadLocally(9);
    c.holder().markChatUnreadLocally(9);
    QCOMPARE(c.row(9)->unreadChatCount(), 2);
    c.holder().markChatReadLocally(9);
    QCOMPARE(c.row(9)->unreadChatCount(), 0);
}

void SetlistsCollectionTest::failedReloadAfterAnUpdateIsNoFailure()
{
    SetlistsFixture f;
    // The second list answer is for the reload that follows the update, and it fails.
    f.service.onSequence(
        u"GET"_s, u"/setlist"_s,
        {FakeReply::json(200, rowsOf({5, 6})), FakeReply::json(500, Json{{"code", "BOOM"}})});
    // Saved a day later than the loaded row, so this is the newer copy of set 5.
    Json saved = setlistRowJson(5, u"Renamed"_s, {}, u"2026-01-02T10:00:00Z"_s);
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(saved)));
    Collection c(f);
    QVERIFY(c.load());
    const auto update = settle(c.holder().updateSetlist(5, {.title = u"Renamed"_s}));
    // The update itself went through, so its result is a value; the failed reload shows as an
    // error on the list's state.
    QVERIFY(update.value);
    QVERIFY(c.holder().state().hasError());
    // The new title comes from the answer to the PUT, since the reload brought no rows. Set 6 is
    // still there too.
    QCOMPARE(c.row(5)->title(), u"Renamed"_s);
    QCOMPARE(c.ids(), QList<qint64>({5, 6}));
}

void SetlistsCollectionTest::unsavedVenueReloadsBeforeRaising()
{
    SetlistsFixture f;
    Json renamed = setlistRowJson(5, u"Renamed"_s);
    // The list read after the update already has the new title: the service kept the title but not
    // the venue.
    f.service.onSequence(
        u"GET"_s, u"/setlist"_s,
        {FakeReply::json(200, rowsOf({5})), FakeReply::json(200, listOf({renamed}))});
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, Json::array()))));
    Json saved = renamed;
    // The update below asks for venue 3 and the answer has null, a mismatch that is reported as
    // VenueNotSavedError although the request returned 200.
    saved["venue_id"] = nullptr;
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(saved)));
    Collection c(f);
    QVERIFY(c.load());
    // Subscribed, so the detail is in use and will be read again once it is marked stale.
    auto watchDetail = f.container().subscribe(setlistDetailApiProvider(5), [] {});
    QVERIFY(settle(f.container().notifier(setlistDetailApiProvider(5)).future()).value);

    const auto update = settle(c.holder().updateSetlist(5, {.title = u"Renamed"_s, .venueId = 3}));
    QVERIFY(update.errorAs<VenueNotSavedError>());
    // What the service kept shows: the list and the detail were read again.
    QCOMPARE(c.row(5)->title(), u"Renamed"_s);
    // The list count needs no wait, because the reload is done before the error is raised. The
    // detail is read on its own time, so that count is waited for.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), 2);
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist/5"_s) == 2; }));
}

void SetlistsCollectionTest::refreshedSetOutsideTheListOnlyReloadsItsDetail()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({1})));
    f.service.on(u"GET"_s, u"/setlist/8"_s,
                 FakeReply::json(200, envelope(detailJson(8, Json::array({entryJson(1, 2)})))));
    f.service.on(
        u"GET"_s, u"/setlist/1"_s,
        FakeReply::json(200, envelope(withActiveSession(detailJson(1, Json::array()), true))));
    Collection c(f);
    QVERIFY(c.load());
    // Set 8 isn't in the list. Its detail is read once, and the set is not added to the rows.
    QVERIFY(settle(c.holder().refreshSetlist(8)).value);
    QCOMPARE(c.ids(), QList<qint64>({1}));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/8"_s), 1);

    // Set 1 is in the list, so the detail's answer updates its row: the active session shows, and
    // the empty "songs" array gives a song count of 0.
    QVERIFY(settle(c.holder().refreshSetlist(1)).value);
    QVERIFY(c.row(1)->hasActiveSession());
    QCOMPARE(c.row(1)->songCount(), 0);
}

void SetlistsCollectionTest::signedOutListsNothing()
{
    // No email means nobody is signed in. The load still completes, with an empty list and without
    // asking the service.
    SetlistsFixture f({}, std::nullopt);
    Collection c(f);
    const auto rows = settle(c.holder().future());
    QCOMPARE(rows.value->size(), 0);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), 0);
}

void SetlistsCollectionTest::createdSetIsAppended()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({1})));
    // The list answer holds set 1 alone however often it is asked for, so 12 in the result can
    // come from nowhere but the answer to this POST.
    f.service.on(u"POST"_s, u"/setlist"_s,
                 FakeReply::json(200, envelope(setlistRowJson(12, u"New"_s))));
    Collection c(f);
    QVERIFY(c.load());
    const auto created = settle(c.holder().createSetlist(std::nullopt, {.title = u"New"_s}));
    QCOMPARE(created.value->id(), 12);
    QCOMPARE(c.ids(), QList<qint64>({1, 12}));
}

void SetlistsCollectionTest::cleanupReadsOnlyWhatIsLoaded()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(200, listOf({setlistRowJson(1, u"a"_s, 3), setlistRowJson(2)})));
    // Song 8 fills the first and third entries and song 9 the second, so the song ids gathered
    // below have a duplicate to drop.
    f.service.on(
        u"GET"_s, u"/setlist/1"_s,
        FakeReply::json(
            200, envelope(detailJson(
                     1, Json::array({entryJson(4, 8), entryJson(5, 9), entryJson(6, 8)}), 3))));
    // Nothing has loaded the list yet. The calls that follow must find nothing and must not start
    // a load just to clean up.
    SetlistCleanup cleanup(f.container());
    QCOMPARE(cleanup.cachedSetlistIds(3), QList<qint64>());
    QCOMPARE(cleanup.cachedSongIdsOfSetlists({1}), QList<qint64>());
    cleanup.removeCachedSetlistsByOrganization(3);
    cleanup.refreshSetlistsSilently();
    // Gives a request started by mistake the time to go out, so that the count of 0 means
    // something.
    f.registry.settle();
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), 0);

    Collection c(f);
    QVERIFY(c.load());
    QVERIFY(settle(f.container().notifier(setlistDetailApiProvider(1)).future()).value);
    QCOMPARE(cleanup.cachedSetlistIds(3), QList<qint64>({1}));
    // Entries with songs 8, 9 and 8 give 8 and 9, in order of first appearance. The detail of set
    // 2 was never loaded, so it adds nothing and isn't fetched.
    QCOMPARE(cleanup.cachedSongIdsOfSetlists({1, 2}), QList<qint64>({8, 9}));
    cleanup.removeCachedSetlistsByOrganization(3);
    // Works on the id alone: set 1 has just been purged from the rows, and its chat still ends up
    // revoked.
    cleanup.revokeSetlistChat(1);
    QCOMPARE(c.ids(), QList<qint64>({2}));
    QVERIFY(f.container().read(setlistChatAccessRevocationProvider).isRevoked(1));
}

void SetlistsCollectionTest::songChangesMarkTheListsStale()
{
    // The feature's own overrides connect the ports used below to the set list code.
    SetlistsFixture f(setlistsProviderOverrides());
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({1})));
    Collection c(f);
    QVERIFY(c.load());
    // The provider's value is a function, which is then called with the container. The list is
    // subscribed, so marking it stale brings a second request.
    f.container().read(setlistViewsInvalidationProvider)(f.container());
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist"_s) == 2; }));
    QVERIFY(f.container().read(setlistCleanupPortProvider)->cachedSetlistIds(3).isEmpty());
}

void SetlistsCollectionTest::shellLoadsDetailsAndRefreshes()
{
    std::vector<Override> overrides = setlistsProviderOverrides();
    // Puts the set lists' real data port in the place where the shell looks for it.
    overrides.push_back(setlistsPortProvider.overrideWithValue(setlistsDataPort()));
    SetlistsFixture f(std::move(overrides));
    f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                         {FakeReply::json(503, Json{{"code", "BUSY"}}),
                          FakeReply::json(200, envelope(twiceSongEightLike()))});
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rowsOf({5})));
    const SetlistsPort port = f.container().read(setlistsPortProvider);
    // The first answer is a 503. Had this failure been kept, the second call would return it as
    // well and never reach the 200.
    QVERIFY(settle(port.loadDetail(f.container(), 5)).error);
    // The failed detail is asked for again, not handed back.
    const auto detail = settle(port.loadDetail(f.container(), 5));
    // Two entries of the same song count as two.
    QCOMPARE(detail.value->songs().size(), 2);
    // Lists not made yet are asked for once, not loaded and refreshed side by side.
    port.refreshSilently(f.container());
    // The list must have arrived before the next refresh, otherwise the two could not be told
    // apart in the count below.
    QVERIFY(f.waitUntil([&] { return f.container().read(setlistsApiProvider).hasValue(); }));
    // A refresh asked for after the load has come back is the second request, not the third.
    settle(f.container().notifier(setlistsApiProvider).refreshSilently());
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), 2);

    // The homes watch the list and the counts through the shell.
    auto watchList = f.container().subscribe(setlistsApiPortProvider, [] {});
    // The port may give no list or one still loading at first, so all three conditions are polled
    // together.
    QVERIFY(f.waitUntil([&] {
        const auto list = f.container().read(setlistsApiPortProvider);
        return list && list->hasValue() && list->value().size() == 1;
    }));
    auto watchCount = f.container().subscribe(setlistSongCountPortProvider(5), [] {});
    // The count follows the entries in the detail of set 5, so the song that appears twice is
    // counted twice.
    QVERIFY(f.waitUntil([&] { return f.container().read(setlistSongCountPortProvider(5)) == 2; }));
    port.invalidateSetlists(f.container());
    // The list is being watched, so invalidating it leads to another read. At least three are
    // asked for, since the exact number isn't the point here.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist"_s) >= 3; }));
}

// No window is needed, so this runs on a plain core application, whose event loop still drives the
// delayed answers.
QTEST_GUILESS_MAIN(SetlistsCollectionTest)
#include "test_setlists_collection.moc"
