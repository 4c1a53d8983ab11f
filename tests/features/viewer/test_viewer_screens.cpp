/*
 * Drives the song viewer through a real QML window and checks its state objects, its visible items
 * and the requests it sends. A test calls start, which builds a LibraryFixture with canned replies
 * and then a host view whose root navigator opens the viewer as a page, a counting page, a
 * workspace page or an overlay. Input goes in as clicks, keys, touches or direct calls on the
 * state. Time passes when advance moves the registry's clock, and settling the fixture lets
 * pending replies and work land before a check reads the result. The fixture and the view are
 * members shared by the tests, remade by start and torn down in cleanup, which also fails the test
 * on a collected QML warning.
 */
#include "../library/library_fixture.h"

#include "components/app_toast_notifier.h"
#include "features/chords/chord_notation_provider.h"
#include "features/library/song_actions_helper.h"
#include "features/viewer/ports/song_preview_media_controls.h"
#include "features/viewer/song_preview_hooks.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_overlay_state.h"
#include "features/viewer/song_preview_screen_state.h"
#include "features/viewer/song_preview_tools_draft.h"
#include "idle_frames.h"
#include "notified_properties.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "preferences/shared_preferences_provider.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "shell/ports/setlists_port.h"
#include "test_host_view.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

// Lets test tables carry an optional id. setlistTargetFollowsTheAccessibleSetlists_data uses such
// columns for the library a song or set list belongs to, where an empty value means a personal
// one.
Q_DECLARE_METATYPE(std::optional<qint64>)

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's, with the viewer opened on it as a page or inside
// the overlay's modal layer.
const QByteArray hostQml = navigatorHostQml("import Melodeck.Viewer\n", R"(
    function openViewer(properties) {
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
    Component { id: overlay; SongPreviewOverlay {} }
    function openOverlay(properties) {
        AppDialogs.showAppDialog(overlay, properties)
    }
    function popPage() { nav.pop() }
    function maybePop() { return NavigatorKey.maybePop(nav) }
    property int closeCount: 0
    property int backCount: 0
    function openWorkspacePage(properties) {
        properties.backHandler = () => { nav.backCount++; nav.pop() }
        properties.removeFromSetlistHandler = () => {}
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
    function openCountingViewer(properties) {
        properties.closeHandler = () => { nav.closeCount++; nav.pop() }
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
    Component { id: dialog; Rectangle { width: 200; height: 100; property var route } }
    function openDialog() { AppDialogs.showAppDialog(dialog, {}) }
)");

// Builds the reply body for a song that many tests lean on by position: its chords are G, C and G,
// so "chord-hit-0" is G and "chord-hit-1" is C. A null key leaves "original_key" as songJson made
// it. The range A3 to E5 is what the subtitle checks read back, so changing either end breaks the
// expected "Range A3-E5" and its transposed forms.
Json keyedSong(qint64 id, const char *title, const char *key = nullptr)
{
    Json song = songJson(id, QString::fromUtf8(title));
    song["content"] = "[Verse]\n[G]Amazing [C]grace how [G]sweet the sound";
    if (key)
        song["original_key"] = key;
    song["tone_range_low"] = "A3";
    song["tone_range_high"] = "E5";
    return song;
}

// A recorder whose take is running (unless told otherwise); the user declines to drop it.
class RunningTakeRecorder : public SongPreviewMediaControls
{
public:
    // The default is a running take with nothing unsaved. popsFromOutsideWaitForAKeptTake passes
    // the other pairs: (false, true) for an unsaved take and (false, false) for no take at all.
    explicit RunningTakeRecorder(bool running = true, bool unsaved = false)
        : running(running), unsaved(unsaved)
    {
    }
    bool hasActiveCompactRecording() const override { return running; }
    bool hasUnsavedTake() const override { return unsaved; }
    // Answers false at once, which the viewer must read as "keep the take", so the command that
    // asked is dropped. The counter lets a test prove that each blocked command asked exactly once
    // more.
    QCoro::Task<bool> cancelCompactRecordingPanel() override
    {
        ++asked;
        co_return false;
    }
    // Counts the times the take was thrown away. Tests expect 0 after a refusal and 1 after a
    // confirmed close. The flags stay as they were, so the recorder still reports its take
    // afterwards.
    void resetCompactRecording() override { ++resets; }
    bool running;
    bool unsaved;
    int asked = 0;
    int resets = 0;
};

} // namespace

class TestViewerScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    // Drops warnings left by an earlier test, so the check in cleanup blames just the test that
    // caused them.
    void init() { qmlWarnings().clear(); }
    // Tears down in a fixed order: settle the replies, then drop the view, then the fixture. The
    // view was built on the fixture's container, so the container has to outlive the QML items
    // that use it. The null check covers a test that ended before start had made a fixture.
    void cleanup()
    {
        // Replies still on their way land before their client goes.
        if (m_fixture)
            m_fixture->settle();
        m_view.reset();
        m_fixture.reset();
        // Comparing the joined text with an empty string, instead of checking a flag, makes the
        // failure message print the warnings themselves.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Opens song 1 of three, looks at the header in a phone and a wide window, then clicks Next
    // twice in quick succession. The second click must be swallowed, not queued.
    void routeHostShowsTheSongAndMovesOnePerTransition()
    {
        start();
        QQuickItem *viewer = openRoute(1, {1, 2, 3});
        SongPreviewScreenState *state = stateOf(viewer);
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QCOMPARE(state->title(), u"Amazing Grace"_s);
        QCOMPARE(state->subtitle(), u"Key G • Range A3-E5"_s);
        // The index is the position in the ids given to openRoute and counts from 0, so song 1 of
        // {1, 2, 3} is at 0.
        QCOMPARE(state->contextIndex(), 0);
        for (const int width : {412, 1280}) {
            m_view->resize(width, 800);
            QVERIFY(waitUntilSettled(*m_view));
            saveScreenshot(m_view->grabWindow(), u"viewer_route_%1.png"_s.arg(width));
        }

        clickItem(u"songPreviewNextButton"_s);
        // A second move within 240 ms is ignored.
        advance(100ms);
        clickItem(u"songPreviewNextButton"_s);
        // Now 120 ms have passed since the first click and the song has changed.
        // closingWithinTheSwitchDelayNeitherSwitches finds the old song still current at 100 ms,
        // so the switch falls between the two.
        advance(20ms);
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(2));
        advance(240ms);
        // At 360 ms after the first click the viewer is still on song 2. A second click that had
        // merely been delayed would have brought up song 3 by now.
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(2));
        QTRY_COMPARE(state->title(), u"How Great"_s);
        // Guards against a transition that changes the song but leaves the content hidden when it
        // ends.
        QVERIFY(state->navigation()->songContentVisible());
    }

    void drawsNothingAtRest_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 412;
        QTest::newRow("wide") << 1280;
    }

    // A shown song on which nothing moves draws no frame.
    void drawsNothingAtRest()
    {
        // Both widths are tried because the layouts differ, and an animation left running may sit
        // in just one of them.
        QFETCH(int, width);
        start();
        QQuickItem *viewer = openRoute(1, {1, 2, 3});
        QTRY_COMPARE(stateOf(viewer)->loadStatus(), u"data"_s);
        m_view->resize(width, 800);
        // Lets timed transitions on the registry's clock run out first. Without this step their
        // frames would be counted as if the page were restless.
        advance(400ms);
        // On failure the message lists the animations still running under the viewer, which points
        // at the item that keeps the window drawing.
        QVERIFY2(framesAtRest(*m_view) == 0, qPrintable(runningAnimations(viewer).join(u'\n')));
    }

    // The key beside the range names the key of the chords shown, in the user's notation and
    // with the signs the range is written with.
    void theKeyFollowsTheShownTransposition_data()
    {
        // Each row moves the stored G and A3-E5 by the given semitones. Up two turns G into A, A3
        // into B3 and E5 into F♯5. Down seven gives C, D3 and A4. The picked key shows that
        // spelling follows the choice: four up from G is the pitch B, but asking for "Cb" yields
        // C♭, and the range is written D♭4-A♭5 instead of C♯4-G♯5.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("targetKey");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("as stored") << 0 << QString() << u"Key G • Range A3-E5"_s;
        QTest::newRow("up two") << 2 << QString() << u"Key A • Range B3-F♯5"_s;
        QTest::newRow("up one, in flats") << 1 << QString() << u"Key A♭ • Range B♭3-F5"_s;
        QTest::newRow("down seven") << -7 << QString() << u"Key C • Range D3-A4"_s;
        QTest::newRow("a picked key") << 4 << u"Cb"_s << u"Key C♭ • Range D♭4-A♭5"_s;
    }
    void theKeyFollowsTheShownTransposition()
    {
        QFETCH(int, steps);
        QFETCH(QString, targetKey);
        QFETCH(QString, subtitle);
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // With an empty targetKey both optional arguments stay unset and the notifier gets nothing
        // but the step count. With a key, the flag and the key are passed together.
        state->previewNotifier()->applyTranspose(
            steps, targetKey.isEmpty() ? std::nullopt : std::optional(true),
            targetKey.isEmpty() ? std::nullopt : std::optional(targetKey));
        QCOMPARE(state->subtitle(), subtitle);
    }

    // Pops the page while the move to song 2 is still waiting for its delay. The pending move must
    // die with the page: no change of song and no request for song 2.
    void closingWithinTheSwitchDelayNeitherSwitches()
    {
        start();
        QQuickItem *viewer = openRoute(1, {1, 2, 3});
        SongPreviewScreenState *state = stateOf(viewer);
        // The song must be loaded before the click, or the later request counts could not tell an
        // abandoned move from a slow first load.
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // A closed viewer's holder goes once it has nothing left to write.
        const QPointer<SongPreviewNotifier> notifier = state->previewNotifier();
        clickItem(u"songPreviewNextButton"_s);
        advance(100ms);
        // The click has been taken but not carried out yet; that is the window this test needs. If
        // the delay became shorter than 100 ms, this check would fail first.
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(1));
        // Pops straight on the navigator, so the viewer's own close path is not involved.
        QMetaObject::invokeMethod(m_view->rootObject(), "popPage");
        QTRY_VERIFY(!m_view->rootObject()->property("busy").toBool());
        QTRY_VERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s) == nullptr);
        // Runs the clock well past the moment at which the move would have happened, 400 ms after
        // the click in total.
        advance(300ms);
        // The notifier may or may not have been destroyed by now. The QPointer turns null when it
        // is, so either outcome is read without touching a dead object; a living one must still
        // hold song 1.
        QVERIFY(!notifier || notifier->currentSongId() == 1);
        // The next song was never shown: neither it nor its settings were asked for.
        m_fixture->settle();
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/2"_s), 0);
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/2/settings"_s), 0);
    }

    void textSizeKeys_data()
    {
        // Text size moves in steps of 1 between 12 and 32. An empty label means that the key must
        // change nothing and show nothing, which covers both limits and the wrong modifiers.
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("label");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("larger") << 18.0 << int(Qt::Key_Plus) << ctrl << 19.0 << u"Text size 19"_s;
        // On many keyboards "+" is Shift with the "=" key, so Control with "=" has to enlarge the
        // text as well.
        QTest::newRow("equals key")
            << 18.0 << int(Qt::Key_Equal) << ctrl << 19.0 << u"Text size 19"_s;
        QTest::newRow("smaller") << 18.0 << int(Qt::Key_Minus) << ctrl << 17.0 << u"Text size 17"_s;
        QTest::newRow("at the top") << 32.0 << int(Qt::Key_Plus) << ctrl << 32.0 << QString();
        QTest::newRow("at the bottom") << 12.0 << int(Qt::Key_Minus) << ctrl << 12.0 << QString();
        QTest::newRow("meta is not control")
            << 18.0 << int(Qt::Key_Plus) << int(Qt::MetaModifier) << 18.0 << QString();
        QTest::newRow("alt") << 18.0 << int(Qt::Key_Plus) << int(ctrl | Qt::AltModifier) << 18.0
                             << QString();
    }
    void textSizeKeys()
    {
        QFETCH(double, fontSize);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, expected);
        QFETCH(QString, label);
        // The size comes in through the canned song settings, which lets the rows start at 12, 18
        // or 32 without any key presses.
        start(fontSize);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // Settings are a separate reply from the song, so "data" alone does not mean that the size
        // has arrived. A key pressed too early would count from another size than the row expects.
        QTRY_COMPARE(state->previewNotifier()->fontSize(), fontSize);
        QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(state->previewNotifier()->fontSize(), expected);
        // The label is tied to a real change: at 32, Control and "+" leave the size at 32 and the
        // label stays hidden.
        QCOMPARE(state->zoom()->zoomLabelVisible(), !label.isEmpty());
        QCOMPARE(state->zoom()->zoomLabelText(), label);
        if (!label.isEmpty()) {
            QCOMPARE(visibleText(u"songPreviewZoomLabelText"_s), label);
            // The label goes away by itself, and 700 ms on the registry's clock is enough for
            // that.
            advance(700ms);
            QVERIFY(!state->zoom()->zoomLabelVisible());
        }
    }

    // The Right arrow moves to the next song under four conditions. Expected id 2 means it moved,
    // 1 means the key was ignored: in the route host, with Alt held, or while a dialog lies on
    // top.
    void arrowsMoveOnlyInThePerformanceHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("performance") << u"performance"_s << 0 << false << qint64(2);
        QTest::newRow("route") << u"route"_s << 0 << false << qint64(1);
        QTest::newRow("alt") << u"performance"_s << int(Qt::AltModifier) << false << qint64(1);
        QTest::newRow("under a dialog") << u"performance"_s << 0 << true << qint64(1);
    }
    void arrowsMoveOnlyInThePerformanceHost()
    {
        QFETCH(QString, host);
        QFETCH(int, modifiers);
        QFETCH(bool, dialog);
        QFETCH(qint64, expected);
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2, 3}, host));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // The dialog must have finished opening before the key is sent, or the key could still
        // reach the viewer underneath.
        if (dialog) {
            QMetaObject::invokeMethod(m_view->rootObject(), "openDialog");
            QVERIFY(waitUntilSettled(*m_view));
        }
        QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::KeyboardModifiers(modifiers));
        // 150 ms is past the delay between asking for a move and the change of song, so an
        // unchanged id proves that the key was ignored and not just that the move was pending.
        advance(150ms);
        QCOMPARE(state->previewNotifier()->currentSongId(), expected);
    }

    // Sends the viewer one loss that does not concern its song, then the same relevant loss twice.
    // The page is opened with openCountingViewer, whose closeHandler counts its calls and pops, so
    // a second close would show in closeCount.
    void accessLossSeenTwiceClosesOnce()
    {
        start();
        SongPreviewScreenState *state =
            stateOf(openRoute(1, {1}, u"route"_s, "openCountingViewer"));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // This loss names organisation 9 but lists no songs, so a viewer showing song 1 has to
        // stay open.
        OrganizationAccessLoss unrelated;
        unrelated.sequence = 1;
        unrelated.organizationId = 9;
        state->closeForAccessLoss(unrelated);
        m_fixture->registry.settle();
        QVERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s));
        OrganizationAccessLoss loss;
        loss.sequence = 2;
        loss.organizationId = 9;
        // Listing the shown song is what makes this loss close the viewer; the organisation id is
        // the same as before.
        loss.songIds = {1};
        state->closeForAccessLoss(loss);
        // Sent again before anything settles, while the first close may still be under way. That
        // is the case in which a handler could be run twice.
        state->closeForAccessLoss(loss);
        m_fixture->registry.settle();
        QTRY_VERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s) == nullptr);
        QCOMPARE(m_view->rootObject()->property("closeCount").toInt(), 1);
    }

    // Switches the overlay to full screen, closes it and opens another one. The choice has to
    // survive the first overlay's state object, and the test also reads it back from the shared
    // preferences.
    void overlayKeepsTheFullScreenChoice()
    {
        start();
        QMetaObject::invokeMethod(m_view->rootObject(), "openOverlay",
                                  Q_ARG(QVariant, overlayProperties()));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
        QQuickItem *card = findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s);
        // The overlay holds its own viewer screen, so the state is looked up inside the card.
        QTRY_COMPARE(stateOf(findItem(card, u"songPreviewScreen"_s))->loadStatus(), u"data"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_overlay.png"_s);
        clickItem(u"songPreviewFullscreenButton"_s);
        // Full screen still leaves 48 px of the window's width free: a window 1280 wide would give
        // a card of 1232.
        QTRY_COMPARE(card->width(), m_view->width() - 48.0);
        saveScreenshot(m_view->grabWindow(), u"viewer_overlay_fullscreen.png"_s);
        clickItem(u"songPreviewCloseButton"_s);
        // The first card has to be gone before the second opens, or the lookups below could find
        // the old one.
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));

        // The next overlay opens in full screen.
        QMetaObject::invokeMethod(m_view->rootObject(), "openOverlay",
                                  Q_ARG(QVariant, overlayProperties()));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
        auto *overlay = findVisibleItem(m_view->contentItem(), u"songPreviewOverlay"_s);
        // Read from the new overlay's state without pressing its button, so the value must come
        // from what the first overlay stored.
        QVERIFY(overlay->property("state").value<SongPreviewOverlayState *>()->isFullscreen());
        QCOMPARE(*m_fixture->container()
                      .read(sharedPreferencesProvider)
                      ->getBool(u"song_preview_overlay_fullscreen"_s),
                 true);
    }

    // Runs the viewer twice, first without an edit hook and then with one. The menu offers "edit"
    // just in the second run, and the hook is reached only when a fresh load of the song succeeds.
    void editItemFollowsItsHook()
    {
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QVERIFY(!menuValues(state).contains(u"edit"_s));
        m_fixture->settle();
        // The hook is an override passed when the fixture is built, so the second half needs a new
        // fixture. The view goes first, as in cleanup.
        m_view.reset();
        m_fixture.reset();

        // Filled: the fresh record goes to the editor; one that cannot load says so.
        auto edited = std::make_shared<QList<qint64>>();
        start(18, {songPreviewEditHookProvider.overrideWithValue(
                      [edited](ProviderContainer &, SongResponse song,
                               QPointer<QObject>) -> QCoro::Task<bool> {
                          edited->append(song.id());
                          co_return true;
                      })});
        state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QVERIFY(menuValues(state).contains(u"edit"_s));
        state->menus()->runSongAction(u"edit"_s);
        QTRY_COMPARE(*edited, QList<qint64>{1});
        // From here the song cannot be loaded again. The viewer already shows it, so a hook call
        // after this would mean that the shown copy was handed over instead of a fresh one.
        m_fixture->service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(500, Json{{"code", "NOPE"}}));
        state->menus()->runSongAction(u"edit"_s);
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(),
                     u"Something went wrong on our side. Please try again later."_s);
        // Still a single entry: the failed load ended in a toast and did not reach the hook.
        QCOMPARE(*edited, QList<qint64>{1});
    }

    // "Add to set list" follows the set lists the shell knows: an upcoming set list of the
    // song's library that the user may fill.
    void setlistTargetFollowsTheAccessibleSetlists_data()
    {
        // Fixed dates: the rows hold while the fixture's clock counts 1 January 2026 as still to
        // come or current and 31 December 2025 as past. The other rows vary whether the set lists
        // have arrived and whether the song and the set list share a library; a personal set list
        // does not serve an organisation's song.
        QTest::addColumn<std::optional<qint64>>("songOrganization");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<std::optional<qint64>>("setlistOrganization");
        QTest::addColumn<QString>("performanceDate");
        QTest::addColumn<bool>("expected");
        const std::optional<qint64> personal;
        const std::optional<qint64> choir = 4;
        const QString today = u"2026-01-01T18:00:00Z"_s;
        QTest::newRow("no set lists yet") << personal << false << personal << today << false;
        QTest::newRow("personal, today") << personal << true << personal << today << true;
        QTest::newRow("organisation with the right, today")
            << choir << true << choir << today << true;
        QTest::newRow("yesterday") << choir << true << choir << u"2025-12-31T18:00:00Z"_s << false;
        QTest::newRow("other organisation")
            << choir << true << std::optional<qint64>(5) << today << false;
        QTest::newRow("personal set list for an organisation song")
            << choir << true << personal << today << false;
    }
    // Opens the viewer before any set lists are known, then delivers them, and checks both the
    // right itself and the "addToSetlist" menu entry that depends on it.
    void setlistTargetFollowsTheAccessibleSetlists()
    {
        QFETCH(std::optional<qint64>, songOrganization);
        QFETCH(bool, loaded);
        QFETCH(std::optional<qint64>, setlistOrganization);
        QFETCH(QString, performanceDate);
        QFETCH(bool, expected);
        // Read by the port's override each time the provider is built. An empty optional means
        // "not loaded yet", which is different from a loaded but empty list.
        auto setlists = std::make_shared<std::optional<QList<SetlistResponse>>>();
        start(18,
              {accessibleSetlistsPortProvider.overrideWith([setlists](Ref &) { return *setlists; }),
               addSelectedToSetlistDialogProvider.overrideWithValue(
                   QUrl(u"qrc:/AddToSetlist.qml"_s))});
        auto &service = m_fixture->service;
        service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
        Json organizations = Json::array();
        for (const int id : {4, 5}) {
            // The user owns the choir and only reads the other one.
            organizations.push_back(Json{{"id", id},
                                         {"name", id == 4 ? "Choir" : "Band"},
                                         {"owner_id", id == 4 ? 7 : 8},
                                         {"organization_type", "BAND"},
                                         {"created_at", "2024-01-01T00:00:00Z"},
                                         {"updated_at", "2024-01-02T00:00:00Z"}});
            // Both organisations answer with an empty member list, so the right to fill a set list
            // has to come from owning the organisation.
            service.on(u"GET"_s, u"/organization/%1/members"_s.arg(id),
                       FakeReply::json(200, envelope(Json::array())));
        }
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(organizations)));
        Json song = keyedSong(1, "Amazing Grace", "G");
        // The field is added just for an organisation's song; without it the song counts as
        // personal.
        if (songOrganization)
            song["organization_id"] = *songOrganization;
        service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, envelope(song)));
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        m_fixture->settle();
        // True for every row at this point, since no set lists have been delivered. It fixes the
        // starting value, so that a later true can only come from their arrival.
        QCOMPARE(state->rights()->hasSetlistTarget(), false);

        if (loaded) {
            Json setlist{{"id", 30},
                         {"title", "Sunday"},
                         {"user_id", 7},
                         {"performance_date", performanceDate.toStdString()},
                         {"created_at", "2025-12-01T10:00:00Z"},
                         {"updated_at", "2025-12-01T10:00:00Z"}};
            // Same convention as for the song: no "organization_id" means a personal set list.
            if (setlistOrganization)
                setlist["organization_id"] = *setlistOrganization;
            *setlists = QList<SetlistResponse>{SetlistResponse::fromJson(setlist)};
            // The set lists arrive while the viewer is open.
            m_fixture->container().invalidate(accessibleSetlistsPortProvider);
        }
        m_fixture->settle();
        QTRY_COMPARE(state->rights()->hasSetlistTarget(), expected);
        QVariantMap item;
        // The entry is found by its value, not by position, so reordering the menu does not
        // matter. If no entry matches, the empty map reads as not enabled.
        for (const QVariant &entry : state->menus()->songActionsMenuItems()) {
            if (entry.toMap().value(u"value"_s) == u"addToSetlist"_s)
                item = entry.toMap();
        }
        QCOMPARE(item.value(u"enabled"_s).toBool(), expected);
    }

    // A title wider than a phone ends in an ellipsis inside the page's margins.
    void longTitleStaysOnThePhone()
    {
        start();
        m_view->resize(412, 860);
        // Registered after start, so it takes the place of the short-titled reply that start gave
        // for song 3.
        m_fixture->service.on(
            u"GET"_s, u"/song/3"_s,
            FakeReply::json(200, envelope(keyedSong(3, "Shall We Gather at the River", "C"))));
        SongPreviewScreenState *state = stateOf(openRoute(3, {3}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QQuickItem *title = findVisibleItem(m_view->contentItem(), u"screenLargeTitle"_s);
        QVERIFY(title);
        const QRectF shown = title->mapRectToScene(title->boundingRect());
        // With 20 px kept free on both sides, the title must lie between x = 20 and x = 392 in
        // scene coordinates. The message prints the two edges that were found.
        QVERIFY2(shown.left() >= 20 && shown.right() <= 412 - 20,
                 qPrintable(u"%1..%2"_s.arg(shown.left()).arg(shown.right())));
        // Fitting is not enough, since a shorter title would fit too. The Text item has to report
        // that it cut its text, which shows that this title is long enough to test the case.
        QVERIFY(title->property("truncated").toBool());
        saveScreenshot(m_view->grabWindow(), u"viewer_route_long_title.png"_s);
    }

    // Pressing the text button a second time closes the panel as a cancel: the preview at 26 goes
    // back to 18 and no settings are sent.
    void textPanelTwiceUndoesItsPreviews()
    {
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        clickItem(u"preview-settings-button"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), u"text"_s);
        QCOMPARE(state->tools()->toolsForm(), u"tablet"_s);
        // A copy of the panel's draft. Changing it does nothing until it is handed back through
        // setToolsPanelDraft, which applies it to the shown song at once.
        SongPreviewState draft = *state->tools()->toolsPanelDraft();
        draft.fontSize = 26;
        state->tools()->setToolsPanelDraft(draft);
        QCOMPARE(state->previewNotifier()->fontSize(), 26.0);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_tools_tablet.png"_s);
        clickItem(u"preview-settings-button"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), QString());
        QCOMPARE(state->previewNotifier()->fontSize(), 18.0);
        // Nothing was stored.
        advance(800ms);
        QCOMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 0);
    }

    // The tablet panel's text settings edit the screen's draft; Save stores it and closes.
    void textPanelEditsAndSavesTheScreenDraft()
    {
        // Clicks the real switch in the panel and follows the change into the draft and the
        // notifier, then through Save to the server.
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        clickItem(u"preview-settings-button"_s);
        // Opening the panel and building its contents take a moment; the switch being visible
        // shows that the panel is ready.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dim-lyrics-switch"_s));
        QVERIFY(waitUntilSettled(*m_view));
        clickItem(u"dim-lyrics-switch"_s);
        QCOMPARE(state->tools()->toolsPanelDraft()->dimLyrics, true);
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        // The switch has finished moving.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_screen_tablet.png"_s);
        clickItem(u"tools-panel-save"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), QString());
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        // The save is sent after a delay. Running the clock first and then expecting exactly one
        // request also catches a change that is stored twice, once as a preview and once by Save.
        advance(800ms);
        QTRY_COMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 1);
    }

    // On a 360 × 740 phone the text panel is a sheet across the width within 68 % of the
    // height.
    void phoneTextSheetSize()
    {
        // The narrow window makes the tools take their "bottom" form, where the 900 px wide window
        // of the tests above gets "tablet".
        SongPreviewScreenState *state = openLoadedSong({360, 740});
        QVERIFY(state);
        clickItem(u"preview-settings-button"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), u"text"_s);
        QCOMPARE(state->tools()->toolsForm(), u"bottom"_s);
        QQuickItem *sheet = findVisibleItem(m_view->contentItem(), u"songPreviewToolsPanel"_s);
        QVERIFY(sheet);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dim-lyrics-switch"_s));
        QCOMPARE(sheet->width(), 360.0);
        // The limit is 68 % of the window's height: 740 × 0.68 = 503.2.
        QVERIFY2(sheet->height() <= 503.2, qPrintable(QString::number(sheet->height())));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_phone_sheet.png"_s);
    }

    // On a phone the performance layout shows the text settings as a dialog over the song;
    // Apply there stores the change and closes the dialog without putting anything back.
    void performanceTextDialogSaves()
    {
        // Unlike the route host, which uses a bottom sheet at phone width, the performance host
        // opens a dialog here.
        SongPreviewScreenState *state = openLoadedSong({400, 760}, u"performance"_s);
        QVERIFY(state);
        clickItem(u"preview-settings-button"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dim-lyrics-switch"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"text-settings-dialog"_s));
        // The dialog is not counted as an open tool panel, so this stays false although the text
        // settings are on screen.
        QCOMPARE(state->tools()->isToolOpen(u"text"_s), false);
        QVERIFY(waitUntilSettled(*m_view));
        clickItem(u"dim-lyrics-switch"_s);
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        // The switch has finished moving.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_performance_dialog.png"_s);
        // The other tabs of the dialog.
        for (const auto &[label, section] :
             {std::pair(u"Chords"_s, u"chords-settings-panel"_s),
              std::pair(u"Diagrams"_s, u"diagrams-settings-panel"_s)}) {
            QQuickItem *tab = nullptr;
            // The tabs are found by their visible label, the first match winning, because the
            // lookup needs the clickable item and not the section it opens.
            visitItems(findVisibleItem(m_view->contentItem(), u"text-settings-dialog"_s),
                       [&](QQuickItem *item) {
                           if (!tab && item->isVisible() && item->property("text") == label)
                               tab = item;
                       });
            QVERIFY2(tab, qPrintable(label));
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(tab));
            // The section appears after the click; waiting for it keeps the screenshot and the
            // next tab click from running ahead of the switch.
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), section));
            QVERIFY(waitUntilSettled(*m_view));
            saveScreenshot(m_view->grabWindow(),
                           u"viewer_text_settings_performance_dialog_%1.png"_s.arg(section));
        }
        clickItem(u"dialogPrimaryButton"_s);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"text-settings-dialog"_s));
        // Read after the dialog has gone, since a close that treated the edit as a preview would
        // have set it back to false.
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        advance(800ms);
        QTRY_COMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 1);
    }

    // While a panel is open, a barrier covers the page and takes the taps. A tap close to another
    // tool's button counts as a tap on that button, while one far from the buttons just closes the
    // panel.
    void barrierTapNearAnotherToolSwitchesPanels()
    {
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        clickItem(u"preview-settings-button"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), u"text"_s);
        SongPreviewState draft = *state->tools()->toolsPanelDraft();
        draft.fontSize = 24;
        state->tools()->setToolsPanelDraft(draft);
        // 6 px above the transpose button, on the barrier.
        QQuickItem *transpose =
            findVisibleItem(m_view->contentItem(), u"preview-transpose-button"_s);
        // Maps a point 6 px above the middle of the button's top edge into the window, so the
        // click lands outside the button and yet close to it.
        const QPointF above = transpose->mapToScene({transpose->width() / 2, -6});
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, above.toPoint());
        m_fixture->registry.settle();
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), u"transpose"_s);
        // Switching panels drops the first one's previews: the size previewed at 24 is back at 18
        // although nobody cancelled by hand.
        QCOMPARE(state->previewNotifier()->fontSize(), 18.0);
        // Far from every button: the panel closes.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(60, 400));
        m_fixture->registry.settle();
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), QString());
    }

    // Opens one tool and then another in the overlay's side panel. For the host the panel stays
    // open throughout, so it should hear of the opening once. The second half checks that the
    // header is centred on the space that is left.
    void widePanelTellsTheHostOnce()
    {
        start();
        QMetaObject::invokeMethod(m_view->rootObject(), "openOverlay",
                                  Q_ARG(QVariant, overlayProperties()));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
        auto *overlay = findVisibleItem(m_view->contentItem(), u"songPreviewOverlay"_s);
        auto *overlayState = overlay->property("state").value<SongPreviewOverlayState *>();
        SongPreviewScreenState *state = stateOf(findItem(overlay, u"songPreviewScreen"_s));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QCOMPARE(state->tools()->toolsForm(), u"wide"_s);
        int opened = 0;
        // Counts each change signal during which the panel is open. If switching from text to
        // transpose closed and reopened the panel, or merely told the host again, the count would
        // exceed 1.
        connect(overlayState, &SongPreviewOverlayState::changed,
                [&] { opened += overlayState->isSidePanelOpen() ? 1 : 0; });
        state->tools()->openTool(u"text"_s);
        m_fixture->registry.settle();
        QTRY_VERIFY(overlayState->isSidePanelOpen());
        state->tools()->openTool(u"transpose"_s);
        m_fixture->registry.settle();
        QCOMPARE(state->tools()->wideToolsPanelName(), u"transpose"_s);
        QCOMPARE(opened, 1);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_overlay_side_panel.png"_s);
        // The title and the line under it centre on the song beside the panel.
        const QRectF panel = findVisibleItem(m_view->contentItem(), u"songPreviewWideToolsPanel"_s)
                                 ->mapRectToScene(QRectF(0, 0, 380, 1));
        QQuickItem *frame = findVisibleItem(m_view->contentItem(), u"songPreviewFrame"_s);
        QQuickItem *title = nullptr;
        visitItems(frame, [&](QQuickItem *item) {
            // The large title, not the app bar's, which shows only once the page scrolls.
            double opacity = 1;
            // Qt multiplies opacity down the tree, so an item with opacity 1 inside a faded-out
            // parent is invisible. The product over the ancestors tells the large title from a
            // second item with the same text.
            for (QQuickItem *up = item; up; up = up->parentItem())
                opacity *= up->opacity();
            if (!title && item->isVisible() && opacity > 0 &&
                item->property("text") == u"Amazing Grace"_s)
                title = item;
        });
        QVERIFY(title);
        QQuickItem *metadata = findVisibleItem(frame, u"songPreviewMetadata"_s);
        // The middle of the free space, from the frame's left edge to the panel. With a frame
        // starting at x = 100 and a panel at 800 it would be 450.
        const double middle = (frame->mapToScene({0, 0}).x() + panel.left()) / 2;
        for (QQuickItem *item : {title, metadata}) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(box.right() <= panel.left(), qPrintable(item->objectName()));
            // Up to 2 px off is accepted, which leaves room for rounding.
            QVERIFY(qAbs(box.center().x() - middle) < 2);
        }
        state->tools()->cancelWideToolsPanel();
        QTRY_VERIFY(!overlayState->isSidePanelOpen());
    }

    // With the recording panel open and a take the user will not drop, both a menu command and a
    // tool must ask the recorder and then do nothing.
    void keptTakeStopsMenuCommandsAndTools()
    {
        auto recorder = std::make_shared<RunningTakeRecorder>();
        start(18, {songPreviewMediaControlsProvider.overrideWithValue(
                      [recorder](ProviderContainer &, const SongPreviewNotifierArgs &,
                                 SongPreviewMediaHost &) {
                          return std::shared_ptr<SongPreviewMediaControls>(recorder);
                      })});
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // In this setup the toggle opens the recording panel, which the commands below would have
        // to close.
        state->tools()->toggleBottomPanel();
        QCOMPARE(state->tools()->activeBottomPanelName(), u"recording"_s);
        QVERIFY(state->shouldConfirmSongPreviewClose());
        state->menus()->runSongAction(u"guitarDiagrams"_s);
        m_fixture->registry.settle();
        // The command asked once and was refused, so the diagrams must not have been switched on
        // behind the refusal.
        QCOMPARE(recorder->asked, 1);
        QVERIFY(!state->showsChordDiagrams());
        state->tools()->openTool(u"text"_s);
        m_fixture->registry.settle();
        QCOMPARE(recorder->asked, 2);
        // The refused tool leaves the recording panel in place; resets staying at 0 shows that the
        // take was not touched either.
        QCOMPARE(state->tools()->activeBottomPanelName(), u"recording"_s);
        QCOMPARE(recorder->resets, 0);
    }

    // Deletes the same song twice, first against a server error and then successfully. Failure
    // keeps the viewer with a message, success closes it with an "Undo" toast.
    void failedDeleteKeepsTheViewerOpen()
    {
        start();
        m_fixture->service.on(u"DELETE"_s, u"/song/1"_s,
                              FakeReply::json(500, Json{{"code", "NOPE"}}));
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        state->menus()->deleteShownSong();
        // The request must have gone out before the toast is judged, so the message belongs to
        // this deletion.
        QTRY_COMPARE(m_fixture->service.count(u"DELETE"_s, u"/song/1"_s), 1);
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(),
                     u"Something went wrong on our side. Please try again later."_s);
        QVERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s));

        m_fixture->service.on(u"DELETE"_s, u"/song/1"_s, FakeReply::json(200, envelope(Json())));
        // Taken after the first attempt, so the later comparison looks at the successful deletion
        // alone.
        const int loads = m_fixture->service.count(u"GET"_s, u"/song/1"_s);
        state->menus()->deleteShownSong();
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(),
                     u"Song deleted"_s);
        QCOMPARE(m_fixture->container().notifier(appToastProvider).actionLabel(), u"Undo"_s);
        QTRY_VERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s) == nullptr);
        // The song that is gone is not asked for again.
        m_fixture->settle();
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/1"_s), loads);
    }

    // A session that ends under an open viewer and its tools panel rebuilds the viewer's
    // state without a binding loop (cleanup fails on any QML warning).
    void sessionEndUnderTheViewerLoopsNoBinding()
    {
        // Opened wide with the transpose tool showing, so both the screen and a panel that reads
        // from its state are alive when the session ends.
        SongPreviewScreenState *state = openLoadedSong({1280, 800});
        QVERIFY(state);
        state->tools()->openTool(u"transpose"_s);
        m_fixture->registry.settle();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"preview-transpose-button"_s));
        // After the sign-out, the state is rebuilt while the page is still up. The page is then
        // popped and settled inside the test, so warnings from its removal are collected as well.
        m_fixture->session().signOut();
        m_fixture->settle();
        QMetaObject::invokeMethod(m_view->rootObject(), "popPage");
        m_fixture->settle();
    }

    // "Song saved" and "copied" drop in below the viewer's title and key, not on them.
    void toastsLeaveTheTitleAndKeyFree()
    {
        SongPreviewScreenState *state = openLoadedSong({1280, 800});
        QVERIFY(state);
        QQuickItem *metadata = nullptr;
        QTRY_VERIFY((metadata = findVisibleItem(m_view->contentItem(), u"songPreviewMetadata"_s)));
        // Raised directly on the toast notifier, so its position is tested without having to save
        // a song first.
        m_fixture->container().notifier(appToastProvider).showSuccessToast(u"Song saved"_s);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = findVisibleItem(m_view->contentItem(), u"toastCard"_s)));
        QVERIFY(waitUntilSettled(*m_view));
        // Both edges are converted to scene coordinates, because the toast and the page belong to
        // different parents. The toast passes when its top is at or below the bottom of the key
        // line.
        const qreal keyBottom = metadata->mapToScene(QPointF(0, metadata->height())).y();
        const qreal toastTop = card->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(toastTop >= keyBottom, qPrintable(u"%1 < %2"_s.arg(toastTop).arg(keyBottom)));
        saveScreenshot(m_view->grabWindow(), u"viewer_toast_below_title.png"_s);
    }

    // Walks through the song menu, the display menu and the information dialog in one viewer. Each
    // is closed with Escape before the next opens, since an open menu would take the next click.
    void menusAndInformation()
    {
        start();
        // A personal song whose tags are all blank.
        Json song = keyedSong(1, "Amazing Grace", "G");
        // A blank and an empty tag together must count as no tags, so the information dialog
        // leaves out its "Tags" row.
        song["tags"] = Json::array({" ", ""});
        m_fixture->service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, envelope(song)));
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        clickItem(u"songActionsButton"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_song_actions_menu.png"_s);
        // Without a songbook target the item refuses and the menu stays.
        QQuickItem *songbook = nullptr;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (!songbook && item->isVisible() &&
                item->property("text").toString() == u"Add to songbook"_s)
                songbook = item;
        });
        QVERIFY(songbook);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(songbook));
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(),
                     u"You may not edit the songbooks of this library."_s);
        proveNothingHappensFor(100);
        // The refused entry is still visible after its toast, so the menu did not close as it
        // would for a command that ran.
        QVERIFY(songbook->isVisible());
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(waitUntilSettled(*m_view));

        clickItem(u"songDisplayButton"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_display_menu.png"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(waitUntilSettled(*m_view));

        state->menus()->runSongAction(u"songInfo"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songInfoDialog"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_song_information.png"_s);
        QStringList values;
        QStringList labels;
        // Values and labels are collected apart: the values prove that the library is given as
        // "Personal", the labels prove which rows exist.
        visitItems(findVisibleItem(m_view->contentItem(), u"songInfoDialog"_s),
                   [&](QQuickItem *item) {
                       if (item->objectName() == u"songInfoValue"_s)
                           values.append(item->property("text").toString());
                       if (item->objectName() == u"songInfoRow"_s)
                           labels.append(item->property("label").toString());
                   });
        QVERIFY(values.contains(u"Personal"_s));
        QVERIFY(labels.contains(u"Author"_s));
        QVERIFY(!labels.contains(u"Tags"_s));
        // It closes without a warning from its sections as they go.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"songInfoDialog"_s));
        QVERIFY(waitUntilSettled(*m_view));
    }

    // Two fingers start 100 px apart and end 150 px apart. The ratio 1.5 applied to the starting
    // size 18 gives 27.
    void pinchZoomsTheText()
    {
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // The pinch scales the size it starts from, so the stored 18 must have arrived before the
        // fingers go down.
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        QPointingDevice *touch = QTest::createTouchDevice();
        QTest::touchEvent(m_view.get(), touch).press(0, {500, 400}).press(1, {600, 400});
        QTest::touchEvent(m_view.get(), touch).move(0, {475, 400}).move(1, {625, 400});
        QCOMPARE(state->previewNotifier()->fontSize(), 27.0);
        QCOMPARE(state->zoom()->zoomLabelText(), u"Text size 27"_s);
        // Each touch event describes both points, so the finger still on the glass is sent as
        // stationary while the other one lifts.
        QTest::touchEvent(m_view.get(), touch).release(0, {475, 400}).stationary(1);
        QTest::touchEvent(m_view.get(), touch).release(1, {625, 400});
        m_fixture->registry.settle();
        // The label outlasts the gesture and fades by the clock, as it does after a key press.
        QVERIFY(state->zoom()->zoomLabelVisible());
        advance(700ms);
        QVERIFY(!state->zoom()->zoomLabelVisible());
        // The many sizes a pinch can pass through end in a single stored change.
        QTRY_COMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 1);
    }

    // Calls the drag methods directly instead of sending pointer events. Negative movement leads
    // to the next song and positive to the previous one; updatePerformanceSongDrag adds its first
    // argument to the drag so far, with the page width as the second.
    void swipeOnTheFirstSongNeverArms()
    {
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        state->navigation()->startPerformanceSongDrag();
        // 400 of 1000 px is far more than a swipe needs, but song 1 has no previous song, so the
        // drag must not arm.
        state->navigation()->updatePerformanceSongDrag(400, 1000);
        QVERIFY(!state->navigation()->dragArmed());
        // With nowhere to go the page gives way by 30 px at most, even for a drag as long as the
        // page is wide.
        QVERIFY(state->navigation()->resistedDragOffset(1000) <= 30);
        // Its arrow shows, faint.
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *arrow = findVisibleItem(m_view->contentItem(), u"songPreviewSwipeArrow"_s);
        QVERIFY(arrow);
        QVERIFY2(arrow->opacity() > 0 && arrow->opacity() <= 0.42,
                 qPrintable(QString::number(arrow->opacity())));
        state->navigation()->endPerformanceSongDrag();
        advance(300ms);
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(1));
        // Past the threshold and back before release: no move.
        state->navigation()->startPerformanceSongDrag();
        // The drag arms at -150, then +100 brings it back to -50, which is under the threshold.
        // What counts on release is where the finger ends, not how far it once went.
        state->navigation()->updatePerformanceSongDrag(-150, 1000);
        QVERIFY(state->navigation()->dragArmed());
        state->navigation()->updatePerformanceSongDrag(100, 1000);
        QVERIFY(!state->navigation()->dragArmed());
        state->navigation()->endPerformanceSongDrag();
        advance(300ms);
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(1));
        state->navigation()->startPerformanceSongDrag();
        // The positive case: -130 of 1000 px is past the threshold, and releasing there moves to
        // song 2.
        state->navigation()->updatePerformanceSongDrag(-130, 1000);
        state->navigation()->endPerformanceSongDrag();
        advance(300ms);
        QCOMPARE(state->previewNotifier()->currentSongId(), qint64(2));
    }

    // A pointer's move tells the screen only what it changed of the swipe.
    void aSwipeMoveNotifiesOnlyWhatItChanges()
    {
        start();
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        SongPreviewScreenNavigation *navigation = state->navigation();
        // Watches the state object for the properties it announces. A property told without need
        // makes its QML bindings run again on each pointer move, which is the cost this test
        // guards against.
        NotifiedProperties notified(state);
        navigation->startPerformanceSongDrag();
        // What starting the drag announces is not part of the check.
        notified.clear();

        const auto move = [&](double delta) {
            notified.clear();
            navigation->updatePerformanceSongDrag(delta, 1000);
            return notified.names();
        };
        const QString offset = u"navigation.dragOffset"_s;
        // What a turn or an arming tells: the swipe's state and its offset.
        const QStringList turned{u"navigation.dragActive"_s, u"navigation.dragArmed"_s,
                                 u"navigation.dragNavigable"_s, u"navigation.dragDirection"_s,
                                 offset};
        // The first move gives it a direction, the next ones only move it, the threshold
        // arms it, and back under the threshold disarms it.
        QCOMPARE(move(-10), turned);
        QCOMPARE(move(-10), QStringList{offset});
        QCOMPARE(move(-130), turned);
        QVERIFY(navigation->dragArmed());
        QCOMPARE(move(-10), QStringList{offset});
        QCOMPARE(move(100), turned);
        QVERIFY(!navigation->dragArmed());
        // Ends the drag without a release, so no move to another song is left pending.
        navigation->resetPerformanceSongDrag();
    }

    // Opens on the middle one of three songs whose records are handed over by the caller. The
    // neighbours' titles must be known at once, in the state and in the navigation bar.
    void performanceHostShowsTheNeighbours()
    {
        start();
        QVariantList songs;
        for (const auto &[id, title] :
             {std::pair(1, "Amazing Grace"), std::pair(2, "How Great"), std::pair(3, "Be Still")})
            songs.append(QVariant::fromValue(SongResponse::fromJson(keyedSong(id, title, "G"))));
        QVariant page;
        const QVariantMap properties{{u"songId"_s, 2},
                                     {u"contextSongs"_s, songs},
                                     {u"contextSongIds"_s, QVariantList{1, 2, 3}},
                                     {u"hostMode"_s, u"performance"_s}};
        // Calls the opener itself, as openRoute does, because the properties here carry whole
        // records and not just ids.
        QMetaObject::invokeMethod(m_view->rootObject(), "openViewer", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); });
        SongPreviewScreenState *state = stateOf(page.value<QQuickItem *>());
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // The opener's records are shown without loading them again.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/2"_s), 0);
        QCOMPARE(state->navigation()->previousSongTitle(), u"Amazing Grace"_s);
        QCOMPARE(state->navigation()->nextSongTitle(), u"Be Still"_s);
        QStringList titles;
        // Visiting order puts the previous title before the next one, and the comparison below
        // relies on that order.
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"performanceNavTitle"_s && item->isVisible())
                titles.append(item->property("text").toString());
        });
        QCOMPARE(titles, (QStringList{u"Amazing Grace"_s, u"Be Still"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_performance.png"_s);
        clickItem(u"preview-actions-button"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_performance_actions_menu.png"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(waitUntilSettled(*m_view));
        m_view->resize(412, 800);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_performance_412.png"_s);
        // The same performance screen changes form with the window: at 412 px its tools open as
        // dialogs.
        QCOMPARE(state->tools()->toolsForm(), u"dialog"_s);
    }

    // Here the viewer itself is asked to close, in contrast to popsFromOutsideWaitForAKeptTake,
    // where the pop comes from elsewhere. Declining must leave the page, the take and the host's
    // close count untouched.
    void closingWithARunningTakeAsksFirst()
    {
        auto recorder = std::make_shared<RunningTakeRecorder>();
        start(18, {songPreviewMediaControlsProvider.overrideWithValue(
                      [recorder](ProviderContainer &, const SongPreviewNotifierArgs &,
                                 SongPreviewMediaHost &) {
                          return std::shared_ptr<SongPreviewMediaControls>(recorder);
                      })});
        SongPreviewScreenState *state =
            stateOf(openRoute(1, {1}, u"route"_s, "openCountingViewer"));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // Opens the recording panel, so the running take belongs to something on screen when the
        // close is requested.
        state->tools()->toggleBottomPanel();
        state->requestClose();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dialogCloseButton"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_close_recording.png"_s);
        QStringList texts;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->isVisible() && !item->property("text").toString().isEmpty())
                texts.append(item->property("text").toString());
        });
        QVERIFY(texts.contains(u"Stop recording?"_s));
        // Declining keeps the viewer and the take.
        clickItem(u"dialogCloseButton"_s);
        proveNothingHappensFor(300);
        QVERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s));
        QCOMPARE(recorder->resets, 0);
        // The host's handler pops the page, so it must not be called before the user has agreed.
        QCOMPARE(m_view->rootObject()->property("closeCount").toInt(), 0);
    }

    // Pops the viewer did not start: the host's, the system back, the overlay's barrier and
    // Escape. They go at once without a take, and ask first while one runs or is unsaved.
    void popsFromOutsideWaitForAKeptTake_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("take");
        QTest::addColumn<QString>("question");
        const QString running = u"Stop recording?"_s;
        // Four ways out, each with and without a running take, give eight rows; the unsaved take
        // adds a ninth. An empty question stands for closing at once.
        for (const QString &take : {u"running"_s, u"none"_s}) {
            const QString question = take == u"none"_s ? QString() : running;
            const QByteArray name = take.toUtf8();
            QTest::addRow("host pop, %s", name.data())
                << u"route"_s << u"pop"_s << take << question;
            QTest::addRow("system back, %s", name.data())
                << u"route"_s << u"back"_s << take << question;
            QTest::addRow("overlay escape, %s", name.data())
                << u"overlay"_s << u"escape"_s << take << question;
            QTest::addRow("overlay barrier, %s", name.data())
                << u"overlay"_s << u"barrier"_s << take << question;
        }
        QTest::newRow("host pop, unsaved")
            << u"route"_s << u"pop"_s << u"unsaved"_s << u"Discard the recording?"_s;
    }
    void popsFromOutsideWaitForAKeptTake()
    {
        QFETCH(QString, host);
        QFETCH(QString, how);
        QFETCH(QString, take);
        QFETCH(QString, question);
        // The word in the row becomes the recorder's two flags: "running" sets the first,
        // "unsaved" the second and "none" neither of them.
        auto recorder =
            std::make_shared<RunningTakeRecorder>(take == u"running"_s, take == u"unsaved"_s);
        start(18, {songPreviewMediaControlsProvider.overrideWithValue(
                      [recorder](ProviderContainer &, const SongPreviewNotifierArgs &,
                                 SongPreviewMediaHost &) {
                          return std::shared_ptr<SongPreviewMediaControls>(recorder);
                      })});
        SongPreviewScreenState *state = nullptr;
        if (host == u"overlay"_s) {
            // The overlay needs a window that leaves some barrier around its card, since the
            // barrier row clicks at (10, 10).
            m_view->resize(900, 800);
            QMetaObject::invokeMethod(m_view->rootObject(), "openOverlay",
                                      Q_ARG(QVariant, overlayProperties()));
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
            state = stateOf(findVisibleItem(m_view->contentItem(), u"songPreviewScreen"_s));
        } else {
            state = stateOf(openRoute(1, {1}));
        }
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        state->tools()->toggleBottomPanel();
        QVERIFY(waitUntilSettled(*m_view));

        // Set by maybePop alone. For keys and taps there is no return value, so it stays false,
        // and the check for a free close expects true just for the "pop" row.
        QVariant popped = false;
        if (how == u"pop"_s)
            QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "maybePop",
                                              Q_RETURN_ARG(QVariant, popped)));
        else if (how == u"back"_s)
            QTest::keyClick(m_view.get(), Qt::Key_Back);
        else if (how == u"escape"_s)
            QTest::keyClick(m_view.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(10, 10));
        m_fixture->registry.settle();
        if (question.isEmpty()) {
            QTRY_VERIFY(!findItem(m_view->contentItem(), u"songPreviewScreen"_s));
            // Without a take no question may flash up on the way out.
            QVERIFY(!findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
            QCOMPARE(popped.toBool(), how == u"pop"_s);
            return;
        }
        // Refused: the viewer asks and stays with its take.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
        // A refused pop has to report false to its caller, even though the viewer may still close
        // later once the user confirms.
        QVERIFY(!popped.toBool());
        QStringList texts;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->isVisible())
                texts.append(item->property("text").toString());
        });
        QVERIFY2(texts.contains(question), qPrintable(texts.join(u'|')));
        // Running and unsaved takes are asked about in different words but share the same
        // confirming button.
        QCOMPARE(
            findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s)->property("label"),
            QVariant(u"Discard"_s));
        proveNothingHappensFor(300);
        QVERIFY(findItem(m_view->contentItem(), u"songPreviewScreen"_s));
        // Asking alone must not cost the take; it goes when the button below is pressed.
        QCOMPARE(recorder->resets, 0);
        // Confirmed: the take goes, then the viewer.
        clickItem(u"dialogPrimaryButton"_s);
        QTRY_VERIFY(!findItem(m_view->contentItem(), u"songPreviewScreen"_s));
        QCOMPARE(recorder->resets, 1);
    }

    // In the workspace layout the viewer leaves through the backHandler given by its host.
    // openWorkspacePage supplies one that counts and pops, plus a removeFromSetlistHandler that
    // changes the menu.
    void workspacePageClosesThroughItsBack()
    {
        start();
        QVariant page;
        const QVariantMap properties{{u"songId"_s, 1},
                                     {u"contextSongIds"_s, QVariantList{1, 2}},
                                     {u"hostMode"_s, u"pane"_s},
                                     {u"useWorkspaceLayout"_s, true},
                                     {u"setlistTitle"_s, u"Sunday"_s}};
        QMetaObject::invokeMethod(m_view->rootObject(), "openWorkspacePage",
                                  Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, properties));
        QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); });
        SongPreviewScreenState *state = stateOf(page.value<QQuickItem *>());
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewWorkspaceBack"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_workspace_pane.png"_s);
        // With a host that removes songs from its set, the actions are the set's.
        QStringList values;
        for (const QVariant &item : state->menus()->actionsMenuItems())
            values.append(item.toMap().value(u"value"_s).toString());
        // The menu holds this one entry: the song's usual actions give way when the host can
        // remove songs from its set.
        QCOMPARE(values, QStringList{u"removeFromSet"_s});
        clickItem(u"songActionsButton"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_setlist_song_menu.png"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(waitUntilSettled(*m_view));
        clickItem(u"songPreviewWorkspaceBack"_s);
        QTRY_COMPARE(m_view->rootObject()->property("backCount").toInt(), 1);
    }

    // The phone dialogs of the text settings and of the key: a tap outside puts every
    // previewed change back and sends nothing.
    void phoneDialogsRestoreOnDismiss_data()
    {
        // Both dialogs go through the same steps, since each exposes a draft that can change any
        // of the settings, not just those it displays.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("text settings") << u"preview-settings-button"_s << u"text-settings-dialog"_s;
        QTest::newRow("key") << u"preview-transpose-button"_s << u"transpose-dialog"_s;
    }
    void phoneDialogsRestoreOnDismiss()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        start();
        m_view->resize(360, 740);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2}, u"performance"_s));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        // The whole state is kept, so the comparison at the end also covers settings that are not
        // checked one by one.
        const SongPreviewState before = state->previewNotifier()->state();
        // Marks the place in the request log after loading. Requests from this index on are those
        // made while the dialog was used.
        const qsizetype seen = m_fixture->service.requests().size();
        clickItem(button);
        QQuickItem *shown = nullptr;
        QTRY_VERIFY((shown = findVisibleItem(m_view->contentItem(), dialog)));
        // A phone dialog is tracked neither as a bottom panel nor as a popover, so both names stay
        // empty while it shows.
        QCOMPARE(state->tools()->activeBottomPanelName(), QString());
        QCOMPARE(state->tools()->activeToolsPopoverPanelName(), QString());
        // The dialog publishes its draft as a property. Changing it there follows the same way
        // into the notifier as the controls do, without having to find each control.
        auto *draft = shown->property("draft").value<SongPreviewToolsDraft *>();
        QVERIFY(draft);
        draft->change(int(TextSettingControl::FontSize), 25.0);
        draft->change(int(TextSettingControl::DimLyrics), true);
        draft->change(int(TextSettingControl::ShowInColumns), true);
        draft->updateTranspose(2, true, u"A"_s);
        const SongPreviewState previewed = state->previewNotifier()->state();
        QCOMPARE(previewed.fontSize, 25.0);
        QCOMPARE(previewed.dimLyrics, true);
        // Switching columns on turns into a column count of 2; off is 1, as the restored state
        // shows below.
        QCOMPARE(previewed.columns, 2);
        QCOMPARE(previewed.transposeSteps, 2);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_%1_phone.png"_s.arg(dialog));
        // Beside the dialog's panel, on the transparent barrier.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(6, 370));
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), dialog));
        const SongPreviewState restored = state->previewNotifier()->state();
        QCOMPARE(restored.fontSize, 18.0);
        QCOMPARE(restored.dimLyrics, false);
        QCOMPARE(restored.columns, 1);
        QCOMPARE(restored.transposeSteps, 0);
        QCOMPARE(restored.transposeTargetKey, std::nullopt);
        QVERIFY(restored == before);
        advance(800ms);
        // Reading is allowed, but any other method would mean that a dropped preview was stored
        // after all.
        for (const RecordedRequest &request : m_fixture->service.requests().mid(seen))
            QCOMPARE(request.method, u"GET"_s);
    }

    // The toolbar's anchored popover: its button looks active while it shows, and a tap on
    // another tool's button drops the previews, closes it and opens that tool.
    void toolbarPopoverSwitchesTools_data()
    {
        // The two rows mirror each other: each starts with one tool's popover and goes over to the
        // other tool's panel.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popover");
        QTest::addColumn<QString>("otherButton");
        QTest::addColumn<QString>("otherPanel");
        QTest::newRow("text settings")
            << u"text"_s << u"preview-settings-button"_s << u"text-settings-popover"_s
            << u"preview-transpose-button"_s << u"transpose"_s;
        QTest::newRow("key") << u"transpose"_s << u"preview-transpose-button"_s
                             << u"transpose-popover"_s << u"preview-settings-button"_s << u"text"_s;
    }
    void toolbarPopoverSwitchesTools()
    {
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(QString, popover);
        QFETCH(QString, otherButton);
        QFETCH(QString, otherPanel);
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        // Opened through the helper, because at this window size a click on the button opens the
        // tablet panel instead.
        QQuickItem *shown = showToolbarPopover(panel, button, popover);
        QVERIFY(shown);
        QCOMPARE(state->tools()->activeToolsPopoverPanelName(), panel);
        // A popover counts as an open tool, unlike the phone dialogs, and this is what its
        // button's active look goes by.
        QVERIFY(state->tools()->isToolOpen(panel));
        auto *draft = shown->property("draft").value<SongPreviewToolsDraft *>();
        draft->change(int(TextSettingControl::FontSize), 24.0);
        // Size and key are both changed whichever tool is shown, so the switch has to undo more
        // than the popover's own settings.
        draft->updateTranspose(2, true, u"A"_s);
        QCOMPARE(state->previewNotifier()->fontSize(), 24.0);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_%1_toolbar.png"_s.arg(popover));
        clickItem(otherButton);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), popover));
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), otherPanel);
        // The popover's name must be cleared although a panel took over, or both tools would count
        // as open.
        QCOMPARE(state->tools()->activeToolsPopoverPanelName(), QString());
        QCOMPARE(state->previewNotifier()->fontSize(), 18.0);
        QCOMPARE(state->previewNotifier()->state().transposeSteps, 0);
        // The new panel's baseline is the song as it was, not the dropped previews.
        QCOMPARE(state->tools()->toolsPanelBaseline()->fontSize, 18.0);
    }

    // Save in the popover keeps and stores the change; a tap beside it closes it and puts
    // the song back, while the display button's menu leaves it open.
    void toolbarPopoverSavesOrRestores()
    {
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        QQuickItem *shown =
            showToolbarPopover(u"text"_s, u"preview-settings-button"_s, u"text-settings-popover"_s);
        QVERIFY(shown);
        shown->property("draft").value<SongPreviewToolsDraft *>()->change(
            int(TextSettingControl::DimLyrics), true);
        // The display button opens its menu over the popover, which stays with its previews.
        clickItem(u"songDisplayButton"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"menuOutsideTapLayer"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"text-settings-popover"_s));
        // Escape goes to the topmost layer: it closes the menu and must not reach the popover
        // below.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"menuOutsideTapLayer"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"text-settings-popover"_s));
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        // (40, 300) lies outside the popover and away from the toolbar's buttons, so this tap is a
        // plain dismissal.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(40, 300));
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"text-settings-popover"_s));
        QCOMPARE(state->previewNotifier()->state().dimLyrics, false);
        QCOMPARE(state->tools()->activeToolsPopoverPanelName(), QString());

        shown =
            showToolbarPopover(u"text"_s, u"preview-settings-button"_s, u"text-settings-popover"_s);
        QVERIFY(shown);
        shown->property("draft").value<SongPreviewToolsDraft *>()->change(
            int(TextSettingControl::DimLyrics), true);
        // The Save button may still be moving while the popover grows, so the click waits until it
        // stands still inside the window.
        clickSettledItem(u"text-settings-save"_s);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"text-settings-popover"_s));
        QCOMPARE(state->previewNotifier()->state().dimLyrics, true);
        QCOMPARE(state->tools()->activeToolsPopoverPanelName(), QString());
        advance(800ms);
        QTRY_COMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 1);
    }

    // Control + "+" with the text panel open moves the panel's size too, and closing the
    // panel keeps it: the key's change is stored at once.
    void textSizeKeyFollowsTheOpenPanel()
    {
        SongPreviewScreenState *state = openLoadedSong({900, 800});
        QVERIFY(state);
        QTRY_COMPARE(state->previewNotifier()->fontSize(), 18.0);
        clickItem(u"preview-settings-button"_s);
        QQuickItem *slider = nullptr;
        QTRY_VERIFY((slider = findVisibleItem(m_view->contentItem(), u"text-size-slider"_s)));
        // The slider shows its value in a label of its own, which proves that the visible control
        // follows and not just the draft behind it.
        QQuickItem *label = findVisibleItem(slider, u"presentationSliderLabel"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"18"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(state->previewNotifier()->fontSize(), 19.0);
        // The key has to change the draft along with the notifier. A draft left at 18 would bring
        // the old size back with the panel's next edit.
        QCOMPARE(state->tools()->toolsPanelDraft()->fontSize, 19.0);
        QTRY_COMPARE(label->property("text").toString(), u"19"_s);
        clickItem(u"preview-settings-button"_s);
        QTRY_COMPARE(state->tools()->activeBottomPanelName(), QString());
        // textPanelTwiceUndoesItsPreviews shows that this second click puts previews back. Staying
        // at 19 therefore means that the key's change did not count as a preview.
        QCOMPARE(state->previewNotifier()->fontSize(), 19.0);
        advance(800ms);
        QTRY_COMPARE(m_fixture->service.count(u"PATCH"_s, u"/song/1/settings"_s), 1);
    }

    // With the set-list switch on, Save writes the style to every song of the set list
    // behind a progress overlay and closes the panel only once the shown song's is stored.
    void panelAppliesTheStyleToTheSetlist_data()
    {
        // The row's status is the answer for the song on screen; the other song's change succeeds
        // in both rows. With 500 one of two succeeds, which gives the text "1 of 2 songs".
        QTest::addColumn<int>("shownStatus");
        QTest::addColumn<QString>("toast");
        QTest::newRow("every song") << 200 << u"Text style applied to every song of the set list"_s;
        QTest::newRow("shown song failed") << 500 << u"Text style applied to 1 of 2 songs"_s;
    }
    void panelAppliesTheStyleToTheSetlist()
    {
        QFETCH(int, shownStatus);
        QFETCH(QString, toast);
        start();
        auto &service = m_fixture->service;
        Json entries = Json::array();
        // Set-list entries have ids of their own: entry 11 holds song 1 and entry 12 holds song 2.
        for (const auto &[entry, song] : {std::pair{11, 1}, std::pair{12, 2}})
            entries.push_back(
                Json{{"id", entry}, {"setlist_id", 5}, {"song_id", song}, {"transpose_steps", 0}});
        service.on(u"GET"_s, u"/setlist/5"_s,
                   FakeReply::json(200, envelope(Json{{"id", 5},
                                                      {"title", "Sunday"},
                                                      {"user_id", 7},
                                                      {"created_at", "2026-01-01T10:00:00Z"},
                                                      {"updated_at", "2026-01-01T10:00:00Z"},
                                                      {"songs", entries}})));
        const Json settings{{"song_preview_font_size", 18}, {"source", "setlist_song"}};
        for (const int id : {1, 2}) {
            // The size starts at 18 for both songs, so 26 can only come from the draft saved
            // below.
            service.on(u"GET"_s, u"/setlist/5/songs/%1/settings"_s.arg(id),
                       FakeReply::json(200, envelope(settings)));
        }
        const Json stored{{"song_preview_font_size", 26}, {"source", "setlist_song"}};
        service.on(u"PATCH"_s, u"/setlist/5/songs/1/settings"_s,
                   FakeReply::json(shownStatus, envelope(stored)));
        // The second song's answer waits until the overlay has been seen.
        service.on(u"PATCH"_s, u"/setlist/5/songs/2/settings"_s, FakeReply::noAnswer());
        m_view->resize(900, 800);
        // The entry ids line up with the song ids by position, {11, 12} with {1, 2}, and
        // setlistSongId names the entry that is shown.
        SongPreviewScreenState *state =
            stateOf(openRoute(1, {1, 2}, u"route"_s, "openViewer",
                              {{u"setlistId"_s, 5},
                               {u"setlistSongId"_s, 11},
                               {u"setlistSongIds"_s, QVariantList{11, 12}}}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        clickItem(u"preview-settings-button"_s);
        QQuickItem *applyRow = nullptr;
        QTRY_VERIFY((applyRow = findVisibleItem(m_view->contentItem(), u"apply-setlist-style"_s)));
        QVERIFY(waitUntilSettled(*m_view));
        // The click goes to the toggle within the row, found below the row because other switches
        // have toggles too.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(applyRow, u"switchRowToggle"_s)));
        QCOMPARE(state->tools()->applyTextToSetlist(), true);
        SongPreviewState draft = *state->tools()->toolsPanelDraft();
        draft.fontSize = 26;
        state->tools()->setToolsPanelDraft(draft);
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_setlist_switch.png"_s);
        clickSettledItem(u"tools-panel-save"_s);
        // Busy must be set as soon as the click is handled, before any reply, so that Save cannot
        // be started a second time.
        QVERIFY(state->tools()->toolsPanelBusy());
        // Moves no time, but settles the fixture, which lets the first song's reply land while the
        // second is still held.
        advance(0ms);
        // The same progress is expected in both rows, so a failed first song does not stop the
        // second from being tried.
        QTRY_COMPARE(visibleText(u"loadingLabel"_s), u"Applying to the set list… 1 of 2"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_setlist_progress.png"_s);
        // Answers the held request, which lets the run finish and the overlay go.
        service.releaseHeld(FakeReply::json(200, envelope(stored)));
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"loadingLabel"_s));
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(), toast);
        QCOMPARE(state->tools()->toolsPanelBusy(), false);
        // After a failure on the shown song the panel stays open, so the user can try Save again.
        // The size on screen remains at 26 either way.
        QCOMPARE(state->tools()->activeBottomPanelName(),
                 shownStatus == 200 ? QString() : u"text"_s);
        QCOMPARE(state->previewNotifier()->fontSize(), 26.0);
        QCOMPARE(service.count(u"PATCH"_s, u"/setlist/5/songs/2/settings"_s), 1);
    }

    // A chord tapped in the song opens its diagrams in the form the screen has room for,
    // showing the chord as the song does: transposed, in the user's notation (German here,
    // where B is "H" and B flat is "B"), with the viewer's guitar variant, which the open
    // panel follows.
    void chordDiagramsFollowTheViewer_data()
    {
        // The first chord is a G. Four semitones up is the pitch B, which German notation calls
        // "H", with the notes H, D♯ and F♯. Three up is B flat, called "B", with B, D and F. The
        // sizes and hosts cover the four forms the diagrams open in.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notes");
        QTest::newRow("wide side panel")
            << QSize(1600, 1000) << u"route"_s << 4 << u"H"_s << u"H · D♯ · F♯"_s;
        QTest::newRow("tablet panel")
            << QSize(900, 1200) << u"route"_s << 3 << u"B"_s << u"B · D · F"_s;
        QTest::newRow("phone bottom panel")
            << QSize(420, 800) << u"route"_s << 4 << u"H"_s << u"H · D♯ · F♯"_s;
        QTest::newRow("phone dialog")
            << QSize(420, 800) << u"performance"_s << 3 << u"B"_s << u"B · D · F"_s;
    }
    void chordDiagramsFollowTheViewer()
    {
        QFETCH(QSize, size);
        QFETCH(QString, host);
        QFETCH(int, steps);
        QFETCH(QString, title);
        QFETCH(QString, notes);
        start(18, {chordNotationProvider.overrideWithValue(ChordNotation{
                      ChordNotationStyle(u"shorthand"_s), MusicalNotationSystem(u"german"_s)})});
        m_view->resize(size);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}, host));
        QVERIFY(state);
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // Steps without a target key, so the names shown come from the notation override and not
        // from a picked spelling.
        state->previewNotifier()->applyTranspose(steps);
        m_fixture->registry.settle();
        QQuickItem *chord = nullptr;
        QTRY_VERIFY((chord = findVisibleItem(m_view->contentItem(), u"chord-hit-0"_s)));
        // The transposed song may still be laying itself out; a centre taken too early would miss
        // the chord.
        QVERIFY(waitUntilStill(chord));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(chord));
        m_fixture->registry.settle();
        QQuickItem *panelTitle = nullptr;
        QTRY_VERIFY(
            (panelTitle = findVisibleItem(m_view->contentItem(), u"diagram-chord-title"_s)));
        QCOMPARE(panelTitle->property("chord").toString(), title);
        // The count text starts with the number of the voicing shown, so its first two characters
        // are enough and the total does not matter.
        QTRY_COMPARE(visibleText(u"guitar-voicing-count"_s).left(2), u"1 "_s);
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"diagram-note-names"_s)
                     ->property("chord")
                     .toString(),
                 notes);
        // The open strings follow the notation as well: the B string is labelled "H".
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"guitar-chord-diagram"_s)
                     ->property("stringNames")
                     .toStringList(),
                 (QStringList{u"E"_s, u"A"_s, u"D"_s, u"G"_s, u"H"_s, u"E"_s}));
        // The variant chosen meanwhile picks the panel's voicing.
        state->previewNotifier()->setGuitarDifficulty(2);
        m_fixture->registry.settle();
        QTRY_COMPARE(visibleText(u"guitar-voicing-count"_s).left(2), u"2 "_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(),
                       u"viewer_chord_diagrams_%1_%2.png"_s.arg(host).arg(size.width()));
    }

    // The diagram dialog follows the song shown: the next song starts afresh on its first
    // chord, the focus belonging to the song it was asked for.
    void diagramDialogFollowsTheShownSong()
    {
        start();
        m_view->resize(420, 800);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1, 2}, u"performance"_s));
        QVERIFY(state);
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QQuickItem *chord = nullptr;
        QTRY_VERIFY((chord = findVisibleItem(m_view->contentItem(), u"chord-hit-1"_s)));
        QVERIFY(waitUntilStill(chord));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(chord));
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(m_view->contentItem(), u"chord-diagram-dialog"_s)));
        // Gives an empty string while the dialog has no title yet, so the retrying checks can poll
        // it during a change of song.
        auto title = [&] {
            QQuickItem *item = findVisibleItem(dialog, u"diagram-chord-title"_s);
            return item ? item->property("chord").toString() : QString();
        };
        QTRY_COMPARE(title(), u"C"_s);
        // The height shows that the dialog has laid out its diagrams and is not just an empty
        // frame with a title.
        QTRY_VERIFY(dialog->height() > 200);

        state->previewNotifier()->goToContextIndex(1);
        m_fixture->registry.settle();
        QTRY_COMPARE(state->currentSongId(), 2);
        // Song 2 has the same chords, so a focus kept by position would still show C. Seeing G
        // proves that the dialog started over at the first chord.
        QTRY_COMPARE(title(), u"G"_s);
        QTRY_VERIFY(dialog->height() > 200);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_chord_dialog_next_song.png"_s);
    }

    // The side panel slides in and out. A tap beside its chord diagrams closes them, one on
    // another chord shows that chord, one inside keeps them; a tap beside the text settings
    // keeps those.
    void sidePanelDiagramsCloseOnATapBeside()
    {
        start();
        m_view->resize(1600, 1000);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}));
        QVERIFY(state);
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        // Taps a chord by its place in the song, counted from 0, once it has stopped moving.
        // Opening or closing the panel can shift the song, so the position is looked up afresh
        // each time.
        auto tapChord = [&](int index) {
            QQuickItem *chord = nullptr;
            QTRY_VERIFY(
                (chord = findVisibleItem(m_view->contentItem(), u"chord-hit-%1"_s.arg(index))));
            QVERIFY(waitUntilStill(chord));
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(chord));
            m_fixture->registry.settle();
        };
        tapChord(0);
        QCOMPARE(state->tools()->wideToolsPanelName(), u"diagrams"_s);
        QQuickItem *panel = findItem(m_view->contentItem(), u"songPreviewWideToolsPanel"_s);
        QVERIFY(panel);
        // Right after the tap the panel is still on its way to the full 380 px; reaching them at
        // once would mean that it did not slide.
        QVERIFY(panel->width() < 380);
        QTRY_COMPARE(panel->width(), 380.0);
        auto title = [&] {
            QQuickItem *item = findVisibleItem(panel, u"diagram-chord-title"_s);
            return item ? item->property("chord").toString() : QString();
        };
        QCOMPARE(title(), u"G"_s);

        tapChord(1);
        proveNothingHappensFor(50);
        // The tap on C is also a tap beside the panel. It must choose the chord and not close the
        // panel as well, hence the wait before looking.
        QCOMPARE(state->tools()->wideToolsPanelName(), u"diagrams"_s);
        QTRY_COMPARE(title(), u"C"_s);
        // A tap on the note names lies inside the panel and must not count as one beside it.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(panel, u"diagram-note-names"_s)));
        proveNothingHappensFor(50);
        QCOMPARE(state->tools()->wideToolsPanelName(), u"diagrams"_s);

        // Below the song, away from the toolbar.
        const QPoint beside(200, 600);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, beside);
        // The name is cleared first, while the panel still has its full width; the width then
        // shrinks to 0. Closing is thus decided at once and the slide only follows it.
        QTRY_COMPARE(state->tools()->wideToolsPanelName(), QString());
        QCOMPARE(panel->width(), 380.0);
        QTRY_COMPARE(panel->width(), 0.0);

        state->tools()->openTool(u"text"_s);
        m_fixture->registry.settle();
        QTRY_COMPARE(panel->width(), 380.0);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, beside);
        proveNothingHappensFor(50);
        QCOMPARE(state->tools()->wideToolsPanelName(), u"text"_s);
    }

    // In a diagrams display mode the sequence draws at the viewer's diagram zoom and with its
    // guitar variant, whichever way they change: the Diagrams tab, the keys or the store.
    void diagramSequenceFollowsZoomAndVariant_data()
    {
        // The tile's base width is 90, or 88 on the phone, and is multiplied by the zoom. At 2.0 a
        // tile of 90 becomes 180, at 0.5 one of 88 becomes 44. Control with "+" takes the text
        // from 18 to 19 and the diagrams by the same ratio: 90 × 19 / 18 = 95.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("variant");
        QTest::addColumn<double>("baseWidth");
        QTest::newRow("diagrams tab, wide") << QSize(1600, 1000) << u"tab"_s << 2.0 << 2 << 90.0;
        QTest::newRow("stored, phone") << QSize(420, 800) << u"stored"_s << 0.5 << 2 << 88.0;
        QTest::newRow("control plus, tablet")
            << QSize(900, 1200) << u"key"_s << 19.0 / 18 << 1 << 90.0;
    }
    void diagramSequenceFollowsZoomAndVariant()
    {
        QFETCH(QSize, size);
        QFETCH(QString, input);
        QFETCH(double, zoom);
        QFETCH(int, variant);
        QFETCH(double, baseWidth);
        SongPreviewScreenState *state = openLoadedSong(size);
        QVERIFY(state);
        SongPreviewNotifier *notifier = state->previewNotifier();
        // Switches the song to its guitar diagrams, which creates the sequence of tiles.
        state->menus()->runSongAction(u"guitarDiagrams"_s);
        m_fixture->registry.settle();
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = findVisibleItem(m_view->contentItem(), u"diagram-occurrence-0-0-0"_s)));
        QTRY_COMPARE(tile->width(), baseWidth);
        // The accessible name serves as a fingerprint of the voicing, to be compared after the
        // variant has changed.
        const QString firstVoicing =
            tile->property("modelData").toMap().value(u"accessibleName"_s).toString();
        if (input == u"tab"_s) {
            // While diagrams are displayed, the settings button leads straight to the diagram
            // settings, so no tab is clicked.
            clickItem(u"preview-settings-button"_s);
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"guitar-variant-selector"_s));
            QVERIFY(waitUntilSettled(*m_view));
            // The track's far end is the largest zoom; the selector's middle the second variant.
            QQuickItem *track =
                findVisibleItem(findVisibleItem(m_view->contentItem(), u"diagram-zoom-slider"_s),
                                u"presentationSliderTrack"_s);
            QQuickItem *selector =
                findVisibleItem(m_view->contentItem(), u"guitar-variant-selector"_s);
            // 2 px short of the end keeps the click on the track. The zoom may come out slightly
            // under 2, which the tolerance further down allows for.
            QTest::mouseClick(
                m_view.get(), Qt::LeftButton, {},
                track->mapToScene({track->width() - 2, track->height() / 2}).toPoint());
            QTest::mouseClick(
                m_view.get(), Qt::LeftButton, {},
                selector->mapToScene({selector->width() / 2, selector->height() / 2}).toPoint());
            m_fixture->registry.settle();
            // The zoom and the variant are set by two clicks in a row; this waits until the second
            // has reached the notifier.
            QTRY_COMPARE(notifier->state().guitarDifficulty, variant);
        } else if (input == u"key"_s) {
            QTest::keyClick(m_view.get(), Qt::Key_Plus, Qt::ControlModifier);
        } else {
            notifier->setDiagramZoom(zoom);
            notifier->setGuitarDifficulty(variant);
        }
        m_fixture->registry.settle();
        QTRY_VERIFY(qAbs(notifier->state().diagramZoom - zoom) < 0.02);
        // Compared with the zoom the notifier really holds, not the row's value, so a slider that
        // stops at 1.99 does not fail the width check.
        QTRY_COMPARE(tile->width(), baseWidth * notifier->state().diagramZoom);
        const QString shownVoicing =
            tile->property("modelData").toMap().value(u"accessibleName"_s).toString();
        // The voicing must change exactly when the variant does. In the row with the key, the
        // variant stays 1 and so must the voicing.
        QCOMPARE(shownVoicing != firstVoicing, variant != 1);
        // The tiles grow in on the registry's clock.
        advance(400ms);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(),
                       u"viewer_diagram_sequence_%1_%2.png"_s.arg(input).arg(size.width()));
    }

    void emptySongShowsItsPlaceholder()
    {
        start();
        Json empty = keyedSong(3, "Be Still");
        // No key was given and the text is empty, so the viewer has neither lyrics to show nor
        // chords to work out a key from.
        empty["content"] = "";
        m_fixture->service.on(u"GET"_s, u"/song/3"_s, FakeReply::json(200, envelope(empty)));
        SongPreviewScreenState *state = stateOf(openRoute(3, {3}));
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"lyrics-empty"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_empty_song.png"_s);
        // Without a key and without chords the key panel has nothing to pick.
        clickItem(u"preview-transpose-button"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"transpose-no-chords"_s));
        QCOMPARE(visibleText(u"transpose-no-chords"_s), u"No chords found in song"_s);
        // The message replaces the picker; both at once would offer keys for a song that has
        // nothing to transpose.
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"transpose-picker"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_empty_song_key_panel.png"_s);
    }

    // The first load gets a server error and puts the screen in its "error" state. After the reply
    // is replaced, retry has to load the same song and leave that state.
    void failedLoadOffersRetry()
    {
        start();
        m_fixture->service.on(u"GET"_s, u"/song/3"_s, FakeReply::json(500, Json{{"code", "NOPE"}}));
        SongPreviewScreenState *state = stateOf(openRoute(3, {3}));
        QTRY_COMPARE(state->loadStatus(), u"error"_s);
        QCOMPARE(state->errorMessage(),
                 u"Something went wrong on our side. Please try again later."_s);
        m_fixture->service.on(u"GET"_s, u"/song/3"_s,
                              FakeReply::json(200, envelope(keyedSong(3, "Be Still"))));
        state->retry();
        QTRY_COMPARE(state->loadStatus(), u"data"_s);
        QCOMPARE(state->title(), u"Be Still"_s);
    }

private:
    // The first song on `host` in a window of `size`, once loaded; null when it does not load.
    SongPreviewScreenState *openLoadedSong(QSize size, const QString &host = u"route"_s)
    {
        start();
        // A failed QVERIFY inside start returns from start alone, so the missing view has to be
        // noticed here before it is used.
        if (!m_view)
            return nullptr;
        m_view->resize(size);
        SongPreviewScreenState *state = stateOf(openRoute(1, {1}, host));
        const bool loaded =
            state && QTest::qWaitFor([state] { return state->loadStatus() == u"data"_s; });
        return loaded ? state : nullptr;
    }
    // Must come before any other helper, as it makes both members. Replies are registered before
    // the view is shown, and tests change single ones afterwards. Just song 1 has a key here; the
    // size goes into the settings of all three songs.
    void start(double fontSize = 18, std::vector<Override> overrides = {})
    {
        // Overrides are fixed when the fixture is built, so a test that needs another set has to
        // call start again.
        m_fixture = std::make_unique<LibraryFixture>(std::move(overrides));
        auto &service = m_fixture->service;
        service.on(u"GET"_s, u"/song/1"_s,
                   FakeReply::json(200, envelope(keyedSong(1, "Amazing Grace", "G"))));
        service.on(u"GET"_s, u"/song/2"_s,
                   FakeReply::json(200, envelope(keyedSong(2, "How Great"))));
        service.on(u"GET"_s, u"/song/3"_s,
                   FakeReply::json(200, envelope(keyedSong(3, "Be Still"))));
        for (const int id : {1, 2, 3}) {
            service.on(u"GET"_s, u"/song/%1/settings"_s.arg(id),
                       FakeReply::json(200, envelope(Json{{"song_preview_font_size", fontSize},
                                                          {"source", "song"}})));
            // The stored answer names no size, so tests read the size from the notifier and count
            // the requests instead of relying on the reply.
            service.on(u"PATCH"_s, u"/song/%1/settings"_s.arg(id),
                       FakeReply::json(200, envelope(Json{{"source", "song"}})));
        }
        m_view = showHostView(m_fixture->container(), hostQml, u"viewer_test_host.qml"_s);
        QVERIFY(m_view);
    }

    // Opens a page through one of the host's QML functions and returns it once it can take input.
    // The id, the context ids and the host mode are inserted last and replace entries of the same
    // name in `properties`. The result is null if the call gave no item, which stateOf accepts.
    QQuickItem *openRoute(qint64 songId, const QList<qint64> &ids, const QString &host = u"route"_s,
                          const char *opener = "openViewer", QVariantMap properties = {})
    {
        QVariantList contextIds;
        for (const qint64 id : ids)
            contextIds.append(id);
        QVariant page;
        properties.insert(u"songId"_s, songId);
        properties.insert(u"contextSongIds"_s, contextIds);
        properties.insert(u"hostMode"_s, host);
        QMetaObject::invokeMethod(m_view->rootObject(), opener, Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        m_fixture->registry.settle();
        // Pages take input once the push transition is over.
        QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); });
        return page.value<QQuickItem *>();
    }

    // Shows a tool through the toolbar's popover opener, as a tool without a tablet panel
    // opens above phone width.
    QQuickItem *showToolbarPopover(const QString &panel, const QString &button,
                                   const QString &popover)
    {
        QQuickItem *toolbar = findVisibleItem(m_view->contentItem(), u"song-preview-toolbar"_s);
        QQuickItem *tool = findVisibleItem(m_view->contentItem(), button);
        if (!toolbar || !tool)
            return nullptr;
        QMetaObject::invokeMethod(toolbar, "showToolPopover", Q_ARG(QVariant, panel),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(tool)));
        m_fixture->registry.settle();
        QQuickItem *shown = nullptr;
        // The assignment inside the condition keeps the last lookup, so `shown` is the found item
        // on success and null after a timeout.
        QTest::qWaitFor([&] { return (shown = findVisibleItem(m_view->contentItem(), popover)); });
        // The card grows to its content.
        QTest::qWaitFor([&] { return shown && shown->height() == shown->implicitHeight(); });
        return shown;
    }

    // The overlay is given whole records instead of ids: song 1 to show, and both songs as the
    // list to move through.
    QVariantMap overlayProperties()
    {
        const SongResponse song = SongResponse::fromJson(keyedSong(1, "Amazing Grace", "G"));
        const SongResponse other = SongResponse::fromJson(keyedSong(2, "How Great"));
        return {{u"song"_s, QVariant::fromValue(song)},
                {u"songs"_s, QVariantList{QVariant::fromValue(song), QVariant::fromValue(other)}}};
    }

    // Each screen exposes its state object as the property "state". Null in gives null out, so a
    // failed lookup or opening can be passed straight through.
    static SongPreviewScreenState *stateOf(QQuickItem *screen)
    {
        return screen ? screen->property("state").value<SongPreviewScreenState *>() : nullptr;
    }

    // Reduces the song menu to its command names, in menu order, so tests can ask whether a
    // command is offered.
    static QStringList menuValues(SongPreviewScreenState *state)
    {
        QStringList values;
        for (const QVariant &item : state->menus()->songActionsMenuItems())
            values.append(item.toMap().value(u"value"_s).toString());
        return values;
    }

    // Time-driven behaviour such as delays, fading labels and late saves runs on the registry's
    // clock, so tests skip ahead without waiting. The settling afterwards lets work that became
    // due, and the replies to it, finish before the next check.
    void advance(std::chrono::milliseconds step)
    {
        m_fixture->registry.clock.advance(step);
        m_fixture->settle();
    }

    // Clicks an item once it stands still inside the window (panels grow and slide in).
    void clickSettledItem(const QString &name)
    {
        // Looks the item up again on each call and accepts it only when its whole rectangle lies
        // inside the window; a button half slid in does not count.
        const auto inWindow = [&]() -> QQuickItem * {
            QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
            const QRectF window(QPointF(), QSizeF(m_view->size()));
            return item && window.contains(item->mapRectToScene(item->boundingRect())) ? item
                                                                                       : nullptr;
        };
        QTRY_VERIFY(inWindow());
        QQuickItem *item = inWindow();
        QVERIFY(item && waitUntilStill(item));
        // Asked once more because the item may have moved out of the window while it was coming to
        // rest.
        QVERIFY(inWindow());
        clickItem(name);
    }

    // Clicks the centre of the visible item with this object name and settles the registry. It
    // does not wait for the item to appear or stop, so callers do that first where something is
    // moving. A failed check returns from this helper alone and marks the test as failed.
    void clickItem(const QString &name)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        m_fixture->registry.settle();
    }

    // An item that is missing or hidden gives an empty string, so the result can be polled with
    // QTRY_COMPARE while the item is still on its way.
    QString visibleText(const QString &name)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        return item ? item->property("text").toString() : QString();
    }

    // Declared before the view on purpose of order: members are destroyed in reverse, so the view
    // goes before the container it was built on, just as in cleanup.
    std::unique_ptr<LibraryFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
};

// Supplies main and runs the private slots as tests. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestViewerScreens)
#include "test_viewer_screens.moc"
