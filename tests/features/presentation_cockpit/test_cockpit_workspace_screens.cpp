/*
 * Opens the control screen, the media library and the organisation's presentation panel in a Quick
 * view over a scripted service, then clicks, drags and resizes them and compares items, geometry
 * and controller state. A test starts with open() for the control screen or openHost() for the
 * bare navigator, and both fill the shared fixture, view and page members that the helpers read.
 * Timed motion runs on the registry's clock, which tests advance, while QTRY checks and
 * waitUntilStill wait in real time for what settles by itself. After a test, cleanup() drops the
 * view before the fixture and fails it on leftover QML warnings.
 */
#include "await.h"
#include "control_screen_fixture.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/presentation_cockpit/workspace/control_screen_preparation.h"
#include "features/presentation_cockpit/workspace/media_library_panel_state.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "idle_frames.h"
#include "organizations/application/organizations_qml_holders.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_images.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QtQuickTest/quicktest.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's, with the control screen pushed on it.
const QByteArray hostQml = navigatorHostQml("import Melodeck.PresentationCockpit\n", R"(
    function openControl(properties) {
        return nav.push("qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml",
                        properties)
    }
    function openPage(url, properties) { return nav.push(url, properties) }
    function openDialog(url, properties) {
        return AppDialogs.open(Qt.createComponent(url), properties)
    }
)");

// The program's root view, which imports nothing of the cockpit.
const QByteArray plainHostQml = navigatorHostQml("", R"(
    function openControl(properties) {
        return nav.push("qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml",
                        properties)
    }
)");

} // namespace

// One object runs the whole list of tests and data rows, so its members carry over from one to the
// next unless init() and cleanup() reset them. The helpers at the end assume that m_fixture,
// m_view and, for the waiting ones, m_page are set.
class CockpitWorkspaceScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The QML holder types have to be registered before a view
    // loads pages that use them.
    void initTestCase()
    {
        setUpScreenTests();
        registerLyricsPresentationQmlHolders();
        registerPresentationMediaQmlHolders();
        registerOrganizationsQmlHolders();
    }
    void init()
    {
        // The warning list is shared by the whole program. Emptied here, it holds just this test's
        // warnings when cleanup() compares it.
        qmlWarnings().clear();
        // Pictures shown by an earlier test would skip this one's downloads.
        PresentationMediaImageMemory::shared().clear();
        // The frame record goes back to "nothing seen yet": -1 tiles means no frame has shown the
        // songs, which a count of 0 could not express.
        m_framesReported = false;
        m_tilesAtFirstFrame = -1;
        m_placesAtFirstFrame.clear();
    }
    void cleanup()
    {
        // The view goes first, because its pages work on the container that the fixture owns. The
        // warnings are compared last, so one raised while the pages are torn down fails the test
        // too.
        m_view.reset();
        m_fixture.reset();
        // The warnings are joined into one text, so a failure prints them instead of a mere count.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theSongsWorkspaceAtBothSizes()
    {
        open(true, {1024, 680});
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentationWorkspaceTabs"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"slideTile0"_s));
        shot(u"presentation_control_1024"_s);
        // The same page is resized rather than opened anew, so the second picture also shows that
        // the layout follows a living window.
        m_view->resize(1440, 900);
        settleLayout();
        shot(u"presentation_control_1440"_s);
        // A slide tile selects its slide, a song tile its song's first slide.
        clickItem(u"timelineSongTile1"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlide()->songIndex(), 1);
        // Slide 0 belongs to the first song, so this click also leads back from the second song
        // chosen just before.
        clickItem(u"slideTileFrame0"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlideIndex(), 0);
        // The program column holds the preview and the inspector, and a tab picked on the
        // inspector's own bar reaches the control screen.
        QQuickItem *column = findVisibleItem(m_view->contentItem(), u"presentationProgramColumn"_s);
        // Searched inside the column and not in the whole window, so an inspector or preview
        // placed elsewhere would not pass.
        QVERIFY(findVisibleItem(column, u"presentationLivePreview"_s));
        QVERIFY(findVisibleItem(column, u"presentationInspector"_s));
        // The tabs are named by their place in the bar: 1 is the second of text, background and
        // layout.
        clickItem(u"presentationInspectorTabs-1"_s);
        QTRY_COMPARE(state()->inspectorTab(), u"background"_s);
    }

    // The control screen with its songs shown, nothing moving, draws no frame.
    void theControlScreenDrawsNothingAtRest()
    {
        open(true, {1280, 800});
        QVERIFY(findVisibleItem(m_view->contentItem(), u"slideTile0"_s));
        // A failure lists the animations still running, which are the usual reason for frames
        // drawn at rest.
        QVERIFY2(framesAtRest(*m_view) == 0,
                 qPrintable(runningAnimations(m_view->contentItem()).join(u'\n')));
    }

    // As the program does after its first frame: the control screen is compiled on a fresh
    // engine without a request or an object, and its first opening finds every type ready.
    void aPreparedControlScreenOpensWithItsTypesCompiled()
    {
        m_fixture = std::make_unique<ControlFixture>(true);
        m_fixture->screenState.reset();
        // The plain host imports nothing of the cockpit. With the other host, loading the root
        // view could already have brought in the types whose preparation is tested here.
        m_view = showHostView(m_fixture->container(), plainHostQml, u"plain_host.qml"_s);
        QVERIFY(m_view);
        m_view->resize(1440, 900);
        m_fixture->settle();
        QQmlEngine &engine = *m_view->engine();
        // Counted after the view has settled, so a request of the host itself is not blamed on the
        // preparation.
        const qsizetype requests = m_fixture->service.requests().size();
        QVERIFY(await(prepareLyricsPresentationControlScreen(engine)));
        m_fixture->settle();
        QCOMPARE(m_fixture->service.requests().size(), requests);
        // Preparing compiles types but must not create the screen: its state object would
        // otherwise be found under the root.
        QVERIFY(!m_view->rootObject()->findChild<LyricsPresentationControlScreenState *>());
        // Compiled: an asynchronous load of the page is ready at once. A page nothing prepared
        // still loads.
        QQmlComponent prepared(&engine, lyricsPresentationControlScreenUrl(),
                               QQmlComponent::Asynchronous);
        // An asynchronous component that is Ready straight after its construction did not have to
        // load or compile anything.
        QCOMPARE(prepared.status(), QQmlComponent::Ready);
        QQmlComponent unprepared(
            &engine, QUrl(u"qrc:/Melodeck/PresentationCockpit/OrganizationPresentationPanel.qml"_s),
            QQmlComponent::Asynchronous);
        // The counter-check: a page that was not prepared is still Loading at the same moment, so
        // Ready above tells of the preparation and not of the way components are made.
        QCOMPARE(unprepared.status(), QQmlComponent::Loading);
        // Waits for the load to end before the component goes on to be left alone, so the pages
        // loaded next do not overlap with it.
        QTRY_VERIFY(!unprepared.isLoading());
        // The page stays compiled while other pages load, and a second preparation keeps the
        // first one's.
        for (const char *page : {"PresentationMediaLibraryDialog", "MediaTypeFilterDialog",
                                 "PresentationMediaNameDialog"}) {
            QQmlComponent other(
                &engine,
                QUrl(u"qrc:/Melodeck/PresentationCockpit/%1.qml"_s.arg(QLatin1String(page))),
                QQmlComponent::PreferSynchronous);
            QTRY_VERIFY(!other.isLoading());
        }
        QVERIFY(await(prepareLyricsPresentationControlScreen(engine)));
        // The preparation keeps one component as a direct child of the engine, and a second call
        // must not add another. The components built in this test have no parent, so they are not
        // counted.
        QCOMPARE(engine.findChildren<QQmlComponent *>(QString(), Qt::FindDirectChildrenOnly).size(),
                 1);
        QQmlComponent again(&engine, lyricsPresentationControlScreenUrl(),
                            QQmlComponent::Asynchronous);
        QCOMPARE(again.status(), QQmlComponent::Ready);

        // Pushed directly and not through open(), which would build a new fixture and view and
        // with them an engine without the compiled types.
        m_page = pushControl(true);
        QVERIFY(m_page);
        QVERIFY(
            QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); }));
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->settingsController().loaded(); }));
        settleLayout();
        QVERIFY(findVisibleItem(m_view->contentItem(), u"slideTile0"_s));
    }

    // A new selection updates the browser's and the timeline's tiles in place: the same items,
    // the mark moved from one to the next.
    void aNewSelectionKeepsTheTiles()
    {
        open(true, {1440, 900});
        // A QPointer turns null when its item is destroyed. Checked after the step, it tells a
        // tile that was updated from one that was replaced under the same name.
        QPointer<QQuickItem> first = findVisibleItem(m_view->contentItem(), u"slideTileFrame0"_s);
        QPointer<QQuickItem> second = findVisibleItem(m_view->contentItem(), u"slideTileFrame1"_s);
        QPointer<QQuickItem> song = findVisibleItem(m_view->contentItem(), u"timelineSongTile0"_s);
        QVERIFY(first && second && song);
        QVERIFY(first->property("selected").toBool());
        // Moves within the first song, so the mark passes from tile 0 to tile 1 while the song's
        // tile stays and counts "2/".
        m_fixture->presentation().nextSlide();
        m_fixture->settle();
        QTRY_VERIFY(second && second->property("selected").toBool());
        QVERIFY(first && !first->property("selected").toBool());
        QVERIFY(song);
        QQuickItem *count = findItem(song, u"timelineCountLine"_s);
        QVERIFY(count);
        QVERIFY2(count->property("text").toString().startsWith(u"2/"_s),
                 qPrintable(count->property("text").toString()));
    }

    // A step keeps the selected slide's tile centred in the browser and its song's tile in the
    // timeline; a song tapped on the timeline brings its section to the browser's top.
    void theBrowserAndTheTimelineFollowTheSelection()
    {
        open(true, {1440, 900}, 10);
        auto &presentation = m_fixture->presentation();
        // Ten songs of three slides each. The indexes used below rest on this: slide 16 is the
        // middle one of song 5, which holds 15 to 17.
        QCOMPARE(presentation.state().draftSlides().size(), 30);
        QQuickItem *scroller = findVisibleItem(m_view->contentItem(), u"slideBrowserScroll"_s);
        QQuickItem *strip = findVisibleItem(m_view->contentItem(), u"timelineStrip"_s);
        QVERIFY(scroller && strip);
        presentation.showSlide(16);
        m_fixture->settle();
        // Gives an item's centre in the coordinates of the view that scrolls it, so that half the
        // view's width or height is the expected value, whatever the scroll offset.
        const auto centreIn = [](QQuickItem *item, QQuickItem *view) {
            return item->mapToItem(view, QPointF(item->width() / 2, item->height() / 2));
        };
        // The tile is looked up again at each try, and null is ruled out first, because the item
        // may not exist yet while the view is still scrolling.
        QTRY_VERIFY(findItem(scroller, u"slideTileFrame16"_s) &&
                    qAbs(centreIn(findItem(scroller, u"slideTileFrame16"_s), scroller).y() -
                         scroller->height() / 2) < 1);
        QTRY_VERIFY(findItem(strip, u"timelineSongTile5"_s) &&
                    qAbs(centreIn(findItem(strip, u"timelineSongTile5"_s), strip).x() -
                         strip->width() / 2) < 1);
        // A click is aimed at a place in the window, so the scrolling must have ended before the
        // next tile is picked.
        QVERIFY(waitUntilStill(m_page));
        clickItem(u"timelineSongTile6"_s);
        // The first slide of song 6 is 6 * 3 = 18.
        QTRY_COMPARE(presentation.state().draftSlideIndex(), 18);
        // The section comes to stand 2 percent of the view's height below its top edge, within a
        // pixel.
        QTRY_VERIFY(
            qAbs(findItem(scroller, u"songStatesSection6"_s)->mapToItem(scroller, {0, 0}).y() -
                 scroller->height() * 0.02) < 1);
        QTRY_VERIFY(qAbs(centreIn(findItem(strip, u"timelineSongTile6"_s), strip).x() -
                         strip->width() / 2) < 1);
    }

    // Forty songs, as the program reports frames: the first frame holds the tiles of the songs
    // in view only, the others come a few songs a frame after it, and each song's place keeps
    // its height meanwhile, so nothing moves. A slide of a song not tiled yet, selected then,
    // is centred all the same.
    void aLongSetListMakesItsTilesAfterTheFirstFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("four columns") << QSize(1440, 900);
        QTest::newRow("two columns") << QSize(1024, 680);
    }
    void aLongSetListMakesItsTilesAfterTheFirstFrame()
    {
        QFETCH(QSize, size);
        // Has to be set before open(), which reads it to decide whether frames are reported to the
        // scheduler and recorded.
        m_framesReported = true;
        bool untiled = false;
        // The callback runs inside the first frame that shows the songs. Slide 105 opens song 35
        // of the forty, far below the view, so its tile must be missing when it is selected.
        open(true, size, 40, [&, this] {
            untiled = !findItem(m_view->contentItem(), u"slideTile105"_s);
            m_fixture->presentation().showSlide(105);
        });
        QVERIFY(untiled);
        // Both bounds matter: above 0 the user sees tiles at once, and below 40 most of the 120
        // slides are still without one. The value -1 would mean that no such frame was recorded.
        QVERIFY2(m_tilesAtFirstFrame > 0, qPrintable(QString::number(m_tilesAtFirstFrame)));
        QVERIFY2(m_tilesAtFirstFrame < 40, qPrintable(QString::number(m_tilesAtFirstFrame)));
        QQuickItem *scroller = findVisibleItem(m_view->contentItem(), u"slideBrowserScroll"_s);
        QVERIFY(scroller);
        // Waits until the later frames have made a tile for the last slide as well, and only then
        // compares the places.
        QTRY_COMPARE(tileCount(), int(m_fixture->presentation().state().draftSlides().size()));
        settleLayout();
        // Tops and heights must be equal to those of the first frame. A section that grew when its
        // tiles arrived would push down everything below it.
        QCOMPARE(sectionPlaces(), m_placesAtFirstFrame);
        QQuickItem *tile = findItem(scroller, u"slideTileFrame105"_s);
        QVERIFY(tile);
        // Just the vertical centre counts, so the tile's left edge will do for x.
        const QPointF centre = tile->mapToItem(scroller, QPointF(0, tile->height() / 2));
        QVERIFY2(qAbs(centre.y() - scroller->height() / 2) < 1,
                 qPrintable(QString::number(centre.y())));
    }

    // The header's actions follow the output: the incoming set fades in and grows from its
    // right edge in 180 ms, and the area's width follows in 220 ms (ease-out cubic), taking the
    // settings button with it; the workspace tabs stay where they are.
    void theHeaderFollowsTheOutput()
    {
        open(true, {1440, 900});
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentation-stopped-action"_s));
        // An absent or hidden item gives (-1, -1), so a comparison of places fails instead of
        // reading through a null pointer.
        const auto placeOf = [this](const QString &name) {
            QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
            return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        };
        QQuickItem *actions =
            findVisibleItem(m_view->contentItem(), u"presentationOutputActions"_s);
        QVERIFY(actions);
        // The button is looked up anew at each call, since its place is asked for before, during
        // and after the header's change.
        const auto settingsRight = [&] {
            QQuickItem *settings =
                findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s);
            return settings->mapToScene(QPointF(settings->width(), 0)).x();
        };
        const QPointF tabs = placeOf(u"presentationWorkspaceTabs"_s);
        const double closedWidth = actions->width();
        // The settings button ends 8 px before the actions area. The same relation is checked
        // again once the area has widened, which shows that the button moves along with it.
        QCOMPARE(settingsRight() + 8, actions->mapToScene(QPointF(0, 0)).x());
        clickItem(u"presentationOpenOutputButton"_s);
        QQuickItem *live = nullptr;
        QTRY_VERIFY(
            (live = findVisibleItem(m_view->contentItem(), u"presentation-live-actions"_s)));
        // Half way: the new set is partly grown and faded in, the area between its widths.
        m_fixture->registry.clock.advance(96ms);
        // 96 ms lies inside both the 180 ms and the 220 ms motion, so neither may have ended. The
        // polish wait lets the layout take up the new values before they are measured.
        QQuickTest::qWaitForPolish(m_view.get());
        // The implicit width is the size the set is growing to and is known at once, while width
        // still follows the animation.
        const double openWidth = live->implicitWidth();
        QVERIFY(openWidth > closedWidth);
        QVERIFY2(live->width() > 0 && live->width() < openWidth,
                 qPrintable(QString::number(live->width())));
        QVERIFY(live->parentItem()->opacity() > 0 && live->parentItem()->opacity() < 1);
        QVERIFY2(actions->width() > closedWidth && actions->width() < openWidth,
                 qPrintable(QString::number(actions->width())));
        // 96 + 160 = 256 ms in total, past the longer of the two motions, so the final values can
        // be compared exactly.
        m_fixture->registry.clock.advance(160ms);
        QQuickTest::qWaitForPolish(m_view.get());
        QCOMPARE(actions->width(), openWidth);
        QCOMPARE(live->width(), openWidth);
        QCOMPARE(live->parentItem()->opacity(), 1.0);
        // Anchored at the right: the settings button moved left by the widening, the tabs not.
        QCOMPARE(settingsRight() + 8, actions->mapToScene(QPointF(0, 0)).x());
        QCOMPARE(placeOf(u"presentationWorkspaceTabs"_s), tabs);
        // The outgoing set must be gone from the item tree and not merely faded out. findItem
        // would still find a hidden one.
        QVERIFY(!findItem(m_view->contentItem(), u"presentation-stopped-action"_s));
        settleLayout();
        shot(u"presentation_control_output_open"_s);
        clickItem(u"presentationEditLiveButton"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"presentation-editing-actions"_s));
        m_fixture->registry.clock.advance(250ms);
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentationCloseOutputButton"_s));
        settleLayout();
        QCOMPARE(placeOf(u"presentationWorkspaceTabs"_s), tabs);
        QCOMPARE(settingsRight() + 8, actions->mapToScene(QPointF(0, 0)).x());
        shot(u"presentation_control_edit_mode"_s);
        // While an update is applied (its settings save held by the service), only the
        // settings stay usable.
        m_fixture->service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                              FakeReply::noAnswer());
        // Changes the draft, so that there is something to update and a save for the service to
        // hold back.
        m_fixture->presentation().setFontScale(1.3);
        clickItem(u"presentationUpdateButton"_s);
        // The save gets no answer, so the applying state lasts as long as the checks below need
        // it.
        QTRY_VERIFY(state()->isApplyingDraft());
        for (const QString &name :
             {u"presentationCloseButton"_s, u"presentationCancelEditButton"_s,
              u"presentationUpdateButton"_s, u"presentationCloseOutputButton"_s}) {
            QQuickItem *button = findItem(m_view->contentItem(), name);
            QVERIFY2(button && !button->isEnabled(), qPrintable(name));
        }
        QVERIFY(
            findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s)->isEnabled());
    }

    // The header's settings button opens the settings page over the slide's controls: general,
    // output and the saved settings. Slides chosen meanwhile leave it open; its way back leads
    // to the slide tab shown before, with the slide's tabs offered again.
    void theSettingsPageOpensOverTheSlidesControlsAndLeadsBack_data()
    {
        // The tab's place in the bar and its id: 0 is text and 2 is layout.
        QTest::addColumn<int>("tabBefore");
        QTest::addColumn<QString>("back");
        QTest::newRow("from the text tab") << 0 << u"text"_s;
        QTest::newRow("from the layout tab") << 2 << u"layout"_s;
    }
    void theSettingsPageOpensOverTheSlidesControlsAndLeadsBack()
    {
        QFETCH(int, tabBefore);
        QFETCH(QString, back);
        open(true, {1440, 900}, 3);
        QQuickItem *inspector = findVisibleItem(m_view->contentItem(), u"presentationInspector"_s);
        QVERIFY(inspector);
        // Reads the ids from the model behind the bar and not from its buttons, so the list can be
        // compared even while the bar is hidden.
        const auto offered = [inspector] {
            QStringList values;
            QObject *tabs = inspector->property("inspector").value<QObject *>();
            for (const QVariant &tab : tabs->property("tabs").toList())
                values.append(tab.toMap().value(u"value"_s).toString());
            return values;
        };
        const QStringList slideTabs{u"text"_s, u"background"_s, u"layout"_s};
        QCOMPARE(offered(), slideTabs);
        clickItem(u"presentationInspectorTabs-%1"_s.arg(tabBefore));
        QTRY_COMPARE(state()->inspectorTab(), back);

        clickItem(u"presentationSettingsButton"_s);
        QTRY_COMPARE(state()->inspectorTab(), u"general"_s);
        // Being on the settings page is also a state of its own, which the way back has to clear.
        QVERIFY(state()->settingsActive());
        settleLayout();
        QQuickItem *page = findVisibleItem(inspector, u"presentationSettingsPage"_s);
        QVERIFY(page);
        // The page replaces the slide's tab bar and does not stand beside it.
        QVERIFY(!findVisibleItem(inspector, u"presentationInspectorTabs"_s));
        for (const QString &name :
             {u"generalControlsPanel"_s, u"outputPanel"_s, u"presentationSettingsControls"_s,
              u"saveOrgDefaultsButton"_s, u"presentationBackToSlide"_s})
            QVERIFY2(findVisibleItem(page, name), qPrintable(name));
        QStringList texts;
        // Items without a text property add an empty string, which does no harm, as the list is
        // only searched for the titles.
        visitItems(page, [&](QQuickItem *item) {
            if (item->isVisible())
                texts.append(item->property("text").toString());
        });
        for (const QString &title : {u"GENERAL"_s, u"OUTPUT"_s, u"SAVED SETTINGS"_s})
            QVERIFY2(texts.contains(title), qPrintable(title));
        QCOMPARE(findVisibleItem(page, u"presentationBackToSlide"_s)->property("label").toString(),
                 u"Back to slide"_s);
        shot(u"presentation_control_settings_page"_s);

        // Choosing slides keeps the page open.
        clickItem(u"slideTileFrame1"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlideIndex(), 1);
        // The third song is chosen through the timeline and the slide before it through the
        // browser, so both ways of selecting are shown to leave the page open.
        clickItem(u"timelineSongTile2"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlide()->songIndex(), 2);
        settleLayout();
        QCOMPARE(state()->inspectorTab(), u"general"_s);
        QVERIFY(findVisibleItem(inspector, u"presentationSettingsPage"_s));

        clickItem(u"presentationBackToSlide"_s);
        QTRY_COMPARE(state()->inspectorTab(), back);
        QVERIFY(!state()->settingsActive());
        settleLayout();
        QVERIFY(!findVisibleItem(inspector, u"presentationSettingsPage"_s));
        QVERIFY(findVisibleItem(inspector, u"presentationInspectorTabs"_s));
        QCOMPARE(offered(), slideTabs);
        // Besides the state, the bar itself must show the earlier tab as chosen.
        QCOMPARE(findVisibleItem(inspector, u"presentationInspectorTabs"_s)
                     ->property("selectedValue")
                     .toString(),
                 back);
        // Opened again, the page starts at its top, wherever it was left.
        QQuickItem *scroll = findItem(inspector, u"presentationSettingsScroll"_s);
        scroll->setProperty("contentY", 200);
        clickItem(u"presentationSettingsButton"_s);
        QTRY_VERIFY(findVisibleItem(inspector, u"presentationSettingsPage"_s));
        QCOMPARE(scroll->property("contentY").toDouble(), 0.0);
    }

    // The set-list strip shows whole tiles, at rest and after a song is centred, so that the
    // live song's badge is never cut at its edge.
    void theTimelineShowsWholeTilesSoNoLiveBadgeIsCut()
    {
        open(true, {1600, 1000}, 6);
        // Entry 4 with song id 13 is the fourth of the six songs made by open(), whose song ids
        // start at 10. Its tile is therefore timelineSongTile3.
        m_fixture->presentation().updateLiveSessionAwareness(LiveSessionAwareness{3, 4, 13, false});
        settleLayout();
        QQuickItem *strip = findVisibleItem(m_view->contentItem(), u"timelineStrip"_s);
        QVERIFY(strip);
        // Each tile wholly in view or wholly out of it; the live one's badge too.
        const auto check = [&] {
            // Counts the tiles wholly in view. The function returns an empty text when the strip
            // is in order and otherwise says what is cut, so that a failing comparison prints the
            // reason.
            int whole = 0;
            for (int i = 0; i < 6; ++i) {
                QQuickItem *tile = findItem(strip, u"timelineSongTile%1"_s.arg(i));
                // A tile far outside the strip may not have been made, and one not made cannot be
                // cut.
                if (!tile || !tile->isVisible())
                    continue;
                const QRectF place = tile->mapRectToItem(strip, tile->boundingRect());
                // Half a pixel of tolerance absorbs rounding at the strip's edges. A tile that is
                // neither inside nor outside by this measure is cut.
                const bool inside = place.left() >= -0.5 && place.right() <= strip->width() + 0.5;
                const bool outside = place.right() <= 0.5 || place.left() >= strip->width() - 0.5;
                if (!inside && !outside)
                    return u"tile %1 cut at %2..%3 of %4"_s.arg(i)
                        .arg(place.left())
                        .arg(place.right())
                        .arg(strip->width());
                whole += inside;
            }
            // A strip that showed nothing would pass the test for cut tiles, so at least three
            // whole ones are required.
            return whole >= 3 ? QString() : u"only %1 tiles shown"_s.arg(whole);
        };
        QCOMPARE(check(), QString());
        // The songs beyond the strip are told by its scroll bar.
        QVERIFY(findVisibleItem(m_view->contentItem(), u"timelineScrollBar"_s));
        shot(u"presentation_control_timeline_whole_tiles"_s);
        clickItem(u"timelineSongTile2"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlide()->songIndex(), 2);
        // With three tiles in view, song 2 is centred by leaving one tile before it: 2 * 230 - 230
        // = 230.
        QTRY_COMPARE(strip->property("contentX").toDouble(), 230.0);
        settleLayout();
        QCOMPARE(check(), QString());
        QQuickItem *live = findItem(strip, u"timelineSongTile3"_s);
        // Ties the check to the right tile: it is the live one, so its being whole means that its
        // badge is whole too.
        QVERIFY(live->property("song").toMap().value(u"live"_s).toBool());
    }

    void aPersonalSetListHasNoWorkspaceTabsAndANarrowWindowAnIconSettingsButton()
    {
        open(false, {1090, 700});
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"presentationWorkspaceTabs"_s));
        QQuickItem *settings =
            findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s);
        QVERIFY(settings);
        // The narrow form is a button without a label property, for which QObject::property
        // returns an invalid value. The test for validity tells the two forms apart without naming
        // their types.
        QVERIFY(!settings->property("label").isValid());
        // Only the width changes. The button is looked up again in the check below, since the wide
        // form may be another item.
        m_view->resize(1200, 700);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s)
                        ->property("label")
                        .isValid());
    }

    void theFollowPromptCountsDown()
    {
        open(false, {1440, 900});
        auto &presentation = m_fixture->presentation();
        presentation.setFollowLiveSong(true);
        // Chosen for its text: without automatic following the prompt says that it keeps the
        // current slide.
        presentation.setAutoFollowLiveSongOnTimeout(false);
        // The first report agrees with the selected song and offers nothing. The second moves the
        // leader on and opens the prompt.
        presentation.updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        presentation.updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = findVisibleItem(m_view->contentItem(), u"liveFollowDetail"_s)));
        QCOMPARE(detail->property("text").toString(),
                 u"Be Thou My Vision - Keeping the current slide in 5 s"_s);
        // The clock moves two seconds at once, and the text must read 3 without another event.
        m_fixture->clock().advance(2s);
        QCOMPARE(detail->property("text").toString(),
                 u"Be Thou My Vision - Keeping the current slide in 3 s"_s);
        settleLayout();
        shot(u"presentation_follow_prompt"_s);
        clickItem(u"liveFollowFollowButton"_s);
        // An answer ends the offer and selects the song straight away. It must not wait for the
        // three seconds still left.
        QTRY_VERIFY(!presentation.state().pendingLiveFollowSetlistSongId());
        QCOMPARE(presentation.state().draftSlide()->songIndex(), 1);
    }

    void theCustomSlidesGridEmptyFilledAndSelecting()
    {
        open(true, {1440, 900});
        clickItem(u"presentationWorkspaceTabs-1"_s);
        // The empty view is what a set list without custom slides shows, so the panel is judged
        // before the first slide is added.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"customSlidesEmpty"_s));
        settleLayout();
        shot(u"presentation_custom_slides_empty"_s);
        auto &presentation = m_fixture->presentation();
        for (int i = 0; i < 5; ++i)
            presentation.addCountdownCustomSlide();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"custom-slide-5"_s));
        QTRY_COMPARE(mediaStatusText(), u"Unsaved slideshow changes"_s);
        // Tile names follow the slide and its number from 1, while the draft's index counts from
        // 0: custom-slide-2 is index 1.
        clickItem(u"custom-slide-2"_s);
        QTRY_COMPARE(presentation.state().draftCustomSlideIndex(), 1);
        // A countdown keeps the text tab.
        QCOMPARE(state()->inspectorTab(), u"text"_s);
        settleLayout();
        shot(u"presentation_custom_slides"_s);
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"customSlidesSelectedCount"_s));
        clickItem(u"customSlidesSelectButton"_s);
        // The selection's switch tells how many slides are chosen.
        QQuickItem *count = nullptr;
        QTRY_VERIFY(
            (count = findVisibleItem(m_view->contentItem(), u"customSlidesSelectedCount"_s)));
        // Entering the selection mode must not choose the slide that was being edited.
        QCOMPARE(count->property("count").toInt(), 0);
        // While selecting, a click marks a tile instead of opening its slide. Two separate tiles
        // are used, so the count can be told from a simple on and off.
        clickItem(u"custom-slide-1"_s);
        clickItem(u"custom-slide-3"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"customSlideCheck"_s));
        QTRY_COMPARE(count->property("count").toInt(), 2);
        QStringList shown;
        // The count property alone would not prove that the number is drawn, so the texts inside
        // the switch are collected and searched for it.
        visitItems(count,
                   [&](QQuickItem *item) { shown.append(item->property("text").toString()); });
        QVERIFY(shown.contains(u"2"_s));
        // The selection bar comes to rest 12 px above the status bar.
        QQuickItem *card = findVisibleItem(m_view->contentItem(), u"selectionActionBar"_s);
        QQuickItem *status =
            findVisibleItem(m_view->contentItem(), u"presentationMediaStatusBar"_s);
        QVERIFY(card && status);
        // Retried because the bar moves into place. The comparison is between the card's lower
        // edge and the status bar's upper edge, both in scene coordinates.
        QTRY_COMPARE(card->mapToScene({0, card->height()}).y() + 12,
                     status->mapToScene({0, 0}).y());
        settleLayout();
        shot(u"presentation_custom_slides_selection"_s);
    }

    // A countdown's tile draws its slide's own style through the background surface, unframed
    // and still, with the style's image fit, and its time over it.
    void aCountdownTileShowsItsSlidesBackground()
    {
        open(true, {1440, 900});
        clickItem(u"presentationWorkspaceTabs-1"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"customSlidesEmpty"_s));
        auto &presentation = m_fixture->presentation();
        presentation.addCountdownCustomSlide();
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = findVisibleItem(m_view->contentItem(), u"custom-slide-1"_s)));
        QQuickItem *background = nullptr;
        QTRY_VERIFY((background = findVisibleItem(tile, u"customSlideCountdownBackground"_s)));
        const auto shown =
            background->property("snapshot").value<LyricsPresentationOutputSnapshot>();
        // The snapshot carries a style and no slide, so the surface paints the background alone
        // and the time is drawn by the tile itself.
        QVERIFY(!shown.slide);
        // The style is compared with that of the slide in the draft, not with a fixed one, so a
        // change of the countdown's defaults does not break the test.
        QCOMPARE(shown.style, presentation.state().draftCustomSlides().first().style());
        QCOMPARE(background->property("framed").toBool(), false);
        QCOMPARE(background->property("animated").toBool(), false);
        QCOMPARE(background->property("styleImageFit").toBool(), true);
        QQuickItem *countdown = findVisibleItem(tile, u"customSlideCountdown"_s);
        QVERIFY(countdown);
        // Tabular figures: every digit of the time takes one and the same width.
        QList<qreal> digitWidths;
        for (QQuickItem *cell : countdown->childItems()) {
            const QString text = cell->property("text").toString();
            // Cells that hold one digit are measured. The separator between them may be narrower,
            // and hidden cells are left out.
            if (cell->isVisible() && text.size() == 1 && text.front().isDigit())
                digitWidths.append(cell->width());
        }
        // Requires the digits of minutes and seconds to be found. With an empty list the loop
        // below would compare nothing and pass.
        QVERIFY(digitWidths.size() >= 4);
        for (const qreal width : std::as_const(digitWidths))
            QCOMPARE(width, digitWidths.first());
        QCOMPARE(countdown->property("digitWidth").toReal(), digitWidths.first());
    }

    // Under the tiles, 14 px above the panel's bottom edge, the information box tells whether
    // the layout is saved, and a user without the right to edit set lists that it is read only.
    void theCustomSlidesStatusBar_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("screenshot");
        // The row with the right to edit uses the fixture's own answers, the other replaces them
        // in the callback below.
        QTest::newRow("saved") << true << u"Drag slides to change their order"_s
                               << u"presentation_custom_slides_status_saved"_s;
        QTest::newRow("read only") << false << u"You can view this media but not change it."_s
                                   << u"presentation_custom_slides_status_read_only"_s;
    }
    void theCustomSlidesStatusBar()
    {
        QFETCH(bool, canEdit);
        QFETCH(QString, text);
        QFETCH(QString, screenshot);
        // The last argument scripts the service before the view exists. Set after opening, the
        // replies would come too late for the requests that the screen makes while it loads.
        open(true, {1440, 900}, 0, {}, [&](ControlFixture &f) {
            f.service.on(
                u"GET"_s, u"/setlist/5/media"_s,
                FakeReply::json(200, envelope(Json::array({PresentationFixture::slideshowItemJson(
                                         1, 0, std::nullopt)}))));
            // The slide list above is scripted for both rows. What follows makes the user a plain
            // member without the right to edit set lists.
            if (canEdit)
                return;
            f.service.on(u"GET"_s, u"/organization"_s,
                         FakeReply::json(200, envelope(Json::array({choirJson(3, "Choir", 1)}))));
            f.service.on(
                u"GET"_s, u"/organization/3/members"_s,
                FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 3},
                                                                {"user_id", 7},
                                                                {"status", "ACCEPTED"},
                                                                {"role", "MEMBER"},
                                                                {"can_edit_setlists", false}}}))));
        });
        clickItem(u"presentationWorkspaceTabs-1"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"custom-slide-1"_s));
        QTRY_COMPARE(mediaStatusText(), text);
        QQuickItem *panel = findVisibleItem(m_view->contentItem(), u"customSlidesPanel"_s);
        QQuickItem *bar = findVisibleItem(panel, u"presentationMediaStatusBar"_s);
        QQuickItem *grid = findVisibleItem(panel, u"customSlidesGrid"_s);
        QVERIFY(bar && grid);
        // The box, not the compact row with its own save button.
        QVERIFY(findVisibleItem(bar, u"presentationHelpText"_s));
        QVERIFY(!findVisibleItem(bar, u"mediaSaveLayoutButton"_s));
        // The lower edge is taken in the panel's own coordinates, where the panel's height is its
        // bottom.
        QCOMPARE(bar->mapToItem(panel, {0, bar->height()}).y(), panel->height() - 14);
        // The grid ends where the bar begins, so no tile can lie under the box and no strip is
        // left between them.
        QCOMPARE(grid->mapToItem(panel, {0, grid->height()}).y(),
                 bar->mapToItem(panel, {0, 0}).y());
        // Selecting and deleting are offered exactly when the user may edit. Compared as booleans,
        // one line covers both rows.
        QCOMPARE(bool(findVisibleItem(panel, u"customSlidesSelectButton"_s)), canEdit);
        QCOMPARE(bool(findVisibleItem(panel, u"customSlideDelete"_s)), canEdit);
        // The tile has grown in.
        QTRY_COMPARE(findItem(grid, u"custom-slide-1"_s)->opacity(), 1.0);
        QTRY_COMPARE(findItem(grid, u"custom-slide-1"_s)->scale(), 1.0);
        settleLayout();
        shot(screenshot);
    }

    // A long press lifts a tile; the others make room where it would land while the drag goes
    // on, and the drop puts the slide there.
    void aLiftedTileMovesBetweenTheCells()
    {
        open(true, {1440, 900});
        clickItem(u"presentationWorkspaceTabs-1"_s);
        auto &presentation = m_fixture->presentation();
        for (int i = 0; i < 5; ++i)
            presentation.addCountdownCustomSlide();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"custom-slide-5"_s));
        settleLayout();
        // Reads the order from the draft, not from the tiles, so the drop is judged by what it
        // changed and not by how it looks.
        const auto ids = [&] {
            QList<qint64> list;
            for (const auto &slide : presentation.state().draftCustomSlides())
                list.append(slide.id());
            return list;
        };
        const QList<qint64> before = ids();
        QQuickItem *grid = findVisibleItem(m_view->contentItem(), u"customSlidesGrid"_s);
        // Three nested items matter here: the named cell, the tile that moves within it and the
        // drag area that takes the press.
        QQuickItem *first = findItem(findItem(grid, u"custom-slide-1"_s), u"customSlideDragArea"_s);
        QQuickItem *second = findItem(findItem(grid, u"custom-slide-2"_s), u"customSlideTile"_s);
        QQuickItem *third = findItem(findItem(grid, u"custom-slide-3"_s), u"customSlideTile"_s);
        QVERIFY(first && second && third);
        // The tiles have grown in.
        QTRY_COMPARE(findItem(grid, u"custom-slide-2"_s)->scale(), 1.0);
        QTRY_COMPARE(findItem(grid, u"custom-slide-3"_s)->scale(), 1.0);
        // The places noted next serve as the expected targets later on, so the tiles must have
        // stopped moving.
        QVERIFY(waitUntilStill(second) && waitUntilStill(third));
        const QPointF start = first->mapToScene({first->width() / 2, first->height() / 2});
        const QPointF secondPlace = second->mapToScene({0, 0});
        const QPointF thirdPlace = third->mapToScene({0, 0});
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start.toPoint());
        // The press is held without moving until the grid reports the lifted cell. Moving at once
        // would not be a long press.
        QTRY_COMPARE(grid->property("liftedFrom").toInt(), 0);
        // Carried onto the third cell: the second and third tiles move one cell back.
        const QPointF firstPlace =
            findItem(findItem(grid, u"custom-slide-1"_s), u"customSlideTile"_s)->mapToScene({0, 0});
        // The pointer travels by the distance between the two tiles, so the lifted tile's corner
        // lands on the third cell's corner, wherever inside the tile it was gripped.
        const QPointF target = start + (thirdPlace - firstPlace);
        // Eight equal steps, as a hand would move, instead of one jump that skips the cells on the
        // way.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(m_view.get(), (start + (target - start) * step / 8.0).toPoint());
        QTRY_COMPARE(grid->property("liftedTo").toInt(), 2);
        // The third slide's tile has moved to the second cell on the screen, which shows the room
        // being made before the drop.
        QTRY_COMPARE(third->mapToScene({0, 0}), secondPlace);
        QVERIFY(waitUntilStill(second));
        shot(u"presentation_custom_slides_dragging"_s);
        // The order of the slides changes with the drop alone. Until then only the tiles move.
        QCOMPARE(ids(), before);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, target.toPoint());
        // The slide is taken out at index 0 and put in at index 2: 1 2 3 4 5 becomes 2 3 1 4 5,
        // and the last two keep their places.
        QTRY_COMPARE(ids(), (QList<qint64>{before[1], before[2], before[0], before[3], before[4]}));
        // -1 means that no tile is lifted.
        QTRY_COMPARE(grid->property("liftedFrom").toInt(), -1);
        // Every tile stands in its own cell again, the moved one in the third.
        QQuickItem *moved = nullptr;
        // Looked up by name again, because the pointers fetched before the drop need not belong to
        // the items that stand there now.
        QTRY_VERIFY((moved = findItem(findItem(grid, u"custom-slide-1"_s), u"customSlideTile"_s)));
        QTRY_COMPARE(moved->mapToScene({0, 0}), thirdPlace);
        QCOMPARE(
            findItem(findItem(grid, u"custom-slide-3"_s), u"customSlideTile"_s)->mapToScene({0, 0}),
            secondPlace);
    }

    void theLibraryAsDialogAndPanel()
    {
        open(true, {1440, 900});
        for (qint64 id = 21; id <= 26; ++id) {
            // Ids divisible by 3, here 21 and 24, become videos and the others images, so the grid
            // shows both kinds of card.
            Json media = m_fixture->mediaItem(id, id % 3 ? "image" : "video");
            if (id == 24)
                media["duration_seconds"] = 125.9;
            m_fixture->library.push_back(media);
        }
        openLibraryDialog();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-21"_s));
        settleLayout();
        shot(u"presentation_media_library_dialog"_s);
        clickItem(u"media-card-22"_s);
        clickItem(u"media-card-23"_s);
        // The tray shows its number in an item inside the named one, so the text is read from the
        // first child item found there.
        QTRY_COMPARE(findVisibleItem(m_view->contentItem(), u"selectionTrayCount"_s)
                         ->findChild<QQuickItem *>()
                         ->property("text")
                         .toString(),
                     u"2"_s);
        settleLayout();
        shot(u"presentation_media_library_tray"_s);
    }

    // The no-results view's reset clears the search field as well as the query: the next
    // letter typed searches from the start.
    void theResetClearsTheSearchField()
    {
        openHost({1440, 900});
        m_fixture->library =
            Json::array({m_fixture->mediaItem(31), m_fixture->mediaItem(32, "video")});
        // The library's content is set before the panel opens, because the panel reads it as it
        // loads.
        openPresentationPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        // The cards grow in on the registry's clock, which stands still unless it is advanced.
        m_fixture->clock().advance(400ms);
        settleLayout();
        QQuickItem *search = findVisibleItem(
            findVisibleItem(m_view->contentItem(), u"presentationMediaLibraryControls"_s),
            u"mediaLibrarySearch"_s);
        QVERIFY(search);
        auto *library = m_page->findChild<PresentationMediaLibraryPanelState *>();
        QVERIFY(library);
        // No item matches this text, which is what brings up the empty view with its reset.
        search->setProperty("text", u"zzz"_s);
        m_fixture->clock().advance(700ms);
        settleLayout();
        QQuickItem *empty = nullptr;
        QTRY_VERIFY((empty = findVisibleItem(m_view->contentItem(), u"mediaLibraryEmpty"_s)));
        QQuickItem *reset = nullptr;
        // The button is found by its label within the empty view, and the first visible match is
        // kept.
        visitItems(empty, [&](QQuickItem *item) {
            if (!reset && item->isVisible() && item->property("label").toString() == u"Reset"_s)
                reset = item;
        });
        QVERIFY2(reset, "no reset button");
        QVERIFY(waitUntilStill(reset));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(reset));
        m_fixture->registry.settle();
        QCOMPARE(library->searchQuery(), QString());
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        // The field and the query are separate, so both are checked. A field that still held the
        // old text would put it back into the query with the next letter.
        QCOMPARE(search->property("text").toString(), QString());
        // Typing again filters by the new text alone.
        search->setProperty("text", u"3"_s);
        QCOMPARE(library->searchQuery(), u"3"_s);
    }

    // Pulled down, the library reads its list again and holds the pull until it has; the
    // upload button waits meanwhile. A failed read keeps the cards and says why.
    void aPullReadsTheLibraryAgain_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("read again") << false;
        QTest::newRow("read fails") << true;
    }
    void aPullReadsTheLibraryAgain()
    {
        QFETCH(bool, fails);
        open(true, {1440, 900});
        m_fixture->library =
            Json::array({m_fixture->mediaItem(31), m_fixture->mediaItem(32, "video")});
        openLibraryDialog();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        settleLayout();
        QQuickItem *upload = findVisibleItem(m_view->contentItem(), u"mediaLibraryUploadButton"_s);
        QVERIFY(upload);
        QTRY_VERIFY(upload->isEnabled());
        QQuickItem *grid = findVisibleItem(m_view->contentItem(), u"mediaCardGrid"_s);
        QVERIFY(grid);
        // Opening the dialog has read the list already, so the pull is measured as one read more
        // than this number.
        const int reads = m_fixture->service.count(u"GET"_s, u"/organization/3/media"_s);
        // From here on the list request is held, which keeps the refreshing state open long enough
        // to look at the button and the cards.
        m_fixture->service.on(u"GET"_s, u"/organization/3/media"_s, FakeReply::noAnswer());
        // A pull of 320 px (the view gives way by half), released past the 112 that arm it.
        const QPointF from = grid->mapToScene(QPointF(grid->width() / 2, 40));
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from.toPoint());
        // Sixteen moves of 20 px make 320. As the view follows by half, it has moved 160, well
        // past the 112 needed.
        for (int step = 1; step <= 16; ++step) {
            QTest::qWait(16); // the moves a frame apart, as a hand drags
            QTest::mouseMove(m_view.get(), (from + QPointF(0, 20.0 * step)).toPoint());
        }
        // Asked before the release, because letting go of an armed pull is what starts the read.
        QTRY_VERIFY(grid->property("armed").toBool());
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, (from + QPointF(0, 320)).toPoint());
        QTRY_COMPARE(m_fixture->service.count(u"GET"_s, u"/organization/3/media"_s), reads + 1);
        QTRY_VERIFY(grid->property("refreshing").toBool());
        QTRY_VERIFY(!upload->isEnabled());
        QVERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        shot(u"presentation_media_library_pulled"_s);
        // The new item joins the library while the request is still held, so its card can come
        // from the answer to the pull and from nothing earlier.
        m_fixture->library.push_back(m_fixture->mediaItem(33));
        if (fails)
            m_fixture->service.releaseHeld(FakeReply::json(
                500, Json{{"code", "INTERNAL"}, {"detail", "down"}, {"params", Json::object()}}));
        else
            m_fixture->service.releaseHeld(FakeReply::json(200, envelope(m_fixture->library)));
        QTRY_VERIFY(!grid->property("refreshing").toBool());
        // After a failure the toast tells of it, the old card remains and the new one stays
        // unknown. After success there is no toast, and the upload button works again.
        if (fails) {
            QTRY_VERIFY(!m_fixture->toast().isEmpty());
            QVERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
            QVERIFY(!findItem(m_view->contentItem(), u"media-card-33"_s));
        } else {
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-33"_s));
            QCOMPARE(m_fixture->toast(), QString());
            QTRY_VERIFY(upload->isEnabled());
        }
    }

    // A library card draws its picture through the media image view: the picture once it is
    // there, the broken-image icon when it cannot be had, which a tap tries again; a video
    // shows its thumbnail, or without one the video itself, paused at its start, or the video
    // icon when it cannot play.
    void aLibraryCardShowsItsPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("image") << u"image"_s;
        QTest::newRow("image that fails, tapped again") << u"failing image"_s;
        QTest::newRow("video with its thumbnail") << u"thumbnail"_s;
        QTest::newRow("video without a thumbnail") << u"video"_s;
        QTest::newRow("video that cannot play") << u"broken video"_s;
    }
    void aLibraryCardShowsItsPicture()
    {
        QFETCH(QString, kind);
        open(true, {1440, 900});
        // The thumbnail row is a video as well, although its name does not say so.
        const bool video = kind.contains(u"video"_s) || kind == u"thumbnail"_s;
        Json media = m_fixture->mediaItem(41, video ? "video" : "image");
        const std::string base = m_fixture->service.baseUrl().toString().toStdString();
        // Nothing is scripted at this address yet, so the first load fails. The answer is added
        // further down, before the tap.
        if (kind == u"failing image"_s)
            media["public_url"] = base + "/files/late-41";
        // Without a thumbnail the card has to fall back on the video file itself.
        if (kind == u"video"_s || kind == u"broken video"_s)
            media["thumbnail_url"] = nullptr;
        if (kind == u"broken video"_s)
            media["public_url"] = base + "/files/missing-41.mp4";
        // A real clip is served, because the player has to open and decode it. A made-up body
        // would end in the placeholder, like the broken row.
        if (kind == u"video"_s) {
            QFile clip(QStringLiteral(MELODECK_STANDIN_FIXTURES "/presentation_clip.mp4"));
            QVERIFY(clip.open(QIODevice::ReadOnly));
            m_fixture->service.on(u"GET"_s, u"/files/41"_s,
                                  FakeReply::text(200, clip.readAll(), "video/mp4"));
        }
        m_fixture->library = Json::array({media});
        openLibraryDialog();
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = findVisibleItem(m_view->contentItem(), u"media-card-41"_s)));
        // Null for a video without a thumbnail, where no image view is shown. The branches below
        // rely on that difference.
        QQuickItem *picture = findVisibleItem(card, u"mediaImagePicture"_s);
        if (kind == u"image"_s || kind == u"thumbnail"_s) {
            QVERIFY(picture);
            QTRY_COMPARE(picture->property("status").toString(), u"ready"_s);
            QVERIFY(picture->property("hasImage").toBool());
            QVERIFY(!findVisibleItem(card, u"mediaImageFallback"_s));
        } else if (kind == u"failing image"_s) {
            QVERIFY(picture);
            QTRY_COMPARE(picture->property("status").toString(), u"failed"_s);
            QQuickItem *fallback = findVisibleItem(card, u"mediaImageFallback"_s);
            QVERIFY(fallback);
            QCOMPARE(fallback->property("glyph").toInt(), 0xE7A8);
            settleLayout();
            shot(u"presentation_media_card_broken_image"_s);
            // Served now, a tap on the icon loads the picture.
            m_fixture->service.on(
                u"GET"_s, u"/files/late-41"_s,
                FakeReply::text(200, filledImageBytes({48, 32}, Qt::red, "PNG"), "image/png"));
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(fallback));
            QTRY_COMPARE(picture->property("status").toString(), u"ready"_s);
            QVERIFY(!fallback->isVisible());
        } else {
            // The two rows left are videos without a thumbnail, so there must be no picture, only
            // a preview or its placeholder.
            QVERIFY(!picture);
            if (kind == u"video"_s) {
                QQuickItem *preview = findVisibleItem(card, u"mediaVideoPreview"_s);
                QVERIFY(preview);
                // Loaded (2) or buffered (5): the clip is open.
                QTRY_VERIFY_WITH_TIMEOUT(preview->property("mediaStatus").toInt() == 2 ||
                                             preview->property("mediaStatus").toInt() == 5,
                                         10000);
                QTRY_VERIFY(!findVisibleItem(card, u"mediaVideoPreviewLoading"_s));
                QVERIFY(!findVisibleItem(card, u"mediaVideoPreviewPlaceholder"_s));
                // Paused: the first frame, nothing that plays on.
                QTRY_COMPARE(preview->property("playbackState").toInt(), 2);
                settleLayout();
                shot(u"presentation_media_card_video_preview"_s);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(card, u"mediaVideoPreviewPlaceholder"_s),
                                         10000);
            }
        }
    }

    void theNameDialogKeepsSaveForAValidName()
    {
        open(true, {1024, 680});
        // The host's QML functions take and return var, so invokeMethod must be given QVariant
        // arguments and a QVariant for the result.
        const QVariant url = u"qrc:/Melodeck/PresentationCockpit/PresentationMediaNameDialog.qml"_s;
        const QVariant properties = QVariantMap{{u"currentName"_s, u"Stars"_s}};
        QVariant route;
        QMetaObject::invokeMethod(m_view->rootObject(), "openDialog", Q_RETURN_ARG(QVariant, route),
                                  Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = findVisibleItem(m_view->contentItem(), u"presentationMediaNameDialog"_s)));
        // Opacity is checked up to the root, since the dialog's route fades and not necessarily
        // the dialog item itself.
        QTRY_VERIFY(faded(dialog));
        settleLayout();
        shot(u"presentation_media_name_dialog"_s);
        QVERIFY(dialog->property("valid").toBool());
        // One letter above the limit of 100, so this is the shortest name that must be refused.
        findItem(dialog, u"presentationMediaNameField"_s)->setProperty("text", QString(101, u'a'));
        QVERIFY(!dialog->property("isPrimaryEnabled").toBool());
        // 103 characters as typed, 100 once the spaces around them are cut. The limit therefore
        // applies to the trimmed name, which is also the one handed on.
        findItem(dialog, u"presentationMediaNameField"_s)
            ->setProperty("text", u"  "_s + QString(100, u'a') + u" "_s);
        QVERIFY(dialog->property("isPrimaryEnabled").toBool());
        QCOMPARE(dialog->property("candidate").toString(), QString(100, u'a'));
    }

    void theOrganisationsPresentationPanel()
    {
        open(true, {1440, 900});
        m_fixture->library =
            Json::array({m_fixture->mediaItem(31), m_fixture->mediaItem(32, "video")});
        // The background borrows the picture address of a media item, which the fixture can serve.
        m_fixture->backgrounds = Json::array({Json{
            {"id", 7}, {"name", "Stars"}, {"public_url", m_fixture->mediaItem(7)["public_url"]}}});
        openPresentationPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        settleLayout();
        shot(u"organization_presentation_media"_s);
        // The second tab of the panel holds the backgrounds. The media tab is the one open at
        // first.
        clickItem(u"organizationPresentationTabs-1"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"organizationBackgroundsPanel"_s));
        settleLayout();
        shot(u"organization_presentation_backgrounds"_s);
    }

    // The type filter in force shows below the search row as a chip that grows in over 320 ms
    // (at once under reduced motion); removing it clears the filter and keeps the search.
    void theActiveFilterChip_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void theActiveFilterChip()
    {
        QFETCH(bool, reduced);
        openHost({1440, 900});
        if (reduced) {
            // Reduced motion is switched on before the panel opens, so its first animations
            // already obey it.
            m_fixture->registry.desktopAccessibility->set({true, 1.0});
            m_fixture->registry.settle();
        }
        m_fixture->library =
            Json::array({m_fixture->mediaItem(31), m_fixture->mediaItem(32, "video"),
                         m_fixture->mediaItem(33)});
        openPresentationPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"media-card-33"_s));
        m_fixture->clock().advance(400ms);
        settleLayout();
        QQuickItem *controls =
            findVisibleItem(m_view->contentItem(), u"presentationMediaLibraryControls"_s);
        QQuickItem *filters = findItem(controls, u"mediaLibraryActiveFilters"_s);
        QQuickItem *search = findVisibleItem(controls, u"mediaLibrarySearch"_s);
        QVERIFY(filters && search);
        // Without a filter the chip's row takes no height at all, and the controls are exactly as
        // high as the search row.
        QCOMPARE(filters->height(), 0.0);
        QCOMPARE(controls->height(), search->height());
        auto *library = m_page->findChild<PresentationMediaLibraryPanelState *>();
        QVERIFY(library);
        // A search text that matches both remaining kinds of item, set so that removing the filter
        // can be shown to leave it alone.
        search->setProperty("text", u"3"_s);
        QCOMPARE(library->searchQuery(), u"3"_s);

        library->setTypeFilter(u"video"_s);
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = findItem(filters, u"mediaLibraryFilterChip"_s)));
        QCOMPARE(chip->property("label").toString(), u"Videos"_s);
        QVERIFY(chip->property("selected").toBool());
        // The row's full height is the chip and the 10 px gap above it.
        const double full = chip->height() + 10;
        if (!reduced) {
            // The filter is set, but the clock has not moved yet, so the row must still be closed.
            QCOMPARE(filters->height(), 0.0);
            // 160 of 320 ms is half way, where the row must be strictly between closed and open.
            // The second step of 160 ms completes it.
            m_fixture->clock().advance(160ms);
            QTRY_VERIFY(filters->height() > 0 && filters->height() < full);
            m_fixture->clock().advance(160ms);
        }
        QTRY_COMPARE(filters->height(), full);
        QCOMPARE(controls->height(), search->height() + full);
        // Left aligned, 10 px below the row.
        QCOMPARE(chip->mapToItem(controls, QPointF(0, 0)).toPoint(),
                 QPointF(0, search->height() + 10).toPoint());
        // The images have folded away and the video taken the first place.
        m_fixture->clock().advance(700ms);
        settleLayout();
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        QVERIFY(waitUntilStill(findVisibleItem(m_view->contentItem(), u"media-card-32"_s)));
        if (!reduced)
            shot(u"presentation_media_filter_chip"_s);

        // The chip's remove icon ends it, on the right of its label.
        clickItem(u"mediaLibraryFilterChip"_s, 0.9);
        QCOMPARE(library->typeFilter(), QString());
        QCOMPARE(library->searchQuery(), u"3"_s);
        QCOMPARE(search->property("text").toString(), u"3"_s);
        if (!reduced) {
            m_fixture->clock().advance(160ms);
            QTRY_VERIFY(filters->height() > 0 && filters->height() < full);
            m_fixture->clock().advance(160ms);
        }
        QTRY_COMPARE(filters->height(), 0.0);
        // The chip itself goes after its row has folded, so it can still be seen while it shrinks.
        QTRY_VERIFY(!findItem(filters, u"mediaLibraryFilterChip"_s));
        QCOMPARE(controls->height(), search->height());
    }

    // On a phone-sized window the library is a list of full-width cards, and its type filter
    // a small dialog.
    void theLibraryOnAPhone()
    {
        openHost({560, 900});
        m_fixture->library =
            Json::array({m_fixture->mediaItem(31), m_fixture->mediaItem(32, "video"),
                         m_fixture->mediaItem(33)});
        openPresentationPanel();
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = findVisibleItem(m_view->contentItem(), u"media-card-31"_s)));
        QQuickItem *list = findVisibleItem(m_view->contentItem(), u"mediaCardList"_s);
        QVERIFY(list);
        // The narrow window uses the list instead of the grid, not both.
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"mediaCardGrid"_s));
        // The fit of the cards is checked against the list and not the window, so margins around
        // the list do not matter.
        QCOMPARE(card->width(), list->width());
        // The cards grow in, and dialogs fade in, on the registry's clock.
        m_fixture->clock().advance(400ms);
        settleLayout();
        shot(u"organization_presentation_media_list"_s);
        clickItem(u"mediaLibraryCompactFilterButton"_s);
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(m_view->contentItem(), u"mediaTypeFilterDialog"_s)));
        // No filter is in force yet, so the dialog opens on the choice for every kind.
        QCOMPARE(dialog->property("kind").toString(), u"all"_s);
        QTRY_VERIFY(faded(dialog));
        QVERIFY(waitUntilStill(dialog));
        shot(u"presentation_media_type_dialog"_s);
        clickItem(u"mediaTypeChip-video"_s);
        // The chip changes the choice held by the dialog. The library's own filter is looked at
        // after the primary button has been pressed.
        QCOMPARE(dialog->property("kind").toString(), u"video"_s);
        clickItem(u"dialogPrimaryButton"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"mediaLibraryFilterChip"_s));
        // The images fold away on the registry's clock.
        m_fixture->clock().advance(400ms);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"media-card-31"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"media-card-32"_s));
        // The picking dialog takes the whole width and lists its cards too.
        openLibraryDialog();
        QQuickItem *picker = nullptr;
        QTRY_VERIFY(
            (picker = findVisibleItem(m_view->contentItem(), u"presentationMediaLibraryDialog"_s)));
        QQuickItem *pickerList = nullptr;
        // Searched within the dialog, because the panel behind it has a list of the same name.
        // Card 33 is an image, hidden in the panel by the video filter, so the dialog does not
        // share that filter.
        QTRY_VERIFY((pickerList = findVisibleItem(picker, u"mediaCardList"_s)) &&
                    findVisibleItem(pickerList, u"media-card-33"_s));
        m_fixture->clock().advance(400ms);
        QTRY_VERIFY(faded(picker));
        QVERIFY(waitUntilStill(picker));
        shot(u"presentation_media_library_dialog_list"_s);
    }

private:
    // Shows the navigator alone, without the control screen. m_page is not set here, so a page has
    // to be opened before settleLayout() or state() is used.
    void openHost(QSize size)
    {
        m_fixture = std::make_unique<ControlFixture>(true);
        m_fixture->screenState.reset();
        m_view = showHostView(m_fixture->container(), hostQml, u"cockpit_host.qml"_s);
        QVERIFY(m_view);
        m_view->resize(size);
    }
    // With `songs` songs of three slides each instead of the fixture's two.
    // The made tiles of the browser, end slides included.
    int tileCount() const
    {
        static const QRegularExpression tileName(u"^slideTile\\d+$"_s);
        int count = 0;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            count += tileName.match(item->objectName()).hasMatch();
        });
        return count;
    }
    // Each song section's top and height in the browser.
    QList<QPointF> sectionPlaces() const
    {
        QList<QPointF> places;
        for (int i = 0;; ++i) {
            QQuickItem *section = findItem(m_view->contentItem(), u"songStatesSection%1"_s.arg(i));
            if (!section)
                return places;
            places.append({section->y(), section->height()});
        }
    }

    // With `m_framesReported`, after-frame work waits for frames as in the program, and the
    // tiles and song places of the first frame that shows the songs are kept; `atFirstFrame`
    // runs then. `prepare` scripts the service before the screen asks it anything.
    void open(bool organization, QSize size, int songCount = 0,
              const std::function<void()> &atFirstFrame = {},
              const std::function<void(ControlFixture &)> &prepare = {})
    {
        m_fixture = std::make_unique<ControlFixture>(organization);
        // The fixture's own screen state is dropped, since the page brings one along that state()
        // looks up.
        m_fixture->screenState.reset();
        if (prepare)
            prepare(*m_fixture);
        if (songCount > 0) {
            Json entries = Json::array();
            // Entry ids run from 1 and song ids from 10, as in the tests' session reports. A song
            // count of 0 leaves the fixture's own songs in place.
            for (int i = 1; i <= songCount; ++i)
                entries.push_back(songEntry(i, 9 + i, "Song", verse(20)));
            m_fixture->detail["songs"] = entries;
        }
        m_view = showHostView(m_fixture->container(), hostQml, u"cockpit_host.qml"_s);
        QVERIFY(m_view);
        m_view->resize(size);
        // Tells frames of the bare host from those after the push. The frame handler below reads
        // it by reference.
        bool pushed = false;
        QMetaObject::Connection firstFrame;
        if (m_framesReported) {
            Scheduler &scheduler = m_fixture->container().scheduler();
            // Once this is set, the scheduler waits for frames before it runs after-frame work, so
            // the connection that reports them must follow directly.
            scheduler.setFramesReported(true);
            QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(),
                             [&scheduler] { scheduler.frameRendered(); });
            firstFrame = QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, [&, this] {
                // Frames before the push are passed over, and so is every frame after the first
                // record, which keeps the kept values those of the first frame.
                if (!pushed || m_tilesAtFirstFrame >= 0)
                    return;
                // The first frame that shows the songs.
                const QList<QPointF> places = sectionPlaces();
                if (places.isEmpty())
                    return;
                // The tiles and places are stored before the callback runs, because the callback
                // may select a slide and so change what is shown.
                m_tilesAtFirstFrame = tileCount();
                m_placesAtFirstFrame = places;
                if (atFirstFrame)
                    atFirstFrame();
            });
        }
        m_page = pushControl(organization);
        QVERIFY(m_page);
        pushed = true;
        // The push slides the page in.
        QVERIFY(
            QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); }));
        // The settings arrive from the service in their own time, and a test that changed the
        // draft before that could have its change overtaken.
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->settingsController().loaded(); }));
        m_fixture->settle();
        settleLayout();
        // The handler refers to local variables of this function, so it must not outlive the call.
        // The one that reports frames to the scheduler stays connected.
        QObject::disconnect(firstFrame);
    }
    // The organisation's presentation panel pushed on the host's navigator, once in place.
    void openPresentationPanel()
    {
        const QVariant url =
            u"qrc:/Melodeck/PresentationCockpit/OrganizationPresentationPanel.qml"_s;
        const QVariant properties = QVariantMap{{u"organizationId"_s, 3}};
        QVariant page;
        QMetaObject::invokeMethod(m_view->rootObject(), "openPage", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
        m_page = page.value<QQuickItem *>();
        QVERIFY(m_page);
        QVERIFY(
            QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); }));
    }
    // The picking dialog of set list 5's media library, as its custom slides open it.
    void openLibraryDialog()
    {
        const QVariant url =
            u"qrc:/Melodeck/PresentationCockpit/PresentationMediaLibraryDialog.qml"_s;
        const QVariant properties =
            QVariantMap{{u"organizationId"_s, 3}, {u"setlistId"_s, 5}, {u"canAddToSlides"_s, true}};
        QVariant route;
        QMetaObject::invokeMethod(m_view->rootObject(), "openDialog", Q_RETURN_ARG(QVariant, route),
                                  Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
    }
    // The control screen of the fixture's set list pushed on the host's navigator.
    QQuickItem *pushControl(bool organization)
    {
        QVariantList songs;
        for (const SetlistSongResponse &entry : entriesOf(m_fixture->detail["songs"]))
            songs.append(QVariant::fromValue(entry));
        const QVariantMap properties{{u"setlistId"_s, 5},
                                     {u"title"_s, u"Sunday"_s},
                                     {u"songs"_s, songs},
                                     {u"organizationId"_s, organization ? 3 : -1}};
        QVariant page;
        QMetaObject::invokeMethod(m_view->rootObject(), "openControl", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        // Null when the host returned no item, which the callers check before they go on.
        return page.value<QQuickItem *>();
    }
    // Looks the state up under the page at each call, so it belongs to the screen now shown. It
    // needs a control screen as m_page.
    LyricsPresentationControlScreenState *state() const
    {
        return m_page->findChild<LyricsPresentationControlScreenState *>();
    }
    // Goes from cause to effect: pending work of the registry first, then the polish pass that
    // lays the items out, then the wait until nothing moves any more. It does not advance the
    // clock, so clocked motion must be finished by the caller.
    void settleLayout()
    {
        m_fixture->registry.settle();
        QQuickTest::qWaitForPolish(m_view.get());
        QVERIFY(waitUntilStill(m_page));
    }
    // A click at `across` of the item's width, half way down.
    void clickItem(const QString &name, double across = 0.5)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY(waitUntilStill(item));
        const QPointF centre =
            item->mapToScene(QPointF(item->width() * across, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        m_fixture->registry.settle();
    }
    // The item and its dialog route have faded in.
    static bool faded(QQuickItem *item)
    {
        for (; item; item = item->parentItem()) {
            if (item->opacity() < 1)
                return false;
        }
        return true;
    }
    // Restricted to the custom slides panel, as other panels may have a help text of the same
    // name. An empty text stands for a missing item, so that the value can be polled while the
    // panel appears.
    QString mediaStatusText() const
    {
        QQuickItem *panel = findVisibleItem(m_view->contentItem(), u"customSlidesPanel"_s);
        QQuickItem *text = panel ? findVisibleItem(panel, u"presentationHelpText"_s) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    void shot(const QString &name) { saveScreenshot(m_view->grabWindow(), name + u".png"_s); }

    // Declared before the view, so that it is destroyed after it, in the same order that cleanup()
    // follows.
    std::unique_ptr<ControlFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    // Not owned here: the page belongs to the view's item tree and is valid only as long as that
    // view. Set by open() and openPresentationPanel().
    QQuickItem *m_page = nullptr;
    bool m_framesReported = false;
    int m_tilesAtFirstFrame = -1;
    QList<QPointF> m_placesAtFirstFrame;
};

// Windows are shown and grabbed, so this test needs the full GUI application, unlike the one for
// the rules.
QTEST_MAIN(CockpitWorkspaceScreensTest)
#include "test_cockpit_workspace_screens.moc"
