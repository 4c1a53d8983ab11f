/*
 * Checks the state behind a single set list's page, without any QML of its own. The Detail fixture
 * registers one organisation, the user's role in it and the body of set 5, and open() then
 * completes a state and waits until songs and rights are loaded. Tests call the state's actions
 * and compare what it shows at once with what it shows after the service has replied, refused or
 * been read again. Chat and live features come in through ports that a test overrides, and delays
 * run on the registry's clock.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/ports/setlist_chat_port.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Entries 51 to 54 hold songs 101 to 104 at indexes 0 to 3. The two ranges differ so that a mix-up
// of entry id and song id shows.
Json fourSongs()
{
    return Json::array({entryJson(51, 101, 0), entryJson(52, 102, 1), entryJson(53, 103, 2),
                        entryJson(54, 104, 3)});
}

// One set list of organisation 4 (owned by the user, id 7) on the page of its own.
struct Detail : SetlistsFixture
{
    // `owner`: the user owns the organisation, else they are a member without rights.
    explicit Detail(Json detail = detailJson(5, fourSongs(), 4), bool owner = true,
                    std::vector<Override> overrides = {})
        : SetlistsFixture(std::move(overrides)), detailBody(std::move(detail))
    {
        // `owner` shows in two replies, the organisation's owner (7 or 99) and the role in the
        // member list below. They have to agree, or the user's rights would depend on which one is
        // asked.
        service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, envelope(Json::array({choirJson(4, "Choir", owner ? 7 : 99)}))));
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(
                       200, envelope(Json::array({Json{{"organization_id", 4},
                                                       {"user_id", 7},
                                                       {"status", "ACCEPTED"},
                                                       {"role", owner ? "OWNER" : "MEMBER"}}}))));
        // The list is empty, so the page finds no summary of set 5 and has to take everything from
        // the detail.
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
        service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detailBody)));
        container().notifier(appToastProvider).attachHost();
        // Has to precede open(): the state reaches the container through the engine's context.
        setContainerForEngine(engine, container());
    }
    SetlistDetailScreenState &open()
    {
        state = std::make_unique<SetlistDetailScreenState>();
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        // The id is set before componentComplete(), as QML would do it, so the first load already
        // asks for set 5.
        state->setSetlistId(5);
        state->componentComplete();
        // Songs alone aren't enough: membership loads by a request of its own, and the rights that
        // tests check depend on it. A personal set has no membership to wait for, hence the second
        // half of the condition.
        QTest::qWaitFor([this] {
            settle();
            return state->songsState() == u"value"_s &&
                   (state->isMember() || !state->isOrganizationSet());
        });
        return *state;
    }
    // Entry ids in the shown order, for instance 51 and not song 101.
    QList<qint64> shownIds()
    {
        QList<qint64> ids;
        for (const SetlistSongResponse &song : state->shownSongs())
            ids.append(song.id());
        return ids;
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    // Kept as a member so that a test can serve the same body again from a reply sequence.
    Json detailBody;
    // Declared before `state`, so it is destroyed after it and the state's context outlives the
    // state.
    QQmlEngine engine;
    std::unique_ptr<SetlistDetailScreenState> state;
};

} // namespace

class SetlistsDetailStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the tests. A fixed zone keeps local dates from depending on the machine.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }
    // Runs before each test and each data row. Toasts, titles and confirmations are compared as
    // English text.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void reorderShowsAtOnceAndSettlesHalfASecondAfter();
    void refusedReorderReturnsToTheServiceOrder();
    void longPressSelectsAndTapOpensInTheShownOrder();
    void assignMeTurnsIntoTheUserAndBackOnFailure();
    void memberWithoutRightsRemovesOnlyThemselfQuietly();
    void failedParticipantSaveReloadsTheSet();
    void accessLossClosesOnce();
    void liveRulesFollowTheLivePort_data();
    void liveRulesFollowTheLivePort();
    void overflowDimsWhatCannotBeDone();
    void opensWithoutASummaryAndRetriesAfterAnError();
    void emptySetTellsWhetherTheLibraryHasSongs();
};

void SetlistsDetailStateTest::reorderShowsAtOnceAndSettlesHalfASecondAfter()
{
    Detail f;
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s, FakeReply::json(200, envelope(nullptr)));
    SetlistDetailScreenState &detail = f.open();
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 52, 53, 54}));

    // The target counts positions before the move: 4 is the gap after the last of four songs.
    // Entry 52 leaves index 1 and lands at the end, giving 51, 53, 54, 52.
    detail.reorderSongs(1, 4);
    // Checked with no settling in between, so the new order shows before the service has replied.
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 53, 54, 52}));
    QVERIFY(detail.isReorderPending());
    QTRY_COMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/reorder"_s), 1);
    // The detail reloads after the write (still in the old order here): the local one stays.
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) >= 2);
    f.settle();
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 53, 54, 52}));
    // The local order is held for 500 ms after the write. At 499 ms it still stands; the next
    // millisecond lets it go.
    f.registry.clock.advance(499ms);
    f.settle();
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 53, 54, 52}));
    f.registry.clock.advance(1ms);
    f.settle();
    QVERIFY(!detail.isReorderPending());
    // The fake service never changes its body, so falling back to 51, 52, 53, 54 proves that the
    // shown order now comes from the service again.
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 52, 53, 54}));
}

void SetlistsDetailStateTest::refusedReorderReturnsToTheServiceOrder()
{
    Detail f;
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s,
                 FakeReply::json(500, Json{{"detail", "Nope"}}));
    SetlistDetailScreenState &detail = f.open();
    // Counted after opening, so that the last check needs a read made because of the refusal.
    const int loads = f.service.count(u"GET"_s, u"/setlist/5"_s);

    detail.reorderSongs(0, 4);
    // Entry 51 goes from the front to the end.
    QCOMPARE(f.shownIds(), (QList<qint64>{52, 53, 54, 51}));
    // Unlike after a successful write, the clock isn't advanced here: a refusal drops the local
    // order without the half second.
    QTRY_VERIFY(!detail.isReorderPending());
    QCOMPARE(f.shownIds(), (QList<qint64>{51, 52, 53, 54}));
    QCOMPARE(f.toast(), u"Something went wrong on our side. Please try again later."_s);
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) > loads);
}

void SetlistsDetailStateTest::longPressSelectsAndTapOpensInTheShownOrder()
{
    Detail f;
    SetlistDetailScreenState &detail = f.open();
    // Takes the index in the shown order, while the selection holds entry ids: index 1 is entry
    // 52.
    detail.longPressSong(1);
    QVERIFY(detail.isSelectionMode());
    QCOMPARE(detail.selectedIds(), (QVariantList{52}));
    // In selection mode a tap ticks the song, which makes two selected.
    detail.tapSong(2);
    QCOMPARE(detail.selectedCount(), 2);
    // Leaving the mode also clears the selection, so no ticks wait for the next time.
    detail.toggleSelectionMode();
    QVERIFY(!detail.isSelectionMode());
    QCOMPARE(detail.selectedCount(), 0);
}

void SetlistsDetailStateTest::assignMeTurnsIntoTheUserAndBackOnFailure()
{
    Detail f;
    // The first attempt is refused and the second accepted, so one test covers the way back and
    // the way through.
    f.service.onSequence(u"POST"_s, u"/setlist/5/participants"_s,
                         {FakeReply::json(500, Json{{"detail", "No"}}),
                          FakeReply::json(200, envelope(participantJson(7)))});
    SetlistDetailScreenState &detail = f.open();
    QVariantList items = detail.participantItems();
    QCOMPARE(items.size(), 1);
    // With no participants the list isn't empty: it holds the slot by which the user can assign
    // themself.
    QVERIFY(items.first().toMap().value(u"slot"_s).toBool());

    detail.assignMe();
    items = detail.participantItems();
    QCOMPARE(items.size(), 1);
    // The slot has turned into user 7 before any reply came in; the size of 1 shows that it was
    // replaced, not joined by a second item.
    QVERIFY(!items.first().toMap().value(u"slot"_s).toBool());
    QCOMPARE(items.first().toMap().value(u"userId"_s).toLongLong(), 7);
    QTRY_COMPARE(f.toast(), u"Something went wrong on our side. Please try again later."_s);
    // The refusal brings the slot back.
    QTRY_VERIFY(detail.participantItems().first().toMap().value(u"slot"_s).toBool());

    detail.assignMe();
    // 107 is the id of the participant in the service's reply. Waiting for it shows that the row
    // from the service has taken over from the one shown in advance.
    QTRY_COMPARE(detail.participantItems()
                     .first()
                     .toMap()
                     .value(u"participant"_s)
                     .toMap()
                     .value(u"id"_s)
                     .toLongLong(),
                 107);
    // No chat port is given in this test, and the count is then 0.
    QCOMPARE(detail.unreadCount(), 0);
}

void SetlistsDetailStateTest::memberWithoutRightsRemovesOnlyThemselfQuietly()
{
    Json body = detailJson(5, fourSongs(), 4);
    body["participants"] = Json::array({participantJson(7), participantJson(30, "Ben")});
    // `false` makes the user an ordinary member, so the right to remove comes from being the
    // participant and not from a role.
    Detail f(body, false);
    f.service.on(u"DELETE"_s, u"/setlist/5/participants/7"_s,
                 FakeReply::json(200, envelope(nullptr)));
    SetlistDetailScreenState &detail = f.open();
    const QVariantList items = detail.participantItems();
    QCOMPARE(items.size(), 2);
    QVERIFY(items.at(0).toMap().value(u"removable"_s).toBool());
    // Ben's entry can't be removed by someone without rights.
    QVERIFY(!items.at(1).toMap().value(u"removable"_s).toBool());
    // Leaving is asked in the second person, someone else's removal by their name.
    QCOMPARE(detail.removeParticipantConfirmation(7).value(u"message"_s).toString(),
             u"You will no longer take part in this set list."_s);
    QCOMPARE(detail.removeParticipantConfirmation(30).value(u"message"_s).toString(),
             u"Ben Lee will no longer take part in this set list."_s);

    detail.removeParticipant(7);
    QTRY_COMPARE(f.service.count(u"DELETE"_s, u"/setlist/5/participants/7"_s), 1);
    f.settle();
    // Leaving succeeds without a toast.
    QCOMPARE(f.toast(), QString());
    // The fake's body still lists user 7, so the slot in their place comes from the page's own
    // change and not from a set read again.
    QCOMPARE(detail.participantItems().size(), 2); // the assign-me slot is back
    QVERIFY(detail.participantItems().first().toMap().value(u"slot"_s).toBool());
}

void SetlistsDetailStateTest::failedParticipantSaveReloadsTheSet()
{
    Json body = detailJson(5, fourSongs(), 4);
    body["participants"] = Json::array({participantJson(30, "Ben"), participantJson(31, "Cy")});
    Detail f(body);
    f.service.on(u"POST"_s, u"/setlist/5/participants"_s,
                 FakeReply::json(200, envelope(participantJson(40, "Dee"))));
    f.service.on(u"DELETE"_s, u"/setlist/5/participants/30"_s,
                 FakeReply::json(200, envelope(nullptr)));
    f.service.on(u"DELETE"_s, u"/setlist/5/participants/31"_s,
                 FakeReply::json(500, Json{{"detail", "No"}}));
    SetlistDetailScreenState &detail = f.open();
    const int loads = f.service.count(u"GET"_s, u"/setlist/5"_s);
    QSignalSpy saved(&detail, &SetlistDetailScreenState::participantsSaved);

    // The argument is the full list wanted, not an addition. From 30 and 31 to 40 means adding Dee
    // and removing Ben and Cy.
    detail.saveParticipants({40});
    QTRY_COMPARE(saved.size(), 1);
    // The signal carries whether all changes went through; one failure among three is enough for
    // false.
    QCOMPARE(saved.first().first().toBool(), false);
    QStringList order;
    // GETs are left out, as their timing isn't the point; what counts is that the addition
    // precedes both removals.
    for (const RecordedRequest &request : f.service.requests())
        if (request.method != u"GET"_s)
            order.append(request.method + u' ' + request.path);
    QCOMPARE(order,
             (QStringList{u"POST /setlist/5/participants"_s, u"DELETE /setlist/5/participants/30"_s,
                          u"DELETE /setlist/5/participants/31"_s}));
    // Two of the changes took effect: the set is read again to show them.
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) > loads);
}

void SetlistsDetailStateTest::accessLossClosesOnce()
{
    Detail f;
    SetlistDetailScreenState &detail = f.open();
    QSignalSpy closing(&detail, &SetlistDetailScreenState::closeRequested);
    // A loss names the organisation concerned and has a sequence number. The same loss arrives
    // twice below and may close the page once.
    OrganizationAccessLoss loss;
    loss.sequence = 1;
    loss.organizationId = 4;
    detail.closeForAccessLoss(loss);
    detail.closeForAccessLoss(loss);
    f.settle();
    QCOMPARE(closing.size(), 1);

    // A loss in organisation 9 doesn't concern a set of organisation 4. It needs a second fixture,
    // because the first page has already asked to close.
    OrganizationAccessLoss other;
    other.sequence = 2;
    other.organizationId = 9;
    Detail g;
    SetlistDetailScreenState &untouched = g.open();
    QSignalSpy staying(&untouched, &SetlistDetailScreenState::closeRequested);
    untouched.closeForAccessLoss(other);
    g.settle();
    QCOMPARE(staying.size(), 0);
}

void SetlistsDetailStateTest::liveRulesFollowTheLivePort_data()
{
    // The first seven columns describe the set and the user, the last four (available, live,
    // prepare, join) are the expected answers, which QTEST looks up by name.
    QTest::addColumn<bool>("organization");
    QTest::addColumn<bool>("songs");
    QTest::addColumn<bool>("activeFlag");
    // The live port's status: -1 none, 0 not live, 1 live.
    QTest::addColumn<int>("portStatus");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("participant");
    QTest::addColumn<bool>("creator");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("prepare");
    QTest::addColumn<bool>("join");
    // A personal set has no live session at all, so all four answers are false even for its
    // creator and with songs in it.
    QTest::newRow("personal set") << false << true << false << -1 << true << false << true << false
                                  << false << false << false;
    // Available yet neither to prepare nor to join: the live bar stays visible but has nothing to
    // offer.
    QTest::newRow("no songs: the bar is disabled")
        << true << false << false << -1 << true << false << true << true << false << false << false;
    // Preparing needs no rights beyond membership.
    QTest::newRow("member prepares")
        << true << true << false << -1 << false << false << false << true << false << true << false;
    // The flag in the set's body says live, the port says not. The port is believed, so the set
    // can be prepared and not joined.
    QTest::newRow("the port wins over the flag")
        << true << true << true << 0 << true << false << true << true << false << true << false;
    // With no word from the port (-1) the flag decides, and the set counts as live.
    QTest::newRow("flag without a port status")
        << true << true << true << -1 << true << false << true << true << true << false << true;
    // This row and the next two each give the user one ground for joining: rights in the
    // organisation, taking part, or having created the set. The last row has none of them, and
    // joining is refused.
    QTest::newRow("editor joins") << true << true << false << 1 << true << false << false << true
                                  << true << false << true;
    QTest::newRow("participant joins")
        << true << true << false << 1 << false << true << false << true << true << false << true;
    QTest::newRow("creator joins")
        << true << true << false << 1 << false << false << true << true << true << false << true;
    QTest::newRow("other member cannot join")
        << true << true << false << 1 << false << false << false << true << true << false << false;
}

void SetlistsDetailStateTest::liveRulesFollowTheLivePort()
{
    QFETCH(bool, organization);
    QFETCH(bool, songs);
    QFETCH(bool, activeFlag);
    QFETCH(int, portStatus);
    QFETCH(bool, owner);
    QFETCH(bool, participant);
    QFETCH(bool, creator);
    // Without an organisation id the set is a personal one.
    Json body = detailJson(5, songs ? fourSongs() : Json::array(),
                           organization ? std::optional<qint64>(4) : std::nullopt);
    body["has_active_session"] = activeFlag;
    // Sets the creator: the user is 7, and 99 is somebody else.
    body["user_id"] = creator ? 7 : 99;
    if (participant)
        body["participants"] = Json::array({participantJson(7)});
    SetlistLivePort port;
    port.liveStatus = [portStatus](ProviderContainer &, qint64) {
        // -1 becomes an empty optional, 0 false and 1 true. Empty has to stay apart from false,
        // because it hands the decision to the set's flag.
        return portStatus < 0 ? std::optional<bool>() : std::optional<bool>(portStatus == 1);
    };
    port.liveBadge = QUrl(u"qrc:/test/LiveBadge.qml"_s);
    Detail f(body, owner, {setlistLivePortProvider.overrideWithValue(port)});
    SetlistDetailScreenState &detail = f.open();
    QTEST(detail.liveAvailable(), "available");
    QTEST(detail.isLive(), "live");
    QTEST(detail.canPrepareLive(), "prepare");
    QTEST(detail.canJoinLive(), "join");
    // The badge is passed on from the port unchanged.
    QCOMPARE(detail.liveBadge(), port.liveBadge);
}

void SetlistsDetailStateTest::overflowDimsWhatCannotBeDone()
{
    SetlistChatPort chat;
    // The handlers do nothing, as the menu depends on their being there. co_return makes the
    // lambda a coroutine, which the port's return type asks for.
    chat.openConversation = [](ProviderContainer &, SetlistDetailResponse) -> QCoro::Task<void> {
        co_return;
    };
    chat.shareSetlist = [](ProviderContainer &, QObject *,
                           SetlistDetailResponse) -> QCoro::Task<void> { co_return; };
    SetlistLivePort live;
    // Giving the audit screen is what brings the history entry into the menu.
    live.liveAuditScreen = QUrl(u"qrc:/test/Audit.qml"_s);
    const std::vector<Override> ports{setlistChatPortProvider.overrideWithValue(chat),
                                      setlistLivePortProvider.overrideWithValue(live)};
    // Puts a menu into one line, such as "edit, share (dimmed)", so a single comparison covers the
    // entries, their order and which are dimmed.
    const auto enabledOf = [](const QVariantList &items) {
        QStringList shown;
        for (const QVariant &item : items) {
            const QVariantMap map = item.toMap();
            shown.append(map.value(u"value"_s).toString() +
                         (map.value(u"enabled"_s).toBool() ? u""_s : u" (dimmed)"_s));
        }
        return shown.join(u", "_s);
    };
    {
        // No organisation is passed, so this is a personal set: it can be changed, but share and
        // history stay visible and dimmed.
        Detail f(detailJson(5, fourSongs()), true, ports);
        SetlistDetailScreenState &detail = f.open();
        QCOMPARE(enabledOf(detail.overflowItems()),
                 u"edit, share (dimmed), history (dimmed), delete"_s);
        // Tapping a dimmed entry explains why it can't be used.
        detail.overflowBlocked(u"share"_s);
        QCOMPARE(f.toast(),
                 u"Personal songs, songbooks and set lists can't be shared in a chat."_s);
    }
    {
        Json past = detailJson(5, fourSongs(), 4);
        // Before the fixture's day, so the set is over. Now edit and delete are dimmed, while
        // share and history work because the set belongs to an organisation.
        past["performance_date"] = "2025-12-01T18:00:00Z";
        Detail f(past, true, ports);
        SetlistDetailScreenState &detail = f.open();
        QCOMPARE(enabledOf(detail.overflowItems()),
                 u"edit (dimmed), share, history, delete (dimmed)"_s);
        detail.overflowBlocked(u"delete"_s);
        QCOMPARE(f.toast(), u"This set list is in the past and can no longer be changed"_s);
    }
    // Without the ports there is neither share nor history.
    Detail f;
    // Without a port the entry is missing altogether, not dimmed.
    QCOMPARE(enabledOf(f.open().overflowItems()), u"edit, delete"_s);
}

void SetlistsDetailStateTest::opensWithoutASummaryAndRetriesAfterAnError()
{
    Detail f;
    // Takes the place of the fixture's reply for set 5: the first read fails, and the retry gets
    // the usual body.
    f.service.onSequence(u"GET"_s, u"/setlist/5"_s,
                         {FakeReply::json(404, Json{{"detail", "Not found"}}),
                          FakeReply::json(200, envelope(f.detailBody))});
    // Built by hand and not by open(), which would wait for songs that the first read can't
    // deliver and would hide the loading state.
    auto state = std::make_unique<SetlistDetailScreenState>();
    QQmlEngine::setContextForObject(state.get(), f.engine.rootContext());
    state->setSetlistId(5);
    state->componentComplete();
    QCOMPARE(state->view(), u"loading"_s);
    // Without a summary the page is titled by its section until the set arrives.
    QCOMPARE(state->title(), u"Set lists"_s);
    QVERIFY(f.waitUntil([&] { return state->view() == u"error"_s; }));
    QVERIFY(!state->errorMessage().isEmpty());
    // No assign-me slot either, since there is no set to take part in.
    QCOMPARE(state->participantItems(), QVariantList());
    state->retry();
    QVERIFY(f.waitUntil([&] { return state->view() == u"detail"_s; }));
    // The title now comes from the loaded set.
    QCOMPARE(state->title(), u"Set 5"_s);
    // The page now has the full detail, not just a list row.
    QVERIFY(!state->summaryOnly());
}

void SetlistsDetailStateTest::emptySetTellsWhetherTheLibraryHasSongs()
{
    // The same empty set with a library of three songs and with one of none; each pass has its own
    // fixture, so its request count starts at zero.
    for (const qint64 total : {qint64(3), qint64(0)}) {
        Detail f(detailJson(5, Json::array(), 4));
        f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, total, 1, 1, total)));
        SetlistDetailScreenState &detail = f.open();
        QVERIFY(detail.songs().isEmpty());
        // The library is asked once, and since open() doesn't wait for that request, the test has
        // to.
        QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/song"_s) == 1; }));
        f.settle();
        QCOMPARE(detail.libraryHasSongs(), total > 0);
        const RecordedRequest probe = f.service.requests(u"GET"_s, u"/song"_s).first();
        // The set belongs to an organisation, so it is the organisation's library that is asked
        // about, not the user's own.
        QCOMPARE(probe.query.queryItemValue(u"scope"_s), u"organization"_s);
        // One song per page is enough, because the answer rests on the total in the reply and not
        // on the songs themselves.
        QCOMPARE(probe.query.queryItemValue(u"page_size"_s), u"1"_s);
    }
}

QTEST_MAIN(SetlistsDetailStateTest)
#include "test_setlists_detail_state.moc"
