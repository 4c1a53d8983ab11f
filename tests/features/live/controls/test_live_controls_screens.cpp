/*
 * Drives the viewer in a real window and checks what its live layer shows and sends, finding items
 * by their object names. open() makes the fixture, connects the socket, pushes the viewer page
 * and, unless the session is only prepared, waits for the join; the tests then click, send socket
 * events or move the fake clock. The last three tests show LiveControlsPage.qml alone instead, on
 * a registry of their own, with its properties set by hand. The helpers share m_fixture, m_view
 * and m_state, which cleanup() takes down view first before it fails any test that left a QML
 * warning.
 */
#include "features/auth/presentation/root_navigator.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/controls/live_controls_overrides.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "idle_frames.h"
#include "live_viewer_fixture.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's, for the viewer in its performance form.
const QByteArray hostQml = navigatorHostQml("import Melodeck.Viewer\n", R"(
    function openViewer(properties) {
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
)");

// Read from the source tree and not from the resources, so that directory has to be there when the
// test runs.
const QUrl controlsPage =
    QUrl::fromLocalFile(QStringLiteral(MELODECK_SOURCE_DIR "/tests/features/live/controls/"
                                                           "LiveControlsPage.qml"));

// Built from the same JSON the fake service serves, so the page starts with the entries that a
// later load of the set list returns.
QVariantList entryVariants(const Json &entries)
{
    QVariantList list;
    for (const Json &entry : entries)
        list.append(QVariant::fromValue(SetlistSongResponse::fromJson(entry)));
    return list;
}

// The bottom edge of the lowest lyric line the item shows, in the window.
double lowestLyricLine(QQuickItem *root)
{
    // A result of 0 also stands for no visible lyric line, so callers wait for more than 0 before
    // they trust the number.
    double lowest = 0;
    visitItems(root, [&](QQuickItem *item) {
        // The engine adds a suffix of its own to the class name of a QML type, so only the start
        // of the name is compared.
        if (item->isVisible() &&
            QByteArray(item->metaObject()->className()).startsWith("SongLyricLine")) {
            lowest = std::max(lowest, item->mapToScene(QPointF(0, item->height())).y());
        }
    });
    return lowest;
}

} // namespace

// The live bar, panels, overlays and dialogs in the real viewer against the fake service and
// its socket, and the controls alone for the states a session reaches rarely; every new
// screen is saved.
class LiveControlsScreensTest : public QObject
{
    Q_OBJECT

private:
    // Owns the container that the view's QML works on, so it has to outlive m_view.
    std::unique_ptr<LiveViewerFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    // Not owned: it belongs to the viewer page and ends with it. It is null before open() and
    // after the page is gone, and live() needs it set.
    SongPreviewScreenState *m_state = nullptr;

    QQuickItem *scene() { return m_view->contentItem(); }
    LiveViewerSession *live() { return qobject_cast<LiveViewerSession *>(m_state->liveObject()); }
    void shot(const QString &name) { saveScreenshot(m_view->grabWindow(), name + u".png"_s); }
    // False means that no visible item has the name. True says only that the mouse events were
    // sent, so what the click does has to be checked by the caller.
    bool click(const QString &name)
    {
        QQuickItem *item = findVisibleItem(scene(), name);
        if (!item)
            return false;
        // The point is worked out once the item stands still; taken during a slide or a fold, the
        // press could land beside it.
        waitUntilStill(item);
        // A press and its release a moment apart, as a hand gives them: a click sent as one
        // was now and then not taken by the join prompt's button on a loaded machine.
        const QPoint at = centreOf(item);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, at);
        QTest::qWait(20);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, at);
        m_fixture->settle();
        return true;
    }

    // The set's performance viewer, opened to join (or to prepare) on entry 11.
    bool open(qint64 leader, int width, bool prepare = false,
              const std::function<void(LiveViewerFixture &)> &prepareService = {},
              const QString &hostMode = u"performance"_s)
    {
        // The last argument turns the scripted dialogs off, so the real ones open in the window
        // and `answers` plays no part in these tests.
        m_fixture =
            std::make_unique<LiveViewerFixture>(leader, liveControlsProviderOverrides(), false);
        // Runs before the socket connects and before the page loads, so the viewer's first
        // requests already meet the routes and the JSON set here.
        if (prepareService)
            prepareService(*m_fixture);
        // Several tests compare whole English texts, and the translator is shared by all of them,
        // so the language is set anew each time.
        Translator::instance().setLocale(AppLocale::english());
        m_fixture->container().notifier(appToastProvider).attachHost();
        // Connected before the page is shown, so that send() has a socket to write to as soon as
        // open() returns.
        if (!m_fixture->foreground())
            return false;
        m_view = showHostView(m_fixture->container(), hostQml, u"live_viewer_host.qml"_s);
        if (!m_view)
            return false;
        // The layer's dialogs open on this navigator, as on the program's.
        m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
        m_view->resize(width, 820);
        // Taken after `prepareService`, so content or keys it changed reach the page's own songs
        // as well as the service's answers.
        const QVariantList entries = entryVariants(m_fixture->entries);
        QVariantList songs;
        for (const QVariant &entry : entries)
            songs.append(QVariant::fromValue(entry.value<SetlistSongResponse>().toSongResponse()));
        // The two launch flags at the end are opposites: the viewer either prepares a session and
        // stays staged, or joins the running one.
        const QVariantMap properties{{u"songId"_s, 1},
                                     {u"song"_s, songs.first()},
                                     {u"contextSongs"_s, songs},
                                     {u"contextSongIds"_s, QVariantList{1, 2, 3}},
                                     {u"setlistId"_s, 5},
                                     {u"setlistSongId"_s, 11},
                                     {u"setlistSongIds"_s, QVariantList{11, 12, 13}},
                                     {u"hostMode"_s, hostMode},
                                     {u"prepareLive"_s, prepare},
                                     {u"joinLive"_s, !prepare}};
        QVariant page;
        // openViewer() is the function in `hostQml`. A QML function without types takes and
        // returns QVariant, so the properties are passed as one.
        QMetaObject::invokeMethod(m_view->rootObject(), "openViewer", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        m_fixture->settle();
        auto *screen = page.value<QQuickItem *>();
        // A failed push leaves `page` without an item and so m_state null, which the check below
        // turns into a failed open() instead of a crash.
        m_state = screen ? screen->property("state").value<SongPreviewScreenState *>() : nullptr;
        if (!m_state || !live())
            return false;
        // A prepared viewer does not go live by itself, so waiting for it here would only run into
        // the time limit.
        if (!prepare &&
            !m_fixture->waitUntil([&] { return live()->isLive() && !live()->isBusy(); }))
            return false;
        // The follow at the join fades the song in on the registry's clock.
        m_fixture->advance(400ms);
        return waitUntilSettled(*m_view);
    }

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // Warnings gather in one shared list. It is emptied first so that a test answers only for its
    // own.
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // Work still under way finishes while the view and the container are both there.
        if (m_fixture)
            m_fixture->settle();
        // The view goes before the fixture, because its items still use the fixture's container
        // while they are destroyed.
        m_view.reset();
        m_state = nullptr;
        m_fixture.reset();
        // Compared after everything is taken down, so warnings from the teardown count too.
        // Joining them puts their text into the failure message.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void roles_data()
    {
        QTest::addColumn<qint64>("leader");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        // User 7 is the one signed in, so a leader of 8 makes the viewer a follower and 7 makes it
        // the leader. The two widths lie on either side of the 600 px that the strip's check uses.
        QTest::newRow("follower 412") << qint64(8) << 412 << u"follower"_s;
        QTest::newRow("follower 1280") << qint64(8) << 1280 << u"follower"_s;
        QTest::newRow("leader 412") << qint64(7) << 412 << u"leader"_s;
        QTest::newRow("leader 1280") << qint64(7) << 1280 << u"leader"_s;
    }

    // A follower is offered sync, leadership and a song request and no key; the leader the
    // session's controls and the key.
    void roles()
    {
        QFETCH(qint64, leader);
        QFETCH(int, width);
        QFETCH(QString, name);
        QVERIFY(open(leader, width));
        const bool leads = leader == 7;
        // The bar has to be there first: until then each check that a button is missing would pass
        // for the wrong reason.
        QTRY_VERIFY(findVisibleItem(scene(), u"livePerformanceBanner"_s));
        // Comparing presence with the role checks both ways in one line: the follower must have
        // the button and the leader must not.
        QCOMPARE(findVisibleItem(scene(), u"liveRequestLeadership"_s) != nullptr, !leads);
        QCOMPARE(findVisibleItem(scene(), u"liveRequestSong"_s) != nullptr, !leads);
        QCOMPARE(findVisibleItem(scene(), u"liveEndSession"_s) != nullptr, leads);
        QCOMPARE(findVisibleItem(scene(), u"livePause"_s) != nullptr, leads);
        QCOMPARE(findVisibleItem(scene(), u"preview-transpose-button"_s) != nullptr, leads);
        QVERIFY(findVisibleItem(scene(), u"preview-song-list-button"_s));
        QVERIFY(!findVisibleItem(scene(), u"preview-recordings-button"_s));
        // Icon-only strip buttons on narrow screens.
        QQuickItem *strip = findVisibleItem(scene(), leads ? u"livePause"_s : u"liveRequestSong"_s);
        QCOMPARE(strip->width() > 44, width > 600);
        shot(u"live_bar_%1_%2"_s.arg(name).arg(width));
    }

    void lastLineClearsTheBottomSurface_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("verses");
        QTest::addColumn<int>("closingLines");
        // Every verse has four lines, so four verses make 16 lyric lines, and two verses with one
        // closing line make 9.
        QTest::newRow("one column scrolled to its end, phone") << 412 << 1 << 4 << 0;
        QTest::newRow("one column scrolled to its end, large") << 1280 << 1 << 4 << 0;
        // Short enough for one column above the tools, too long for one above the bar.
        QTest::newRow("two columns, split for the bar") << 1280 << 2 << 2 << 1;
    }

    // A song keeps its last line above the live bar: scrolled to its end with the room the
    // tools keep above themselves without a bar, and split into two columns without scrolling.
    void lastLineClearsTheBottomSurface()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, verses);
        QFETCH(int, closingLines);
        QVERIFY(open(8, width, false, [&](LiveViewerFixture &f) {
            QString content;
            for (int verse = 1; verse <= verses; ++verse) {
                content += u"[Verse %1]\n"_s.arg(verse);
                for (int line = 1; line <= 4; ++line)
                    content += u"[G]Line %1 of verse [D]%2\n"_s.arg(line).arg(verse);
                content += u"\n"_s;
            }
            if (closingLines > 0)
                content += u"[Outro]\n"_s;
            for (int line = 1; line <= closingLines; ++line)
                content += u"[C]Closing line [G]%1\n"_s.arg(line);
            // All entries get the same content, because the viewer opens on entry 11 but follows
            // the leader to entry 12 at the join.
            for (Json &entry : f.entries)
                entry["song"]["content"] = content.toStdString();
        }));
        auto *notifier =
            qobject_cast<SongPreviewNotifier *>(m_state->property("notifier").value<QObject *>());
        QVERIFY(notifier);
        notifier->setColumns(columns);
        m_fixture->settle();
        QQuickItem *song = nullptr;
        // The search runs again at every try, and the assignment keeps the item of the try that
        // succeeded.
        QTRY_VERIFY((song = findVisibleItem(scene(), u"songPreviewPerformanceSong"_s)));
        QTRY_VERIFY(lowestLyricLine(song) > 0);
        QQuickItem *surface = findVisibleItem(scene(), u"songPreviewLiveSurface"_s);
        QQuickItem *tools = findVisibleItem(scene(), u"songPreviewPerformanceNavigation"_s);
        QVERIFY(surface && tools);
        double room = 0;
        if (columns == 1) {
            // Makes sure there is something to scroll. With a song that fits, the position set
            // below would not be an end of anything.
            QVERIFY(song->property("contentHeight").toDouble() > song->height());
            song->setProperty("contentY",
                              song->property("contentHeight").toDouble() - song->height());
            // The lyrics' reserve below themselves less the tools' height.
            room = 170 - tools->height();
        }
        // Items are laid out when they are polished, so positions read before that could be those
        // from before the scroll or the column change.
        QVERIFY(QQuickTest::qWaitForPolish(m_view.get()));
        // The tools stand over the bar.
        const double barTop =
            std::min(surface->mapToScene(QPointF(0, 0)).y(), tools->mapToScene(QPointF(0, 0)).y());
        shot(u"live_last_line_above_bar_%1_%2"_s.arg(columns).arg(width));
        // Scene y grows downwards, so the difference is the gap between the last line and the
        // upper edge of bar and tools. With the edge at 700 and a room of 100, the line has to end
        // above 600.
        QCOMPARE_GT(barTop - lowestLyricLine(song), room);
    }

    void liveBarStaysUnderTheRaisedTools_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("edge");
        QTest::addColumn<bool>("toolsHide");
        // `edge` is the bar's distance from either side of the stage, and `toolsHide` tells
        // whether an open bottom panel makes the tools fade out.
        QTest::newRow("phone") << 412 << 8.0 << true;
        QTest::newRow("large") << 1280 << 18.0 << false;
    }

    // The live bar stands at the bottom edge with the tools raised 74 px over it, and stays
    // when a bottom panel opens, which hides the tools outside the tablet form.
    void liveBarStaysUnderTheRaisedTools()
    {
        QFETCH(int, width);
        QFETCH(double, edge);
        QFETCH(bool, toolsHide);
        QVERIFY(open(8, width));
        QQuickItem *surface = nullptr;
        QTRY_VERIFY((surface = findVisibleItem(scene(), u"songPreviewLiveSurface"_s)));
        QQuickItem *tools = findVisibleItem(scene(), u"songPreviewPerformanceNavigation"_s);
        QQuickItem *stage = findVisibleItem(scene(), u"songPreviewStack"_s);
        QVERIFY(tools && stage);
        // All boxes are compared in the window's coordinates, as the stage, the tools and the bar
        // need not share a parent.
        const QRectF stageBox =
            stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height()));
        auto box = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QTRY_COMPARE(box(tools).bottom(), stageBox.bottom() - 74);
        QCOMPARE(box(surface).bottom(), stageBox.bottom());
        QCOMPARE(box(surface).left(), stageBox.left() + edge);
        QCOMPARE(box(surface).right(), stageBox.right() - edge);
        shot(u"live_bar_under_tools_%1"_s.arg(width));

        // Opens the recording panel, as the name checked below shows. The bar's box is measured
        // again afterwards, so a bar pushed up by the panel would fail.
        m_state->tools()->toggleBottomPanel();
        m_fixture->settle();
        QCOMPARE(m_state->tools()->activeBottomPanelName(), u"recording"_s);
        // The item found earlier is still there when the tools hide, so its opacity is read
        // instead of searching for it again.
        QTRY_COMPARE(tools->opacity(), toolsHide ? 0.0 : 1.0);
        QVERIFY(surface->isVisible());
        QCOMPARE(surface->opacity(), 1.0);
        QCOMPARE(box(surface).bottom(), stageBox.bottom());
        QVERIFY(findVisibleItem(scene(), u"livePerformanceBanner"_s));
    }

    void syncedFollowerOpensNoKey_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 412;
        QTest::newRow("large") << 1280;
    }

    void syncedFollowerOpensNoKey()
    {
        QFETCH(int, width);
        QVERIFY(open(8, width));
        // openTool() returns the form the tool opened in, so an empty string means that it was
        // refused. The toast gives the follower the reason.
        QCOMPARE(m_state->tools()->openTool(u"transpose"_s), QString());
        QTRY_COMPARE(m_fixture->lastToast(), u"Only the leader changes the key while you follow"_s);
        QVERIFY(!m_state->tools()->isToolOpen(u"transpose"_s));
        // The same follower may open the key once sync is off, so the refusal comes from following
        // the leader and not from the role alone.
        live()->follow()->setSyncEnabled(false);
        m_fixture->settle();
        QVERIFY(!m_state->tools()->openTool(u"transpose"_s).isEmpty());
    }

    void stagedAndJoinPrompt_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<int>("width");
        QTest::newRow("staged 412") << false << 412;
        QTest::newRow("staged 1280") << false << 1280;
        QTest::newRow("join prompt 412") << true << 412;
        QTest::newRow("join prompt 1280") << true << 1280;
    }

    void stagedAndJoinPrompt()
    {
        QFETCH(bool, elsewhere);
        QFETCH(int, width);
        m_fixture.reset();
        // The fixture is made in open(); the summary's answer is set before the viewer asks.
        QVERIFY(open(7, width, true));
        m_fixture->activeElsewhere = elsewhere;
        // The summary may have been read during open() with the fixture's default answer.
        // Invalidating the provider makes it ask again and get the one set above.
        m_fixture->container().invalidate(activeLiveSessionStateProvider(5));
        QTRY_VERIFY(findVisibleItem(scene(), u"livePerformanceBanner"_s));
        if (elsewhere) {
            QTRY_VERIFY(findVisibleItem(scene(), u"liveJoinButton"_s));
            shot(u"live_bar_join_prompt_%1"_s.arg(width));
            QVERIFY(click(u"liveJoinButton"_s));
            QTRY_VERIFY(live()->isLive());
        } else {
            QTRY_VERIFY(findVisibleItem(scene(), u"liveStartSession"_s));
            // A staged viewer has no session to pause and none to join, so start is the one of
            // these three that it shows.
            QVERIFY(!findVisibleItem(scene(), u"livePause"_s));
            QVERIFY(!findVisibleItem(scene(), u"liveJoinButton"_s));
            shot(u"live_bar_staged_%1"_s.arg(width));
        }
    }

    void countdownPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 412;
        QTest::newRow("wide") << 1280;
    }

    // The follower's countdown panel, its title whole on a phone too, and its apply-now.
    void countdownPanel()
    {
        QFETCH(int, width);
        QVERIFY(open(8, width));
        // The viewer was opened on entry 11 and the session stands on 12, so this shows that the
        // follow at the join is done before the next change is sent.
        QCOMPARE(m_state->currentSetlistSongId().toLongLong(), 12);
        // Version 2 comes right after the 1 the fixture's session starts with, so the event counts
        // as news.
        m_fixture->send("e1", "current_song_changed",
                        Json{{"current_setlist_song_id", 13}, {"current_song_id", 3}}, 2);
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSongChangePanel"_s));
        QQuickItem *title = findVisibleItem(scene(), u"livePromptTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"The leader changed the song"_s);
        // A title cut short fails with the width it needs and the width it got.
        QVERIFY2(!title->property("truncated").toBool(),
                 qPrintable(u"%1 of %2"_s.arg(title->property("implicitWidth").toDouble())
                                .arg(title->width())));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_countdown_song_%1"_s.arg(width));
        // The primary button applies the change at once, so the viewer moves from entry 12 to 13
        // without the test moving the clock to the countdown's end.
        QVERIFY(click(u"livePromptPrimary"_s));
        QTRY_COMPARE(m_state->currentSetlistSongId().toLongLong(), 13);
    }

    // A new surface slides in over the one it replaces, which keeps what it showed, takes no
    // input and then goes.
    void surfacesSwitchOverEachOther()
    {
        QVERIFY(open(8, 1280));
        QTRY_VERIFY(findVisibleItem(scene(), u"livePerformanceBanner"_s));
        QQuickItem *surface = findVisibleItem(scene(), u"liveBottomSurface"_s);
        QVERIFY(surface);
        // Looked at in the turn the surface changes, before any frame has moved the animations.
        bool seen = false;
        // The flags start at the values that fail, so a look that never finds the new surface
        // cannot pass as a good one.
        bool barLeaving = false;
        bool leavingTakesInput = true;
        bool panelEntering = false;
        const auto look = [&] {
            if (seen || live()->bottomSurface() != LiveSurface::Bottom::SongChange)
                return;
            seen = true;
            QQuickItem *leaving = findVisibleItem(surface, u"liveBottomSurfaceLeaving"_s);
            QQuickItem *current = findVisibleItem(surface, u"liveBottomSurfaceCurrent"_s);
            barLeaving = leaving && findVisibleItem(leaving, u"livePerformanceBanner"_s);
            leavingTakesInput = !leaving || leaving->isEnabled();
            panelEntering = current && findVisibleItem(current, u"liveSongChangePanel"_s);
        };
        connect(live(), &LiveViewerSession::changed, this, look);
        m_fixture->send("e1", "current_song_changed",
                        Json{{"current_setlist_song_id", 13}, {"current_song_id", 3}}, 2);
        QTRY_VERIFY(seen);
        QVERIFY(barLeaving);
        QVERIFY(!leavingTakesInput);
        QVERIFY(panelEntering);
        // Once the old surface is gone, the new one must have come to rest: no offset left, full
        // opacity, and no bar anywhere in the surface.
        QTRY_VERIFY(!findVisibleItem(surface, u"liveBottomSurfaceLeaving"_s));
        QQuickItem *current = findVisibleItem(surface, u"liveBottomSurfaceCurrent"_s);
        QTRY_COMPARE(current->y(), 0.0);
        QCOMPARE(current->opacity(), 1.0);
        QVERIFY(!findVisibleItem(surface, u"livePerformanceBanner"_s));
        // The panel reads the countdown's title from the live layer.
        QVERIFY2(visibleTexts(current).contains(u"Song 3"_s),
                 qPrintable(visibleTexts(current).join(u", "_s)));
    }

    void overlays()
    {
        QVERIFY(open(8, 1280));
        m_fixture->send("e1", "pause_started", Json::object(), 2);
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSessionStateOverlay"_s));
        // Resuming is the leader's, so the follower's paused overlay has no button for it.
        QVERIFY(!findVisibleItem(scene(), u"livePausedResume"_s));
        shot(u"live_overlay_paused"_s);
        // Version 3 is above the 2 of the pause event, so the session without a leader is newer
        // than what the viewer knows.
        m_fixture->session["takeover_allowed"] = true;
        m_fixture->session["session"]["leader_user_id"] = nullptr;
        m_fixture->session["session"]["state_version"] = 3;
        // No event announces the edited session. Sync goes off and on only after the JSON is
        // complete, so a load it sets off gets all three changes together.
        live()->follow()->setSyncEnabled(false);
        live()->follow()->setSyncEnabled(true);
        QTRY_VERIFY(findVisibleItem(scene(), u"liveTakeLeadership"_s));
        shot(u"live_overlay_leadership"_s);
    }

    // The leader's request panel fills over the time it showed with: the countdown's ticks
    // keep that fill, a new request starts it again.
    void leadershipPanelFill()
    {
        // The expiry is counted from the fake clock at the moment of the call. Qt::ISODate writes
        // whole seconds, so the time left can be a little under the ten of `countdown_seconds`.
        const auto requestOf = [this](qint64 id) {
            const QDateTime expires = m_fixture->clock().now().addSecs(10);
            return Json::array({Json{{"id", id},
                                     {"requested_by_user_id", 8},
                                     {"countdown_seconds", 10},
                                     {"expires_at", expires.toString(Qt::ISODate).toStdString()}}});
        };
        // The request is already in the session the viewer joins. requestOf() reads the clock
        // through m_fixture, which open() has set by the time it calls this function.
        QVERIFY(open(7, 1280, false, [&](LiveViewerFixture &f) {
            f.session["pending_leadership_requests"] = requestOf(70);
        }));
        QTRY_VERIFY(findVisibleItem(scene(), u"incomingLeadershipRequestPanel"_s));
        QQuickItem *panel = findVisibleItem(scene(), u"incomingLeadershipRequestPanel"_s);
        QQuickItem *fill = findItem(panel, u"liveCountdownFill"_s);
        QVERIFY(fill);
        // The fill in per cent of the panel: 128 px of a panel 1280 px wide are 10.
        const auto share = [&] { return fill->width() / panel->width() * 100; };
        // Ten seconds' fill: a tenth a second, whatever the ticks say is left.
        const double first = share();
        const double remaining = live()->leadership()->incomingRemaining();
        // 1008 ms of ten seconds are 10.08 per cent, and after the second step 20.16, so a
        // tolerance of 1 is enough for both.
        m_fixture->advance(1008ms);
        QCOMPARE_LT(live()->leadership()->incomingRemaining(), remaining);
        QVERIFY(qAbs(share() - first - 10) < 1);
        m_fixture->advance(1008ms);
        QVERIFY(qAbs(share() - first - 20) < 1);
        shot(u"live_leadership_panel_fill"_s);
        // The id is part of the surface's key, so going from 70 to 71 gives a new key, and that is
        // what starts the fill again.
        m_fixture->session["pending_leadership_requests"] = requestOf(71);
        auto reloading = m_fixture->holder().refresh();
        QTRY_COMPARE(live()->bottomSurfaceKey(), u"incoming-leadership-71"_s);
        // The test has not moved the clock since the new request came, so the fill stands at
        // exactly 0 and not just near it.
        QCOMPARE(share(), 0.0);
        m_fixture->advance(1008ms);
        QVERIFY(qAbs(share() - 10) < 1);
    }

    // The bar's line under the title draws the key as a chord with its sign, on one line, as
    // the song list and the chords do.
    void performanceSubtitleDrawsTheKeyWithItsSign()
    {
        QVERIFY(open(8, 1280, false, [](LiveViewerFixture &fixture) {
            for (Json &entry : fixture.entries)
                entry["song"]["original_key"] = "Eb";
        }));
        QQuickItem *subtitle = nullptr;
        QTRY_VERIFY((subtitle = findVisibleItem(scene(), u"songPreviewPerformanceSubtitle"_s)));
        // The service sends the key as plain "Eb"; the line shows the E with the flat sign U+266D.
        QTRY_COMPARE(subtitle->property("text").toString(), u"Key E\u266D"_s);
        QCOMPARE(subtitle->property("lineCount").toInt(), 1);
        QQuickItem *title = findVisibleItem(scene(), u"songPreviewPerformanceTitle"_s);
        // Both lines take the same width, so a short key does not make the subtitle narrower than
        // the title above it.
        QCOMPARE(subtitle->width(), title->width());
        shot(u"live_performance_subtitle_key"_s);
    }

    // Closing asks how to leave; closing the view keeps the session and pops the viewer.
    void exitDialog()
    {
        QVERIFY(open(7, 1280));
        // The navigator's depth is read before closing, so that the pop can be told from it
        // afterwards.
        const int depth = m_view->rootObject()->property("depth").toInt();
        // With a session running, a request to close opens the dialog first and leaves the viewer
        // where it is.
        m_state->requestClose();
        QTRY_VERIFY(findVisibleItem(scene(), u"liveExitDialog"_s));
        QVERIFY(findVisibleItem(scene(), u"liveExitEnd"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_exit_dialog_leader"_s);
        QVERIFY(click(u"liveExitCloseView"_s));
        QTRY_VERIFY(!findVisibleItem(scene(), u"liveExitDialog"_s));
        // Either sign is enough: the navigator has one page less, or the viewer's layout is no
        // longer visible.
        QTRY_VERIFY(m_view->rootObject()->property("depth").toInt() < depth ||
                    !findVisibleItem(scene(), u"songPreviewPerformanceLayout"_s));
        // The state belongs to the page that was just closed, so the pointer is dropped before
        // anything can use it again.
        m_state = nullptr;
    }

    void conflictDialog()
    {
        // Opened to prepare, so no session has been joined and the start below is the first
        // attempt at one.
        QVERIFY(open(8, 412, true));
        // The answer is a 409 that names set list 42 as the one with the other session. It is set
        // after open(), as nothing asks for this route before startStaged().
        m_fixture->service.on(u"POST"_s, u"/setlist/5/session/start"_s,
                              FakeReply::json(409, Json{{"code", "SESSION_ALREADY_IN_OTHER"},
                                                        {"params", {{"other_setlist_id", 42}}}}));
        live()->join()->startStaged();
        // Looks for the dialog by its title among the visible items. The visit goes on after a
        // hit, so `found` is carried along and a later item cannot undo it.
        const auto asking = [this] {
            bool found = false;
            visitItems(scene(), [&](QQuickItem *item) {
                found = found || (item->isVisible() && item->property("title").toString() ==
                                                           u"Already in a live session"_s);
            });
            return found;
        };
        QTRY_VERIFY(asking());
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_conflict_dialog"_s);
        QVERIFY(click(u"dialogCloseButton"_s));
        QTRY_VERIFY(!asking());
        // Closing the dialog is a no: the session of set list 42 must not be left behind the
        // user's back.
        QCOMPARE(m_fixture->count(u"POST"_s, u"/setlist/42/session/leave"_s), 0);
    }

    void songList_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        QTest::newRow("dialog") << 412 << u"dialog"_s;
        QTest::newRow("panel") << 1280 << u"panel"_s;
    }

    void songList()
    {
        QFETCH(int, width);
        QFETCH(QString, name);
        QVERIFY(open(7, width));
        QVERIFY(click(u"preview-song-list-button"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"live-song-row-2"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_song_list_%1"_s.arg(name));
        // The row's number is its index in the set, so row 2 is entry 13. The tap only selects it;
        // the viewer moves once the choice is confirmed below.
        QVERIFY(click(u"live-song-row-2"_s));
        QCOMPARE(live()->navigation()->selection(), 2);
        // The narrow viewer shows the list as a dialog and the wide one as a tools panel, and each
        // has a confirm button of its own.
        if (name == u"dialog"_s)
            QVERIFY(click(u"dialogPrimaryButton"_s));
        else
            QVERIFY(click(u"tools-panel-save"_s));
        // The move lands 110 ms after the choice, on the registry's clock.
        m_fixture->advance(300ms);
        QTRY_COMPARE(m_state->currentSetlistSongId().toLongLong(), 13);
        // The leader's choice is the session's song.
        m_fixture->advance(200ms);
        // Exactly one PATCH: tapping the row must not publish, and confirming must not publish
        // twice.
        QTRY_COMPARE(m_fixture->count(u"PATCH"_s, u"/setlist/5/session/state"_s), 1);
    }

    void reviewWithStatuses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("German") << u"de"_s;
    }

    // The leader's review: grouped by position; a title reads whole beside or above its
    // buttons, in the language's longer labels too; an accepted row keeps its status.
    void reviewWithStatuses()
    {
        QFETCH(QString, locale);
        QVERIFY(open(7, 1280, false, [](LiveViewerFixture &f) {
            // The song gets the same id as its request. Request 92 has an empty title, so the list
            // is also drawn with a song that has no name.
            const auto request = [](qint64 id, const char *title, const char *position) {
                return Json{{"id", id},
                            {"song_id", id},
                            {"song_title", title},
                            {"insertion_position", position},
                            {"status", "PENDING"},
                            {"requested_by_first_name", "Jonas"},
                            {"reason", "For the choir"}};
            };
            f.service.on(
                u"GET"_s, u"/setlist/5/session/song-requests"_s,
                FakeReply::json(
                    200,
                    envelope(Json{{"requests", Json::array({request(91, "Joy to the World", "NEXT"),
                                                            request(92, "", "END")})}})));
            f.service.on(u"POST"_s, u"/setlist/5/session/song-requests/91/accept"_s,
                         FakeReply::json(200, envelope(Json{{"id", 91}, {"status", "ACCEPTED"}})));
        }));
        // Set after open(), which puts the language back to English. The viewer is already
        // showing, so its texts have to change in place.
        Translator::instance().setLocale(AppLocale::fromTag(locale));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSongRequests"_s));
        QVERIFY(click(u"liveSongRequests"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSongRequestRow-92"_s));
        QQuickItem *row = findVisibleItem(scene(), u"liveSongRequestRow-91"_s);
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *title = findVisibleItem(row, u"liveSongRequestTitle"_s);
        QQuickItem *actions = findVisibleItem(row, u"liveSongRequestActions"_s);
        QCOMPARE(title->property("lineCount").toInt(), 1);
        // Measured by the text's own width and not the item's, which can reach under the buttons
        // without any letter doing so.
        const QRectF titleArea = title->mapRectToScene(
            QRectF(0, 0, title->property("contentWidth").toReal(), title->height()));
        const QRectF actionsArea =
            actions->mapRectToScene(QRectF(0, 0, actions->width(), actions->height()));
        QVERIFY(!titleArea.intersects(actionsArea));
        // The buttons must also lie wholly inside their row, so that longer labels do not push
        // them over its edge.
        QVERIFY(
            row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).contains(actionsArea));
        // Searched inside the row and clicked directly: both rows can hold a button of this name,
        // and click() would take whichever it finds first in the window.
        QQuickItem *accept = findVisibleItem(row, u"liveSongRequestAccept"_s);
        waitUntilStill(accept);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(accept));
        QTRY_VERIFY(findVisibleItem(row, u"liveSongRequestStatus"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_song_requests_review_"_s + locale);
        // The translator outlives the test, so the German row would otherwise leave its language
        // to whatever runs next.
        Translator::instance().setLocale(AppLocale::english());
    }

    // A follower's request form: the picker's songs, the position and a reason.
    void requestForm()
    {
        QVERIFY(open(8, 1280, false, [](LiveViewerFixture &f) {
            f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 6, 1, 25, 6)));
        }));
        QVERIFY(click(u"liveRequestSong"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSongRequestDialog"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_song_request_form"_s);
    }

    // An empty library asks the follower to search it for the song, not to create songs.
    void requestFormOfAnEmptyLibrary()
    {
        QVERIFY(open(8, 1280, false, [](LiveViewerFixture &f) {
            f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 0, 1, 25, 0)));
        }));
        // The strip's button opens the form as a dialog here, because this viewer runs in its
        // performance form.
        QVERIFY(click(u"liveRequestSong"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"songPickerEmpty"_s));
        QQuickItem *empty = findVisibleItem(scene(), u"songPickerEmpty"_s);
        QCOMPARE(empty->property("title").toString(), u"No songs yet"_s);
        QCOMPARE(empty->property("message").toString(),
                 u"Search the library for the song to request."_s);
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_song_request_form_empty"_s);
    }

    void requestFormInToolsPanel_data()
    {
        QTest::addColumn<bool>("sends");
        QTest::newRow("a song and a reason are sent") << true;
        QTest::newRow("the close button sends nothing") << false;
    }

    // On a phone whose viewer uses the bottom tools panel the request form is that panel:
    // its send button sends the chosen song with the reason and position and closes the
    // panel; its close button only closes it.
    void requestFormInToolsPanel()
    {
        QFETCH(bool, sends);
        // This viewer is opened as a route and not in its performance form, which together with
        // the phone's width gives the bottom panel checked below.
        QVERIFY(open(
            8, 412, false,
            [](LiveViewerFixture &f) {
                f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 6, 1, 25, 6)));
                f.service.on(u"POST"_s, u"/setlist/5/session/song-requests"_s,
                             FakeReply::json(200, envelope(Json{{"id", 95},
                                                                {"song_id", 1},
                                                                {"insertion_position", "NEXT"},
                                                                {"status", "PENDING"}})));
            },
            u"route"_s));
        QCOMPARE(m_state->tools()->property("toolsForm").toString(), u"bottom"_s);
        live()->requests()->create();
        QTRY_VERIFY(findVisibleItem(scene(), u"songPickerRow_1"_s));
        QVERIFY(m_state->tools()->isToolOpen(u"requestSong"_s));
        // The form must show in one place only: inside the panel, with no dialog beside it.
        QVERIFY(!findVisibleItem(scene(), u"liveSongRequestDialog"_s));
        QVERIFY(findVisibleItem(scene(), u"liveSongRequestForm"_s));
        if (!sends) {
            QVERIFY(click(u"liveSongRequestFormClose"_s));
            QTRY_VERIFY(!m_state->tools()->isToolOpen(u"requestSong"_s));
            // Pending work is given time to run before the requests are counted, so one sent late
            // by the close button would still be seen.
            m_fixture->settle();
            QCOMPARE(m_fixture->count(u"POST"_s, u"/setlist/5/session/song-requests"_s), 0);
            return;
        }
        QVERIFY(click(u"songPickerRow_1"_s));
        QQuickItem *reason = findVisibleItem(scene(), u"liveSongRequestReason"_s);
        QVERIFY(reason);
        // Typed with spaces around it: "  For the choir " has to arrive as "For the choir" in the
        // request's body.
        reason->setProperty("text", u"  For the choir "_s);
        m_fixture->settle();
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_song_request_panel"_s);
        QVERIFY(click(u"liveSongRequestFormSend"_s));
        QTRY_COMPARE(m_fixture->count(u"POST"_s, u"/setlist/5/session/song-requests"_s), 1);
        const Json body =
            m_fixture->service.requests(u"POST"_s, u"/setlist/5/session/song-requests"_s)
                .first()
                .json();
        QCOMPARE(body["song_id"], 1);
        // The test never touches the position, so "NEXT" is what the form sends when the follower
        // leaves it alone.
        QCOMPARE(body["position"], "NEXT");
        QCOMPARE(body["reason"], "For the choir");
        QTRY_VERIFY(!m_state->tools()->isToolOpen(u"requestSong"_s));
        QTRY_COMPARE(m_fixture->lastToast(), Tr::t(u"sets.live_request_song_sent"_s));
    }

    void addSongPicker_data()
    {
        QTest::addColumn<bool>("organisation");
        QTest::newRow("personal set list") << false;
        QTest::newRow("the choir's set list") << true;
    }

    // The leader adds a song from the strip's picker, which searches the set list's library
    // from its first page.
    void addSongPicker()
    {
        QFETCH(bool, organisation);
        QVERIFY(open(7, 1280, false, [&](LiveViewerFixture &f) {
            // Has to happen before the viewer loads the set list, as the service reads the field
            // when it is asked.
            if (!organisation)
                f.organizationId.reset();
            // The leader owns the choir, so may edit its set lists.
            f.service.on(
                u"GET"_s, u"/organization"_s,
                FakeReply::json(
                    200, envelope(Json::array({Json{{"id", 4},
                                                    {"name", "Choir"},
                                                    {"owner_id", 7},
                                                    {"organization_type", "CHOIR"},
                                                    {"created_at", "2024-01-01T00:00:00Z"},
                                                    {"updated_at", "2024-01-02T00:00:00Z"}}}))));
            f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 6, 1, 25, 6)));
        }));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveAddSong"_s));
        QVERIFY(click(u"liveAddSong"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveAddSongPanel"_s));
        QTRY_VERIFY(m_fixture->count(u"GET"_s, u"/song"_s) > 0);
        // Every search is checked, not just the first. A personal set list must send no
        // organisation, which leaves `library` empty; the choir's must send 4.
        for (const RecordedRequest &request : m_fixture->service.requests(u"GET"_s, u"/song"_s)) {
            QString library;
            for (const auto &[key, value] : request.query.queryItems()) {
                if (key.contains(u"organization"_s))
                    library = value;
            }
            QCOMPARE(library, organisation ? u"4"_s : QString());
        }
        QVERIFY(waitUntilSettled(*m_view));
        shot(organisation ? u"live_add_song_picker_choir"_s : u"live_add_song_picker"_s);
    }

    void switcherOffersAddSong_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("idle: the tap opens the picker") << false;
        QTest::newRow("pausing: the tap only closes the panel") << true;
    }

    // With a tools panel open beside the song, a tap on the live bar's add-song button opens
    // the picker there, unless a live request is running.
    void switcherOffersAddSong()
    {
        QFETCH(bool, busy);
        QVERIFY(open(7, 1280, false, [](LiveViewerFixture &f) {
            f.organizationId.reset();
            f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 6, 1, 25, 6)));
        }));
        QTRY_VERIFY(findVisibleItem(scene(), u"liveAddSong"_s));
        // Opens the text settings, so that a panel already stands beside the song when the
        // add-song button is tapped.
        QVERIFY(click(u"preview-settings-button"_s));
        QTRY_VERIFY(m_state->tools()->isToolOpen(u"text"_s));
        QCOMPARE(m_state->tools()->property("toolsForm").toString(), u"tablet"_s);
        if (busy) {
            // The pause request is held without an answer, which keeps the layer busy until
            // releaseHeld() is called further down.
            m_fixture->service.on(u"POST"_s, u"/setlist/5/session/pause"_s, FakeReply::noAnswer());
            live()->exit()->togglePause(false);
            QTRY_VERIFY(live()->isBusy());
        }
        QQuickItem *addSong = findVisibleItem(scene(), u"liveAddSong"_s);
        QVERIFY(addSong);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(addSong));
        m_fixture->settle();
        // The text panel closes in both rows; whether the picker takes its place depends on the
        // layer being idle.
        QTRY_VERIFY(!m_state->tools()->isToolOpen(u"text"_s));
        if (busy) {
            QVERIFY(!m_state->tools()->isToolOpen(u"addSong"_s));
            // The held request is answered and the layer goes idle before the test ends, so no
            // pause is left open for the teardown.
            m_fixture->service.releaseHeld(FakeReply::json(200, envelope(m_fixture->session)));
            QTRY_VERIFY(!live()->isBusy());
            return;
        }
        QTRY_VERIFY(findVisibleItem(scene(), u"liveAddSongPanel"_s));
        QVERIFY(m_state->tools()->isToolOpen(u"addSong"_s));
        // The picker's own title and close button stand for the panel's.
        QVERIFY(!findVisibleItem(scene(), u"songPreviewToolsPanelClose"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"live_add_song_tablet_panel"_s);
    }

    // An action whose condition lapses while the strip is busy stays until it is idle.
    void stripActionWaitsWhileBusy()
    {
        // These controls need no service and no session: the page's properties stand in for the
        // live layer, and m_fixture stays empty.
        TestRegistry registry;
        Translator::instance().setLocale(AppLocale::english());
        m_view = showScreen(
            *registry.container, controlsPage, {1280, 200},
            {{u"leads"_s, true},
             {u"isBusy"_s, true},
             {u"strip"_s, QVariantMap{{u"inviteAll"_s, true}, {u"endSession"_s, true}}}});
        QVERIFY(m_view);
        QObject *page = m_view->rootObject();
        QTRY_VERIFY(findVisibleItem(scene(), u"liveInviteAll"_s));
        // The new map lacks inviteAll, so the strip is told to drop the button while it is still
        // busy.
        page->setProperty("strip", QVariantMap{{u"endSession"_s, true}});
        m_view->contentItem()->polish();
        proveNothingHappensFor(50);
        QVERIFY(findVisibleItem(scene(), u"liveInviteAll"_s));
        // The button that stays has to refuse input, either as a disabled item or by its own
        // `disabled` property.
        QVERIFY(!findVisibleItem(scene(), u"liveInviteAll"_s)->isEnabled() ||
                findVisibleItem(scene(), u"liveInviteAll"_s)->property("disabled").toBool());
        QQuickItem *invite = findVisibleItem(scene(), u"liveInviteAll"_s);
        const double fullWidth = invite->width();
        // A real width to start from; the collapse further down could not be told from a button
        // that was never laid out.
        QVERIFY(fullWidth >= 40);
        page->setProperty("isBusy", false);
        // It fades out at its full width, then collapses, on the registry's clock.
        registry.clock.advance(160ms);
        QVERIFY(findVisibleItem(scene(), u"liveInviteAll"_s));
        QCOMPARE(invite->width(), fullWidth);
        // Now 272 ms after the strip went idle, the button is partly folded, so its width lies
        // between nothing and full. The next step makes it 400 ms, and it is gone.
        registry.clock.advance(112ms);
        QVERIFY(invite->width() > 0 && invite->width() < fullWidth);
        registry.clock.advance(128ms);
        QVERIFY(!findVisibleItem(scene(), u"liveInviteAll"_s));
        // A show happens at once, busy or not.
        page->setProperty("isBusy", true);
        page->setProperty("strip", QVariantMap{{u"endSession"_s, true}, {u"inviteAll"_s, true}});
        QTRY_VERIFY(findVisibleItem(scene(), u"liveInviteAll"_s));
        // The registry is local to the test, so the view that uses it has to go here; cleanup()
        // runs only after the registry is destroyed.
        m_view.reset();
    }

    void sessionActionSwaps_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("cross-fades") << false;
        QTest::newRow("at once under reduced motion") << true;
    }

    // The session's start becomes its end when the session runs: a 180 ms cross-fade in which
    // only the incoming one takes input, or at once when the desktop asks for less motion; the
    // other actions then expand in.
    void sessionActionSwaps()
    {
        QFETCH(bool, reduced);
        TestRegistry registry;
        // Set and settled before the page is made, so the strip knows about reduced motion from
        // its first change on.
        registry.desktopAccessibility->set({reduced, 1.0});
        registry.settle();
        Translator::instance().setLocale(AppLocale::english());
        m_view = showScreen(*registry.container, controlsPage, {1280, 200},
                            {{u"leads"_s, true},
                             {u"isStaged"_s, true},
                             {u"badgeStatus"_s, u"ready"_s},
                             {u"strip"_s, QVariantMap{{u"startSession"_s, true}}}});
        QVERIFY(m_view);
        QObject *page = m_view->rootObject();
        QTRY_VERIFY(findVisibleItem(scene(), u"liveStartSession"_s));
        QVERIFY(!findVisibleItem(scene(), u"liveEndSession"_s));
        QVERIFY(!findVisibleItem(scene(), u"liveInviteAll"_s));
        // Both properties change before any event is processed, as when a start makes the session
        // run and brings its actions at the same time.
        page->setProperty("isStaged", false);
        page->setProperty("strip", QVariantMap{{u"endSession"_s, true}, {u"inviteAll"_s, true}});
        QCoreApplication::processEvents();
        // Stays 0 under reduced motion, where the last check then asks only for some width.
        // Otherwise it holds the width at 96 ms, and the button must have grown since.
        double expanding = 0;
        if (!reduced) {
            registry.clock.advance(96ms);
            QVERIFY(findVisibleItem(scene(), u"liveStartSession"_s));
            // In the middle of the fade both buttons are visible, so input is told apart by
            // `enabledByRule`: off for the start, on for the end.
            QVERIFY(!findVisibleItem(scene(), u"liveStartSession"_s)
                         ->property("enabledByRule")
                         .toBool());
            QVERIFY(
                findVisibleItem(scene(), u"liveEndSession"_s)->property("enabledByRule").toBool());
            expanding = findVisibleItem(scene(), u"liveInviteAll"_s)->width();
            // Together 496 ms, well past the 180 ms fade, so the start button has to be gone.
            registry.clock.advance(400ms);
        }
        QVERIFY(!findVisibleItem(scene(), u"liveStartSession"_s));
        QVERIFY(findVisibleItem(scene(), u"liveEndSession"_s));
        QCOMPARE_GT(findVisibleItem(scene(), u"liveInviteAll"_s)->width(), expanding);
        m_view.reset();
    }

    void componentStates_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("name");
        // Each row's map is set on the page as it stands. The surface goes in as an int to pass
        // through QVariant, and this key ends in the steps, -2, which gives it two dashes.
        QTest::newRow("transpose countdown")
            << QVariantMap{{u"shows"_s, u"surface"_s},
                           {u"bottomSurface"_s, int(LiveSurface::Bottom::SongChange)},
                           {u"bottomSurfaceKey"_s, u"live-change-transpose-12--2"_s},
                           {u"pendingChange"_s, QVariantMap{{u"kind"_s, u"transpose"_s},
                                                            {u"title"_s, u"F"_s},
                                                            {u"seconds"_s, 5},
                                                            {u"transposeSteps"_s, -2}}}}
            << u"live_countdown_transpose"_s;
        QTest::newRow("incoming request")
            << QVariantMap{{u"shows"_s, u"surface"_s},
                           {u"bottomSurface"_s, int(LiveSurface::Bottom::IncomingLeadership)},
                           {u"bottomSurfaceKey"_s, u"incoming-leadership-4"_s},
                           {u"incomingRequestId"_s, 4},
                           {u"incomingRemaining"_s, 10000}}
            << u"live_countdown_incoming_leadership"_s;
        QTest::newRow("outgoing request")
            << QVariantMap{{u"shows"_s, u"surface"_s},
                           {u"bottomSurface"_s, int(LiveSurface::Bottom::OutgoingLeadership)},
                           {u"bottomSurfaceKey"_s, u"outgoing-leadership-4"_s},
                           {u"incomingRequestId"_s, 4},
                           {u"incomingRemaining"_s, 10000}}
            << u"live_countdown_outgoing_leadership"_s;
        QTest::newRow("leader position")
            << QVariantMap{{u"shows"_s, u"surface"_s},
                           {u"bottomSurface"_s, int(LiveSurface::Bottom::LeaderPosition)},
                           {u"bottomSurfaceKey"_s, u"leader-position-5:13"_s}}
            << u"live_leader_position_banner"_s;
    }

    // Saves one picture a state. The page has to load and settle, and a QML warning from any of
    // the states fails the row in cleanup().
    void componentStates()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, name);
        TestRegistry registry;
        Translator::instance().setLocale(AppLocale::english());
        m_view = showScreen(*registry.container, controlsPage, {720, 200}, values);
        QVERIFY(m_view);
        QVERIFY(waitUntilSettled(*m_view));
        shot(name);
        m_view.reset();
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included after it;
// without that the test would not link.
QTEST_MAIN(LiveControlsScreensTest)
#include "test_live_controls_screens.moc"
