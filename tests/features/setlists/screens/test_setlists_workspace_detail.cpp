/*
 * Tests the workspace page of one set list, from its layout arithmetic to clicks on the real QML
 * page in a window. Workspace registers set 5 with the fake service, shows the page and hands back
 * its state object; loaded() then waits for the detail and the edit policy before a test goes on.
 * Tests act through the state or by clicking named items, and compare three sides: the state's
 * properties, the items on screen and the requests the service counted. An answer registered again
 * for the same path replaces the earlier one, so a test that needs another first answer does this
 * between building the fixture and opening the page.
 */
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "features/setlists/ports/setlist_chat_port.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "features/setlists/screens/workspace_detail/set_detail_layout.h"
#include "features/setlists/screens/workspace_detail/set_workspace_detail_screen_state.h"
#include "idle_frames.h"
#include "setlist_pages_fixture.h"
#include "setlists_screen_test_case.h"
#include "shell/ports/song_viewer_port.h"

using namespace melodeck;
using namespace melodeck::test;

namespace {

// Wide enough for the widest overview, 360, and with a short side above 600, so the overview and
// the songs stand side by side unless a test passes another size.
const QSize kDesktop(1280, 800);

// A chat pane port that finds no conversation and resolves nothing: enough for the entry.
std::vector<Override> chatPaneFilled()
{
    // The test panel address lets the page offer the conversation without the real chat screen.
    SetlistChatPanePort pane;
    pane.findConversation = [](Ref &, qint64) { return std::optional<SetlistConversation>(); };
    pane.resolveConversation = [](ProviderContainer &, qint64) -> QCoro::Task<void> { co_return; };
    return {setlistChatPanePortProvider.overrideWithValue(pane),
            setlistConversationPanelProvider.overrideWithValue(QUrl(u"qrc:/test/Panel.qml"_s))};
}

// Adds the chat fields to either a detail or a list row. A participant is entered twice, as the
// flag and as user 7 in the participants list, because the page can read both.
Json chatSet(Json detail, bool participant, qint64 unread = 0)
{
    detail["chat_available"] = true;
    detail["is_chat_participant"] = participant;
    detail["unread_chat_count"] = unread;
    if (participant)
        detail["participants"] = Json::array({participantJson(7)});
    return detail;
}

struct Workspace : Pages
{
    // The rows feed the set lists list and are empty by default, so what the page shows comes from
    // the detail alone. The extra overrides have to be given here, as the base builds the registry
    // with them.
    explicit Workspace(Json detail = detailJson(5, fourSongs(), 4), Json rows = listOf({}),
                       std::vector<Override> extra = {})
        : Pages(std::move(rows), std::move(extra))
    {
        service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    }
    // Returns null if the page cannot be shown or its state has another type, so callers check the
    // pointer before they use it.
    SetWorkspaceDetailScreenState *open(QSize size = kDesktop, QVariantMap extra = {})
    {
        extra.insert(u"setlistId"_s, 5);
        if (!show(u"SetWorkspaceDetailScreen"_s, extra, size))
            return nullptr;
        auto *state = qobject_cast<SetWorkspaceDetailScreenState *>(pageState("detail"));
        return state;
    }
    // The key must be the one of the full detail. A page that still shows the summary has a key
    // with "preview" in it and does not count as loaded. The policy is waited for as well, since
    // it decides what can be edited or started.
    bool loaded(SetWorkspaceDetailScreenState *state)
    {
        return QTest::qWaitFor([&] {
            pump();
            return state->viewKey() == u"set-workspace-detail-5"_s && state->policyReady();
        });
    }
    // Entry ids in the order on screen, which includes a move that is not saved yet. That makes a
    // reorder visible as a plain list comparison.
    QList<qint64> shownIds(SetWorkspaceDetailScreenState *state)
    {
        QList<qint64> ids;
        for (const SetlistSongResponse &song : state->shownSongs())
            ids.append(song.id());
        return ids;
    }
    // A click as a mouse gives it, once the target stands still.
    void tap(const QString &name)
    {
        QVERIFY2(QTest::qWaitFor([&] { return item(name) != nullptr; }), qPrintable(name));
        // What moves on the registry's clock settles first.
        pump();
        // Looked up again after the pump, as settling can replace the item found before. The click
        // goes to the centre in window coordinates, so an item that still moves could be missed.
        QQuickItem *target = item(name);
        QVERIFY(waitUntilStill(target));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(target));
        pump();
    }
};

// A set whose songs open in the viewer beside it; song 103 has chords.
struct WithViewer : Workspace
{
    // The viewer port must be filled for a song to open beside the set. The entry with id 53 holds
    // song 103, whose record is registered here so that the viewer has something to draw.
    WithViewer() : Workspace(detailJson(5, fourSongs(), 4), listOf({}), {viewerPort()})
    {
        Json record = songJson(103, u"Song 103"_s);
        record["content"] = "[G]Amazing [C]grace, how [G]sweet the sound";
        service.on(u"GET"_s, u"/song/103"_s, FakeReply::json(200, envelope(record)));
    }
    static Override viewerPort()
    {
        SongViewerPort viewer;
        viewer.songScreen = QUrl(u"qrc:/Melodeck/Viewer/SongPreviewScreen.qml"_s);
        return songViewerPortProvider.overrideWithValue(viewer);
    }
};

// The overflow menu keeps its blocked entries in the list with enabled set to false. This collects
// the values of those that can be chosen, in menu order.
QStringList enabledEntries(const QVariantList &items)
{
    QStringList enabled;
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        if (map.value(u"enabled"_s).toBool())
            enabled.append(map.value(u"value"_s).toString());
    }
    return enabled;
}

} // namespace

class SetlistsWorkspaceDetailTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void bodyLayout_data();
    void bodyLayout();
    void collapseFrame_data();
    void collapseFrame();

    void sideBySideCollapsesToARailThatExpandsOnATap();
    void stackedOnANarrowWindow();
    void previewWhileTheDetailLoads();
    void policyStillLoadingShowsTheSkeletonAndDisablesLiveAndLyrics();
    void personalSetHasNoLiveParticipantsOrChat();
    void pastOrganizationSetIsReadOnly();
    void reordersEachSettleAfterTheirOwnSave();
    void refusedReorderReturnsToTheServiceOrderWithANotice();
    void largerUnreadCountWins_data();
    void largerUnreadCountWins();

    void assignMeAsAChatParticipantSendsNothing();
    void secondJoinTapSendsNothingAndTheChatOpens();
    void leavingClosesTheChatPageWithoutANotice();
    void unchangedTicksSendNothingAndReadTheSetAgain();

    void emptySetDimsSelectAndAddStillWorks();
    void selectionModeTicksInsteadOfOpening();
    void songOpensInThePaneAndAnotherSetShowsItsList();
    void rowsAreWideFrom720();
    void drawsNothingAtRest_data();
    void drawsNothingAtRest();
    void keysShowAsChordSymbols();
    void theLiveButtonKeepsItsPlaceWhenTheLyricsButtonComes();
};

void SetlistsWorkspaceDetailTest::bodyLayout_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("shortestSide");
    QTest::addColumn<qreal>("screenHeight");
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<qreal>("overview");
    QTest::addColumn<qreal>("row");
    // The overview is 360 wide from 1120 on and 320 just below it; at 899 and less these rows
    // expect 292.
    QTest::newRow("1120 wide") << 1120.0 << 600.0 << 800.0 << 800.0 << true << 360.0 << 600.0;
    QTest::newRow("1119 wide") << 1119.0 << 600.0 << 800.0 << 800.0 << true << 320.0 << 600.0;
    QTest::newRow("899, short side 600")
        << 899.0 << 500.0 << 600.0 << 600.0 << true << 292.0 << 500.0;
    // The short side of the window decides between the two layouts: 600 puts them side by side,
    // 599 stacks them at the same width. The width alone does not, as the row at 600 shows.
    QTest::newRow("899, short side 599")
        << 899.0 << 500.0 << 599.0 << 599.0 << false << 292.0 << 500.0;
    QTest::newRow("600, short side 600")
        << 600.0 << 500.0 << 600.0 << 800.0 << true << 292.0 << 500.0;
    // A negative height means the page has no bound of its own. The row height then follows the
    // window instead: 644 for a height of 900 and 520 for 700.
    QTest::newRow("unbounded on a 900 high window")
        << 1280.0 << -1.0 << 900.0 << 900.0 << true << 360.0 << 644.0;
    QTest::newRow("unbounded on a 700 high window")
        << 1280.0 << -1.0 << 700.0 << 700.0 << true << 360.0 << 520.0;
}

void SetlistsWorkspaceDetailTest::bodyLayout()
{
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(qreal, shortestSide);
    QFETCH(qreal, screenHeight);
    const SetDetailBodyLayout layout =
        setDetailBodyLayout(width, height, shortestSide, screenHeight);
    QTEST(layout.sideBySide, "sideBySide");
    QTEST(layout.overviewWidth, "overview");
    QTEST(layout.rowHeight, "row");
}

void SetlistsWorkspaceDetailTest::collapseFrame_data()
{
    QTest::addColumn<qreal>("t");
    QTest::addColumn<qreal>("column");
    QTest::addColumn<qreal>("gap");
    QTest::addColumn<bool>("overviewInput");
    QTest::addColumn<bool>("railInput");
    // Width and gap move evenly between the ends. Halfway from 40 to 320 is 180, and halfway from
    // 8 to 18 is 13.
    QTest::newRow("collapsed") << 0.0 << 40.0 << 8.0 << false << true;
    // During the movement neither the overview nor the rail takes input, so a click cannot land on
    // the one that is fading out.
    QTest::newRow("halfway") << 0.5 << 180.0 << 13.0 << false << false;
    QTest::newRow("expanded") << 1.0 << 320.0 << 18.0 << true << false;
}

void SetlistsWorkspaceDetailTest::collapseFrame()
{
    QFETCH(qreal, t);
    const SetDetailCollapseFrame frame = setDetailCollapseFrame(320, t);
    QTEST(frame.columnWidth, "column");
    QTEST(frame.gap, "gap");
    QTEST(frame.overviewInteractive, "overviewInput");
    QTEST(frame.railInteractive, "railInput");
}

void SetlistsWorkspaceDetailTest::sideBySideCollapsesToARailThatExpandsOnATap()
{
    Workspace f;
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"setSongsPanel"_s));
    QTRY_VERIFY(f.item(u"animated-setlist-song-51"_s));
    QVERIFY(f.item(u"setOverviewPanel"_s));
    QVERIFY(f.item(u"setWorkspaceLive"_s));
    f.shoot(u"setlists-workspace-detail.png"_s);

    f.tap(u"setOverviewCollapse"_s);
    // The state changes at once while the column is still moving, so the flag is checked directly
    // and the width with a retry.
    QVERIFY(!state->isOverviewExpanded());
    QQuickItem *column = f.item(u"setOverviewColumn"_s);
    QVERIFY(column);
    QTRY_COMPARE(column->width(), 40.0);
    f.shoot(u"setlists-workspace-detail-collapsed.png"_s);
    // Anywhere on the rail, not only its icon.
    QQuickItem *rail = f.item(u"setOverviewRail"_s);
    QVERIFY(rail);
    // The middle of the 40 wide rail, 30 above its lower end and away from the icon. Clicking by
    // position shows that the whole strip takes the tap.
    const QPoint low = rail->mapToScene(QPointF(20, rail->height() - 30)).toPoint();
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, low);
    QTRY_VERIFY(state->isOverviewExpanded());
    QTRY_COMPARE(column->width(), 360.0);
}

void SetlistsWorkspaceDetailTest::stackedOnANarrowWindow()
{
    Workspace f;
    // The short side is 560, below the 600 that the side-by-side layout needs. The overview is
    // still there, but without the column that can collapse.
    auto *state = f.open(QSize(880, 560));
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"setSongsPanel"_s));
    QVERIFY(!f.item(u"setOverviewColumn"_s));
    QVERIFY(f.item(u"setOverviewPanel"_s));
    f.shoot(u"setlists-workspace-detail-stacked.png"_s);
}

void SetlistsWorkspaceDetailTest::previewWhileTheDetailLoads()
{
    Workspace f;
    // Replaces the answer given by the fixture before the page asks for it, so the detail stays on
    // its way for the whole test.
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::noAnswer());
    Json summary = setlistRowJson(5, u"Evensong"_s, 4);
    // The summary is the record a list already holds. It is enough for the header of the page, but
    // it has no songs, which is why the side pane stays a skeleton.
    const QVariant record = QVariant::fromValue(SetlistResponse::fromJson(dated(summary, 3)));
    auto *state = f.open(kDesktop, {{u"initialSummary"_s, record}});
    QVERIFY(state);
    QTRY_COMPARE(state->viewKey(), u"set-workspace-detail-preview-5"_s);
    QCOMPARE(state->sidePaneKind(), u"skeleton"_s);
    QVERIFY(!state->liveEnabled());
    QVERIFY(!state->lyricsEnabled());
    QVERIFY(!enabledEntries(state->overflowItems()).contains(u"edit"_s));
    QTRY_VERIFY(f.item(u"setSongsPanelSkeleton"_s));
    // The button is on screen but disabled, and a click on it must not push the performance.
    f.tap(u"setWorkspaceLive"_s);
    QCOMPARE(f.navigator->screens.size(), 0);
    f.shoot(u"setlists-workspace-detail-preview.png"_s);
}

void SetlistsWorkspaceDetailTest::policyStillLoadingShowsTheSkeletonAndDisablesLiveAndLyrics()
{
    Workspace f;
    // The edit policy needs the organisations, so it never becomes ready here. That is also why
    // the test waits for the view key and not for loaded(), which would wait for the policy too.
    f.service.on(u"GET"_s, u"/organization"_s, FakeReply::noAnswer());
    auto *state = f.open();
    QVERIFY(state);
    QTRY_COMPARE(state->viewKey(), u"set-workspace-detail-5"_s);
    f.pump();
    QVERIFY(!state->policyReady());
    QCOMPARE(state->sidePaneKind(), u"skeleton"_s);
    QVERIFY(!state->liveEnabled());
    // Shown and enabled are two questions. The set has songs, so the button is there, but it stays
    // disabled until the policy is known.
    QVERIFY(state->lyricsShown());
    QVERIFY(!state->lyricsEnabled());
    QTRY_VERIFY(f.item(u"setSongsPanelSkeleton"_s));
    state->showNoEditPermission();
    QCOMPARE(f.toast(), u"You don't have permission to edit set lists here"_s);
}

void SetlistsWorkspaceDetailTest::personalSetHasNoLiveParticipantsOrChat()
{
    SetlistChatPort chat;
    chat.openConversation = [](ProviderContainer &, SetlistDetailResponse) -> QCoro::Task<void> {
        co_return;
    };
    chat.shareSetlist = [](ProviderContainer &, QObject *,
                           SetlistDetailResponse) -> QCoro::Task<void> { co_return; };
    SetlistLivePort live;
    live.liveAuditScreen = QUrl(u"qrc:/test/Audit.qml"_s);
    // All ports are filled, so whatever is missing on the page is missing because the set is
    // personal and not because a feature has no screen.
    std::vector<Override> ports = chatPaneFilled();
    ports.push_back(setlistChatPortProvider.overrideWithValue(chat));
    ports.push_back(setlistLivePortProvider.overrideWithValue(live));
    // Without the organisation argument the detail is a personal one. The chat fields still say
    // that a chat exists, and the page must not follow them.
    Workspace f(chatSet(detailJson(5, fourSongs()), true), listOf({}), ports);
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QVERIFY(!state->isOrganizationSet());
    QVERIFY(!state->chatEntryShown());
    QVERIFY(!state->liveEnabled());
    QVERIFY(state->canEdit());
    QCOMPARE(enabledEntries(state->overflowItems()), (QStringList{u"edit"_s, u"delete"_s}));
    // Blocked entries stay in the menu. Two of the four can be chosen, and the blocked share entry
    // explains itself with a toast when tapped.
    QCOMPARE(state->overflowItems().size(), 4);
    QTRY_VERIFY(f.item(u"setSongsPanel"_s));
    QVERIFY(!f.item(u"setWorkspaceLive"_s));
    QVERIFY(!f.item(u"setParticipantsAdd"_s));
    QVERIFY(!f.item(u"setWorkspaceChatPill"_s));
    state->overflowBlocked(u"share"_s);
    QCOMPARE(f.toast(), Tr::t(u"chat.attachment_personal_item"_s));
}

void SetlistsWorkspaceDetailTest::pastOrganizationSetIsReadOnly()
{
    // Three days back makes the set a past one. Its organisation and members are otherwise the
    // same as in the editable tests, so the date alone takes the right away.
    Workspace f(dated(detailJson(5, fourSongs(), 4), -3));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QVERIFY(state->isPastSet());
    QVERIFY(!state->canEdit());
    // Called on the state directly, past anything the page might hide. The state itself has to
    // refuse, with no change in order, no selection and no request.
    state->reorderSongs(0, 2);
    state->longPressSong(1);
    f.settle();
    QCOMPARE(f.shownIds(state), (QList<qint64>{51, 52, 53, 54}));
    QVERIFY(!state->isSelectionMode());
    QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/reorder"_s), 0);
    QVERIFY(!enabledEntries(state->overflowItems()).contains(u"edit"_s));
    state->overflowBlocked(u"edit"_s);
    QCOMPARE(f.toast(), u"This set list is in the past and can no longer be changed"_s);
}

void SetlistsWorkspaceDetailTest::reordersEachSettleAfterTheirOwnSave()
{
    Workspace f;
    // The first save is answered at once and the second is held, so the two can be told apart
    // while one is finished and the other is not.
    f.service.onSequence(u"PUT"_s, u"/setlist/5/songs/reorder"_s,
                         {FakeReply::json(200, envelope(nullptr)), FakeReply::noAnswer()});
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    // The target counts positions before the song is taken out, so 4 means behind the last of four
    // songs. The first move gives 52, 53, 54, 51 and the second 53, 54, 51, 52.
    state->reorderSongs(0, 4);
    state->reorderSongs(0, 4);
    // The second move starts from the first one's order.
    QCOMPARE(f.shownIds(state), (QList<qint64>{53, 54, 51, 52}));
    QTRY_COMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/reorder"_s), 2);
    // A saved order is followed by a fresh read of the set. Settling after it lets the half-second
    // wait begin before the clock is moved.
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) >= 2);
    f.settle();
    // The first save settles half a second after it, while the second one is still running.
    f.registry.clock.advance(500ms);
    f.settle();
    // The fake service keeps answering with its old order, so the page shows that order once the
    // first save has settled. The second save is still running and must keep the pending flag up.
    QCOMPARE(f.shownIds(state), (QList<qint64>{51, 52, 53, 54}));
    QVERIFY(state->isReorderPending());
    // Answers the held second save. It goes through the same steps as the first, a new read and
    // then half a second, before nothing is pending any more.
    f.service.releaseHeld(FakeReply::json(200, envelope(nullptr)));
    QTRY_VERIFY(f.service.requests(u"PUT"_s, u"/setlist/5/songs/reorder"_s).size() == 2 &&
                f.service.count(u"GET"_s, u"/setlist/5"_s) >= 3);
    f.settle();
    f.registry.clock.advance(500ms);
    f.settle();
    QTRY_VERIFY(!state->isReorderPending());
}

void SetlistsWorkspaceDetailTest::refusedReorderReturnsToTheServiceOrderWithANotice()
{
    Workspace f;
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s,
                 FakeReply::json(409, Json{{"code", "CONFLICT"}}));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    // Counted before the move, so the last check can show that the refusal led to a new read of
    // the set.
    const int loads = f.service.count(u"GET"_s, u"/setlist/5"_s);
    state->reorderSongs(0, 4);
    // The new order appears at once, before the service has answered. The refusal takes it back.
    QCOMPARE(f.shownIds(state), (QList<qint64>{52, 53, 54, 51}));
    QTRY_VERIFY(!state->isReorderPending());
    QCOMPARE(f.shownIds(state), (QList<qint64>{51, 52, 53, 54}));
    QVERIFY(!f.toast().isEmpty());
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) > loads);
}

// The detail and the list each carry an unread count and can be out of step, so the larger one is
// shown: 2 and 5 give 5, 7 and 5 give 7. A user outside the chat gets 0 whatever the two say.
void SetlistsWorkspaceDetailTest::largerUnreadCountWins_data()
{
    QTest::addColumn<bool>("participant");
    QTest::addColumn<int>("detailUnread");
    QTest::addColumn<int>("listUnread");
    QTest::addColumn<int>("shown");
    QTest::newRow("the list knows more") << true << 2 << 5 << 5;
    QTest::newRow("the detail knows more") << true << 7 << 5 << 7;
    QTest::newRow("no chat for the user") << false << 7 << 5 << 0;
}

void SetlistsWorkspaceDetailTest::largerUnreadCountWins()
{
    QFETCH(bool, participant);
    QFETCH(int, detailUnread);
    QFETCH(int, listUnread);
    Json row = chatSet(setlistRowJson(5, u"Set 5"_s, 4), participant, listUnread);
    Workspace f(chatSet(detailJson(5, fourSongs(), 4), participant, detailUnread), listOf({row}));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    // loaded() does not cover the list, and without its row the count would come from the detail
    // alone.
    QTRY_VERIFY(f.container().read(setlistsApiProvider).hasValue());
    f.settle();
    QTEST(state->unreadCount(), "shown");
}

void SetlistsWorkspaceDetailTest::assignMeAsAChatParticipantSendsNothing()
{
    // Built as a non-participant and flagged afterwards, so chatSet adds no entry for user 7. The
    // flag alone has to keep assignMe from sending a request.
    Json body = chatSet(detailJson(5, fourSongs(), 4), false);
    body["is_chat_participant"] = true;
    Workspace f(body);
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    state->assignMe();
    f.settle();
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/participants"_s), 0);
}

void SetlistsWorkspaceDetailTest::secondJoinTapSendsNothingAndTheChatOpens()
{
    Workspace f(chatSet(detailJson(5, fourSongs(), 4), false), listOf({}), chatPaneFilled());
    // Held open so that the join is still running when the further taps arrive.
    f.service.on(u"POST"_s, u"/setlist/5/participants"_s, FakeReply::noAnswer());
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QVERIFY(state->chatEntryShown());
    QCOMPARE(state->chatLabel(), u"Join to chat"_s);
    QTRY_VERIFY(f.item(u"setWorkspaceChatPill"_s));
    f.tap(u"setWorkspaceChatPill"_s);
    QVERIFY(state->isJoining());
    // Both ways to join are tried while the first request is under way. The count below must still
    // be 1.
    state->tapChatEntry();
    state->assignMe();
    f.service.releaseHeld(FakeReply::json(200, envelope(participantJson(7))));
    // The answer to the join opens the chat by itself, with no second tap. The label changes with
    // it from joining to the plain chat entry.
    QTRY_VERIFY(state->isConversationOpen());
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/participants"_s), 1);
    QVERIFY(!state->isJoining());
    QCOMPARE(state->chatLabel(), u"Chat"_s);
    // The selection bar gives way to the chat.
    QVERIFY(!f.item(u"setWorkspaceSelectionBar"_s));
}

void SetlistsWorkspaceDetailTest::leavingClosesTheChatPageWithoutANotice()
{
    Workspace f(chatSet(detailJson(5, fourSongs(), 4), true), listOf({}), chatPaneFilled());
    f.service.on(u"DELETE"_s, u"/setlist/5/participants/7"_s,
                 FakeReply::json(200, envelope(nullptr)));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    state->tapChatEntry();
    QVERIFY(state->isConversationOpen());
    // User 7 is the one signed in, so removing this participant means leaving. The chat closes
    // with it, since a user outside it may no longer read it.
    state->removeParticipant(7);
    QTRY_VERIFY(!state->isConversationOpen());
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/5/participants/7"_s), 1);
    QCOMPARE(f.toast(), QString());
}

void SetlistsWorkspaceDetailTest::unchangedTicksSendNothingAndReadTheSetAgain()
{
    Json body = detailJson(5, fourSongs(), 4);
    body["participants"] = Json::array({participantJson(7), participantJson(30, "Ben")});
    Workspace f(body);
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    const int reads = f.service.count(u"GET"_s, u"/setlist/5"_s);
    // Attached before the call, as a save without any request could report back before a later spy
    // is listening.
    QSignalSpy saved(state, &SetlistDetailScreenState::participantsSaved);
    // The same two people as in the set, in another order. The comparison must go by membership,
    // so nobody is added or removed, yet the save still reports success and the set is read again.
    state->saveParticipants({30, 7});
    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(saved.first().first().toBool());
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) > reads);
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/participants"_s), 0);
    QCOMPARE(f.service.requests(u"DELETE"_s, u"/setlist/5/participants/7"_s).size(), 0);
    QCOMPARE(f.service.requests(u"DELETE"_s, u"/setlist/5/participants/30"_s).size(), 0);
}

void SetlistsWorkspaceDetailTest::emptySetDimsSelectAndAddStillWorks()
{
    Workspace f(detailJson(5, Json::array(), 4));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"setSongsEmpty"_s));
    QVERIFY(!f.item(u"setSongsSelect"_s));
    // The dimmed button is an item of its own with another name, so a missing normal button and a
    // present dimmed one are checked separately. A tap on it does nothing and shows no notice
    // either.
    QVERIFY(f.item(u"setSongsSelectDimmed"_s));
    f.tap(u"setSongsSelectDimmed"_s);
    QVERIFY(!state->isSelectionMode());
    QCOMPARE(f.toast(), QString());
    f.tap(u"setSongsAdd"_s);
    QTRY_VERIFY(f.item(u"addSongsToSetlistDialog"_s));
}

void SetlistsWorkspaceDetailTest::selectionModeTicksInsteadOfOpening()
{
    Workspace f;
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"animated-setlist-song-52"_s));
    state->toggleSelectionMode();
    f.tap(u"animated-setlist-song-52"_s);
    // The selection holds entry ids, so it is 52 and not the song's own id. The open song stays
    // empty, which shows that the same tap did not also open the viewer.
    QCOMPARE(state->selectedIds(), (QVariantList{52}));
    QVERIFY(state->openSongKey().isEmpty());
    QTRY_VERIFY(f.item(u"setWorkspaceSelectionBar"_s));
    f.shoot(u"setlists-workspace-detail-selection.png"_s);
}

void SetlistsWorkspaceDetailTest::songOpensInThePaneAndAnotherSetShowsItsList()
{
    WithViewer f;
    // Answers for the second set have to be ready before the page is switched to it further down.
    f.service.on(u"GET"_s, u"/setlist/6"_s,
                 FakeReply::json(200, envelope(detailJson(
                                          6, Json::array({entryJson(61, 105, 0, 0, 3, 6)}), 4))));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"animated-setlist-song-53"_s));
    f.tap(u"animated-setlist-song-53"_s);
    // The key names the set and the entry, 5 and 53, so the same song in another set or at another
    // place in this one gets a key of its own.
    QCOMPARE(state->openSongKey(), u"set-workspace-pane-song-5-53"_s);
    const QVariantMap song = state->openSong().toMap();
    QCOMPARE(song.value(u"hostMode"_s).toString(), u"pane"_s);
    QCOMPARE(song.value(u"setlistTitle"_s).toString(), u"Set 5"_s);
    QCOMPARE(song.value(u"setlistSongIds"_s).toList().size(), 4);
    QTRY_VERIFY(f.item(u"set-workspace-pane-song-5-53"_s));
    // Nothing was pushed on the root navigator: the song stays inside the set.
    QCOMPARE(f.navigator->screens.size(), 0);
    f.shoot(u"setlists-workspace-detail-song.png"_s);

    QQuickItem *page = f.view.rootObject()->property("screen").value<QQuickItem *>();
    QVERIFY(page);
    // The page is kept and just its set changes, as when another set is chosen in the board beside
    // it. The same state object therefore has to drop the open song of set 5 by itself.
    page->setProperty("setlistId", 6);
    QTRY_COMPARE(state->viewKey(), u"set-workspace-detail-6"_s);
    QVERIFY(state->openSongKey().isEmpty());
    QTRY_VERIFY(f.item(u"animated-setlist-song-61"_s));
    QTRY_VERIFY(!f.item(u"set-workspace-pane-song-5-53"_s));
}

void SetlistsWorkspaceDetailTest::rowsAreWideFrom720()
{
    Workspace f;
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"setSongsList"_s));
    QQuickItem *list = f.item(u"setSongsList"_s);
    // The list's own width is what counts, not that of the window, so it is set directly on the
    // item to either side of the limit.
    list->setWidth(719);
    QVERIFY(!list->property("wide").toBool());
    list->setWidth(720);
    QVERIFY(list->property("wide").toBool());
}

void SetlistsWorkspaceDetailTest::drawsNothingAtRest_data()
{
    QTest::addColumn<bool>("songOpen");
    QTest::newRow("set") << false;
    QTest::newRow("song open in the pane") << true;
}

// A loaded set (and a song open beside it) on which nothing moves draws no frame: nothing
// hidden or faded out goes on animating behind it.
void SetlistsWorkspaceDetailTest::drawsNothingAtRest()
{
    // The viewer fixture is used for both rows, so they differ in nothing but the open song.
    QFETCH(bool, songOpen);
    WithViewer f;
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"animated-setlist-song-53"_s));
    if (songOpen) {
        f.tap(u"animated-setlist-song-53"_s);
        QTRY_VERIFY(f.item(u"set-workspace-pane-song-5-53"_s));
    }
    f.pump();
    // A failure lists the animations still running, which points to the item that keeps the window
    // drawing.
    QVERIFY2(framesAtRest(f.view) == 0, qPrintable(runningAnimations(f.scene()).join(u'\n')));
}

// A row's key and transposed key read as the song list writes keys: chord symbols with
// their signs, not the stored letters.
void SetlistsWorkspaceDetailTest::keysShowAsChordSymbols()
{
    Json songs = fourSongs();
    // E flat raised by two half steps passes E and arrives at F, so the row has to show Eb as the
    // key and F as the transposed one.
    songs[0]["song"]["original_key"] = "Eb";
    songs[0]["transpose_steps"] = 2;
    Workspace f(detailJson(5, songs, 4));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"animated-setlist-song-51"_s));
    QQuickItem *row = f.item(u"animated-setlist-song-51"_s);
    for (const auto &[entry, chord] :
         {std::pair{u"setSongMetadata-sets.song_key_metadata"_s, u"Eb"_s},
          std::pair{u"setSongMetadata-sets.song_transpose_metadata"_s, u"F"_s}}) {
        QQuickItem *value = findVisibleItem(row, entry);
        QVERIFY2(value, qPrintable(entry));
        QQuickItem *symbol = findVisibleItem(value, u"setSongMetadataChord"_s);
        QVERIFY2(symbol, qPrintable(entry));
        QCOMPARE(symbol->property("chord").toString(), chord);
        // Each value is drawn either as a chord symbol or as plain text. The text item must be
        // absent, or the key would be shown as ordinary letters.
        QVERIFY(!findVisibleItem(value, u"setSongMetadataText"_s));
    }
    f.shoot(u"setlists-workspace-detail-keys.png"_s);
}

// "Present lyrics" comes once the set has songs; the live button beside it stays where it was,
// as the header keeps the lyrics button's room.
void SetlistsWorkspaceDetailTest::theLiveButtonKeepsItsPlaceWhenTheLyricsButtonComes()
{
    Workspace f(detailJson(5, Json::array(), 4));
    auto *state = f.open();
    QVERIFY(state);
    QVERIFY(f.loaded(state));
    QTRY_VERIFY(f.item(u"setWorkspaceLive"_s));
    QVERIFY(!state->lyricsShown());
    QQuickItem *live = f.item(u"setWorkspaceLive"_s);
    // The position is taken once the page has stopped moving, or the comparison at the end would
    // measure the opening animation.
    QVERIFY(waitUntilStill(live));
    const QPointF before = live->mapToScene(QPointF(0, 0));
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, fourSongs(), 4))));
    // Makes the page read the set again, now with four songs, without opening it anew. That way
    // the lyrics button arrives beside a live button that is already on screen.
    f.container().invalidate(setlistDetailApiProvider(5));
    QTRY_VERIFY(state->lyricsShown());
    QTRY_VERIFY(f.item(u"setWorkspaceLyrics"_s));
    f.pump();
    QCOMPARE(f.item(u"setWorkspaceLive"_s)->mapToScene(QPointF(0, 0)), before);
}

QTEST_MAIN(SetlistsWorkspaceDetailTest)
#include "test_setlists_workspace_detail.moc"
