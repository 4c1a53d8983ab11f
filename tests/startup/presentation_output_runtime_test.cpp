/*
 * Runs one long scenario in a single process. Main prepares two screens and a sound server, then
 * the single test slot starts the runtime, configures a set list, opens the output on the second
 * screen and checks what that window draws. Changes on the control side go through the notifier,
 * and its outputSnapshot is then pushed to the window with service->update; a key pressed in the
 * output returns through the navigate callback, which makes the same push. The steps depend on
 * their order, since the window, the current slide and the blank state carry over from one to the
 * next.
 */
#include "app_runtime.h"
#include "await.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "multi_window/process_multi_window.h"
#include "placed_screens.h"
#include "private_sound_server.h"
#include "quick_items.h"
#include "static_qml_modules.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Builds an entry whose ids follow from one number: song 1 becomes entry 101 at order index 1. The
// set list id 7 has to match the id the test passes to lyricsPresentationNotifierProvider.
SetlistSongResponse song(qint64 id, const QString &title, const QString &content)
{
    SongResponse::Fields fields;
    fields.id = id;
    fields.title = title;
    fields.content = content;
    SetlistSongResponse::Fields entry;
    entry.id = 100 + id;
    entry.setlistId = 7;
    entry.songId = id;
    entry.orderIndex = id;
    entry.song = SongResponse(std::move(fields));
    return SetlistSongResponse(std::move(entry));
}

QString shownLyrics(QQuickWindow *window)
{
    auto *canvas = qobject_cast<LyricsPresentationCanvasItem *>(
        findItem(window->contentItem(), u"lyricsPresentationCanvas"_s));
    QStringList texts;
    // Without a canvas the result is an empty string, the same as for a canvas with no text runs,
    // so a polled search for words just tries again until the canvas is there.
    if (canvas) {
        for (const auto &run : canvas->textLayout().runs)
            texts.append(run.text);
    }
    return texts.join(u'\n');
}

} // namespace

// The real program's two windows in one process on two placed screens: the control side opens
// the output through its window service, steps and blanks it, and the output steps it back.
class PresentationOutputRuntimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theOutputWindowFollowsTheControlWindow()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(u"melodeck.env"_s);
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("API_BASE_URL=http://127.0.0.1:9\n");
        // Closing flushes the line to disk, so the file is complete before the runtime is given
        // its path.
        file.close();
        auto runtime = AppRuntime::start({}, {config, dir.filePath(u"preferences.json"_s)});
        QVERIFY(QTest::qWaitForWindowExposed(runtime->mainWindow()));
        ProviderContainer &container = runtime->container();
        auto &presentation = container.notifier(lyricsPresentationNotifierProvider(7));
        // The checks below tell the two verses apart by text found in one of them: "Amazing grace"
        // in the first, "taught my heart" in the second. The search is case-sensitive, so the
        // title "Amazing Grace" cannot satisfy it.
        presentation.configure(
            u"Sunday"_s,
            {song(1, u"Amazing Grace"_s,
                  u"[Verse]\n[G]Amazing grace, how sweet the sound\n"
                  u"That saved a wretch like me\n\n[Verse]\n"
                  u"'Twas grace that taught my heart to fear\nAnd grace my fears relieved"_s)});
        auto service = container.read(lyricsPresentationOutputWindowServiceProvider);
        // The callback holds references to locals of this slot, so it is valid only while the slot
        // runs. It is a plain function and cannot await the update; the QCoro task starts at once
        // and goes on after its handle is dropped.
        service->setOnNavigate([&](int step) {
            // A step of zero or below goes back.
            step > 0 ? presentation.nextSlide() : presentation.previousSlide();
            auto updating = service->update(presentation.state().outputSnapshot());
            Q_UNUSED(updating);
        });
        const auto displays = container.read(presentationOutputDisplayServiceProvider)
                                  ->discover(QRectF(runtime->mainWindow()->geometry()), 1);
        // Of the two screens just one is offered for output. This has to hold before constFirst()
        // below, which needs a list that is not empty.
        QCOMPARE(displays.outputDisplays().size(), 1);
        QVERIFY(await(service->open(presentation.state().outputSnapshot(),
                                    displays.outputDisplays().constFirst())));
        // The id is copied now because the service gives it up on close, and the last check still
        // needs it to look the window up.
        const qint64 id = *service->currentWindowId();
        auto *output = qobject_cast<QQuickWindow *>(MultiWindowHub::instance().window(id));
        QVERIFY(output);
        QCOMPARE(output->title(), u"Melodeck Presentation"_s);
        QCOMPARE(output->screen(), QGuiApplication::screens().at(1));
        // Window state and drawing settle through the event loop, so from here on results are
        // polled instead of compared once.
        QTRY_COMPARE(output->visibility(), QWindow::FullScreen);
        QTRY_VERIFY(shownLyrics(output).contains(u"Amazing grace"_s));
        saveScreenshot(qobject_cast<QQuickWindow *>(runtime->mainWindow())->grabWindow(),
                       u"presentation_e2e_control.png"_s);
        saveScreenshot(output->grabWindow(), u"presentation_e2e_output.png"_s);

        presentation.nextSlide();
        await(service->update(presentation.state().outputSnapshot()));
        QTRY_VERIFY(shownLyrics(output).contains(u"taught my heart"_s));
        // The output's own keys step it back.
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        // sendEvent delivers straight to the output window before it returns, whichever window has
        // the focus, and leaves ownership of the event here, so it can live on the stack.
        QGuiApplication::sendEvent(output, &left);
        QTRY_VERIFY(shownLyrics(output).contains(u"Amazing grace"_s));
        presentation.toggleBlank();
        await(service->update(presentation.state().outputSnapshot()));
        // Blanking is checked twice: the canvas has no text runs left, and a pixel of the drawn
        // window is black. The second check grabs a new picture on each try.
        QTRY_VERIFY(shownLyrics(output).isEmpty());
        QTRY_COMPARE(output->grabWindow().pixelColor(100, 100), QColor(Qt::black));
        saveScreenshot(output->grabWindow(), u"presentation_e2e_blank.png"_s);

        // A video slide plays in the output, and its player's status reaches this side.
        QList<LyricsPresentationVideoPlaybackStatus> statuses;
        // The statuses are collected because the service shows just the latest one: once the clip
        // has completed, this list is the place where the earlier playing state can still be seen.
        service->setOnVideoPlaybackStatus(
            [&](const LyricsPresentationVideoPlaybackStatus &status) { statuses.append(status); });
        // This slide is built by hand and sent directly to the service, so the notifier's own
        // slide state does not change.
        LyricsPresentationSlide::Fields video;
        video.setlistSongId = -3;
        video.songIndex = -1;
        video.lyrics = u"Test pattern"_s;
        video.videoPath = QStringLiteral(MELODECK_STANDIN_FIXTURES "/presentation_clip.mp4");
        video.videoCommand = u"play"_s;
        video.videoCommandNonce = 1;
        await(service->update({LyricsPresentationSlide(video), LyricsPresentationStyle()}));
        // The clip plays in real time, so this wait gets 10 seconds in place of QTRY_VERIFY's
        // usual 5. The first operand guards the dereference while no status has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(
            service->videoPlaybackStatus() && service->videoPlaybackStatus()->isCompleted(), 10000);
        QVERIFY(std::any_of(statuses.cbegin(), statuses.cend(),
                            [](const auto &status) { return status.isPlaying(); }));

        // After close the service has to have dropped its window id and video status at once,
        // while the window itself may go later and is polled for.
        await(service->close());
        QVERIFY(!service->currentWindowId());
        QVERIFY(!service->videoPlaybackStatus());
        QTRY_VERIFY(MultiWindowHub::instance().window(id) == nullptr);
    }
};

// Screens and sound are set up before QApplication, because Qt picks its platform and screens
// while that object is constructed. The directory and the server are declared first, so they are
// destroyed after the application.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!placeTwoScreens(dir.path()))
        return 1;
    // The video's sound output goes to a silent server of the test's own.
    PrivateSoundServer sound;
    if (!sound.start()) {
        qCritical("%s", qPrintable(sound.error()));
        return 1;
    }
    QApplication app(argc, argv);
    PresentationOutputRuntimeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "presentation_output_runtime_test.moc"
