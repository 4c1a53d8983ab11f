/*
 * Drives the viewer's recording controls in a real QQuickView and saves pictures of the states it
 * reaches. The tests go through open(), which builds a ScreenFixture with scripted replies, pushes
 * the song page through hostQml and returns the page's ViewerRecordings. A test then clicks items
 * by name, moves the fake clock with advance() and waits for the outcome with the QTRY macros. The
 * hooks m_routes and m_prepareRecorders have to be set before open(), which applies them before
 * the view exists. A QML warning collected during a test makes its cleanup fail.
 */
#include "../../library/library_fixture.h"
#include "../fake_recording_platform.h"

#include "components/app_toast_notifier.h"
#include "features/song_recordings/audio_tools/audio_tools_channel.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "features/viewer/song_preview_screen_state.h"
#include "file_chooser/file_chooser.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's with the viewer pushed on it and the upload overlay
// over every page.
const QByteArray hostQml =
    navigatorHostQml("import Melodeck.Viewer\nimport Melodeck.SongRecordings\n", R"(
    function openViewer(properties) {
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
    RecordingUploadOverlay { anchors.fill: parent; z: 10 }
)");

// The link and the organization are written only when given, so a call without them leaves both
// keys as songJson made them. With organization 9, whose request the panel test answers with 404,
// the page comes up without edit rights.
Json songWithRecordings(qint64 recordings, std::optional<QString> link = std::nullopt,
                        std::optional<qint64> organization = std::nullopt)
{
    Json song = songJson(42, u"Evening Hymn"_s);
    song["content"] = "[Verse]\n[G]Abide with [C]me, fast [G]falls the eventide";
    song["recordings_count"] = recordings;
    if (link)
        song["audio_url"] = link->toStdString();
    if (organization)
        song["organization_id"] = *organization;
    return song;
}

// The song id is fixed at 42, the one song these tests open. A duration that is not given leaves
// its key out of the object instead of writing a null.
Json recordingJson(qint64 id, const QString &label, const QString &url,
                   std::optional<qint64> seconds = std::nullopt)
{
    Json json{{"id", id},
              {"song_id", 42},
              {"label", label.toStdString()},
              {"playback_url", url.toStdString()}};
    if (seconds)
        json["duration_seconds"] = *seconds;
    return json;
}

// Builds a 16-bit mono square wave at 8000 samples a second, so 12 seconds take 12 * 8000 * 2 =
// 192,000 bytes. Only the high byte of each little-endian sample is set: 40 gives 40 * 256 =
// 10,240 and -40 gives -10,240. The sign flips every 20 samples, a full wave is 40 samples long,
// and the tone is 200 Hz.
QByteArray toneWav(int seconds)
{
    QByteArray pcm(qsizetype(seconds) * 8000 * 2, '\0');
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        pcm[2 * i + 1] = char((i / 20) % 2 ? 40 : -40);
    return WavEncoder::encodePcm16(1, pcm, 8000);
}

// Answers a file choice at once with path, without opening a native dialog. An empty path stands
// for a choice that picked nothing.
class FakeFiles final : public FileChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice) override
    {
        co_return std::optional<QString>(path);
    }
    std::optional<QString> path;
};

// These parts form a base class, not members of ScreenFixture, because bases are built in the
// order they are listed. The folder and the chooser therefore exist when the overrides for
// LibraryFixture are put together, and they are destroyed after it, so the container never
// outlives the folder its files are in.
struct Parts
{
    QTemporaryDir folder;
    std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
};

struct ScreenFixture : Parts, LibraryFixture
{
    // The lambda in the initializer runs before LibraryFixture is built, so it may use only what
    // Parts holds. The service, the registry and the container are first touched in the
    // constructor's body.
    explicit ScreenFixture(Json song)
        : LibraryFixture([this] {
              std::vector<Override> overrides = viewerRecordingsProviderOverrides();
              // The session controller is the real one. Only the capture platform beneath it is a
              // fake, and its player comes from the registry's factory, so the hook in
              // audioPlayers.prepare reaches that player as well.
              overrides.push_back(songRecordingSessionProvider.overrideWith([](Ref &ref) {
                  auto player = std::make_unique<RecordingPlayerController>(
                      nullptr, ref.read(audioPlayerFactoryProvider)());
                  auto made = std::make_unique<RecordingSessionController>(
                      ref, RecordingInputDevice::systemDefault(),
                      std::make_unique<FakeRecordingPlatform>(), std::move(player));
                  made->player().initialize();
                  return made;
              }));
              overrides.push_back(fileChooserProvider.overrideWithValue(
                  std::static_pointer_cast<FileChooser>(files)));
              overrides.push_back(recordingTakeFolderProvider.overrideWithValue(folder.path()));
              return overrides;
          }())
    {
        Translator::instance().setLocale(AppLocale::english());
        service.on(u"GET"_s, u"/song/42"_s, FakeReply::json(200, envelope(song)));
        service.on(u"GET"_s, u"/song/42/settings"_s,
                   FakeReply::json(
                       200, envelope(Json{{"song_preview_font_size", 18}, {"source", "song"}})));
        // The cast holds because the override above gives the session no other platform than the
        // fake. The draft is the take that a stop hands over, so its file and its length must be
        // in place before a test records.
        auto &platform = static_cast<FakeRecordingPlatform &>(
            container().notifier(songRecordingSessionProvider).platform());
        platform.draft.storage.path = folder.filePath(u"melodeck-recording-1.wav"_s);
        platform.draft.duration = 12s;
        QFile take(platform.draft.storage.path);
        if (take.open(QIODevice::WriteOnly))
            take.write(toneWav(12));
        // The loaded length agrees with the 12 seconds of the draft and of the tone, which is
        // where the 0:12 in the preview comes from. A test that needs another length replaces this
        // hook after open().
        registry.audioPlayers.prepare = [](FakeAudioPlayer &player) {
            player.loadDuration = 12'000ms;
        };
    }
};

} // namespace

// The viewer's recorder, recordings panel and bottom players on screen, driven through their
// controls; every new screen is saved.
class RecordingsViewerScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // One test object serves all the test functions, so a hook left from one would run in the
    // open() of the next. That would be worse than a wrong reply: the hook in thePanelInItsStates
    // captures locals by reference, and they are gone once it returns.
    void init()
    {
        qmlWarnings().clear();
        m_prepareRecorders = nullptr;
        m_routes = nullptr;
    }
    void cleanup()
    {
        // The fixture is null when a test ended before open() made one. Settling first lets work
        // that is under way finish while the view and the container still stand.
        if (m_fixture)
            m_fixture->settle();
        // The view goes before the fixture, because its items are bound to objects that live in
        // the fixture's container.
        m_view.reset();
        m_fixture.reset();
        // Compared last, so that a warning raised while the view is torn down counts as well.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theRecorderRowInEachState_data()
    {
        // The two widths lie on either side of the 600 that the test compares with when it expects
        // labels and when it names the picture of the save form.
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 412;
        QTest::newRow("wide") << 1280;
    }

    void theRecorderRowInEachState()
    {
        QFETCH(int, width);
        ViewerRecordings *media = open(songWithRecordings(2), width);
        QVERIFY(media);
        m_state->tools()->toggleBottomPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recording-panel"_s));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s));
        // Labels only beside wide screens.
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"compact-right-upload"_s)->width() > 42,
                 width > 600);
        shot(u"recorder_idle_%1"_s.arg(width));

        clickItem(u"compact-record-start-button"_s);
        QTRY_COMPARE(media->compactStateName(), u"recording"_s);
        // advance() cuts this into 75,000 / 200 = 375 steps of the clock, and the row must then
        // read 75 seconds as 1:15.
        advance(75'000ms);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-record-stop-button"_s));
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"compact-companion-source"_s));
        QCOMPARE(timeText(), u"1:15"_s);
        shot(u"recorder_recording_%1"_s.arg(width));

        clickItem(u"compact-record-stop-button"_s);
        // Stopping is not immediate: the take has to be closed and loaded into the player before
        // the state becomes preview, and part of that waits on the fake clock.
        advance(1000ms);
        QTRY_COMPARE(media->compactStateName(), u"preview"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-seek-track"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"compact-right-save"_s));
        // The stopped take shows its position and its known length.
        QTRY_COMPARE(timeText(), u"0:00 / 0:12"_s);
        shot(u"recorder_preview_%1"_s.arg(width));

        clickItem(u"compact-playback-button"_s);
        advance(64ms);
        QTRY_COMPARE(media->compactStateName(), u"playing"_s);
        shot(u"recorder_playing_%1"_s.arg(width));

        // The save dialog, or the sheet on a phone.
        clickItem(u"compact-right-save"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compactRecordingNameField"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(width > 600 ? u"recorder_save_dialog"_s : u"recorder_save_sheet"_s);
    }

    // The running time keeps its width as it counts: its digits are tabular.
    void theRecordingTimeKeepsItsWidth()
    {
        ViewerRecordings *media = open(songWithRecordings(2), 1280);
        QVERIFY(media);
        m_state->tools()->toggleBottomPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s));
        // A click is aimed at the centre the item has at that moment. While the panel still slides
        // in, the button could move away from under it, so the test waits for it to stand still.
        QVERIFY(waitUntilStill(
            findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s)));
        clickItem(u"compact-record-start-button"_s);
        QTRY_COMPARE(media->compactStateName(), u"recording"_s);
        // 71 seconds read 1:11, all ones, and 37 seconds later 108 seconds read 1:48. In a face
        // with proportional digits the ones would be narrower, so equal widths show that the
        // digits are tabular.
        advance(71'000ms);
        QQuickItem *time = nullptr;
        QTRY_VERIFY((time = findVisibleItem(m_view->contentItem(), u"compact-bottom-time"_s)));
        QTRY_COMPARE(time->property("text").toString(), u"1:11"_s);
        // In the title style's face, not the platform's default one.
        QCOMPARE(time->property("font").value<QFont>().family(), u"Inter"_s);
        QTRY_VERIFY(time->width() > 0);
        const double ones = time->width();
        advance(37'000ms);
        QTRY_COMPARE(time->property("text").toString(), u"1:48"_s);
        QTRY_COMPARE(time->width(), ones);
    }

    // A control that goes fades, shrinks and closes its place towards its edge over 220 ms
    // of the registry's clock; one that comes does the reverse. The first state stands at once.
    void theRowsControlsChangeWithAFadeAndScale()
    {
        ViewerRecordings *media = open(songWithRecordings(2), 1280);
        QVERIFY(media);
        m_state->tools()->toggleBottomPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s));
        QQuickItem *source = findVisibleItem(m_view->contentItem(), u"compact-companion-source"_s);
        QVERIFY(source);
        // The control's parent carries the opacity and the scale, and its grandparent the width
        // that closes. Both are taken now, while the control can still be found as a visible item.
        QQuickItem *holder = source->parentItem();
        QQuickItem *place = holder->parentItem();
        QCOMPARE(holder->opacity(), 1.0);
        const double full = place->width();
        QVERIFY(full > 0);
        QVERIFY(waitUntilStill(
            findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s)));
        clickItem(u"compact-record-start-button"_s);
        QTRY_COMPARE_WITH_TIMEOUT(media->compactStateName(), u"recording"_s, 2000);
        // 112 of 220 ms is just past half, so opacity, scale and width must all lie strictly
        // between their ends. The second 112 ms makes 224, just past the end, where the place is
        // hidden. The clock is moved directly because advance() would also settle the fixture and
        // wait in real time.
        m_fixture->registry.clock.advance(112ms);
        QVERIFY(place->isVisible());
        QVERIFY(holder->opacity() > 0 && holder->opacity() < 1);
        QVERIFY(holder->scale() > 0.85 && holder->scale() < 1);
        QVERIFY(place->width() > 0 && place->width() < full);
        QVERIFY(!source->isEnabled());
        m_fixture->registry.clock.advance(112ms);
        QVERIFY(!place->isVisible());
        QQuickItem *time = findVisibleItem(m_view->contentItem(), u"compact-bottom-time"_s);
        QVERIFY(time);
        QCOMPARE(time->parentItem()->opacity(), 1.0);
    }

    void savingHandsTheTakeToTheOverlay()
    {
        ViewerRecordings *media = open(songWithRecordings(2), 1280);
        QVERIFY(media);
        // The upload gets no answer, so the job is still pending when the overlay is photographed.
        // The releaseHeld() at the end of the test lets the request go before cleanup.
        m_fixture->service.on(u"POST"_s, u"/song/42/recordings/wav"_s, FakeReply::noAnswer());
        m_state->tools()->toggleBottomPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s));
        QVERIFY(waitUntilStill(
            findVisibleItem(m_view->contentItem(), u"compact-record-start-button"_s)));
        clickItem(u"compact-record-start-button"_s);
        QTRY_COMPARE_WITH_TIMEOUT(media->compactStateName(), u"recording"_s, 2000);
        advance(3000ms);
        clickItem(u"compact-record-stop-button"_s);
        advance(1000ms);
        QTRY_COMPARE(media->compactStateName(), u"preview"_s);
        clickItem(u"compact-right-save"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compactRecordingNameField"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *save = findVisibleItem(m_view->contentItem(), u"premiumDialogPrimary"_s);
        // The save form does not have to show a primary button. Without one the form's own submit
        // is invoked, which leads to the same result as the click.
        if (!save)
            QMetaObject::invokeMethod(
                findVisibleItem(m_view->contentItem(), u"compactRecordingSaveDialog"_s), "submit");
        else
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(save));
        // The row is idle and the panel closes while the POST is still unanswered: the take is
        // handed over when the upload is queued, not when it succeeds.
        QTRY_COMPARE(media->compactStateName(), u"idle"_s);
        QTRY_COMPARE(m_fixture->service.count(u"POST"_s, u"/song/42/recordings/wav"_s), 1);
        QTRY_VERIFY(!m_state->tools()->bottomPanelOpen());
        // The overlay's card slides in on the registry's clock.
        advance(400ms);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recordingUploadOverlay"_s));
        shot(u"recorder_upload_overlay"_s);
        m_fixture->service.releaseHeld();
    }

    void theMicrophoneChoice()
    {
        // Two devices are needed for the dialog to open at all. With none the layer shows a toast
        // instead, so the hook has to be set before open() creates the recorders.
        m_prepareRecorders = [](FakeMicrophoneRecorder &recorder) {
            recorder.devices = {{u"usb-1"_s, u"USB Microphone"_s}, {u"int"_s, u"Built-in"_s}};
        };
        ViewerRecordings *media = open(songWithRecordings(2), 1280);
        QVERIFY(media);
        m_state->tools()->toggleBottomPanel();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"compact-companion-source"_s));
        clickItem(u"compact-companion-source"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"microphoneInputDialog"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"recorder_microphone_dialog"_s);
    }

    void thePanelInItsStates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::newRow("list") << u"list"_s << 412;
        QTest::newRow("list wide") << u"list"_s << 1280;
        QTest::newRow("empty") << u"empty"_s << 900;
        QTest::newRow("loading") << u"loading"_s << 412;
        QTest::newRow("failed") << u"failed"_s << 412;
        QTest::newRow("no rights") << u"no_rights"_s << 412;
    }

    void thePanelInItsStates()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        const QString base = u"https://cdn.example.org/"_s;
        Json list = Json::array({recordingJson(1, u"Evening Hymn audio 1"_s, base + u"1.wav"_s, 95),
                                 recordingJson(2, u"Choir take"_s, base + u"2.m4a"_s, 40)});
        const bool noRights = kind == u"no_rights"_s;
        // The count of 9 is not meant to match the two listed recordings: the count sets the
        // placeholder rows while the list loads, and the reply supplies the rows after that. The
        // song without rights belongs to organization 9 and has no link, so neither the record
        // button nor the reference link may show.
        Json song =
            noRights
                ? songWithRecordings(2, std::nullopt, 9)
                : songWithRecordings(kind == u"empty"_s ? 0 : 9,
                                     u"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC"_s);
        // Capturing by reference works because the hook runs inside the open() below, while kind
        // and list are alive, and init() drops it before the next test.
        m_routes = [&](FakeService &service) {
            if (kind == u"loading"_s)
                service.on(u"GET"_s, u"/song/42/recordings"_s, FakeReply::noAnswer());
            else if (kind == u"failed"_s)
                service.on(u"GET"_s, u"/song/42/recordings"_s,
                           FakeReply::json(500, Json::object()));
            else
                service.on(
                    u"GET"_s, u"/song/42/recordings"_s,
                    FakeReply::json(200, envelope(kind == u"empty"_s ? Json::array() : list)));
            service.on(u"GET"_s, u"/organization/9"_s, FakeReply::json(404, Json::object()));
        };
        ViewerRecordings *media = open(song, width);
        QVERIFY(media);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"preview-recordings-button"_s));
        clickItem(u"preview-recordings-button"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recordings-panel"_s));
        // Three kinds end in the same item: a list, an empty list and a song without rights are
        // all loaded data. Only loading and failed have an item of their own.
        const QString shown = kind == u"loading"_s  ? u"recordings-loading"_s
                              : kind == u"failed"_s ? u"recordings-error"_s
                                                    : u"recordings-data"_s;
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), shown));
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"recordings-record"_s) != nullptr,
                 !noRights);
        if (noRights)
            QVERIFY(!findVisibleItem(m_view->contentItem(), u"reference-link-42"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"recordings_panel_%1_%2"_s.arg(kind).arg(width));
        m_fixture->service.releaseHeld();
    }

    // Each use of the tool loads the list again, closing too; opened again, the panel reads
    // the new load without a binding loop (cleanup fails on any QML warning).
    void thePanelOpensAgain()
    {
        m_routes = [](FakeService &service) {
            service.on(u"GET"_s, u"/song/42/recordings"_s,
                       FakeReply::json(200, envelope(Json::array({recordingJson(
                                                1, u"Choir take"_s,
                                                u"https://cdn.example.org/1.wav"_s, 40)}))));
        };
        QVERIFY(open(songWithRecordings(1), 1280));
        for (int round = 1; round <= 3; ++round) {
            clickItem(u"preview-recordings-button"_s);
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recording-tile-1"_s));
            // Opening and closing both load the list. Round 1 opens with the 1st request and
            // closes with the 2nd, round 2 opens with the 3rd, so after the opening of a round the
            // count is 2 * round - 1: 1, 3, 5.
            QTRY_COMPARE(m_fixture->service.count(u"GET"_s, u"/song/42/recordings"_s),
                         2 * round - 1);
            m_fixture->settle();
            clickItem(u"preview-recordings-button"_s);
            QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"recordings-panel"_s));
        }
    }

    // Where the viewer shows its tools as popovers, the recordings open at their button with
    // the keyboard focus in the popover, mark the button, and close on Escape.
    void thePanelAsAPopoverAtItsButton()
    {
        m_routes = [](FakeService &service) {
            service.on(u"GET"_s, u"/song/42/recordings"_s,
                       FakeReply::json(200, envelope(Json::array())));
        };
        ViewerRecordings *media = open(songWithRecordings(0), 900);
        QVERIFY(media);
        QQuickItem *toolbar = findVisibleItem(m_view->contentItem(), u"song-preview-toolbar"_s);
        QQuickItem *tool = findVisibleItem(m_view->contentItem(), u"preview-recordings-button"_s);
        QVERIFY(toolbar && tool);
        // What the viewer does as it opens the tool in any form.
        media->recordingsToolRequested(42);
        // The toolbar's QML method is called with the button as the anchor. The request for the
        // list came first, so the popover finds its load already started.
        QMetaObject::invokeMethod(toolbar, "showToolPopover", Q_ARG(QVariant, u"recordings"_s),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(tool)));
        m_fixture->registry.settle();
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = findVisibleItem(m_view->contentItem(), u"recordings-popover"_s)));
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"songPreviewToolDialog"_s));
        QTRY_VERIFY(findVisibleItem(card, u"recordings-data"_s));
        QCOMPARE(m_state->tools()->activeToolsPopoverPanelName(), u"recordings"_s);
        QVERIFY(m_state->tools()->isToolOpen(u"recordings"_s));
        // Against its button: above or below it, overlapping it sideways.
        const QRectF button = tool->mapRectToScene(QRectF(0, 0, tool->width(), tool->height()));
        const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QVERIFY2(box.bottom() <= button.top() || box.top() >= button.bottom(),
                 qPrintable(QDebug::toString(box) + QDebug::toString(button)));
        QVERIFY(box.left() < button.right() && box.right() > button.left());
        QCOMPARE(card->width(), 440.0);
        QQuickItem *popover = findVisibleItem(m_view->contentItem(), u"songPreviewToolsPopover"_s);
        QVERIFY(popover);
        QTRY_VERIFY(popover->hasActiveFocus());
        shot(u"recordings_panel_popover_900"_s);

        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"recordings-popover"_s));
        QCOMPARE(m_state->tools()->activeToolsPopoverPanelName(), QString());
    }

    void theReferencePlayer_data()
    {
        QTest::addColumn<QString>("kind");
        // The host is handed to open() as the page's hostMode, so the last row shows the same
        // playing state on another kind of page.
        QTest::addColumn<QString>("host");
        QTest::newRow("loading") << u"loading"_s << u"route"_s;
        QTest::newRow("playing") << u"playing"_s << u"route"_s;
        QTest::newRow("failed") << u"failed"_s << u"route"_s;
        QTest::newRow("playing on the performance screen") << u"playing"_s << u"performance"_s;
    }

    void theReferencePlayer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, host);
        ViewerRecordings *media =
            open(songWithRecordings(0, u"https://example.org/demo.mp3"_s), 1280, host);
        QVERIFY(media);
        // Set after open(), this replaces the fixture's hook in time for the player that
        // openReference() makes. The lambda holds kind by value because the registry keeps it
        // after this function has returned, until cleanup drops the fixture.
        m_fixture->registry.audioPlayers.prepare = [kind](FakeAudioPlayer &player) {
            player.loadDuration = 185'000ms;
            player.holdLoads = kind == u"loading"_s;
            if (kind == u"failed"_s)
                player.loadFailure = u"unreachable"_s;
        };
        media->openReference(u"https://example.org/demo.mp3"_s, false);
        // The reference player appears only once 280 ms have passed on the clock, so without this
        // step there would be nothing to find.
        advance(280ms);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(),
                                    u"song-reference-player-https://example.org/demo.mp3"_s));
        if (kind == u"playing"_s) {
            QTRY_VERIFY(m_fixture->registry.audioPlayers.last()->state().playing);
            // last() is the newest player, the one made for the reference. The fake does not count
            // by itself: its position moves when it is reported, and 62,000 ms must read 1:02.
            m_fixture->registry.audioPlayers.last()->report(62'000ms);
            QTRY_COMPARE(findVisibleItem(m_view->contentItem(), u"song-reference-position"_s)
                             ->property("text"),
                         QVariant(u"1:02"_s));
        }
        if (kind == u"failed"_s)
            QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"song-reference-retry"_s));
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"reference_player_%1_%2"_s.arg(kind, host));
        if (kind == u"loading"_s)
            m_fixture->registry.audioPlayers.last()->releaseLoads();
    }

    void theSavedStrip()
    {
        const QString url = u"/files/7.wav"_s;
        m_routes = [&](FakeService &service) { service.on(u"GET"_s, url, FakeReply::noAnswer()); };
        ViewerRecordings *media = open(songWithRecordings(1), 412);
        QVERIFY(media);
        // The address is put together after open() because the service it points at is made there.
        // The route above needs only the path.
        const QString address = m_fixture->service.baseUrl().toString() + url;
        // The task is kept and not awaited: its download is held back, so it cannot finish before
        // the reply is released further down.
        auto showing = media->showSavedRecordingPlayer(
            RecordingResponse::fromJson(recordingJson(7, u"Evening Hymn audio 1"_s, address)));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"saved-recording-player-7"_s));
        advance(3000ms);
        QTRY_VERIFY(media->showsSavedRecordingLoadingRing());
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"saved_strip_ring"_s);
        // The held request is answered now with two seconds of real audio, which takes the strip
        // from the ring to playing.
        m_fixture->service.releaseHeld(FakeReply::text(200, toneWav(2), "audio/wav"));
        QTRY_VERIFY(media->savedStrip().value(u"playing"_s).toBool());
        QVERIFY(waitUntilSettled(*m_view));
        shot(u"saved_strip_playing"_s);
        clickItem(u"saved-recording-close"_s);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"saved-recording-player-7"_s));
    }

private:
    // Returns null when the view cannot be shown, when the page does not reach its data in time,
    // or when the page's media layer is not a ViewerRecordings. Callers check the result before
    // they use m_state, which is set here too.
    ViewerRecordings *open(Json song, int width, const QString &host = u"route"_s)
    {
        m_fixture = std::make_unique<ScreenFixture>(std::move(song));
        // Both hooks are applied before the view exists, because the page starts its requests and
        // may ask for a recorder as soon as it is pushed.
        if (m_prepareRecorders)
            m_fixture->registry.microphoneRecorders.prepare = m_prepareRecorders;
        if (m_routes)
            m_routes(m_fixture->service);
        m_fixture->container().notifier(appToastProvider).attachHost();
        m_view = showHostView(m_fixture->container(), hostQml, u"recordings_viewer_host.qml"_s);
        if (!m_view)
            return nullptr;
        m_view->resize(width, 820);
        QVariant page;
        QVariantMap properties{
            {u"songId"_s, 42}, {u"contextSongIds"_s, QVariantList{42}}, {u"hostMode"_s, host}};
        QMetaObject::invokeMethod(m_view->rootObject(), "openViewer", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        m_fixture->registry.settle();
        // The push is animated, and the navigator says it is busy until the page stands. Its root
        // property is polled in real time, since the result of openViewer alone does not tell when
        // the page is in place.
        QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); });
        auto *screen = page.value<QQuickItem *>();
        m_state = screen ? screen->property("state").value<SongPreviewScreenState *>() : nullptr;
        if (!m_state || !QTest::qWaitFor([this] { return m_state->loadStatus() == u"data"_s; }))
            return nullptr;
        waitUntilSettled(*m_view);
        return qobject_cast<ViewerRecordings *>(m_state->media()->layer());
    }

    void advance(std::chrono::milliseconds by)
    {
        // The session counts in 200 ms steps.
        for (auto left = by; left.count() > 0; left -= 200ms) {
            // The last step is cut to what is left: 500 ms go as 200, 200 and 100. The fixture
            // settles after each step, so that what one tick sets off is done before the next tick
            // falls.
            m_fixture->registry.clock.advance(std::min<std::chrono::milliseconds>(left, 200ms));
            m_fixture->settle();
        }
        QTest::qWait(20); // the fake microphone's thread hands over its chunks in real time
        m_fixture->settle();
    }

    // The row's time as it reads: the position, and the take's length once it is known.
    QString timeText()
    {
        QQuickItem *time = findVisibleItem(m_view->contentItem(), u"compact-bottom-time"_s);
        // The length is looked up beside the time, under the same parent, and is absent while
        // recording. Its text brings its own separator: 0:00 and the length together read 0:00 /
        // 0:12.
        QQuickItem *length =
            time ? findVisibleItem(time->parentItem(), u"compact-bottom-length"_s) : nullptr;
        if (!time)
            return QString();
        return time->property("text").toString() +
               (length ? length->property("text").toString() : QString());
    }

    // A missing item fails the test here with its name as the message. The registry settles after
    // the click, so a handler's work is done when the caller goes on, but the clock does not move.
    void clickItem(const QString &name)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        m_fixture->registry.settle();
    }

    // The picture is taken only when the scene no longer moves, so that it shows an end state and
    // not the middle of an animation.
    void shot(const QString &name)
    {
        // The row's controls fade and grow for a moment.
        QVERIFY(waitUntilSettled(*m_view));
        m_fixture->registry.settle();
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }

    std::function<void(FakeMicrophoneRecorder &)> m_prepareRecorders;
    std::function<void(FakeService &)> m_routes;
    // The fixture is declared before the view, so the view is destroyed first here too if
    // cleanup() did not get that far.
    std::unique_ptr<ScreenFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    // Belongs to the page inside m_view and is valid only as long as that view. Each open() that
    // gets as far as the page sets it anew.
    SongPreviewScreenState *m_state = nullptr;
};

// The moc include after this line is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(RecordingsViewerScreensTest)
#include "test_recordings_viewer_screens.moc"
