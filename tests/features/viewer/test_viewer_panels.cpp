/*
 * Exercises the song viewer's tools panels: a draft object or a tap on the QML page changes a
 * setting, the notifier previews it at once, and saving sends a write to the fake service. Each
 * test gets a new fixture, scripted replies and a loaded notifier, and m_seen marks where its own
 * requests begin. Tests that need a window call show, which hands m_page to the page, so page
 * values must be inserted before that call. Debounced writes wait for the fake clock, which the
 * tests move by hand. Teardown starts with the view, since the page holds a pointer to the
 * notifier.
 */
#include "../library/library_fixture.h"

#include "../chords/asset_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_tools_draft.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The stored settings before a test changes anything. The size of 20 doubles as the signal that
// loading is done, because init waits for exactly that value.
Json settingsJson()
{
    // Both keys come back in every PATCH reply too, unless the request body replaces them.
    return Json{{"song_preview_font_size", 20}, {"source", "song"}};
}

// The request log as "METHOD path body", from request `from` on.
QStringList log(const FakeService &service, qsizetype from)
{
    // Skipping the first `from` entries leaves out the requests made while loading. A request
    // without a body gets no trailing space, so a reset reads exactly "DELETE /song/1/settings".
    QStringList lines;
    for (const RecordedRequest &request : service.requests().mid(from)) {
        lines.append(request.method + u' ' + request.path +
                     (request.body.isEmpty() ? QString() : u' ' + QString::fromUtf8(request.body)));
    }
    return lines;
}

} // namespace

// The viewer's tools panels on a test page, against the fake service on the fake clock.
class TestViewerPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Warnings are gathered across the whole run, so the list is emptied here and cleanup
        // judges this test's warnings alone.
        qmlWarnings().clear();
        // The override has to be passed in while the fixture is built, so that the chord catalog
        // comes from the test notifier from the first read on.
        m_fixture = std::make_unique<LibraryFixture>(
            std::vector<Override>{chordCatalogProvider.overrideWith(
                [](Ref &ref) { return std::make_unique<AssetCatalogNotifier>(ref); })});
        auto &service = m_fixture->service;
        service.on(u"GET"_s, u"/song/1/settings"_s, FakeReply::json(200, envelope(settingsJson())));
        // Each reply is the starting settings with the request's keys laid over them. Nothing is
        // remembered between calls: a second PATCH with other keys would answer with the first
        // one's values back at their starting state.
        service.on(u"PATCH"_s, u"/song/1/settings"_s, [](const RecordedRequest &r) {
            Json reply = settingsJson();
            const Json body = r.json();
            for (const auto &[key, value] : body.items())
                reply[key] = value;
            return FakeReply::json(200, envelope(reply));
        });
        // After a reset the service names only the source and gives no font size, so the size
        // shown afterwards has to come from the state's own defaults.
        service.on(u"DELETE"_s, u"/song/1/settings"_s,
                   FakeReply::json(200, envelope(Json{{"source", "default"}})));
        SongPreviewNotifierArgs args;
        args.songId = 1;
        // A set of one song, whose only id matches songId and the paths scripted above.
        args.songIds = std::make_shared<const QList<qint64>>(QList<qint64>{1});
        const auto &provider = songPreviewNotifierProvider(args);
        // The callback does nothing; the subscription is there to keep the provider in use for as
        // long as m_notifier points into it.
        m_hold = m_fixture->container().listen(provider, [](const auto &, const auto &) {});
        m_notifier = &m_fixture->container().notifier(provider);
        // Waits for the stored settings to reach the state. A draft begun earlier would take the
        // defaults as its baseline, and cancelling would then not lead back to 20.
        QVERIFY(m_fixture->waitUntil([&] { return m_notifier->state().fontSize == 20.0; }));
        // Taken after loading, so the settings request already made does not show up in a test's
        // log.
        m_seen = m_fixture->service.requests().size();
        // Still panels: the taps land where the panels end up, not where they grow.
        m_fixture->registry.desktopAccessibility->set({true, 1.0});
    }
    void cleanup()
    {
        // The view goes before the warnings are compared, so that warnings raised while the page
        // is torn down count as well.
        m_view.reset();
        // The map holds the notifier pointer and any page values a test added; clearing it keeps
        // both out of the next test.
        m_page.clear();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        // Replies still on their way land before the registry goes.
        m_fixture->settle();
        // The subscription belongs to the fixture's container, so it is released while that
        // container still exists.
        m_hold = {};
        m_notifier = nullptr;
        m_fixture.reset();
    }

    // The draft previews each change and shows the baseline again when cancelled; nothing
    // reaches the service.
    void cancelledDraftRestoresWithoutWriting()
    {
        SongPreviewToolsDraft draft;
        draft.setNotifierObject(m_notifier);
        // Takes the baseline: what the notifier shows now is what cancel brings back.
        draft.begin(false);
        draft.change(int(TextSettingControl::FontSize), 28.0);
        // Picking a hue also turns the white chord colour off, which is why chordColorIsWhite is
        // checked below instead of the hue.
        draft.change(int(TextSettingControl::ChordColorHue), 40.0);
        draft.updateTranspose(2, true, u"D"_s);
        QCOMPARE(m_notifier->state().fontSize, 28.0);
        QCOMPARE(m_notifier->state().chordColorIsWhite, false);
        QCOMPARE(m_notifier->state().transposeSteps, 2);
        // All three kinds of change go back together: the size from 28 to 20, the colour to white
        // and the transposition from 2 steps to 0 with no target key.
        draft.cancel();
        QCOMPARE(m_notifier->state().fontSize, 20.0);
        QCOMPARE(m_notifier->state().chordColorIsWhite, true);
        QCOMPARE(m_notifier->state().transposeSteps, 0);
        QCOMPARE(m_notifier->state().transposeTargetKey, std::nullopt);
        QVERIFY(!draft.active());
        // An empty log means something only once the debounce has had time to run out; before that
        // a pending write would go unnoticed.
        advance(800);
        QCOMPARE(log(m_fixture->service, m_seen), QStringList());
    }

    // Saving stores what the draft changed, once, after the debounce.
    void appliedDraftStoresItsChanges()
    {
        SongPreviewToolsDraft draft;
        draft.setNotifierObject(m_notifier);
        QSignalSpy applied(&draft, &SongPreviewToolsDraft::applied);
        draft.begin(false);
        draft.change(int(TextSettingControl::FontSize), 26.0);
        draft.change(int(TextSettingControl::DimLyrics), true);
        draft.applyText();
        // The draft reports applied and ends before the clock moves, so a panel can close without
        // waiting for the request.
        QCOMPARE(applied.size(), 1);
        QVERIFY(!draft.active());
        QVERIFY(oneWriteSent());
        // The body carries just the two changed keys, and both travel in one request. Comparing
        // the whole log would also expose a second write or an unwanted key.
        QCOMPARE(
            log(m_fixture->service, m_seen),
            QStringList(
                {u"PATCH /song/1/settings {\"song_preview_font_size\":26.0,\"song_preview_dim_lyrics\":true}"_s}));
        QCOMPARE(m_notifier->state().fontSize, 26.0);
    }

    // With the set-list switch on, the panel stays busy until the set list's write reports
    // the shown song stored, and stays open when it is not.
    void setlistApplyClosesOnlyWhenTheSongIsStored_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << true;
        QTest::newRow("not stored") << false;
    }
    void setlistApplyClosesOnlyWhenTheSongIsStored()
    {
        QFETCH(bool, stored);
        SongPreviewToolsDraft draft;
        draft.setNotifierObject(m_notifier);
        QSignalSpy applied(&draft, &SongPreviewToolsDraft::applied);
        QList<double> sent;
        // Stands in for the set list's write. It suspends on the fake clock for 50 ms, which
        // leaves a stretch where the draft is busy, and then calls whenStored or leaves it out
        // depending on the row.
        draft.setSetlistApplier(
            [&](SongPreviewState state, std::function<void()> whenStored) -> QCoro::Task<> {
                sent.append(state.fontSize);
                co_await m_fixture->registry.clock.sleep(std::chrono::milliseconds(50));
                if (stored)
                    whenStored();
            });
        draft.begin(false);
        draft.change(int(TextSettingControl::FontSize), 30.0);
        draft.setApplyToSetlist(true);
        draft.applyText();
        // The applier is still suspended here, since nothing has moved the clock yet.
        QVERIFY(draft.busy());
        draft.applyText(); // refused while busy
        // 60 ms carries the clock past the applier's 50 ms sleep, so the coroutine finishes inside
        // this call.
        advance(60);
        // One entry shows that the second applyText never reached the applier.
        QCOMPARE(sent, QList<double>{30.0});
        // Busy ends in both rows, whether or not whenStored was called. Otherwise a failed write
        // would leave a panel that can be neither saved nor tried again.
        QCOMPARE(draft.busy(), false);
        QCOMPARE(applied.size(), stored ? 1 : 0);
        // When the song is not stored the draft stays active and the size of 30 stays previewed,
        // so the user can retry or cancel.
        QCOMPARE(draft.active(), !stored);
        QCOMPARE(m_notifier->state().fontSize, 30.0);
    }

    void resetStoresTheDefaultsAndEnds()
    {
        SongPreviewToolsDraft draft;
        draft.setNotifierObject(m_notifier);
        QSignalSpy applied(&draft, &SongPreviewToolsDraft::applied);
        draft.begin(false);
        draft.change(int(TextSettingControl::FontSize), 30.0);
        draft.reset();
        QCOMPARE(applied.size(), 1);
        // Compared with a default-constructed state: a reset goes to the defaults, neither to the
        // draft's 30 nor to the stored 20 that cancel would restore.
        QCOMPARE(m_notifier->state().fontSize, SongPreviewState().fontSize);
        QVERIFY(
            m_fixture->waitUntil([&] { return m_fixture->service.requests().size() > m_seen; }));
        // The size of 30 was a preview only, so the DELETE stands alone with no PATCH ahead of it.
        QCOMPARE(log(m_fixture->service, m_seen), QStringList({u"DELETE /song/1/settings"_s}));
    }

    // The chord size slider has four stops labelled from the draft shown.
    void chordSizeLabelsFollowTheLevel()
    {
        show(u"bottom"_s, 412, 760);
        QVERIFY(QMetaObject::invokeMethod(root(), "openSurface", Q_ARG(QVariant, u"text"_s)));
        // The slider sits on the chords tab, and sliderLabel looks at visible items only.
        selectTab(1);
        QStringList labels;
        for (int level = 0; level <= 3; ++level) {
            // The level is set on the draft and not by dragging, so the label has to follow the
            // draft. It is read right after the call, with no wait in between.
            QVERIFY(QMetaObject::invokeMethod(draft(), "change",
                                              Q_ARG(int, int(TextSettingControl::ChordSize)),
                                              Q_ARG(QVariant, level)));
            labels.append(sliderLabel(u"chord-size-slider"_s));
        }
        // Each level adds 18 points to 90: level 2 gives 90 + 2 * 18 = 126.
        QCOMPARE(labels, (QStringList{u"90%"_s, u"108%"_s, u"126%"_s, u"144%"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_bottom_chords.png"_s);
    }

    // The popover opens on the diagrams tab while diagrams show, on the lyrics tab
    // otherwise; each tab is drawn.
    void popoverShowsEachTab()
    {
        // Must come before show, because the popover picks its opening tab from the page's values.
        m_page.insert(u"showsChordDiagrams"_s, true);
        show(u"popover"_s, 420, 760);
        QTRY_VERIFY(findVisibleItem(scene(), u"diagrams-settings-panel"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_popover_diagrams.png"_s);
        selectTab(0);
        // The old tab may stay visible while the two cross-fade, so its absence is polled for.
        QTRY_VERIFY(!findVisibleItem(scene(), u"diagrams-settings-panel"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_popover_lyrics.png"_s);
        selectTab(1);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_popover_chords.png"_s);
    }

    // Save in the popover closes it with true and keeps the change; a popover that goes
    // without saving puts the song back.
    void popoverSavesOrRestores()
    {
        show(u"popover"_s, 420, 760);
        // A click aims at the item's centre as it is at that moment. While the card is still
        // growing, the switch could move away from under the tap.
        waitForPopoverHeight(u"text-settings-popover"_s);
        click(u"dim-lyrics-switch"_s);
        QCOMPARE(m_notifier->state().dimLyrics, true);
        // Waits again after the switch, so that the save button is at rest before it is tapped.
        waitForPopoverHeight(u"text-settings-popover"_s);
        click(u"text-settings-save"_s);
        QCOMPARE(root()->property("closeResults").toList(), QVariantList{true});
        // An empty form removes the popover from the page, which is how its owner closes it. After
        // a save this must not undo anything.
        root()->setProperty("form", u""_s);
        QTRY_VERIFY(!findItem(scene(), u"text-settings-popover"_s));
        QCOMPARE(m_notifier->state().dimLyrics, true);

        // The second opening takes a new baseline that already has dimLyrics on. Removing the
        // popover unsaved therefore undoes uppercaseLyrics alone.
        root()->setProperty("form", u"popover"_s);
        waitForPopoverHeight(u"text-settings-popover"_s);
        click(u"capitalized-text-switch"_s);
        QCOMPARE(m_notifier->state().uppercaseLyrics, true);
        root()->setProperty("form", u""_s);
        // Polled, because the song is put back when the popover goes away, and that need not be
        // finished when setProperty returns.
        QTRY_COMPARE(m_notifier->state().uppercaseLyrics, false);
        QCOMPARE(m_notifier->state().dimLyrics, true);
    }

    // A tap outside the phone dialog puts every previewed setting back and sends nothing.
    void tappingOutsideThePhoneDialogRestores()
    {
        show(u""_s, 360, 740);
        QVERIFY(QMetaObject::invokeMethod(root(), "openDialog"));
        QTRY_VERIFY(findVisibleItem(scene(), u"dim-lyrics-switch"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"dim-lyrics-switch"_s);
        // A second, unrelated setting, to show that closing restores the whole baseline and not
        // just the last change.
        click(u"columns-switch"_s);
        QCOMPARE(m_notifier->state().columns, 2);
        saveScreenshot(m_view->grabWindow(), u"viewer_text_settings_dialog.png"_s);
        // Horizontally the middle of the 360 px window, and 6 px from its top edge, which lies
        // above the dialog.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(180, 6));
        QTRY_COMPARE(root()->property("dialogResult").toString(), u"none"_s);
        QCOMPARE(m_notifier->state().dimLyrics, false);
        QCOMPARE(m_notifier->state().columns, 1);
        // Lets the debounce run out, so a write left over from the previews would appear in the
        // log.
        advance(800);
        QCOMPARE(log(m_fixture->service, m_seen), QStringList());
    }

    void dialogApplyKeepsTheChanges()
    {
        show(u""_s, 360, 740);
        QVERIFY(QMetaObject::invokeMethod(root(), "openDialog"));
        QTRY_VERIFY(findVisibleItem(scene(), u"dim-lyrics-switch"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"dim-lyrics-switch"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"dialogPrimaryButton"_s)));
        QTRY_COMPARE(root()->property("dialogResult").toBool(), true);
        QCOMPARE(m_notifier->state().dimLyrics, true);
        // The previewed switch reaches the service only now, as a single request after the
        // debounce.
        QVERIFY(oneWriteSent());
    }

    // A tap at the left end of the hue bar reports 0 and ends the change; the far left of
    // the opacity slider reports 0.35; the swatch reports white and nothing else.
    void paletteReportsTapsAndDrags()
    {
        show(u"palette"_s, 420, 300);
        QQuickItem *bar = findItem(scene(), u"chordColorBar"_s);
        QQuickItem *opacity = findItem(scene(), u"chordOpacitySlider"_s);
        QVERIFY(bar && opacity);
        // One pixel inside the left edge still has to give exactly 0, and on the opacity slider
        // exactly the lower end of 0.35.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          bar->mapToScene(QPointF(1, bar->height() / 2)).toPoint());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          opacity->mapToScene(QPointF(1, opacity->height() / 2)).toPoint());
        click(u"chordWhiteSwatch"_s);
        QCOMPARE(root()->property("paletteLog").toStringList(),
                 (QStringList{u"hue 0"_s, u"hue end"_s, u"opacity 0.35"_s, u"opacity end"_s,
                              u"white"_s}));
        // The label still reads 70% although 0.35 was reported: the palette announces a change and
        // leaves the shown value as it was.
        QCOMPARE(textOf(u"chordOpacityLabel"_s), u"70%"_s);
        // Starts a new log, so the counts below cover the drag alone.
        root()->setProperty("paletteLog", QVariantList());
        const QPointF from = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from.toPoint());
        // A first short move within the bar, before the pointer leaves it.
        QTest::mouseMove(m_view.get(), (from + QPointF(20, 0)).toPoint());
        const QPoint beyond =
            bar->mapToScene(QPointF(bar->width() + 6, bar->height() / 2)).toPoint();
        // 6 px past the right end the bar still follows the drag and holds the hue at 360.
        QTest::mouseMove(m_view.get(), beyond);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, beyond);
        const QStringList drag = root()->property("paletteLog").toStringList();
        // Read from the end, because the number of reports in the middle depends on how the moves
        // are delivered. The last two entries are fixed: the final hue, then the end.
        QCOMPARE(drag.last(), u"hue end"_s);
        QCOMPARE(drag.at(drag.size() - 2), u"hue 360"_s);
        QCOMPARE(drag.count(u"hue end"_s), 2); // the press, then the drag's end
        saveScreenshot(m_view->grabWindow(), u"viewer_chord_color_palette.png"_s);
    }

    // The side, tablet and bottom panels show the text settings on the screen's draft,
    // each tab in turn.
    void surfacesShowEachTab_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Window sizes that suit each form. The form itself is named to the page and not worked
        // out from the width here.
        QTest::newRow("side") << u"side"_s << 1280 << 800;
        QTest::newRow("tablet") << u"tablet"_s << 900 << 800;
        QTest::newRow("bottom") << u"bottom"_s << 360 << 740;
    }
    void surfacesShowEachTab()
    {
        QFETCH(QString, form);
        QFETCH(int, width);
        QFETCH(int, height);
        show(form, width, height);
        QVERIFY(QMetaObject::invokeMethod(root(), "openSurface", Q_ARG(QVariant, u"text"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"lyrics-settings-panel"_s));
        for (int tab = 0; tab < 3; ++tab) {
            selectTab(tab);
            QVERIFY(waitUntilSettled(*m_view));
            // Form and tab go into the name, so the nine pictures, such as
            // viewer_text_settings_side_0.png, do not overwrite one another.
            saveScreenshot(m_view->grabWindow(),
                           u"viewer_text_settings_%1_%2.png"_s.arg(form).arg(tab));
        }
    }

    // Saving in the side panel stores the draft and ends it; cancelling shows the song
    // as it was.
    void sidePanelSavesOrCancels()
    {
        show(u"side"_s, 1280, 800);
        QVERIFY(QMetaObject::invokeMethod(root(), "openSurface", Q_ARG(QVariant, u"text"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"dim-lyrics-switch"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"dim-lyrics-switch"_s);
        QCOMPARE(m_notifier->state().dimLyrics, true);
        // Cancels on the page's shared draft directly. It has to put back what the switch in the
        // panel changed, so both must work on the same object.
        QVERIFY(QMetaObject::invokeMethod(draft(), "cancel"));
        QCOMPARE(m_notifier->state().dimLyrics, false);
        QVERIFY(!draft()->property("active").toBool());

        // Opening the panel again begins the draft anew; the cancelled round must leave nothing
        // behind that the save below would pick up.
        QVERIFY(QMetaObject::invokeMethod(root(), "openSurface", Q_ARG(QVariant, u"text"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"dim-lyrics-switch"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"dim-lyrics-switch"_s);
        click(u"tools-panel-save"_s);
        // A single entry: the cancelled round added no close result, and saving adds "applied"
        // where the popover reports true.
        QCOMPARE(root()->property("closeResults").toList(), QVariantList{u"applied"_s});
        QCOMPARE(m_notifier->state().dimLyrics, true);
        QVERIFY(oneWriteSent());
    }

    // A picked key shows at once on the song; Save keeps it, a popover gone unsaved
    // puts the song back in its key.
    void transposePopoverPreviewsAndSaves()
    {
        show(u"transposePopover"_s, 420, 760);
        QTRY_VERIFY(findVisibleItem(scene(), u"musicChoice_A"_s));
        waitForPopoverHeight(u"transpose-popover"_s);
        QVERIFY(findVisibleItem(scene(), u"transpose-save-to-song"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_transpose_popover.png"_s);
        click(u"musicChoice_A"_s);
        // Two steps up to A means the page's song is in G.
        QCOMPARE(m_notifier->state().transposeSteps, 2);
        // Takes the popover away without saving, as a tap elsewhere would, and the picked key must
        // not survive it.
        root()->setProperty("form", u""_s);
        QTRY_COMPARE(m_notifier->state().transposeSteps, 0);

        root()->setProperty("form", u"transposePopover"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"musicChoice_A"_s));
        waitForPopoverHeight(u"transpose-popover"_s);
        click(u"musicChoice_A"_s);
        click(u"transpose-save"_s);
        // The unsaved round left no result, so the list holds only the one from Save.
        QCOMPARE(root()->property("closeResults").toList(), QVariantList{true});
        root()->setProperty("form", u""_s);
        QTRY_VERIFY(!findItem(scene(), u"transpose-popover"_s));
        QCOMPARE(m_notifier->state().transposeSteps, 2);
        // Outside a set list nothing is stored.
        advance(800);
        QCOMPARE(log(m_fixture->service, m_seen), QStringList());
    }

    void transposeDialogAndTabletPanel()
    {
        show(u"tablet"_s, 900, 800);
        QVERIFY(QMetaObject::invokeMethod(root(), "openSurface", Q_ARG(QVariant, u"transpose"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicChoice_D"_s));
        // The panel's frame is waited for in the same way as a popover, so the key is tapped where
        // it ends up.
        waitForPopoverHeight(u"surfaceFrame"_s);
        click(u"musicChoice_D"_s);
        // From G, D lies 7 semitones up or 5 down. The shorter way is taken, hence -5.
        QCOMPARE(m_notifier->state().transposeSteps, -5);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_transpose_tablet.png"_s);
        // Brings the song back to 0 steps before the second page opens, because both pages share
        // the one notifier.
        QVERIFY(QMetaObject::invokeMethod(draft(), "cancel"));
        QCOMPARE(m_notifier->state().transposeSteps, 0);

        // Replaces the page. The new view is up before the assignment destroys the old one, and
        // the empty form leaves the page without a panel until the dialog opens.
        show(u""_s, 360, 740);
        QVERIFY(QMetaObject::invokeMethod(root(), "openTransposeDialog"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicChoice_C"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"musicChoice_C"_s);
        // C lies 5 semitones above G and 7 below, so this time the shorter way is up.
        QCOMPARE(m_notifier->state().transposeSteps, 5);
        saveScreenshot(m_view->grabWindow(), u"viewer_transpose_dialog.png"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(180, 6));
        QTRY_COMPARE(root()->property("dialogResult").toString(), u"none"_s);
        QCOMPARE(m_notifier->state().transposeSteps, 0);
    }

    // Without a key and without chords the panel says so and offers no picker.
    void songWithoutChordsHasNoPicker()
    {
        // Both parts matter: there is no stored key to start from, and the words contain no chord
        // to derive one from.
        m_page.insert(u"song"_s, QVariantMap{{u"originalKey"_s, QString()},
                                             {u"content"_s, u"Only words here"_s}});
        show(u"transposePopover"_s, 420, 500);
        QTRY_COMPARE(textOf(u"transpose-no-chords"_s), u"No chords found in song"_s);
        QVERIFY(!findVisibleItem(scene(), u"transpose-picker"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"viewer_transpose_empty_song.png"_s);
        // Switches the language while the page is open; the text shown has to follow without the
        // page being built again.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        // The translator is shared by the whole process. The guard puts English back even when the
        // comparison below fails and returns early, so later tests do not run in German.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        QCOMPARE(textOf(u"transpose-no-chords"_s), u"Keine Akkorde im Song gefunden"_s);
    }

private:
    // The draft that the page shares with its panels. Needs a page from show, since it is read
    // from the root object.
    QObject *draft() const { return root()->property("sharedDraft").value<QObject *>(); }
    // Opens the page in a window of the given size. m_page is kept between calls, so values a test
    // inserted remain, while the notifier and form entries are replaced.
    void show(const QString &form, int width, int height)
    {
        m_page.insert(u"notifier"_s, QVariant::fromValue<QObject *>(m_notifier));
        m_page.insert(u"form"_s, form);
        m_view = showScreen(m_fixture->container(),
                            QUrl::fromLocalFile(QStringLiteral(
                                MELODECK_SOURCE_DIR "/tests/features/viewer/ViewerPanelsPage.qml")),
                            {width, height}, m_page);
        QVERIFY(m_view);
    }
    // The page object itself, for its properties and functions. Items are looked up from scene()
    // instead, because a popup does not sit below the page's root.
    QQuickItem *root() const { return m_view->rootObject(); }
    // The window's content, popups and dialogs included.
    QQuickItem *scene() const { return m_view->contentItem(); }
    // Empty when no such item is visible, so a missing label shows up as a failed text comparison
    // and not as a crash.
    QString textOf(const QString &name) const
    {
        QQuickItem *item = findVisibleItem(scene(), name);
        return item ? item->property("text").toString() : QString();
    }
    // The label is searched for inside the given slider, because every slider of this kind uses
    // the same label name.
    QString sliderLabel(const QString &slider) const
    {
        QQuickItem *item = findVisibleItem(scene(), slider);
        QQuickItem *label = item ? findItem(item, u"presentationSliderLabel"_s) : nullptr;
        return label ? label->property("text").toString() : QString();
    }
    // A real mouse click at the item's current centre. Callers let the layout settle first; the
    // item's name is printed when it cannot be found.
    void click(const QString &name)
    {
        QQuickItem *item = findVisibleItem(scene(), name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }
    // Changes the tab by invoking `selected` on the tab bar with the index, then waits until that
    // tab and its section are both visible.
    void selectTab(int index)
    {
        QQuickItem *tabs = findVisibleItem(scene(), u"text-settings-tabs"_s);
        QVERIFY(tabs);
        QVERIFY(QMetaObject::invokeMethod(tabs, "selected", Q_ARG(QVariant, index)));
        // In tab order, 0 to 2, since the index picks the section to wait for.
        static const QStringList sections{u"lyrics-settings-panel"_s, u"chords-settings-panel"_s,
                                          u"diagrams-settings-panel"_s};
        QTRY_VERIFY(findVisibleItem(scene(), u"text-settings-tab-%1"_s.arg(index)));
        QTRY_VERIFY(findVisibleItem(scene(), sections.at(index)));
        QVERIFY(waitUntilSettled(*m_view)); // the cross-fade
    }
    // The popover card grows to its content.
    void waitForPopoverHeight(const QString &name)
    {
        QTRY_VERIFY(findItem(scene(), name));
        // A guarded pointer, because the popover can be destroyed between two polls; the condition
        // is then false instead of reading a dead item.
        QPointer<QQuickItem> popover = findItem(scene(), name);
        // Settled: the same height twice in a row.
        double last = -1;
        // The exchange returns the height from the previous poll and stores the current one. With
        // polls of 120, 240 and 240 it compares -1, 120 and then 240, and passes on the third. The
        // 100 px floor rejects a card that rests at a small height before its content is in.
        QTRY_VERIFY(popover && std::exchange(last, popover->height()) == popover->height() &&
                    popover->height() > 100);
    }
    // Settling afterwards lets the work that the clock has woken run to its end before the caller
    // checks anything.
    void advance(int ms)
    {
        m_fixture->registry.clock.advance(std::chrono::milliseconds(ms));
        m_fixture->settle();
    }
    // The debounce runs out and one settings write goes to the service; false when none comes.
    bool oneWriteSent()
    {
        // Longer than the settings debounce, so a pending write is due afterwards.
        advance(800);
        return m_fixture->waitUntil(
            [&] { return m_fixture->service.requests().size() == m_seen + 1; });
    }

    // Declared first and so destroyed last: the subscription, the notifier and the view all depend
    // on its container.
    std::unique_ptr<LibraryFixture> m_fixture;
    Subscription m_hold;
    // Not owned. Valid while m_hold and the fixture live, and cleared before the fixture goes.
    SongPreviewNotifier *m_notifier = nullptr;
    QVariantMap m_page;
    // Number of requests already logged when the test began. It stays fixed during a test, so logs
    // and counts run from the test's start.
    qsizetype m_seen = 0;
    std::unique_ptr<QQuickView> m_view;
};

// Runs with a GUI application, which the windows and grabbed images need. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestViewerPanels)
#include "test_viewer_panels.moc"
