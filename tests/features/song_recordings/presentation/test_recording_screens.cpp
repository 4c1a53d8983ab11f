/*
 * Tests the upload overlay and the compact playback controls, partly as plain rules and
 * controllers and partly as QML scenes in a real window. Overlay tests push jobs through the real
 * upload queue, whose POST the fake service holds open until a test releases a reply. Animations
 * run on the registry's clock, which a test advances by hand, while QTRY macros wait for work that
 * goes through the event loop. A QML warning in any test fails it.
 */
#include "../../../core/client_test_support.h"
#include "await.h"
#include "features/song_recordings/presentation/compact_controls_rules.h"
#include "features/song_recordings/presentation/compact_loading_ring.h"
#include "features/song_recordings/presentation/compact_trim_editor_controller.h"
#include "features/song_recordings/presentation/recording_upload_rules.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "test_host_view.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

// The overlay is declared after the StackView and so is drawn above it. The navigator is published
// once the stack is complete and cleared on destruction, so no later scene sees a dead one.
// pushPage skips the transition, which puts the new page in place at once.
const QByteArray kOverlayHost = R"(
import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.SongRecordings
Item {
    property alias navigator: nav
    StackView {
        id: nav
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Rectangle { color: "#0D0D1A" }
        Component.onCompleted: NavigatorKey.navigator = nav
        Component.onDestruction: NavigatorKey.navigator = null
    }
    Component { id: pushed; Rectangle { color: "#15152A" } }
    function pushPage() { nav.push(pushed, {}, StackView.Immediate) }
    RecordingUploadOverlay { anchors.fill: parent }
}
)";

// Describes a saved recording of song 5, the song that enqueue and the upload route use.
Json savedReply()
{
    return Json{{"meta", {{"message", "ok"}}},
                {"content",
                 {{"id", 91}, {"song_id", 5}, {"label", "Take"}, {"playback_url", "http://x/91"}}}};
}

// The upload overlay over a navigator, fed by the queue of a client that talks to a fake
// service.
struct OverlayFixture : ClientFixture
{
    // The access token is valid for an hour, so a test's uploads need no refresh. With noAnswer a
    // POST stays open, which keeps a job in its uploading state until releaseHeld is called.
    OverlayFixture()
    {
        storeTokens(jwtExpiringAt(now().addSecs(3600), u"a"_s), u"r"_s);
        service.on(u"POST"_s, u"/song/5/recordings/wav"_s, FakeReply::noAnswer());
    }

    // Has to come before card, textOf, switcher and cardRect, which search the view's root object.
    bool show(QSize size)
    {
        return showScreenQml(view, *registry.container, kOverlayHost, u"OverlayHost.qml"_s, size);
    }
    SongRecordingUploadNotifier &queue()
    {
        return registry.container->notifier(songRecordingUploadProvider);
    }
    // Writes a small file named after the label and closes it before queueing, so the upload finds
    // the whole content. Returns the job's id for reportProgress and discard.
    QString enqueue(const QString &label)
    {
        const QString path = folder.filePath(label + u".wav"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("take");
        file.close();
        return queue().enqueueFile(3, path, true, label, 5, u"Amazing Grace"_s).id;
    }
    QQuickItem *card() { return findItem(view.rootObject(), u"recordingUploadCard"_s); }
    // A missing item reads as an empty text, which lets QTRY_COMPARE keep polling until the item
    // exists.
    QString textOf(const char *name)
    {
        QQuickItem *item = findItem(view.rootObject(), QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }
    // Exposes the animation that fades between jobs, as a plain QObject read through its property
    // names.
    QObject *switcher()
    {
        QQuickItem *overlay = findItem(view.rootObject(), u"recordingUploadOverlay"_s);
        return overlay ? overlay->property("switcher").value<QObject *>() : nullptr;
    }
    // Where the card stands against the window's bottom and right edges.
    QRectF cardRect()
    {
        QQuickItem *item = card();
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Declared before the view, so the window is destroyed before the folder is removed.
    QTemporaryDir folder;
    ScreenView view;
};

} // namespace

// The upload overlay and the compact playback controls, headless.
class RecordingScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init() { qmlWarnings().clear(); }
    // Runs after each test and data row. Comparing the joined text instead of a count puts the
    // warnings themselves in the failure message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void theControlsGallery()
    {
        TestRegistry registry;
        auto view =
            showScreen(*registry.container,
                       QUrl(u"qrc:/Melodeck/SongRecordings/RecordingsGallery.qml"_s), {880, 1180});
        QVERIFY(view);
        // Layout happens in the polish step, so the screenshot waits for it.
        QVERIFY(QQuickTest::qWaitForPolish(view.get()));
        saveScreenshot(view->grabWindow(), u"recordings_gallery.png"_s);
        QQuickItem *range = findItem(view->rootObject(), u"trimRange"_s);
        QCOMPARE(range->property("text").toString(), u"0:11 – 1:21"_s);
        QQuickItem *disabled = findItem(view->rootObject(), u"disabledButton"_s);
        QVERIFY(disabled->property("usesDisabledColors").toBool());
    }

    // A button gains its enabled look when it gets a tap handler, and that change plays one short
    // scale animation. The test follows it from start to end and then checks that loading does not
    // start another.
    void theButtonPopsOnceWhenItComesBack()
    {
        TestRegistry registry;
        auto view =
            showScreen(*registry.container,
                       QUrl(u"qrc:/Melodeck/SongRecordings/RecordingsGallery.qml"_s), {880, 1180});
        QVERIFY(view);
        QQuickItem *button = findItem(view->rootObject(), u"disabledButton"_s);
        QObject *pop = button->property("pop").value<QObject *>();
        // The first appearance does not pop.
        QCOMPARE(pop->property("value").toDouble(), 1.0);
        QVERIFY(!pop->property("running").toBool());
        // The animation is known here only as a QObject, so its signal has to be named by string.
        QSignalSpy completed(pop, SIGNAL(completed()));
        // Keeps the QML engine's garbage collector from ever claiming the button once script
        // values are involved.
        QQmlEngine::setObjectOwnership(button, QQmlEngine::CppOwnership);
        button->setProperty("tapHandler",
                            view->engine()->evaluate(u"(function() {})"_s).toVariant());
        QVERIFY(!button->property("usesDisabledColors").toBool());
        QVERIFY(pop->property("running").toBool());
        // The pop starts below full size in the same step that enables the button, before the
        // clock moves.
        QVERIFY(button->scale() < 1.0);
        registry.clock.advance(220ms);
        registry.clock.advance(16ms);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(button->scale(), 1.0);
        // Loading with the enabled look keeps the colours, so nothing pops again.
        button->setProperty("keepsEnabledLook", true);
        button->setProperty("isLoading", true);
        QVERIFY(!button->property("usesDisabledColors").toBool());
        // Longer than the 236 ms in which the first pop finished, so a second one would have
        // completed by now.
        registry.clock.advance(300ms);
        QCOMPARE(completed.size(), 1);
    }

    // A play button carries its loading ring hidden: only a visible ring steps, so the window
    // of a button that is not loading draws nothing for it.
    void theLoadingRingTurnsOnlyWhileVisible()
    {
        TestRegistry registry;
        ScreenView view;
        QVERIFY(showScreenQml(view, *registry.container, R"(
import QtQuick
import Melodeck.SongRecordings
Item {
    property alias loading: button.isLoading
    CompactPlaybackButton { id: button; tapHandler: () => {} }
}
)",
                              u"loading ring"_s, {120, 120}));
        // The ring exists as a child even while hidden, so it can be watched before loading
        // starts.
        auto *ring = view.rootObject()->findChild<CompactLoadingRing *>();
        QVERIFY(ring);
        QSignalSpy turned(ring, &CompactLoadingRing::turnChanged);
        registry.clock.advance(500ms);
        QCOMPARE(turned.count(), 0);

        view.rootObject()->setProperty("loading", true);
        registry.clock.advance(330ms);
        // 10 turns in 330 ms is one for each 33 ms. Hiding the ring again must freeze the count
        // there.
        QCOMPARE(turned.count(), 10);

        view.rootObject()->setProperty("loading", false);
        registry.clock.advance(500ms);
        QCOMPARE(turned.count(), 10);
    }

    // A handle of -1 means none is grabbed, and a seek of -1 means no seek is expected. At 80 the
    // start handle is exactly 20 px away and is taken; at 79.5 it is 20.5 px away, so the touch
    // seeks to 79.5 / 400 instead. At 200 both handles are 100 px away, which gives a seek to 0.5.
    void aTouchSelectsAHandleWithinTwentyPixels_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("seek");
        // Start handle at 100, end handle at 300 in a 400 px area.
        QTest::newRow("20 px before the start") << 80.0 << 0 << -1.0;
        QTest::newRow("20.5 px before the start") << 79.5 << -1 << 79.5 / 400;
        QTest::newRow("20 px after the end") << 320.0 << 1 << -1.0;
        QTest::newRow("midway, both near") << 200.0 << -1 << 0.5;
    }

    void aTouchSelectsAHandleWithinTwentyPixels()
    {
        QFETCH(double, x);
        QFETCH(int, handle);
        QFETCH(double, seek);
        CompactTrimEditorController editor;
        editor.setProperty("width", 400.0);
        editor.setProperty("startFraction", 0.25);
        editor.setProperty("endFraction", 0.75);
        QSignalSpy seeks(&editor, &CompactTrimEditorController::seekRequested);
        QSignalSpy trims(&editor, &CompactTrimEditorController::trimChanged);
        editor.touchDown(x);
        QCOMPARE(editor.activeHandle(), handle);
        if (seek >= 0) {
            QCOMPARE(seeks.size(), 1);
            QCOMPARE(seeks.first().first().toDouble(), seek);
        } else {
            QCOMPARE(trims.size(), 1);
            // trimChanged carries the start and end fractions in that order, so the handle number
            // is also the index of the one that moved. A touch at 80 moves the start from 0.25 to
            // 0.2 straight away, without a drag.
            QCOMPARE(trims.first().at(handle).toDouble(), x / 400);
        }
        editor.pointerUp();
        QCOMPARE(editor.activeHandle(), -1);
    }

    // The start handle stands at 0.2 × 200 = 40, where the press lands. Dragging it to 180 gives
    // 0.9, beyond the end at 0.5, and the two are neither swapped nor limited.
    void handlesAreNeitherOrderedNorKeptApart()
    {
        CompactTrimEditorController editor;
        editor.setProperty("width", 200.0);
        editor.setProperty("startFraction", 0.2);
        editor.setProperty("endFraction", 0.5);
        QSignalSpy trims(&editor, &CompactTrimEditorController::trimChanged);
        editor.pointerDown(40);
        editor.pointerDragStart(40);
        editor.pointerMove(180);
        QCOMPARE(trims.last().at(0).toDouble(), 0.9);
        QCOMPARE(trims.last().at(1).toDouble(), 0.5);
        editor.pointerUp();
        // A zero-wide area reports fraction 0 and moves no handle.
        editor.setProperty("width", 0.0);
        QSignalSpy seeks(&editor, &CompactTrimEditorController::seekRequested);
        trims.clear();
        editor.touchDown(50);
        QCOMPARE(seeks.size(), 1);
        QCOMPARE(seeks.first().first().toDouble(), 0.0);
        // With no width both handles stand at 0, so 5 is within reach of them, and still no trim
        // may be reported.
        editor.touchDown(5);
        QVERIFY(trims.isEmpty());
    }

    // The playhead is at 150 and the press at 160. The scrub begins at 0.5, not at 160 / 300, so
    // touching near the playhead does not make it jump. Moves then use the pointer's own position:
    // 240 / 300 = 0.8, with the 10 px offset not carried along.
    void aScrubFromThePlayheadStartsWhereItStands()
    {
        CompactTrimEditorController editor;
        editor.setProperty("width", 300.0);
        editor.setProperty("startFraction", 0.0);
        editor.setProperty("endFraction", 1.0);
        editor.setProperty("playbackFraction", 0.5);
        QSignalSpy starts(&editor, &CompactTrimEditorController::scrubStarted);
        QSignalSpy seeks(&editor, &CompactTrimEditorController::seekRequested);
        QSignalSpy ends(&editor, &CompactTrimEditorController::scrubEnded);
        editor.pointerDown(160);
        editor.pointerDragStart(160);
        QCOMPARE(starts.first().first().toDouble(), 0.5);
        QVERIFY(editor.isScrubbing());
        editor.pointerMove(240);
        QCOMPARE(seeks.last().first().toDouble(), 0.8);
        editor.pointerUp();
        QCOMPARE(ends.size(), 1);
        QVERIFY(!editor.isScrubbing());
    }

    void theWaveformIsResampledToTheBarsItDraws()
    {
        QCOMPARE(CompactControlsRules::barCount(270), 100);
        QCOMPARE(CompactControlsRules::barCount(100), 60);
        QList<double> waveform(72, 0.0);
        waveform[10] = 0.7;
        waveform[11] = 0.3;
        waveform[71] = 1.0;
        // Each bar takes the highest sample it covers. Bar 15 covers samples 10 and 11, 0.7 and
        // 0.3, and shows 0.7 where an average would give 0.5. Bar 16 covers 11 and 12 and shows
        // 0.3.
        const QList<double> bars = CompactControlsRules::resample(waveform, 100);
        QCOMPARE(bars.size(), 100);
        // Bar i covers floor(i × 72 ÷ 100) up to ceil((i + 1) × 72 ÷ 100).
        QCOMPARE(bars.at(12), 0.0);
        QCOMPARE(bars.at(13), 0.7);
        QCOMPARE(bars.at(14), 0.7);
        QCOMPARE(bars.at(15), 0.7);
        QCOMPARE(bars.at(16), 0.3);
        QCOMPARE(bars.at(17), 0.0);
        QCOMPARE(bars.at(99), 1.0);
        // No samples give flat bars, a negative sample is raised to 0, and asking for no bars
        // gives an empty list.
        QCOMPARE(CompactControlsRules::resample({}, 60), QList<double>(60, 0.0));
        QCOMPARE(CompactControlsRules::resample({-0.5}, 2), QList<double>(2, 0.0));
        QVERIFY(CompactControlsRules::resample(waveform, 0).isEmpty());
    }

    // Rounds to the nearest whole percent, 45.6 to 46, and caps values above 1 at 100%.
    void percentages()
    {
        QCOMPARE(RecordingUploadRules::percentText(0.456), u"46%"_s);
        QCOMPARE(RecordingUploadRules::percentText(1.2), u"100%"_s);
        QCOMPARE(RecordingUploadRules::percentText(0), u"0%"_s);
    }

    void theOverlayInEachStatus_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("form");
        QTest::newRow("compact") << QSize(390, 800) << u"compact"_s;
        QTest::newRow("wide") << QSize(1100, 760) << u"wide"_s;
    }

    // Follows one job through uploading, processing, saved and hidden, then a second one into
    // failure, at both window sizes. The first label is blank, so the subtitle falls back to the
    // song title; the second job shows its label.
    void theOverlayInEachStatus()
    {
        QFETCH(QSize, size);
        QFETCH(QString, form);
        OverlayFixture f;
        QVERIFY(f.show(size));
        QVERIFY(!f.card()->isVisible());
        const QString id = f.enqueue(u"  "_s);
        QTRY_VERIFY(f.card()->isVisible());
        // Progress is reported by hand below, so the upload has to be under way first.
        QVERIFY(f.service.waitForRequests(1));
        f.queue().reportProgress(id, 456, 1000);
        f.registry.clock.advance(300ms);
        QTRY_COMPARE(f.textOf("uploadPercent"), u"46%"_s);
        QCOMPARE(f.textOf("uploadTitle"), u"Uploading recording"_s);
        QCOMPARE(f.textOf("uploadSubtitle"), u"Amazing Grace"_s);
        saveScreenshot(f.view.grabWindow(), u"upload_overlay_uploading_%1.png"_s.arg(form));

        // With all bytes sent but no reply yet, the title changes to processing. The held POST
        // makes this stage last as long as the test needs.
        f.queue().reportProgress(id, 1000, 1000);
        QTRY_COMPARE(f.textOf("uploadTitle"), u"Processing recording"_s);
        saveScreenshot(f.view.grabWindow(), u"upload_overlay_processing_%1.png"_s.arg(form));

        f.service.releaseHeld(FakeReply::json(200, savedReply()));
        QTRY_COMPARE(f.textOf("uploadTitle"), u"Recording saved"_s);
        saveScreenshot(f.view.grabWindow(), u"upload_overlay_succeeded_%1.png"_s.arg(form));
        // A success message goes away by itself within 3 seconds of clock time.
        f.registry.clock.advance(3s);
        QTRY_VERIFY(!f.card()->isVisible());

        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s, FakeReply::json(500, Json::object()));
        // Has to be set before the job is queued, since the warning comes with the failure. Qt
        // also fails the test if the announced message never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
        f.enqueue(u"Warm-up"_s);
        QTRY_COMPARE(f.textOf("uploadTitle"), u"Upload failed"_s);
        f.registry.clock.advance(300ms);
        // findVisibleItem is used because the retry button and progress bar may exist while
        // hidden.
        QVERIFY(findVisibleItem(f.view.rootObject(), u"uploadRetry"_s));
        QVERIFY(!findVisibleItem(f.view.rootObject(), u"uploadProgress"_s));
        QCOMPARE(f.textOf("uploadSubtitle"), u"Warm-up"_s);
        saveScreenshot(f.view.grabWindow(), u"upload_overlay_failed_%1.png"_s.arg(form));
    }

    // In the narrow window the card leaves 12 px on each side, 390 - 24 = 366 wide, and stands 76
    // px above the bottom on the first page but 12 px once a page is pushed. In the wide window it
    // is 360 px wide, 24 px from the right and 32 px from the bottom.
    void placement()
    {
        OverlayFixture f;
        QVERIFY(f.show({390, 800}));
        f.enqueue(u"Take"_s);
        QTRY_VERIFY(f.card()->isVisible());
        f.registry.clock.advance(300ms);
        QTRY_COMPARE(800 - f.cardRect().bottom(), 76.0);
        QCOMPARE(f.cardRect().width(), 390.0 - 24);
        QCOMPARE(390 - f.cardRect().right(), 12.0);
        QMetaObject::invokeMethod(f.view.rootObject(), "pushPage");
        QTRY_COMPARE(800 - f.cardRect().bottom(), 12.0);

        f.view.resize(1100, 760);
        QTRY_COMPARE(f.cardRect().width(), 360.0);
        QCOMPARE(1100 - f.cardRect().right(), 24.0);
        QCOMPARE(760 - f.cardRect().bottom(), 32.0);
        QVERIFY(f.service.waitForRequests(1));
        // Answers the held upload so that the job ends before the fixture is torn down.
        f.service.releaseHeld(FakeReply::json(200, savedReply()));
        QTRY_COMPARE(f.textOf("uploadTitle"), u"Recording saved"_s);
    }

    void theNewerJobShowsAndTheOlderComesBackWhenItGoes()
    {
        OverlayFixture f;
        QVERIFY(f.show({1100, 760}));
        f.enqueue(u"Older"_s);
        const QString newer = f.enqueue(u"Newer"_s);
        QTRY_COMPARE(f.textOf("uploadSubtitle"), u"Newer"_s);
        QObject *switcher = f.switcher();
        QCOMPARE(switcher->property("duration").toInt(), 260);
        // Lets the first fade finish, so the one measured below starts from the discard alone.
        f.registry.clock.advance(300ms);
        test::await(f.queue().discard(newer));
        QTRY_COMPARE(f.textOf("uploadSubtitle"), u"Older"_s);
        QVERIFY(switcher->property("value").toDouble() < 0.1);
        // The fade lasts 260 ms: after 240 it is still running, and after 240 + 32 = 272 it has to
        // have reached 1.0 exactly.
        f.registry.clock.advance(240ms);
        QVERIFY(switcher->property("value").toDouble() < 1.0);
        QVERIFY(f.card()->opacity() < 1.0);
        f.registry.clock.advance(32ms);
        QCOMPARE(switcher->property("value").toDouble(), 1.0);
        QCOMPARE(f.card()->opacity(), 1.0);
        QVERIFY(f.service.waitForRequests(2));
        f.service.releaseHeld(FakeReply::json(200, savedReply()));
        QTRY_COMPARE(f.textOf("uploadTitle"), u"Recording saved"_s);
    }
};

// Creates a GUI application, which the windows and screenshots need.
QTEST_MAIN(RecordingScreensTest)
#include "test_recording_screens.moc"
