/*
 * Tests the song side of setlists: moving, selecting and removing entries, applying song updates,
 * refreshing, chat access, and the counts and lists that screens show. Tests that need providers
 * build a SetlistsFixture, queue canned replies on its fake service, fetch a notifier from its
 * container, then check the notifier's state and the requests that went out. Replies are queued
 * before the call that consumes them, and a sequence is handed out in request order. settle waits
 * for a task and gives its value or error, while start lets it run so that a test can act in
 * between. The pure functions are called directly on entries built from JSON.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/active_setlist_detail_ids.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_notifier.h"
#include "features/setlists/application/setlist_song_count.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlist_song_order.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/domain/setlist_chat_access.h"
#include "setlists_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

// Stands at global scope because the macro specialises a Qt template. It makes the enum known to
// the meta-type system, which QtTest uses for the type of the mode column in the chat table.
Q_DECLARE_METATYPE(melodeck::SetlistChatAccessMode)

namespace {

// Entry id and song id are the same number here, so idsOf alone identifies an entry in lists made
// by this helper.
QList<SetlistSongResponse> entries(std::initializer_list<qint64> ids)
{
    QList<SetlistSongResponse> list;
    for (const qint64 id : ids)
        list.append(SetlistSongResponse::fromJson(entryJson(id, id)));
    return list;
}

// Reduces a list to its entry ids in order, so a comparison checks positions and ignores the other
// fields. A song that stands in the set twice still gives two different ids.
QList<qint64> idsOf(const QList<SetlistSongResponse> &list)
{
    QList<qint64> ids;
    for (const SetlistSongResponse &entry : list)
        ids.append(entry.id());
    return ids;
}

// The title defaults to New, unlike the Song 8 and Song 9 of the loaded entries, so a list of
// titles shows which entries were replaced. The version goes in through the JSON because it
// decides whether an update is accepted.
SongResponse songAt(qint64 id, qint64 version, const QString &title = QStringLiteral("New"))
{
    Json song = songJson(id, title);
    song["version"] = version;
    return SongResponse::fromJson(song);
}

// Song 8 twice (entries 31 and 32) and song 9 once, each at version 5.
Json twiceSongEight()
{
    return detailJson(5, Json::array({entryJson(31, 8, 0, 0, 5), entryJson(32, 8, 1, 0, 5),
                                      entryJson(33, 9, 2, 0, 5)}));
}

// Holds a subscription to the resolved songs of setlist 5 for as long as it lives, so the notifier
// under test stays in use between calls. It refers to the fixture without owning it, so the
// fixture must be declared first and outlive it.
struct Resolved
{
    explicit Resolved(SetlistsFixture &fixture)
        : f(fixture), keep(f.container().subscribe(resolvedSetlistSongsProvider(5), [] {}))
    {
    }
    // Looked up in the container on each call instead of being stored, so there is no reference
    // here that could outlast the notifier.
    ResolvedSetlistSongsNotifier &holder()
    {
        return f.container().notifier(resolvedSetlistSongsProvider(5));
    }
    // Waits for the first load and is false when that ends in an error. Tests that then read
    // value() check this first.
    bool load() { return settle(holder().future()).value.has_value(); }
    // Reads the songs from the current state, not from the setlist detail next to them. It needs a
    // state that has a value.
    QStringList titles()
    {
        QStringList list;
        for (const SetlistSongResponse &entry : holder().state().value().songs)
            list.append(entry.toSongResponse().title());
        return list;
    }

    SetlistsFixture &f;
    Subscription keep;
};

} // namespace

// QtTest runs the private slots as tests and calls a slot ending in _data first to fill the table
// for its namesake. The class has no members, so nothing carries over from one test to the next.
class SetlistsSongsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dragMovesToTheGapBeforeTheDrop_data();
    void dragMovesToTheGapBeforeTheDrop();
    void selectionModeKeepsThenEmptiesTheSelection();
    void reorderStoresTheNewOrder();
    void storedChangeIsNotFailedByItsReload();
    void emptyRemovalSendsNothingAndEndsSelection();
    void refusedRemovalKeepsTheSelection();
    void songUpdatesReplaceByVersion_data();
    void songUpdatesReplaceByVersion();
    void updateOfASongNotInTheSetChangesNothing();
    void refreshOvertakenByAnUpdateLeavesTheState();
    void refreshOvertakenByARefreshEndsWithIt();
    void failedRefreshRestoresOrFails();
    void detailCopyCountsItsSongs();
    void chatAccessModes_data();
    void chatAccessModes();
    void revocationsBySetOrConversation();
    void detailStaysShownUntilTheLastScopeHides();
    void songCountFromTheListOrTheDetail();
    void songsShownByTheDetailScreens();
};

// The target is a gap in the list as it was before the move. Moving down, the removed entry shifts
// the gap by one, so the entry lands on to - 1; moving up, it lands on to itself.
void SetlistsSongsTest::dragMovesToTheGapBeforeTheDrop_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<qint64>>("start");
    QTest::addColumn<QList<qint64>>("moved");

    QTest::newRow("last to the front")
        << 2 << 0 << QList<qint64>{1, 2, 3} << QList<qint64>{3, 1, 2};
    // Gap 2 lies directly below index 1. Taking the entry out turns it into index 1 again, so the
    // order stays 1, 2, 3.
    QTest::newRow("into its own gap") << 1 << 2 << QList<qint64>{1, 2, 3} << QList<qint64>{1, 2, 3};
    // Entry 2 leaves index 1, giving 1, 3, 4, 5. Gap 4 becomes index 3, so the entry goes in
    // before 5.
    QTest::newRow("1 to 4 of five lands on 3")
        << 1 << 4 << QList<qint64>{1, 2, 3, 4, 5} << QList<qint64>{1, 3, 4, 2, 5};
    // Nothing in front of gap 1 is removed, so there is no shift: entry 5 goes in at index 1 and
    // pushes 2, 3 and 4 down.
    QTest::newRow("4 to 1 lands on 1")
        << 4 << 1 << QList<qint64>{1, 2, 3, 4, 5} << QList<qint64>{1, 5, 2, 3, 4};
    QTest::newRow("0 to 3") << 0 << 3 << QList<qint64>{1, 2, 3, 4} << QList<qint64>{2, 3, 1, 4};
    QTest::newRow("3 to 0") << 3 << 0 << QList<qint64>{1, 2, 3, 4} << QList<qint64>{4, 1, 2, 3};
}

void SetlistsSongsTest::dragMovesToTheGapBeforeTheDrop()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<qint64>, start);
    QFETCH(QList<qint64>, moved);

    QList<SetlistSongResponse> list;
    for (const qint64 id : start)
        list.append(SetlistSongResponse::fromJson(entryJson(id, id)));
    // This copy keeps the starting order even if the call were to change list, as QList detaches
    // on write. The last comparison uses it to show that the reorder returns a new list and leaves
    // its input alone.
    const QList<SetlistSongResponse> before = list;
    QCOMPARE(idsOf(reorderSetlistSongsOptimistically(list, from, to)), moved);
    QCOMPARE(idsOf(list), idsOf(before));
}

void SetlistsSongsTest::selectionModeKeepsThenEmptiesTheSelection()
{
    SetlistsFixture f;
    SetlistNotifier &songs = f.container().notifier(setlistNotifierProvider(5));
    // Selected before the mode is switched on: entering the mode has to keep this entry, so a
    // selection can begin with the entry that triggered it.
    songs.toggleSetlistSongSelection(12);
    songs.toggleSelectionMode();
    QCOMPARE(songs.state().selectedSetlistSongIds, QList<qint64>({12}));
    QVERIFY(songs.state().isSelectionMode);
    // In the mode a toggle adds an entry that is missing and removes one that is present, so 12
    // followed by 14 and 12 again leaves only 14.
    songs.toggleSetlistSongSelection(14);
    songs.toggleSetlistSongSelection(12);
    QCOMPARE(songs.state().selectedSetlistSongIds, QList<qint64>({14}));
    // Leaving the mode drops the remaining selection too. The comparison with a default state
    // covers every field that takes part in equality, not just the two checked above.
    songs.toggleSelectionMode();
    QCOMPARE(songs.state(), SetlistState{});
}

void SetlistsSongsTest::reorderStoresTheNewOrder()
{
    SetlistsFixture f;
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s, FakeReply::json(200, envelope(nullptr)));
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, Json::array()))));
    SetlistNotifier &songs = f.container().notifier(setlistNotifierProvider(5));
    // Moving index 2 to gap 0 turns 1, 2, 3 into 3, 1, 2. The request lists the whole set in that
    // order, numbered from 0, not just the entry that moved.
    QVERIFY(settle(songs.reorderSongs(2, 0, entries({1, 2, 3}))).value);
    QCOMPARE(bodiesOf(f.service, u"PUT"_s, u"/setlist/5/songs/reorder"_s),
             QStringList{uR"({"songs":[{"setlist_song_id":3,"order_index":0},)"
                         uR"({"setlist_song_id":1,"order_index":1},)"
                         uR"({"setlist_song_id":2,"order_index":2}]})"_s});
    // The stored order is followed by exactly one reload of the detail.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), 1);
}

// A change the server accepted counts as done even when reading the set back fails. Reporting an
// error here would invite the user to repeat a reorder or removal that has already been stored.
void SetlistsSongsTest::storedChangeIsNotFailedByItsReload()
{
    SetlistsFixture f;
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s, FakeReply::json(200, envelope(nullptr)));
    f.service.on(u"DELETE"_s, u"/setlist/5/songs/batch"_s, FakeReply::json(200, envelope(nullptr)));
    // The replies go out in order: the first 503 to the reload after the reorder, the second to
    // the one after the removal, and the 200 to the explicit read at the end.
    f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                         {FakeReply::json(503, Json{{"code", "UNAVAILABLE"}}),
                          FakeReply::json(503, Json{{"code", "UNAVAILABLE"}}),
                          FakeReply::json(200, envelope(detailJson(5, Json::array())))});
    SetlistNotifier &songs = f.container().notifier(setlistNotifierProvider(5));
    QVERIFY(settle(songs.reorderSongs(0, 2, entries({1, 2}))).value);

    songs.toggleSelectionMode();
    songs.toggleSetlistSongSelection(2);
    QVERIFY(settle(songs.removeSelectedFromSetlist()).value);
    // The selection is cleared although the reload failed, because the DELETE itself succeeded.
    QCOMPARE(songs.state(), SetlistState{});
    // The detail stays invalidated: its next read asks again.
    QVERIFY(settle(f.container().notifier(setlistDetailApiProvider(5)).future()).value);
    // Three reads in total: two failed reloads and the later one. A smaller count would mean that
    // the last read was answered from an earlier result.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), 3);
}

// With nothing selected the removal still succeeds, reloads the detail once and leaves selection
// mode, but no DELETE with an empty id list is sent.
void SetlistsSongsTest::emptyRemovalSendsNothingAndEndsSelection()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, Json::array()))));
    SetlistNotifier &songs = f.container().notifier(setlistNotifierProvider(5));
    songs.toggleSelectionMode();
    QVERIFY(settle(songs.removeSelectedFromSetlist()).value);
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/5/songs/batch"_s), 0);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), 1);
    QVERIFY(!songs.state().isSelectionMode);
}

// After a refusal the ids and the mode stay as they were, so the user can try again without
// selecting everything anew.
void SetlistsSongsTest::refusedRemovalKeepsTheSelection()
{
    SetlistsFixture f;
    f.service.on(u"DELETE"_s, u"/setlist/5/songs/batch"_s,
                 FakeReply::json(403, Json{{"code", "ORG_INSUFFICIENT_PERMISSIONS"}}));
    SetlistNotifier &songs = f.container().notifier(setlistNotifierProvider(5));
    songs.toggleSelectionMode();
    songs.toggleSetlistSongSelection(9);
    songs.toggleSetlistSongSelection(7);
    QVERIFY(settle(songs.removeSelectedFromSetlist()).error);
    // The ids are sent in the order they were selected, 9 before 7, and are not sorted.
    QCOMPARE(bodiesOf(f.service, u"DELETE"_s, u"/setlist/5/songs/batch"_s),
             QStringList{u"{\"setlist_song_ids\":[9,7]}"_s});
    QCOMPARE(songs.state().selectedSetlistSongIds, QList<qint64>({9, 7}));
    QVERIFY(songs.state().isSelectionMode);
}

// The loaded entries are at version 5. An update is taken when its version is at least that, and
// an empty only set means that all entries of the song may be replaced.
void SetlistsSongsTest::songUpdatesReplaceByVersion_data()
{
    QTest::addColumn<qint64>("version");
    QTest::addColumn<QList<qint64>>("only");
    QTest::addColumn<QStringList>("titles");

    const QString old = u"Song 8"_s;
    // An equal version is accepted, so 5 over 5 still replaces both entries of song 8. Song 9 has
    // another id and keeps its title.
    QTest::newRow("same version, every entry")
        << qint64(5) << QList<qint64>{} << QStringList{u"New"_s, u"New"_s, u"Song 9"_s};
    // Version 6 would be new enough for both entries, but the restriction leaves entry 31 with its
    // old title.
    QTest::newRow("only entry 32")
        << qint64(6) << QList<qint64>{32} << QStringList{old, u"New"_s, u"Song 9"_s};
    // Version 4 is below 5, so no entry changes and applySongUpdate returns false.
    QTest::newRow("an older version")
        << qint64(4) << QList<qint64>{} << QStringList{old, old, u"Song 9"_s};
}

void SetlistsSongsTest::songUpdatesReplaceByVersion()
{
    QFETCH(qint64, version);
    QFETCH(QList<qint64>, only);
    QFETCH(QStringList, titles);

    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(twiceSongEight())));
    Resolved r(f);
    QVERIFY(r.load());
    const bool changed =
        r.holder().applySongUpdate(songAt(8, version), QSet<qint64>(only.cbegin(), only.cend()));
    QCOMPARE(changed, version >= 5);
    QCOMPARE(r.titles(), titles);
    // An applied update stamps the refresh time as a refresh does, and the songs inside the
    // setlist itself still number three: entries are replaced, not added or dropped.
    if (changed) {
        QVERIFY(r.holder().state().value().lastRefreshedAt);
        QCOMPARE(r.holder().state().value().setlist.songs().size(), 3);
    }
    const QList<SetlistSongResponse> songs = r.holder().state().value().songs;
    // An empty id set looks at all entries of the song. When entry 32 alone moves to version 6,
    // the highest is 6.
    QCOMPARE(highestSongVersionInSetlist(songs, 8, {}), changed ? version : 5);
    // Limited to entry 31, the result rises only if that entry was updated. In the row that
    // touches just entry 32 it stays 5, although the set holds a 6.
    QCOMPARE(highestSongVersionInSetlist(songs, 8, {31}), changed && only.isEmpty() ? version : 5);
    // A song that is not in the set gives 0 and not an error.
    QCOMPARE(highestSongVersionInSetlist(songs, 77, {}), 0);

    // An entry without an embedded song takes any version.
    const QList<SetlistSongResponse> bare{
        SetlistSongResponse::fromJson(entryJson(40, 8, 0, 0, std::nullopt))};
    // The flag reports whether anything was replaced, which the returned list does not say
    // directly. It starts false so that a true must come from the call.
    bool replaced = false;
    replaceUpdatedSongInSetlist(bare, songAt(8, 1), {}, &replaced);
    QVERIFY(replaced);
}

// An update for a foreign song returns false and emits no change, so listeners are not woken for
// nothing.
void SetlistsSongsTest::updateOfASongNotInTheSetChangesNothing()
{
    SetlistsFixture f;
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(twiceSongEight())));
    Resolved r(f);
    QVERIFY(r.load());
    QSignalSpy changes(&r.holder(), &NotifierBase::stateChanged);
    QVERIFY(!r.holder().applySongUpdate(songAt(77, 9)));
    QCOMPARE(changes.count(), 0);
    const QList<SetlistSongResponse> songs = r.holder().state().value().songs;
    const QList<SetlistSongResponse> same = replaceUpdatedSongInSetlist(songs, songAt(77, 9), {});
    // The returned list still shares its data with the input, which shows that no copy was made
    // when there was nothing to replace.
    QVERIFY(same.isSharedWith(songs));
}

// A local update made during a refresh wins over that refresh. Its late failure is neither
// reported to the caller nor allowed to put back the state from before the update.
void SetlistsSongsTest::refreshOvertakenByAnUpdateLeavesTheState()
{
    SetlistsFixture f;
    // The 200 ms delay keeps the refresh pending long enough for the update to be applied first.
    f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                         {FakeReply::json(200, envelope(twiceSongEight())),
                          FakeReply::json(503, Json{{"code", "UNAVAILABLE"}}).after(200ms)});
    Resolved r(f);
    QVERIFY(r.load());
    const auto refresh = start(r.holder().refresh());
    // The flag is already set when start returns, before any reply has come in.
    QVERIFY(r.holder().state().value().isRefreshing);
    QVERIFY(r.holder().applySongUpdate(songAt(9, 6)));
    QVERIFY(f.waitUntil([&] { return refresh->finished; }));
    QVERIFY(!refresh->error);
    // Song 9 keeps the title of the update at version 6. Restoring the state saved at the start of
    // the refresh would bring back Song 9.
    QCOMPARE(r.titles(), QStringList({u"Song 8"_s, u"Song 8"_s, u"New"_s}));
}

// A refresh that a later one takes over (a live event's, then an accepted request's) returns
// only once the later one has applied its detail: its caller never reads the set as it was.
void SetlistsSongsTest::refreshOvertakenByARefreshEndsWithIt()
{
    SetlistsFixture f;
    // The fourth entry marks the reply of the later refresh: three titles would mean the first
    // one's detail was applied, four the second one's.
    Json four = twiceSongEight();
    four["songs"].push_back(entryJson(34, 9, 3, 0, 5));
    f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                         {FakeReply::json(200, envelope(twiceSongEight())),
                          FakeReply::json(200, envelope(twiceSongEight())).after(100ms),
                          FakeReply::json(200, envelope(four)).after(300ms)});
    Resolved r(f);
    QVERIFY(r.load());
    const auto first = start(r.holder().refresh());
    // Two requests are the initial load and the first refresh. Waiting for them ensures that the
    // first refresh takes the 100 ms reply and the second the 300 ms one.
    QVERIFY(f.service.waitForRequests(2));
    const auto second = start(r.holder().refresh());
    QVERIFY(f.waitUntil([&] { return first->finished; }));
    QVERIFY(!first->error);
    // Checked as soon as the first refresh ends, before waiting for the second, since the first
    // caller must already see the new set.
    QCOMPARE(r.titles().size(), 4);
    QVERIFY(f.waitUntil([&] { return second->finished; }));
    QVERIFY(!second->error);
}

// What a failed refresh leaves behind depends on whether there was a value before: with one, the
// old songs come back and just the caller sees the error; without one, the state itself becomes an
// error.
void SetlistsSongsTest::failedRefreshRestoresOrFails()
{
    {
        SetlistsFixture f;
        f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                             {FakeReply::json(200, envelope(twiceSongEight())),
                              FakeReply::json(503, Json{{"code", "UNAVAILABLE"}})});
        Resolved r(f);
        QVERIFY(r.load());
        QVERIFY(settle(r.holder().refresh()).error);
        QVERIFY(r.holder().state().hasValue() && !r.holder().state().hasError());
        QVERIFY(!r.holder().state().value().isRefreshing);
        QCOMPARE(r.titles().size(), 3);
    }
    {
        SetlistsFixture f;
        f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(503, Json{{"code", "BUSY"}}));
        Resolved r(f);
        // No load succeeded beforehand, so there is nothing to fall back on.
        QVERIFY(settle(r.holder().refresh()).error);
        QVERIFY(r.holder().state().hasError());
        QVERIFY(!r.holder().state().hasValue());
    }
    {
        // A refresh that succeeds stamps its time.
        SetlistsFixture f;
        f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(twiceSongEight())));
        Resolved r(f);
        QVERIFY(r.load());
        // The first load leaves the time empty; it is set by a refresh or an applied update.
        QVERIFY(!r.holder().state().value().lastRefreshedAt);
        QVERIFY(settle(r.holder().refresh()).value);
        // The time comes from the fixture's clock, converted to local time, so the comparison can
        // be exact.
        QCOMPARE(*r.holder().state().value().lastRefreshedAt, f.now().toLocalTime());
    }
}

// A copy that replaces the songs counts them anew: three entries give 3, not the 10 the server
// sent. Fields that are not named, such as the organization, are carried over.
void SetlistsSongsTest::detailCopyCountsItsSongs()
{
    Json json = detailJson(5, Json::array());
    json["song_count"] = 10;
    json["organization_id"] = 4;
    const SetlistDetailResponse detail = SetlistDetailResponse::fromJson(json);
    const SetlistDetailResponse copy =
        copySetlistDetail(detail, {.songs = entries({1, 2, 3}), .title = u"Renamed"_s});
    QCOMPARE(copy.songCount(), 3);
    QCOMPARE(copy.title(), u"Renamed"_s);
    QCOMPARE(copy.organizationId(), 4);
    // A count that is given explicitly is used as it is.
    QCOMPARE(copySetlistDetail(detail, {.songCount = 7}).songCount(), 7);
    // With no changes the server's 10 stays, even though the song list is empty: the count is
    // derived only when songs are passed.
    QCOMPARE(copySetlistDetail(detail, {}).songCount(), 10);
}

// Being signed in and having a chat are both needed before participation matters. If either is
// missing, the mode is hidden even for a participant.
void SetlistsSongsTest::chatAccessModes_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("chatAvailable");
    QTest::addColumn<bool>("participant");
    QTest::addColumn<SetlistChatAccessMode>("mode");

    QTest::newRow("participant") << true << true << true << SetlistChatAccessMode::open;
    QTest::newRow("not yet joined") << true << true << false << SetlistChatAccessMode::joinRequired;
    QTest::newRow("no chat") << true << false << true << SetlistChatAccessMode::hidden;
    QTest::newRow("nobody signed in") << false << true << true << SetlistChatAccessMode::hidden;
}

void SetlistsSongsTest::chatAccessModes()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, chatAvailable);
    QFETCH(bool, participant);
    QFETCH(SetlistChatAccessMode, mode);

    Json json = setlistRowJson(5, u"Set"_s, 4);
    json["chat_available"] = chatAvailable;
    json["is_chat_participant"] = participant;
    const SetlistResponse setlist = SetlistResponse::fromJson(json);
    const std::optional<UserResponse> user =
        signedIn ? std::optional(UserResponse::fromJson(meJson())) : std::nullopt;
    QCOMPARE(setlistChatAccessMode(setlist, user), mode);
    // Access needs the open mode, while an action is allowed in joinRequired too, because joining
    // is itself something the user does from there.
    QCOMPARE(canCurrentUserAccessSetlistChat(setlist, user), mode == SetlistChatAccessMode::open);
    QCOMPARE(canCurrentUserRunSetlistChatAction(setlist, user),
             mode != SetlistChatAccessMode::hidden);
}

// A setlist id and a conversation id are recorded independently, and a match on either one counts
// as revoked.
void SetlistsSongsTest::revocationsBySetOrConversation()
{
    SetlistsFixture f;
    auto &revocations = f.container().notifier(setlistChatAccessRevocationProvider);
    revocations.revoke(12, 40);
    QVERIFY(revocations.state().isRevoked(std::nullopt, 40));
    // Setlist 13 was never revoked, but conversation 40 was, and that is enough. Without the
    // conversation, the same setlist is not revoked.
    QVERIFY(revocations.state().isRevoked(13, 40));
    QVERIFY(!revocations.state().isRevoked(13));
    // Clearing by setlist alone leaves the conversation's entry in place, so conversation 40 stays
    // revoked until it is named as well.
    revocations.clear(12);
    QVERIFY(!revocations.state().isRevoked(12));
    QVERIFY(revocations.state().isRevoked(std::nullopt, 40));
    revocations.revoke(12);
    // Naming both removes both entries, including the conversation left over from the first
    // revocation.
    revocations.clear(12, 40);
    QCOMPARE(revocations.state(), SetlistChatAccessRevocationState{});
}

// Several scopes can show the same setlist, and its id stays in the set until the last of them
// hides.
void SetlistsSongsTest::detailStaysShownUntilTheLastScopeHides()
{
    SetlistsFixture f;
    auto &shown = f.container().notifier(activeSetlistDetailIdsProvider);
    // Used for their addresses alone, as two distinct scope keys. Their values play no part.
    int first = 0;
    int second = 0;
    QSignalSpy changes(&shown, &NotifierBase::stateChanged);
    shown.show(&first, 7);
    shown.show(&second, 7);
    // Showing the same setlist again from the same scope is not counted twice: a single hide of
    // first is enough to release it.
    shown.show(&first, 7);
    QCOMPARE(changes.count(), 1);
    shown.hide(&first);
    QCOMPARE(shown.state(), QSet<qint64>{7});
    shown.hide(&second);
    QCOMPARE(shown.state(), QSet<qint64>());
    shown.hide(&second);
    // Two signals in all: one when 7 appears and one when it goes. Repeated shows, the first hide
    // and the extra hide at the end leave the set as it was.
    QCOMPARE(changes.count(), 2);
}

// A count found in the loaded list is used directly. Otherwise it is taken from the setlist's
// detail, which costs a request.
void SetlistsSongsTest::songCountFromTheListOrTheDetail()
{
    SetlistsFixture f;
    Json counted = setlistRowJson(4);
    counted["song_count"] = 4;
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(200, listOf({counted, setlistRowJson(5)})));
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(twiceSongEight())).after(100ms));
    auto keepList = f.container().subscribe(setlistsApiProvider, [] {});
    // The list has to be loaded before the counts are read, or setlist 4 would have no count to
    // take from it.
    QVERIFY(settle(f.container().notifier(setlistsApiProvider).future()).value);
    auto keep4 = f.container().subscribe(setlistSongCountApiProvider(4), [] {});
    auto keep5 = f.container().subscribe(setlistSongCountApiProvider(5), [] {});
    QCOMPARE(f.container().read(setlistSongCountApiProvider(4)), 4);
    // Reads 0 while the detail is still on its way. The 100 ms delay on that reply makes this
    // moment observable before the count turns into 3.
    QCOMPARE(f.container().read(setlistSongCountApiProvider(5)), 0);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/4"_s), 0);
    QVERIFY(f.waitUntil([&] { return f.container().read(setlistSongCountApiProvider(5)) == 3; }));
}

// Order of precedence: songs that are already resolved come first, otherwise the outcome of the
// detail decides.
void SetlistsSongsTest::songsShownByTheDetailScreens()
{
    using Detail = AsyncValue<SetlistDetailResponse>;
    const SetlistDetailResponse detail = SetlistDetailResponse::fromJson(twiceSongEight());
    // With the flag set the result is loading although the detail has arrived, so its unresolved
    // songs are not shown in the meantime.
    QVERIFY(resolvedSetlistSongsAsyncValue(Detail::data(detail), true, std::nullopt).isLoading());
    QCOMPARE(
        resolvedSetlistSongsAsyncValue(Detail::data(detail), false, std::nullopt).value().size(),
        3);
    QVERIFY(resolvedSetlistSongsAsyncValue(Detail::loading(), false, std::nullopt).isLoading());
    const auto failure = std::make_exception_ptr(std::runtime_error("no"));
    QVERIFY(resolvedSetlistSongsAsyncValue(Detail::error(failure), false, std::nullopt).hasError());
    ResolvedSetlistSongsState resolved;
    resolved.songs = entries({1});
    // One resolved song is shown even though the detail failed, so an error does not take away a
    // list that is already there.
    QCOMPARE(resolvedSetlistSongsAsyncValue(Detail::error(failure), false, resolved).value().size(),
             1);
}

// Runs on a QCoreApplication, which supplies the event loop for delayed replies without needing a
// display.
QTEST_GUILESS_MAIN(SetlistsSongsTest)
#include "test_setlists_songs.moc"
