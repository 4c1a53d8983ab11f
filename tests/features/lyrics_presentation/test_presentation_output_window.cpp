/*
 * Loads the presentation output window's real QML and drives it by keys, mouse and messages from a
 * fake window facility. Each test starts from a new registry, facility, screen state and engine;
 * messages go in through the facility's deliver, and what the window sends or closes is read back
 * from the facility's records. Effects that arrive through the event loop are polled for with QTRY
 * macros, and animated transitions are moved on by advancing the registry's clock. The screens and
 * the sound server are prepared in main before the application object exists.
 */
#include "await.h"
#include "fake_multi_window.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_screen_state.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "idle_frames.h"
#include "page_picture.h"
#include "placed_screens.h"
#include "platform_providers.h"
#include "private_sound_server.h"
#include "quick_items.h"
#include "registry/qml_holder.h"
#include "screen_test_case.h"
#include "test_images.h"
#include "test_registry.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// In this raw string the \n stays as two characters, which JSON then reads as a line break between
// the two lyric lines. The payload carries a slide, which updates() relies on to see that an empty
// update leaves it in place.
const QString kPayload =
    uR"({"slide":{"lyrics":"Amazing grace, how sweet the sound\nThat saved a wretch like me"},"style":{"aspect_ratio":"wide"}})"_s;

} // namespace

// Runs on two placed screens, the second at a device pixel ratio of 1.5.
class PresentationOutputWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        // Tests index screen 1 directly, so a wrong screen setup stops the run here instead of
        // failing inside them.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->devicePixelRatio(), 1.5);
    }
    void init()
    {
        // Cleared before anything loads, so that the check in cleanup() counts only this test's
        // warnings.
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
        m_windows = std::make_shared<FakeMultiWindow>(2);
        m_windows->open.insert(0);
        // The id 2 comes back as the argument of the ready message, as windowId in later notices
        // and as the entry in the closed list. Id 0 is the window those messages go to and the one
        // the tests deliver from.
        m_state = std::make_unique<LyricsPresentationOutputWindowScreenState>(
            2, LyricsPresentationOutputPayload::decode(kPayload), m_windows);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        setContainerForEngine(*m_engine, *m_registry->container);
        // Must come before load(), since initial properties are applied while the root object is
        // created. The QML gets a plain pointer; m_state keeps ownership.
        m_engine->setInitialProperties(
            {{u"screen"_s, QVariant::fromValue<QObject *>(m_state.get())}});
        m_engine->load(
            QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationOutputWindow.qml"_s));
        // value(0) gives null when the QML failed to load, so the check below reports that instead
        // of crashing on an empty list.
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
        QVERIFY(m_window);
        m_state->attach(m_window);
        // Starting on the first screen makes the full-screen test on the second one a real move.
        m_window->setScreen(QGuiApplication::screens().at(0));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // The engine goes first because its QML objects still point at the state and use the
        // registry's container. It also destroys the window, so m_window dangles until the next
        // init(). The warnings are compared last, so that those raised during teardown count too.
        m_engine.reset();
        m_state.reset();
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void reportsReadyAndShowsThePayload()
    {
        QTRY_VERIFY(m_windows->methodsCalled().contains(u"presentationOutputReady"_s));
        // Ready has to be the very first message sent, and its argument is the bare window id, not
        // a map as in the later notices.
        QCOMPARE(m_windows->invocations.constFirst().target, 0);
        QCOMPARE(m_windows->invocations.constFirst().argument.toLongLong(), 2);
        QVERIFY(findItem(m_window->contentItem(), u"lyricsPresentationCanvas"_s));
        QVERIFY(findItem(m_window->contentItem(), u"presentationFullscreenButton"_s)->isVisible());
        saveScreenshot(m_window->grabWindow(), u"presentation_output_window.png"_s);
    }

    void configuredForTheSecondScreenGoesFullScreenThere()
    {
        QScreen *second = QGuiApplication::screens().at(1);
        const QList<DisplayInfo> platform = QtDisplays().displays();
        // The screens share one desktop, and neither has a model to be called by: the platform's
        // screen name is no name for people.
        QCOMPARE(platform.at(1).id, u"Projector"_s);
        QCOMPARE(platform.at(1).name, std::nullopt);
        QCOMPARE(platform.at(1).desktop, platform.at(0).desktop);
        const QList<PresentationOutputDisplay> displays = presentationOutputDisplaysOf(platform);
        // The display is dumped to JSON text and parsed again, so the handler receives a plain
        // variant map rather than a C++ type.
        const QByteArray json = QByteArray::fromStdString(displays.at(1).toJson().dump());
        const QVariant display = QJsonDocument::fromJson(json).toVariant();
        QCOMPARE(await(m_windows->deliver(0, u"configurePresentationOutputWindow"_s, display)),
                 QVariant(true));
        QCOMPARE(m_window->screen(), second);
        QTRY_COMPARE(m_window->visibility(), QWindow::FullScreen);
        QVERIFY(m_state->isFullScreen());
        QCOMPARE(m_window->geometry(), second->geometry());
        QTRY_VERIFY(
            !findItem(m_window->contentItem(), u"presentationFullscreenButton"_s)->isVisible());
        // A reset leaves full screen.
        QCOMPARE(await(m_windows->deliver(0, u"resetPresentationOutputWindow"_s)), QVariant(true));
        QTRY_VERIFY(!m_state->isFullScreen());
    }

    void escapeLeavesFullScreenOnly()
    {
        key(Qt::Key_Escape);
        QVERIFY(!m_state->isFullScreen());
        QVERIFY(!m_state->isCloseDialogOpen());
        // With no full screen to leave, Escape does nothing at all: no dialog and no navigation
        // message.
        QVERIFY(!m_windows->methodsCalled().contains(u"presentationOutputNavigate"_s));
        key(Qt::Key_F11);
        QTRY_VERIFY(m_state->isFullScreen());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!m_state->isFullScreen());
    }

    void heldKeys()
    {
        // Drops what was recorded during startup, so that the count of 5 below covers only the key
        // presses.
        m_windows->invocations.clear();
        // The first press is fresh and the next three are auto-repeats. Each repeat navigates as
        // well, giving four "next", and Backspace adds one "previous".
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Right, i > 0);
        key(Qt::Key_Backspace);
        QTRY_COMPARE(m_windows->invocations.size(), 5);
        QStringList directions;
        for (const auto &invocation : m_windows->invocations) {
            QCOMPARE(invocation.method, u"presentationOutputNavigate"_s);
            QCOMPARE(invocation.argument.toMap().value(u"windowId"_s).toLongLong(), 2);
            directions.append(invocation.argument.toMap().value(u"direction"_s).toString());
        }
        QCOMPARE(directions,
                 (QStringList{u"next"_s, u"next"_s, u"next"_s, u"next"_s, u"previous"_s}));
        // F11 held toggles once.
        key(Qt::Key_F11);
        // If repeats toggled too, the press and three repeats would make four toggles and end out
        // of full screen.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_F11, true);
        QTRY_VERIFY(m_state->isFullScreen());
        // The wait above passes as soon as full screen is seen; checking again after idling
        // catches a later toggle back.
        proveNothingHappensFor(0);
        QVERIFY(m_state->isFullScreen());
    }

    void theStopDialogAsksOnceAndEscapeAnswersNo()
    {
        // The close request is refused and turned into a question: the dialog is flagged open at
        // once, while the window stays visible and nothing is recorded as closed.
        m_window->close();
        QVERIFY(m_state->isCloseDialogOpen());
        m_window->close(); // a second request while asking is ignored
        QTRY_VERIFY(waitForDialog());
        saveScreenshot(m_window->grabWindow(), u"presentation_stop_dialog.png"_s);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!m_state->isCloseDialogOpen());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_windows->closed.isEmpty());
        // Asked again and answered yes, the window closes through the facility.
        m_window->close();
        QTRY_VERIFY(waitForDialog());
        key(Qt::Key_Return);
        QTRY_COMPARE(m_windows->closed, QList<qint64>{2});
        QVERIFY(m_state->isOutputClosing());
    }

    void theDisplayChooserListsTheDisplays()
    {
        QQmlComponent opener(m_engine.get());
        // The opener runs in the window's own engine and opens the chooser when it is completed,
        // so the request is already made when create() returns. The value the dialog finishes with
        // lands in chosen.
        opener.setData(R"(
import QtQuick
import Melodeck.Components
QtObject {
    property var chosen: null
    Component.onCompleted: {
        const route = AppDialogs.open(
            Qt.createComponent("qrc:/Melodeck/LyricsPresentation/PresentationOutputDisplayChooserDialog.qml"),
            { displays: [{ label: "Projector", width: 1920, height: 1080 },
                         { label: "Display 3", width: 2880.4, height: 1620 }] })
        route.finished.connect(value => chosen = value)
    }
})",
                       QUrl(u"qrc:/chooser_opener.qml"_s));
        std::unique_ptr<QObject> chooser(opener.create());
        QVERIFY2(chooser, qPrintable(opener.errorString()));
        QQuickItem *second = nullptr;
        // The pointer is assigned again on each poll, so it ends up at the row that was found
        // visible.
        QTRY_VERIFY(
            (second = findVisibleItem(m_window->contentItem(), u"presentationDisplayRow1"_s)));
        // The click position is worked out from the row's place, so the row must have stopped
        // moving first.
        QVERIFY(waitUntilStill(second));
        QVERIFY(waitUntilSettled(*m_window));
        saveScreenshot(m_window->grabWindow(), u"presentation_display_chooser.png"_s);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(second));
        // chosen starts as null, which reads as 0. Picking the second row gives 1, which can't be
        // mistaken for no answer.
        QTRY_COMPARE(chooser->property("chosen").toInt(), 1);
    }

    void updates()
    {
        // An empty payload is answered with an invalid variant and leaves the current slide alone.
        QVERIFY(!await(m_windows->deliver(0, u"updatePresentationOutput"_s, QString())).isValid());
        QVERIFY(m_state->payload().slide());
        const QString blank = uR"({"slide":null,"style":{"is_blanked":true}})"_s;
        QCOMPARE(await(m_windows->deliver(0, u"updatePresentationOutput"_s, blank)),
                 QVariant(true));
        QVERIFY(!m_state->payload().slide());
        // Unlike the blank payload above, this one has no style. The decoding error reaches the
        // caller as an exception through await, whereas an unknown method just gets an invalid
        // answer.
        QVERIFY_THROWS_EXCEPTION(
            std::exception,
            await(m_windows->deliver(0, u"updatePresentationOutput"_s, u"{\"slide\":null}"_s)));
        QVERIFY(!await(m_windows->deliver(0, u"somethingElse"_s)).isValid());
        // The control window raises the output again after a question it asked in front of it.
        QCOMPARE(await(m_windows->deliver(0, u"raisePresentationOutputWindow"_s)), QVariant(true));
        QVERIFY(m_window->isVisible());
        // A forced close goes straight to the facility, with no stop dialog to answer.
        QCOMPARE(await(m_windows->deliver(0, u"forceClosePresentationOutput"_s)), QVariant(true));
        QCOMPARE(m_windows->closed, QList<qint64>{2});
    }

    // What the operator changes while a picture is on air keeps the picture on the output: the
    // background's fit, its box colour and a move to a custom slide, a page's fit.
    void aPictureOnAirStaysThroughAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("background image fit") << u"fit"_s;
        QTest::newRow("box colour") << u"colour"_s;
        QTest::newRow("song slide to custom slide") << u"custom"_s;
        QTest::newRow("page fit") << u"page fit"_s;
    }
    void aPictureOnAirStaysThroughAChange()
    {
        QFETCH(QString, change);
        const QString page = QString::fromLatin1(encodedImage(pagePicture(), "PNG").toBase64());
        LyricsPresentationSlide::Fields slide;
        slide.lyrics = u"Amazing grace"_s;
        LyricsPresentationStyle::Fields style;
        style.backgroundMode = LyricsPresentationBackgroundMode::image;
        style.backgroundImageSource = LyricsPresentationBackgroundImageSource::uploaded;
        style.uploadedBackgroundImageBase64 = page;
        // These two rows begin on a custom slide, marked by the negative ids. The "custom" row
        // begins on a song slide and takes the same ids later, as its change.
        if (change == u"fit"_s || change == u"page fit"_s) {
            slide.songIndex = -1;
            slide.setlistSongId = -4;
        }
        if (change == u"page fit"_s) {
            // Dropping the background image leaves the page as the only source of the picture.
            style = LyricsPresentationStyle::Fields();
            slide.documentImageBase64 = page;
            slide.documentFit = u"fit_height"_s;
        }
        // Captures by reference, so editing slide or style and calling it again sends the changed
        // snapshot. It encodes to text first, so the window decodes it as it would any update.
        const auto send = [&] {
            const QString payload =
                LyricsPresentationOutputPayload::fromSnapshot(
                    {LyricsPresentationSlide(slide), LyricsPresentationStyle(style)})
                    .encode();
            return await(m_windows->deliver(0, u"updatePresentationOutput"_s, payload));
        };
        QCOMPARE(send(), QVariant(true));
        auto *canvas = qobject_cast<LyricsPresentationCanvasItem *>(
            findItem(m_window->contentItem(), u"lyricsPresentationCanvas"_s));
        QVERIFY(canvas);
        // At the left edge for the background (its middle holds the text), in the middle for
        // the page.
        const QRectF area = canvas->mapRectToScene(canvas->boundingRect());
        // In scene coordinates, since the grab covers the whole window. For a canvas 1000 wide at
        // x 0, the background probe is at x 30, halfway down.
        const QPoint probe =
            change == u"page fit"_s
                ? area.center().toPoint()
                : QPointF(area.left() + area.width() * 0.03, area.center().y()).toPoint();
        if (change != u"page fit"_s)
            QTRY_VERIFY(canvas->backgroundImageOpacity().has_value());
        // The cross-fade from the first payload's background ends.
        m_registry->clock.advance(1200ms);
        QTRY_COMPARE(canvas->backgroundTransitionMs(), 0);
        // Proves that the bright picture is at the probe before the change; otherwise the later
        // comparison could match two empty frames.
        QTRY_VERIFY(m_window->grabWindow().pixelColor(probe).red() > 200);
        const QColor shown = m_window->grabWindow().pixelColor(probe);

        if (change == u"fit"_s) {
            style.backgroundImageFit = LyricsPresentationDocumentFit::fitWidth;
        } else if (change == u"colour"_s) {
            // A dark colour, with red at 16. If it replaced the picture at the probe, red would
            // fall by more than 184, far beyond the tolerance of 24.
            style.backgroundColor = 0xFF101010u;
        } else if (change == u"custom"_s) {
            slide.songIndex = -1;
            slide.setlistSongId = -4;
        } else {
            slide.documentFit = u"fit_width"_s;
        }
        QCOMPARE(send(), QVariant(true));
        m_registry->clock.advance(1200ms);
        QTRY_COMPARE(canvas->backgroundTransitionMs(), 0);
        const QColor now = m_window->grabWindow().pixelColor(probe);
        // The tolerance allows for small differences in scaling: red going from 230 to 210 passes,
        // 230 to 200 fails.
        QVERIFY2(qAbs(now.red() - shown.red()) < 24 && qAbs(now.blue() - shown.blue()) < 24,
                 qPrintable(u"%1 became %2"_s.arg(shown.name(), now.name())));
    }

    // The output's video player tells the control window how it plays, to the clip's end.
    void theVideoStatusGoesToTheControlWindow()
    {
        const QString clip = QStringLiteral(MELODECK_STANDIN_FIXTURES "/presentation_clip.mp4");
        // The path is escaped by writing it as a one-element JSON array and cutting off the
        // brackets: ["/a/b.mp4"] becomes "/a/b.mp4" with its quotes, ready to stand as a JSON
        // value.
        const QString payload =
            u"{\"slide\":{\"song_index\":-1,\"lyrics\":\"Test pattern\",\"video_path\":%1,"
            u"\"video_command\":\"play\",\"video_command_nonce\":1},\"style\":{}}"_s.arg(
                QString::fromUtf8(QJsonDocument(QJsonArray{clip}).toJson(QJsonDocument::Compact))
                    .mid(1)
                    .chopped(1));
        QCOMPARE(await(m_windows->deliver(0, u"updatePresentationOutput"_s, payload)),
                 QVariant(true));
        // Rebuilt from all recorded calls each time, so it can be polled. Only notices sent to
        // window 0 on behalf of window 2 count, and they stay in the order sent.
        const auto statuses = [this] {
            QList<LyricsPresentationVideoPlaybackStatus> found;
            for (const auto &call : m_windows->invocations) {
                if (call.method != "presentationOutputVideoStatus"_L1)
                    continue;
                const QVariantMap notice = call.argument.toMap();
                if (call.target == 0 && notice.value(u"windowId"_s).toLongLong() == 2)
                    found.append(LyricsPresentationVideoPlaybackStatus::decode(
                        notice.value(u"status"_s).toString()));
            }
            return found;
        };
        // The clip has to play through to its end, so this wait gets 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!statuses().isEmpty() && statuses().constLast().isCompleted(),
                                 10000);
        const auto reported = statuses();
        // A completed status alone would also fit a clip that never ran, so at least one earlier
        // report must say it was playing.
        QVERIFY(std::any_of(reported.cbegin(), reported.cend(),
                            [](const auto &status) { return status.isPlaying(); }));
        QVERIFY(!reported.constLast().isPlaying());
        QVERIFY(reported.constLast().duration() > std::chrono::milliseconds(1900));
    }

private:
    // Reads the property once without waiting; callers wrap it in QTRY_VERIFY to get the wait.
    bool waitForDialog() { return m_window->property("closeDialogShown").toBool(); }
    void key(int code, bool repeat = false)
    {
        // Sent straight to the window and handled before sendEvent returns, so it doesn't depend
        // on keyboard focus. The repeat flag marks both press and release as auto-repeat.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), repeat);
        QGuiApplication::sendEvent(m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), repeat);
        QGuiApplication::sendEvent(m_window, &release);
    }

    // Members are destroyed in reverse order, so the engine would still go before the state and
    // the registry it uses.
    std::unique_ptr<TestRegistry> m_registry;
    // Shared with the screen state, so the tests read the same records that the state writes to.
    std::shared_ptr<FakeMultiWindow> m_windows;
    std::unique_ptr<LyricsPresentationOutputWindowScreenState> m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine, not by the test.
    QQuickWindow *m_window = nullptr;
};

int main(int argc, char **argv)
{
    // Declared before the application, so the directory outlives it. The screens have to be placed
    // before QGuiApplication is constructed, because that is when the platform is set up.
    QTemporaryDir dir;
    if (!placeTwoScreens(dir.path()))
        return 1;
    // The video's sound output goes to a silent server of the test's own.
    PrivateSoundServer sound;
    if (!sound.start()) {
        qCritical("%s", qPrintable(sound.error()));
        return 1;
    }
    QGuiApplication app(argc, argv);
    PresentationOutputWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_presentation_output_window.moc"
