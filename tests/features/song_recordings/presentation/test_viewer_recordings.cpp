/*
 * Tests the viewer's recordings layer without a QML view: recording and importing a take, playing
 * and saving it, the list of recordings, the reference link and the saved-recording strip.
 * MediaFixture joins a ViewerRecordings to a FakeMediaHost and puts doubles behind the container's
 * providers. A test first sets replies, files and player behaviour, then calls the layer and moves
 * the fake clock with advance(). Calls that return a task go through start() and are polled until
 * finished, and dialogs are answered in order from the fixture's answers. Outcomes are read from
 * the state and the toast, from the call lists of the fakes and from the files in the temporary
 * folder.
 */
#include "../../library/library_fixture.h"
#include "../fake_recording_platform.h"
#include "components/app_toast_notifier.h"
#include "fake_url_opener.h"
#include "features/song_recordings/audio_tools/audio_tools_channel.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "features/song_recordings/presentation/compact_recording_save_dialog_state.h"
#include "features/song_recordings/presentation/song_reference_player_state.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "log_capture.h"
#include "platform_providers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The viewer's side of the port: a bottom area, a tools panel and the shown song.
class FakeMediaHost final : public SongPreviewMediaHost
{
public:
    bool isMediaHostMounted() const override { return mounted; }
    // 0 stands for no song, which the optional in mediaShownSong() says outright. Both read the
    // same field, so the id and the song cannot disagree.
    qint64 mediaCurrentSongId() const override { return song ? song->id() : 0; }
    std::optional<SongResponse> mediaShownSong() const override { return song; }
    std::optional<BottomControlsPanel> mediaBottomPanel() const override { return bottom; }
    void setMediaBottomPanel(std::optional<BottomControlsPanel> panel) override { bottom = panel; }
    std::optional<BottomControlsPanel> mediaToolsPanel() const override { return tools; }
    ToolsPanelForm mediaToolsForm() const override { return form; }
    // Only the recording panel counts as open here. With the recordings list at the bottom a
    // toggle switches to the recorder, and a second toggle then closes it. The counter lets a test
    // show that the layer did not ask for the panel at all.
    void toggleBottomPanel() override
    {
        ++toggles;
        if (bottom == BottomControlsPanel::recording)
            bottom.reset();
        else
            bottom = BottomControlsPanel::recording;
    }
    void clearWideToolsPanel() override
    {
        ++clears;
        tools.reset();
    }
    void cancelWideToolsPanel() override { tools.reset(); }
    QString openRecordingsTool() override { return u"bottom"_s; }
    void storeInitialSong(const SongResponse &stored) override { initialSongs.append(stored); }
    QColor mediaAccentColor() const override { return accent; }
    bool isMediaPhoneSized() const override { return phone; }

    // Set to false, it plays a viewer that has gone while work of the layer is still under way.
    bool mounted = true;
    std::optional<SongResponse> song;
    std::optional<BottomControlsPanel> bottom;
    std::optional<BottomControlsPanel> tools;
    ToolsPanelForm form = ToolsPanelForm::bottom;
    QColor accent{0x00, 0xD9, 0xC0};
    bool phone = false;
    int toggles = 0;
    int clears = 0;
    // The songs the layer handed back to the viewer, oldest first, so a test can check that a
    // saved link arrives there exactly once.
    QList<SongResponse> initialSongs;
};

class FakeFiles final : public FileChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice choice) override
    {
        choices.append(choice);
        co_return std::optional<QString>(path);
    }
    std::optional<QString> path;
    // Every choice asked for is kept, so that a test can check which file extensions the layer
    // offered.
    QList<FileChoice> choices;
};

// The audio tools a host may serve: none by default, as on the desktop.
class FakeAudioTools final : public AudioToolsChannel
{
public:
    // The method is noted before the handler is looked up, so a refused call is counted too. The
    // exception is thrown inside a coroutine and reaches the caller when it awaits the task, as a
    // refusal by a host would.
    QCoro::Task<QVariant> invoke(QString method, QVariantMap arguments) override
    {
        calls.append(method);
        if (!handler)
            throw AudioToolsUnavailable("no handler");
        co_return handler(method, arguments);
    }
    std::function<QVariant(const QString &, const QVariantMap &)> handler;
    QStringList calls;
};

// A dialog route that closes with the next answer on the next turn.
class AnsweringRoute : public QObject
{
    Q_OBJECT
public:
    // The answer is queued and not emitted here, since nobody can be connected to finished while
    // the constructor runs. With this object as the context, the queued call is dropped if the
    // route is deleted first.
    AnsweringRoute(QVariant answer, QObject *parent) : QObject(parent)
    {
        QMetaObject::invokeMethod(
            this, [this, answer] { Q_EMIT finished(answer); }, Qt::QueuedConnection);
    }
Q_SIGNALS:
    void finished(const QVariant &result);
};

// The organization is written only when given. Tests that pass 9 also script the reply for that
// organization, and with it the rights on the song.
Json songWith(qint64 id, const QString &title, qint64 recordings = 0,
              std::optional<qint64> organization = std::nullopt)
{
    Json song = songJson(id, title);
    song["recordings_count"] = recordings;
    if (organization)
        song["organization_id"] = *organization;
    return song;
}

// The song id is fixed at 42 and the label follows the id, such as Take 7. Without seconds the
// duration key is left out, which is how a recording of unknown length looks to the layer.
Json recordingJson(qint64 id, const QString &url, std::optional<qint64> seconds = std::nullopt)
{
    Json json{{"id", id},
              {"song_id", 42},
              {"label", "Take " + std::to_string(id)},
              {"playback_url", url.toStdString()}};
    if (seconds)
        json["duration_seconds"] = *seconds;
    return json;
}

// 16-bit mono samples that count up, so a cut shows which ones it kept.
QByteArray countingWav(int seconds, int rate = 8000)
{
    // The buffer may start uninitialized because the loop writes both bytes of every sample, low
    // byte first: sample 300 is 0x012C and goes in as 0x2C, 0x01. Counting wraps at 30,000, which
    // keeps every value inside the 16-bit range.
    QByteArray pcm(qsizetype(seconds) * rate * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        const qint16 sample = qint16(i % 30000);
        pcm[2 * i] = char(sample & 0xFF);
        pcm[2 * i + 1] = char((sample >> 8) & 0xFF);
    }
    return WavEncoder::encodePcm16(1, pcm, rate);
}

// What the registry's overrides hand out, made before the registry.
struct MediaParts
{
    QTemporaryDir folder;
    std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
    std::shared_ptr<FakeAudioTools> tools = std::make_shared<FakeAudioTools>();
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
};

// MediaParts is listed first so that the fakes and the folder exist when the overrides passed to
// LibraryFixture take hold of them. As members of this class they would be built too late.
struct MediaFixture : MediaParts, LibraryFixture
{
    explicit MediaFixture(bool withMedia = true)
        : LibraryFixture(
              {songRecordingSessionProvider.overrideWith([this](Ref &ref) {
                   // The controller takes over the platform, so the fixture keeps only a plain
                   // pointer for scripting it. That pointer is good for as long as the session
                   // lives in the container.
                   auto owned = std::make_unique<FakeRecordingPlatform>();
                   platform = owned.get();
                   auto player = std::make_unique<RecordingPlayerController>(
                       nullptr, ref.read(audioPlayerFactoryProvider)());
                   auto made = std::make_unique<RecordingSessionController>(
                       ref, RecordingInputDevice::systemDefault(), std::move(owned),
                       std::move(player));
                   made->player().initialize();
                   return made;
               }),
               fileChooserProvider.overrideWithValue(std::static_pointer_cast<FileChooser>(files)),
               audioToolsChannelProvider.overrideWithValue(
                   std::static_pointer_cast<AudioToolsChannel>(tools)),
               urlOpenerProvider.overrideWithValue(std::static_pointer_cast<UrlOpener>(opener)),
               recordingTakeFolderProvider.overrideWithValue(folder.path())})
    {
        Translator::instance().setLocale(AppLocale::english());
        container().notifier(appToastProvider).attachHost();
        // The host's song and the service's reply describe the same song 42 with two recordings,
        // so a reload changes nothing. The count of 2 is also why the suggested name starts out as
        // audio 3.
        host.song = SongResponse::fromJson(songWith(42, u"Evening Hymn"_s, 2));
        service.on(u"GET"_s, u"/song/42"_s,
                   FakeReply::json(200, envelope(songWith(42, u"Evening Hymn"_s, 2))));
        // Members get their initial values after the base class is built, so a pointer stored by
        // the override before that would be null again. Taking it from the session here sets it in
        // either case.
        platform = &static_cast<FakeRecordingPlatform &>(
            container().notifier(songRecordingSessionProvider).platform());
        platform->draft.storage.path = folder.filePath(u"melodeck-recording-1.wav"_s);
        // The take has to be a real file, because saving copies or cuts it and closing deletes it.
        // Its two seconds of samples agree with the draft's duration.
        writeFile(platform->draft.storage.path, countingWav(2));
        platform->draft.duration = 2s;
        // Passing false leaves the layer out, so that a test can set a registry hook first and
        // call makeMedia() itself. The other tests get the layer at once.
        if (withMedia)
            makeMedia();
    }

    void makeMedia()
    {
        media = std::make_unique<ViewerRecordings>(container(), host);
        QObject::connect(
            &media->dialogs(), &LibraryViewHost::dialogRequested, &media->dialogs(),
            [this](LibraryDialogRequest *request) {
                // Stands in for the page that would show the dialog: the file name and the
                // properties are noted, and a route that closes with the next answer is attached.
                // When the answers have run out the route closes with an invalid QVariant, so no
                // choice was made.
                dialogs.append(request->url().fileName());
                dialogProperties.append(request->properties());
                request->attach(new AnsweringRoute(
                    answers.isEmpty() ? QVariant() : answers.takeFirst(), &media->dialogs()));
            });
    }

    // The layer holds references to the host and the container, and its dialog handler writes to
    // lists declared after it. Members are destroyed in reverse order, so without this reset those
    // lists would be gone while the layer still lives.
    ~MediaFixture() { media.reset(); }

    // The cast holds because the registry's factory hands out fake players. The reference is to
    // the take's own player, not to the one of a reference link or of the save dialog.
    FakeAudioPlayer &compact() { return static_cast<FakeAudioPlayer &>(media->compactPlayer()); }
    QString toast() { return container().notifier(appToastProvider).message(); }
    void clearToast()
    {
        // Dismissing alone is not relied on: the extra second lets the toast leave on the fake
        // clock. Without this a later check for the same text would pass on the old toast.
        container().notifier(appToastProvider).dismiss();
        advance(1000);
    }
    // Moves the clock in a single jump and settles once. Timers that fall inside the jump still
    // count, as 75,000 ms of recording read 1:15 afterwards.
    void advance(int ms)
    {
        registry.clock.advance(std::chrono::milliseconds(ms));
        settle();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // WriteOnly empties a file that is already there, so a test can replace the take made by
        // the constructor with one of another length.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString state() const { return media->compactStateName(); }
    // Records a take and stops it: the recorder in preview.
    void recordTake()
    {
        // Expects the recorder to be idle, since the same toggle starts and stops. The second at
        // the end covers the loading of the preview, and a player that fails to load still ends in
        // preview.
        media->toggleCompactRecording();
        settle();
        QCOMPARE(state(), u"recording"_s);
        media->toggleCompactRecording();
        settle();
        advance(1000);
        QCOMPARE(state(), u"preview"_s);
    }
    std::optional<SongRecordingUploadJob> lastJob()
    {
        // The newest job by value, or nothing when the queue is empty. A refused save is
        // recognised by the empty result.
        const auto jobs = container().read(songRecordingUploadProvider);
        return jobs.isEmpty() ? std::nullopt : std::optional(jobs.last());
    }

    FakeRecordingPlatform *platform = nullptr;
    FakeMediaHost host;
    std::unique_ptr<ViewerRecordings> media;
    QStringList dialogs;
    QList<QVariantMap> dialogProperties;
    QVariantList answers;
};

} // namespace

// The viewer's recordings layer against a scripted capture platform, fake players, the fake
// clock and the fake service.
class ViewerRecordingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The recorder.

    void aTakeStopsByItselfOnTheFirstStepPast560Seconds()
    {
        MediaFixture f;
        f.media->toggleCompactRecording();
        f.settle();
        QCOMPARE(f.state(), u"recording"_s);
        // Recording advances in steps of 200 ms, so this is the last step before the limit. The
        // next one makes 559,800 + 200 = 560,000 ms, which is the 9:20 in the toast.
        f.advance(559'800);
        QCOMPARE(f.state(), u"recording"_s);
        QVERIFY(!f.platform->calls.contains(u"stop"_s));
        f.advance(200);
        QVERIFY(f.platform->calls.contains(u"stop"_s));
        f.advance(1000);
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(!f.media->compactAutoStopPending());
        QCOMPARE(f.toast(), u"The recording stopped at its longest length, 9:20."_s);
        // Counted at the very end, so that a second stop caused by the loading of the preview
        // would show up as well.
        QCOMPARE(f.platform->calls.count(u"stop"_s), 1);
    }

    void aSlowStartShowsPreparing_data()
    {
        QTest::addColumn<bool>("slow");
        QTest::newRow("within a second") << false;
        QTest::newRow("slower") << true;
    }

    void aSlowStartShowsPreparing()
    {
        QFETCH(bool, slow);
        MediaFixture f;
        // A held start leaves the platform's answer open until release(), so the two rows run the
        // same steps and differ only in whether the start has been answered by the one-second
        // mark.
        f.platform->holdStart = slow;
        QStringList seen;
        // States are collected from the signal, because one that came and went between two checks
        // would be missed by reading it afterwards.
        QObject::connect(f.media.get(), &ViewerRecordings::changed, f.media.get(),
                         [&] { seen.append(f.state()); });
        f.media->toggleCompactRecording();
        f.settle();
        // 999 ms is one short of the limit, and the next millisecond makes the full second at
        // which a start that is still open shows as preparing. A start answered earlier never
        // shows it.
        f.advance(999);
        QVERIFY(!seen.contains(u"preparing"_s));
        f.advance(1);
        QCOMPARE(seen.contains(u"preparing"_s), slow);
        if (slow) {
            // A toggle while it prepares does nothing.
            f.media->toggleCompactRecording();
            f.platform->release();
        }
        f.settle();
        QCOMPARE(f.state(), u"recording"_s);
        // One start in all shows that the toggle made while preparing neither started a second
        // recording nor cancelled the first.
        QCOMPARE(f.platform->calls.count(u"start:system"_s), 1);
    }

    void closingAsksOnlyForATake()
    {
        MediaFixture f;
        f.host.bottom = BottomControlsPanel::recording;
        // With nothing recorded the call agrees to close without a dialog. Once there is a take,
        // the answer decides: false keeps state and file, true drops both.
        auto idle = start(f.media->cancelCompactRecordingPanel());
        QTRY_VERIFY(idle->finished);
        QVERIFY(*idle->value);
        QVERIFY(f.dialogs.isEmpty());

        f.recordTake();
        f.answers = {false};
        auto kept = start(f.media->cancelCompactRecordingPanel());
        QTRY_VERIFY(kept->finished);
        QVERIFY(!*kept->value);
        QCOMPARE(f.dialogs, QStringList{u"ConfirmationDialog.qml"_s});
        QCOMPARE(f.dialogProperties.last().value(u"title"_s).toString(), u"Discard the take?"_s);
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(QFile::exists(*f.media->compactTakePath()));

        // The path is copied now, because the layer forgets it when the take is dropped and the
        // test still has to look for the file.
        const QString take = *f.media->compactTakePath();
        f.answers = {true};
        auto dropped = start(f.media->cancelCompactRecordingPanel());
        QTRY_VERIFY(dropped->finished);
        f.settle();
        QVERIFY(*dropped->value);
        QCOMPARE(f.state(), u"idle"_s);
        QVERIFY(!QFile::exists(take));
    }

    void theInputComesFromTheStatus_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing chosen")
            << QString() << QString() << QString() << u"System default"_s;
        // An id made only of spaces counts as no choice, and the label stored beside it is ignored
        // too, so the result is the system default.
        QTest::newRow("blank") << u"  "_s << u"x"_s << QString() << u"System default"_s;
        // For a listed device the name in the list wins over the stored one, which may be out of
        // date. The stored name is used only when the device is not listed, and the id itself when
        // there is no name either.
        QTest::newRow("listed") << u"usb-1"_s << u"Old name"_s << u"usb-1"_s << u"USB Mic"_s;
        QTest::newRow("unlisted, stored label")
            << u"bt-9"_s << u"Headset"_s << u"bt-9"_s << u"Headset"_s;
        QTest::newRow("unlisted, no label") << u"bt-9"_s << QString() << u"bt-9"_s << u"bt-9"_s;
    }

    void theInputComesFromTheStatus()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(QString, id);
        QFETCH(QString, label);
        MicrophonePermissionStatus status;
        status.inputDevices = {{u"usb-1"_s, u"USB Mic"_s}, {u"int"_s, u"Built-in"_s}};
        // A null string in the table means that the status has no value at all. The blank row is
        // not null, so it does set the optional and tests a different path.
        if (!chosen.isNull())
            status.selectedDeviceId = chosen;
        if (!stored.isNull())
            status.selectedDeviceLabel = stored;
        const RecordingInputDevice input = ViewerRecordings::recordingInputDeviceFromStatus(status);
        QCOMPARE(input.id.value_or(QString()), id);
        QCOMPARE(input.label, label);
        QCOMPARE(input.isSystemDefault, id.isEmpty());
    }

    void disposalDuringTheAutomaticStopUpdatesNothing()
    {
        MediaFixture f;
        f.media->toggleCompactRecording();
        f.settle();
        // The stop at 560 seconds goes on to load the take into the player. Holding that load back
        // keeps the automatic stop half done, which is the moment this test needs.
        f.compact().holdLoads = true;
        f.advance(560'000);
        QVERIFY(f.media->compactAutoStopPending());
        QCOMPARE(f.state(), u"stopping"_s);
        // From here on the viewer counts as gone. When the load is released the pending flag is
        // cleared, but the state stays at stopping and no toast appears, since nothing on the
        // screen may be updated any more.
        f.host.mounted = false;
        f.compact().releaseLoads();
        f.advance(1000);
        QVERIFY(!f.media->compactAutoStopPending());
        QCOMPARE(f.state(), u"stopping"_s);
        QCOMPARE(f.toast(), QString());
    }

    void failuresShowTheirToast_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("toast");
        using C = RecordingErrorCode;
        QTest::newRow("denied") << int(C::permissionDenied)
                                << u"Melodeck may not use the microphone."_s;
        QTest::newRow("blocked")
            << int(C::permissionBlocked)
            << u"The microphone is blocked for Melodeck. Allow it in the system settings."_s;
        QTest::newRow("input gone")
            << int(C::inputSourceUnavailable)
            << u"The chosen microphone is not connected. Choose another input."_s;
        QTest::newRow("encoder") << int(C::unsupportedEncoder)
                                 << u"Recording is not supported on this computer."_s;
        QTest::newRow("dependencies")
            << int(C::dependenciesUnavailable)
            << u"The system's audio components for recording are missing."_s;
        QTest::newRow("empty") << int(C::emptyRecording) << u"The recording is empty."_s;
        // The code for a recording that is already active has no text of its own and shares the
        // general message with unknown. The other rows each expect a message that tells the user
        // what is the matter.
        QTest::newRow("already active")
            << int(C::recordingAlreadyActive)
            << u"The recording could not be started. Please try again."_s;
        QTest::newRow("unknown") << int(C::unknown)
                                 << u"The recording could not be started. Please try again."_s;
    }

    void failuresShowTheirToast()
    {
        QFETCH(int, code);
        QFETCH(QString, toast);
        MediaFixture f;
        // The failure is set before the toggle that meets it, and the log capture is made before
        // it too, so that the single log line is seen. A failed start has to end in idle, from
        // where it can be tried again.
        f.platform->startFailure = RecordingException(RecordingErrorCode(code), u"failed"_s);
        LogCapture log;
        f.media->toggleCompactRecording();
        f.settle();
        QCOMPARE(f.state(), u"idle"_s);
        QCOMPARE(f.toast(), toast);
        QCOMPARE(log.count(u"Could not start compact recording."_s), 1);
    }

    void noInputDeviceShowsARequiredToast()
    {
        MediaFixture f;
        // No hook has given the recorder any devices here. The dialog would have nothing to offer,
        // so the layer shows a toast and asks for no dialog.
        f.media->showCompactMicrophoneInputDialog();
        f.settle();
        QTRY_COMPARE(f.toast(), u"No microphone was found. Connect one and try again."_s);
        QVERIFY(f.dialogs.isEmpty());
    }

    void aTakeThePreviewCannotLoadIsKept()
    {
        MediaFixture f;
        // The preview cannot load, so length and waveform have to come from the draft the platform
        // returned. The failed load itself says nothing to the user; the toast comes only when
        // playing is tried.
        f.compact().loadFailure = u"unreadable"_s;
        f.recordTake();
        QCOMPARE(*f.media->compactTakePath(), f.platform->draft.storage.path);
        QCOMPARE(f.media->compactDuration(), Microseconds(2s));
        QCOMPARE(f.media->compactWaveform(), f.platform->draft.waveform);
        QCOMPARE(f.toast(), QString());

        f.compact().playFailure = u"nothing loaded"_s;
        f.media->toggleCompactPlayback();
        f.advance(64);
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.toast(), u"The recording could not be played."_s);

        f.service.on(u"POST"_s, u"/song/42/recordings/wav"_s,
                     FakeReply::json(200, envelope(recordingJson(5, u"https://cdn/5.wav"_s))));
        // The handles stand at 0 and 1, so the file is uploaded as it is and never has to be
        // decoded. That is why a take that cannot be played can still be saved.
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0, 1}));
        QTRY_VERIFY(saving->finished);
        QVERIFY(f.lastJob().has_value());
        QCOMPARE(f.state(), u"idle"_s);
    }

    // Playback of the take.

    void aTakeWithoutDurationCannotSeek()
    {
        MediaFixture f;
        const QString source = f.folder.filePath(u"take.ogg"_s);
        MediaFixture::writeFile(source, QByteArray(512, 'o'));
        f.files->path = source;
        // The player loads the file but gives no length. Without a length a fraction such as 0.5
        // stands for no position, so the duration stays 0 and seeking is switched off.
        f.compact().loadDuration = std::nullopt;
        f.media->pickCompactAudioFile();
        f.settle();
        f.advance(500);
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.media->compactDuration(), Microseconds(0));
        QVERIFY(!f.media->compactSeekEnabled());
        // The calls so far are copied and compared after the attempts, which shows that neither
        // the scrub nor the seek got through to the player. No scrub position may be held either.
        const QStringList calls = f.compact().calls;
        f.media->updateCompactPlaybackScrub(0.5);
        auto seek = start(f.media->seekCompactPlaybackFraction(0.5));
        f.advance(100);
        QCOMPARE(f.compact().calls, calls);
        QVERIFY(!f.media->holdsScrubPosition());
    }

    void playAtTheEndReloadsFromTheStart()
    {
        MediaFixture f;
        f.compact().loadDuration = 2000ms;
        f.recordTake();
        // Puts the player at the very end of its 2000 ms. The call list is then cleared so that it
        // holds only what the next play does.
        f.compact().report(2000ms);
        f.compact().calls.clear();
        f.media->toggleCompactPlayback();
        f.advance(64);
        // The order matters: the old source is stopped, the file is loaded again, the position
        // goes to 0 and only then does it play.
        QCOMPARE(f.compact().calls,
                 QStringList({u"stop"_s, u"loadFile:"_s + f.platform->draft.storage.path,
                              u"seek:0"_s, u"play"_s}));
        QCOMPARE(f.state(), u"playing"_s);
        // The end of the take: back to the start, paused.
        f.compact().complete();
        f.settle();
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(f.media->compactPlaybackCompleted());
        QCOMPARE(f.media->compactPosition(), Microseconds(0));
    }

    void twoPlaysWhileIdleSetTheSourceOnce()
    {
        MediaFixture f;
        // A failed first load leaves the player idle with no source, so a play has to load the
        // file itself before it can start.
        f.compact().loadFailure = u"not yet"_s;
        f.recordTake();
        QCOMPARE(f.compact().state().processingState, AudioProcessingState::idle);
        f.compact().loadFailure.reset();
        // With loads held back, the second play arrives while the first still loads. It has to
        // join that load: the count rises by one, not by two, and both tasks finish.
        f.compact().holdLoads = true;
        const int loads = f.compact().loadCount();
        auto first = start(f.media->playCompactTake());
        auto second = start(f.media->playCompactTake());
        f.advance(64);
        f.compact().releaseLoads();
        f.settle();
        QTRY_VERIFY(first->finished && second->finished);
        QCOMPARE(f.compact().loadCount(), loads + 1);
        QCOMPARE(f.state(), u"playing"_s);
    }

    void aScrubWhilePlayingPausesSeeksOnceAndResumes()
    {
        MediaFixture f;
        f.compact().loadDuration = 2000ms;
        f.recordTake();
        f.media->toggleCompactPlayback();
        f.advance(64);
        QCOMPARE(f.state(), u"playing"_s);
        f.compact().calls.clear();
        // Taking hold of the waveform pauses at once but does not seek. While it is dragged only
        // the shown position moves, as 0.5 of 2000 ms is 1000 ms, and the player is left alone.
        f.media->beginCompactWaveformScrub(0.25);
        f.settle();
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.compact().calls, QStringList{u"pause"_s});
        f.media->updateCompactPlaybackScrub(0.5);
        QCOMPARE(f.media->compactPositionMs(), 1000.0);
        // A report far from the held position does not move it.
        f.compact().report(300ms);
        QCOMPARE(f.media->compactPositionMs(), 1000.0);
        // Letting go seeks once to the held 1000 ms and plays on, because the take was playing
        // when the scrub began. After that the held position is given up and the player's own
        // reports count again.
        f.media->endCompactWaveformScrub(0.5);
        f.advance(64);
        f.advance(64);
        QCOMPARE(f.compact().calls.filter(u"seek:"_s), QStringList{u"seek:1000"_s});
        QCOMPARE(f.state(), u"playing"_s);
        QVERIFY(!f.media->holdsScrubPosition());
    }

    void anImportedTakeKeepsItsPlaceholder()
    {
        MediaFixture f;
        // The capital extension and the space in the name are on purpose: the copy gets a name of
        // its own with the extension in lower case.
        const QString source = f.folder.filePath(u"Take 1.MP3"_s);
        MediaFixture::writeFile(source, QByteArray(2048, 'x'));
        f.files->path = source;
        f.compact().loadDuration = 4000ms;
        f.media->pickCompactAudioFile();
        f.settle();
        QCOMPARE(f.state(), u"preparing"_s);
        // The path of the copy is known as soon as the file is picked, before the clock has moved
        // and before the copy is complete.
        const QString copy = *f.media->compactTakePath();
        QVERIFY(copy.startsWith(f.folder.path()));
        QVERIFY2(copy.endsWith(u"_imported.mp3"_s), qPrintable(copy));
        QCOMPARE(f.files->choices.first().extensions,
                 QStringList({u"m4a"_s, u"mp3"_s, u"ogg"_s, u"opus"_s, u"wav"_s, u"webm"_s}));
        // A copy of 10 ms still shows preparing for 450 ms.
        f.advance(90);
        QCOMPARE(f.state(), u"preparing"_s);
        // 90 + 359 = 449 ms, one short of the 450 ms that preparing is shown at the least. The
        // next millisecond brings the preview.
        f.advance(359);
        QCOMPARE(f.state(), u"preparing"_s);
        f.advance(1);
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.media->compactDuration(), Microseconds(4s));
        QVERIFY(f.media->compactTakeIsImported());
        // The placeholder is worked out from the copy's path and a length of zero, because it is
        // made before the length is known. Learning the 4 seconds later must not change the drawn
        // shape, so the same call gives the expected value.
        QCOMPARE(f.media->compactWaveform(),
                 CompactTakeRules::placeholderWaveform(copy, Microseconds(0)));
        // No host serves the waveform: the tools were asked and the placeholder stays.
        QVERIFY(f.tools->calls.isEmpty() || f.tools->calls == QStringList{u"extractWaveform"_s});
        QCOMPARE(QFile(copy).size(), 2048);
    }

    void importChecksComeBeforeAnyChange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << u"a.wav"_s << qint64(0) << u"The recording is empty."_s;
        // The limit depends on the kind of file: 15 * 1024 * 1024 = 15,728,640 bytes for an MP3
        // and 50 * 1024 * 1024 = 52,428,800 for a WAV. Both are inclusive, so one byte more is
        // refused and exactly 50 MiB passes.
        QTest::newRow("an MP3 one byte over")
            << u"a.mp3"_s << qint64(15'728'641) << u"This is too large to upload."_s;
        QTest::newRow("a WAV one byte over")
            << u"a.wav"_s << qint64(52'428'801) << u"This is too large to upload."_s;
        QTest::newRow("a WAV of exactly 50 MiB") << u"a.wav"_s << qint64(52'428'800) << QString();
    }

    void importChecksComeBeforeAnyChange()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, toast);
        MediaFixture f;
        const QString source = f.folder.filePath(name);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Setting the length is enough, as the checks look at the size and not at the content. It
        // spares the test from building 50 MiB of samples.
        QVERIFY(file.resize(size));
        file.close();
        f.files->path = source;
        f.media->pickCompactAudioFile();
        f.settle();
        QCOMPARE(f.toast(), toast);
        // A refused file must leave the recorder idle, as if nothing had been picked. An accepted
        // one is in preparing before its copy is done.
        QCOMPARE(f.state(), toast.isEmpty() ? u"preparing"_s : u"idle"_s);
        if (toast.isEmpty()) {
            f.advance(80);
            // Polled, because copying 50 MiB takes real time that the fake clock does not measure.
            QTRY_COMPARE(QFile(*f.media->compactTakePath()).size(), size);
        }
    }

    void aResetDuringACopyWins()
    {
        MediaFixture f;
        const QString source = f.folder.filePath(u"long.wav"_s);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 20 MiB make the copy long enough for the close to be confirmed while it is still at
        // work.
        QVERIFY(file.resize(20 * 1024 * 1024));
        file.close();
        f.files->path = source;
        f.media->pickCompactAudioFile();
        f.settle();
        const QString copy = *f.media->compactTakePath();
        f.registry.clock.advance(80ms);
        f.registry.settle();
        // The copy is under way: closing confirmed drops it at once.
        f.answers = {true};
        auto closing = start(f.media->cancelCompactRecordingPanel());
        QTRY_VERIFY(closing->finished);
        QCOMPARE(f.state(), u"idle"_s);
        // The copy's late result must not bring the import back: the recorder stays idle, has no
        // take and never gave the player a file. Without that check the dropped take would
        // reappear in a panel the user has closed.
        f.advance(1000);
        QCOMPARE(f.state(), u"idle"_s);
        QVERIFY(!f.media->compactTakePath());
        QCOMPARE(f.compact().loadCount(), 0);
        Q_UNUSED(copy);
    }

    // The import under way whose copy fails goes back to idle, saying so, with no copy left.
    void aFailedCopyEndsItsImportWithItsError()
    {
        MediaFixture f;
        const QString source = f.folder.filePath(u"gone.mp3"_s);
        MediaFixture::writeFile(source, QByteArray(2048, 'x'));
        f.files->path = source;
        f.media->pickCompactAudioFile();
        f.settle();
        const QString copy = *f.media->compactTakePath();
        // The file was accepted when it was picked and goes missing before the clock moves, so it
        // is the copy that fails and not the check before it.
        QVERIFY(QFile::remove(source));
        f.advance(500);
        QCOMPARE(f.state(), u"idle"_s);
        QVERIFY(!f.media->compactTakePath());
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(f.toast(), u"The recording could not be played."_s);
    }

    // An import given up (the panel reset, another file picked) whose copy then fails leaves
    // the newer import alone: it goes on to its preview, with no error toast.
    void aStaleImportsFailedCopyLeavesTheNewerOne()
    {
        MediaFixture f;
        const QString first = f.folder.filePath(u"first.mp3"_s);
        const QString second = f.folder.filePath(u"second.mp3"_s);
        MediaFixture::writeFile(first, QByteArray(2048, 'x'));
        MediaFixture::writeFile(second, QByteArray(4096, 'y'));
        f.compact().loadDuration = 3000ms;
        f.files->path = first;
        f.media->pickCompactAudioFile();
        f.settle();
        QCOMPARE(f.state(), u"preparing"_s);
        const QString staleCopy = *f.media->compactTakePath();
        f.answers = {true};
        auto closing = start(f.media->cancelCompactRecordingPanel());
        QTRY_VERIFY(closing->finished);
        QCOMPARE(f.state(), u"idle"_s);
        f.advance(10);
        f.files->path = second;
        f.media->pickCompactAudioFile();
        f.settle();
        const QString copy = *f.media->compactTakePath();
        // Two imports need different names for their copies. Were they the same, cleaning up after
        // the failed first copy would delete the file of the second.
        QVERIFY(copy != staleCopy);
        // The first file goes before its copy starts: that copy fails.
        QVERIFY(QFile::remove(first));
        f.advance(500);
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.media->compactTakePath(), std::optional(copy));
        // The second file is 4096 bytes long and the first 2048, so the size tells which of the
        // two ended up in the preview.
        QCOMPARE(QFile(copy).size(), 4096);
        QVERIFY(!QFile::exists(staleCopy));
        QCOMPARE(f.toast(), QString());
    }

    void aBrokenImportedWavFailsPlayAndNarrowedSave()
    {
        MediaFixture f;
        const QString source = f.folder.filePath(u"broken.wav"_s);
        // The text has the opening marks of a WAV but no chunk that could be read as format or
        // samples, so the extension promises what the content cannot keep.
        MediaFixture::writeFile(source, QByteArray("RIFF....WAVEjunkjunkjunk"));
        f.files->path = source;
        // A lenient decoder tells a length, but nothing plays.
        f.compact().loadDuration = 3000ms;
        f.compact().playFailure = u"cannot decode"_s;
        f.media->pickCompactAudioFile();
        f.settle();
        f.advance(500);
        QCOMPARE(f.state(), u"preview"_s);
        f.media->toggleCompactPlayback();
        f.advance(64);
        QCOMPARE(f.state(), u"preview"_s);
        QCOMPARE(f.toast(), u"The recording could not be played."_s);
        f.clearToast();
        LogCapture log;
        // Handles inside the take force a real cut, which finds no samples here. The save is given
        // up with a toast, the take stays in preview for another try, and neither the queue nor
        // the service hears of it.
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0.2, 0.4}));
        QTRY_VERIFY(saving->finished);
        QCOMPARE(f.toast(), u"The recording could not be saved. Please try again."_s);
        QVERIFY(log.anyContains(u"WAV trim produced an empty file."_s));
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(!f.lastJob());
        QVERIFY(f.service.requests(u"POST"_s, u"/song/42/recordings/wav"_s).isEmpty());
    }

    // Saving.

    void aCutOfAWavPostsExactlyItsSamples()
    {
        MediaFixture f;
        // Ten seconds at 8000 samples a second. The cut from 0.2 to 0.4 covers seconds 2 to 4,
        // that is samples 16,000 up to 32,000, and as the samples count up, a cut that is off by
        // one would not match.
        const QByteArray take = countingWav(10);
        f.platform->draft.duration = 10s;
        MediaFixture::writeFile(f.platform->draft.storage.path, take);
        f.compact().loadDuration = 10'000ms;
        f.recordTake();
        f.service.on(u"POST"_s, u"/song/42/recordings/wav"_s,
                     FakeReply::json(200, envelope(recordingJson(5, u"https://cdn/5.wav"_s))));
        f.host.bottom = BottomControlsPanel::recording;
        auto saving = start(f.media->saveCompactRecording({u"Evening Hymn audio 3"_s, 0.2, 0.4}));
        QTRY_VERIFY(saving->finished);
        QTRY_COMPARE(f.service.count(u"POST"_s, u"/song/42/recordings/wav"_s), 1);
        // The expected bytes come from the encoder itself, so this test is about what gets
        // uploaded, not about how the encoder cuts. The request body holds more than the file, so
        // it is searched for the whole cut.
        const QByteArray expected = WavEncoder::trimPcm16Wav(take, 0.2, 0.4);
        QCOMPARE(WavEncoder::readMetadata(expected)->duration, Microseconds(2s));
        QVERIFY(f.service.requests(u"POST"_s, u"/song/42/recordings/wav"_s)
                    .first()
                    .body.contains(expected));
        QVERIFY(f.lastJob()->fileName.endsWith(u"_trimmed.wav"_s));
        QCOMPARE(f.lastJob()->durationSeconds, 2);
        QCOMPARE(f.lastJob()->label, u"Evening Hymn audio 3"_s);
        // Handed over: the recorder is idle, its take gone and the panel closed.
        QCOMPARE(f.state(), u"idle"_s);
        QVERIFY(!QFile::exists(f.platform->draft.storage.path));
        QVERIFY(!f.host.bottom);
        QCOMPARE(f.toast(), QString());
    }

    // Once the queue has the upload, what fails afterwards is only logged: the take is not
    // offered again and nothing is sent twice.
    void aFailureAfterTheHandOverIsOnlyLogged()
    {
        // A file that even its owner cannot delete: the clean-up of the take fails.
        const QString stuck = u"/sys/devices/system/cpu/online"_s;
        // The file exists only on a Linux system that has it mounted. Elsewhere there is nothing
        // that is sure to resist deletion, and the test is skipped instead of failing.
        if (!QFileInfo(stuck).isFile() || QFileInfo(stuck).size() <= 0)
            QSKIP("no undeletable file to take");
        MediaFixture f;
        f.platform->draft.storage.path = stuck;
        f.recordTake();
        f.host.bottom = BottomControlsPanel::recording;
        // Without an extension the copy goes up as a WAV take.
        f.service.on(u"POST"_s, u"/song/42/recordings/wav"_s, FakeReply::noAnswer());
        LogCapture log;
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0, 1}));
        QTRY_VERIFY(saving->finished);
        // The file is still there and the log tells of it, yet the layer has forgotten the take,
        // closed the panel and shown no toast. If it went back to preview instead, the user could
        // save the same take twice.
        QVERIFY(QFile::exists(stuck));
        QVERIFY(log.anyContains(u"Could not clear the saved take"_s));
        QCOMPARE(f.toast(), QString());
        QCOMPARE(f.state(), u"idle"_s);
        QVERIFY(!f.media->compactTakePath());
        QVERIFY(!f.host.bottom);
        QTRY_COMPARE(f.service.count(u"POST"_s, u"/song/42/recordings/wav"_s), 1);
        QCOMPARE(f.container().read(songRecordingUploadProvider).size(), 1);
        f.service.releaseHeld();
    }

    void handlesAtTheEndsUploadAPlainCopy()
    {
        MediaFixture f;
        f.platform->draft.duration = 10s;
        f.compact().loadDuration = 10'000ms;
        f.recordTake();
        f.service.on(u"POST"_s, u"/song/42/recordings/wav"_s, FakeReply::noAnswer());
        // The handles are a hair away from the ends and count as untouched: the name ends in
        // _upload and not in _trimmed. The length is still worked out from them, as 0.999 of 10 s
        // is 9.99 s and is given as 9 whole seconds.
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0.0005, 0.9995}));
        QTRY_VERIFY(saving->finished);
        const auto job = f.lastJob();
        QVERIFY(job);
        QVERIFY2(QRegularExpression(u"^melodeck_42_\\d+_upload\\.wav$"_s)
                     .match(job->fileName)
                     .hasMatch(),
                 qPrintable(job->fileName));
        QCOMPARE(job->durationSeconds, 9);
        // The job points at a copy and not at the take, so the recorder can delete its take at
        // once while the upload is still waiting for an answer.
        QVERIFY(job->filePath != f.platform->draft.storage.path);
        f.service.releaseHeld();
    }

    void aTakeOverItsCapIsRefusedAsItIs()
    {
        MediaFixture f;
        f.recordTake();
        QFile file(f.platform->draft.storage.path);
        // ReadWrite keeps the recorded content, which WriteOnly would empty. The file grows only
        // after the recording, so the limit has to be checked again when saving; the take is then
        // kept in preview and not queued.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(52'428'801));
        file.close();
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0, 1}));
        QTRY_VERIFY(saving->finished);
        QCOMPARE(f.toast(), u"This is too large to upload."_s);
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(!f.lastJob());
    }

    void aNarrowedCompressedTakeNeedsTheAudioTools()
    {
        MediaFixture f;
        // An .m4a cannot be cut by the WAV encoder, so a narrowed save depends on the audio tools.
        // The fake has no handler yet and refuses, which must be logged once and leave the take as
        // it was.
        const QString source = f.folder.filePath(u"take.m4a"_s);
        MediaFixture::writeFile(source, QByteArray(4096, 'a'));
        f.files->path = source;
        f.compact().loadDuration = 8000ms;
        f.media->pickCompactAudioFile();
        f.settle();
        f.advance(500);
        QCOMPARE(f.state(), u"preview"_s);
        LogCapture log;
        auto saving = start(f.media->saveCompactRecording({u"Take"_s, 0.25, 0.5}));
        QTRY_VERIFY(saving->finished);
        QCOMPARE(log.count(u"Native compact audio trim failed."_s), 1);
        QCOMPARE(f.toast(), u"The recording could not be saved. Please try again."_s);
        QCOMPARE(f.state(), u"preview"_s);
        QVERIFY(!f.lastJob());

        // A host that serves the cut answers the output path with the milliseconds asked.
        QVariantMap asked;
        // The handler writes the file it was asked for, since an upload needs a real file behind
        // the path it is given, and returns that path as its answer. It captures locals by
        // reference and is called only while this test runs.
        f.tools->handler = [&](const QString &, const QVariantMap &arguments) {
            asked = arguments;
            MediaFixture::writeFile(arguments.value(u"outputPath"_s).toString(),
                                    QByteArray(100, 'c'));
            return arguments.value(u"outputPath"_s);
        };
        f.service.on(u"POST"_s, u"/song/42/recordings"_s, FakeReply::noAnswer());
        auto cut = start(f.media->saveCompactRecording({u"Take"_s, 0.25, 0.5}));
        QTRY_VERIFY(cut->finished);
        // Fractions become milliseconds of the loaded length: 8000 * 0.25 = 2000 and 8000 * 0.5 =
        // 4000. The compressed result goes to the plain recordings address and not to the one for
        // WAV files.
        QCOMPARE(asked.value(u"startMs"_s).toLongLong(), 2000);
        QCOMPARE(asked.value(u"endMs"_s).toLongLong(), 4000);
        QVERIFY(f.lastJob()->fileName.endsWith(u"_trimmed.m4a"_s));
        f.service.releaseHeld();
    }

    void theDefaultNameCountsTheLoadedList()
    {
        MediaFixture f;
        // The number is one more than the recordings known so far. Before the list is loaded that
        // is the song's own count, 2 + 1 = 3. The loaded list holds one entry and takes
        // precedence, so the name becomes audio 2.
        QCOMPARE(f.media->defaultCompactRecordingLabel(), u"Evening Hymn audio 3"_s);
        f.service.on(u"GET"_s, u"/song/42/recordings"_s,
                     FakeReply::json(200, envelope(Json::array({recordingJson(1, u"u"_s)}))));
        f.media->recordingsToolRequested(42);
        QTRY_COMPARE(f.media->recordingsStatus(), u"data"_s);
        QCOMPARE(f.media->defaultCompactRecordingLabel(), u"Evening Hymn audio 2"_s);
    }

    void theSaveDialogKeepsReviewInsideTheHandles()
    {
        MediaFixture f;
        // Declared after the fixture, so it is destroyed before the container it is attached to.
        // Path, length and label are set before attach(), which makes the player and loads the
        // file straight away.
        CompactRecordingSaveDialogState dialog;
        dialog.setProperty("filePath", f.platform->draft.storage.path);
        dialog.setProperty("durationMs", 10'000.0);
        dialog.setLabel(u"Evening Hymn audio 3"_s);
        dialog.attach(f.container());
        auto &player = static_cast<FakeAudioPlayer &>(*dialog.player());
        f.settle();
        QCOMPARE(player.calls.first(), u"loadFile:"_s + f.platform->draft.storage.path);

        // Of 10,000 ms the handles leave 2000 to 5000. The review stood at 0, outside the new
        // range, and is moved to the start of it.
        dialog.updateTrim(0.2, 0.5);
        QCOMPARE(dialog.reviewPositionMs(), 2000.0);
        auto playing = start(dialog.togglePlaybackAsync());
        QTRY_VERIFY(playing->finished);
        QVERIFY(dialog.isReviewPlaying());
        QVERIFY(player.calls.contains(u"seek:2000"_s));
        player.report(4500ms);
        QCOMPARE(dialog.reviewPositionMs(), 4500.0);
        // The trim end: paused and back at the start.
        player.report(5000ms);
        f.settle();
        QVERIFY(!dialog.isReviewPlaying());
        QCOMPARE(dialog.reviewPositionMs(), 2000.0);
        player.calls.clear();
        auto again = start(dialog.togglePlaybackAsync());
        QTRY_VERIFY(again->finished);
        // The review already stands at the start of the range with its file loaded, so playing
        // again is a bare play with no further load or seek.
        QCOMPARE(player.calls, QStringList{u"play"_s});
        QCOMPARE(player.position(), 2000ms);
        // A scrub stays between the handles.
        auto scrub = start(dialog.beginScrubAsync(0.9));
        QTRY_VERIFY(scrub->finished);
        // 0.9 would be 9000 ms and is held at the end of the range, 5000.
        QCOMPARE(dialog.reviewPositionMs(), 5000.0);
        QVERIFY(!dialog.isReviewPlaying());
        dialog.endScrub();
        // The review was playing when the scrub began, so the end of the scrub lets it play on.
        QVERIFY(dialog.isReviewPlaying());

        const QVariantMap result = dialog.submit();
        QCOMPARE(result.value(u"label"_s).toString(), u"Evening Hymn audio 3"_s);
        QCOMPARE(result.value(u"trimStartFraction"_s).toDouble(), 0.2);
        QCOMPARE(result.value(u"trimEndFraction"_s).toDouble(), 0.5);
    }

    void aBlankNameCannotBeSaved()
    {
        MediaFixture f;
        CompactRecordingSaveDialogState dialog;
        dialog.setLabel(u"   "_s);
        QVERIFY(!dialog.canSubmit());
        // An empty result tells the dialog not to close, and the reason can then be read from
        // nameError(). With a letter in the name the error goes away, and the spaces around it are
        // cut off in the result.
        QVERIFY(dialog.submit().isEmpty());
        QCOMPARE(dialog.nameError(), u"Enter a name for the recording."_s);
        dialog.setLabel(u" x"_s);
        QVERIFY(dialog.canSubmit());
        QCOMPARE(dialog.nameError(), QString());
        QCOMPARE(dialog.submit().value(u"label"_s).toString(), u"x"_s);
    }

    // The row.

    void theRowFollowsTheState()
    {
        MediaFixture f;
        QVariantMap row = f.media->rowModel();
        QCOMPARE(row.value(u"main"_s).toString(), u"record"_s);
        QCOMPARE(row.value(u"companion"_s).toString(), u"source"_s);
        QCOMPARE(row.value(u"right"_s).toString(), u"upload"_s);
        QVERIFY(row.value(u"labels"_s).toBool());
        QCOMPARE(f.media->timeText(), QString());

        f.media->toggleCompactRecording();
        f.settle();
        row = f.media->rowModel();
        QCOMPARE(row.value(u"mainKey"_s).toString(), u"compact-record-stop-button"_s);
        QVERIFY(row.value(u"mainEnabled"_s).toBool());
        // While recording, the input can no longer be changed and there is nothing to upload or
        // save, so both side controls are empty. Stop and close remain usable.
        QCOMPARE(row.value(u"companion"_s).toString(), QString());
        QCOMPARE(row.value(u"right"_s).toString(), QString());
        QVERIFY(row.value(u"closeEnabled"_s).toBool());
        f.advance(75'000);
        QCOMPARE(f.media->timeText(), u"1:15"_s);

        f.media->toggleCompactRecording();
        f.settle();
        f.advance(1000);
        row = f.media->rowModel();
        QCOMPARE(row.value(u"main"_s).toString(), u"play"_s);
        QCOMPARE(row.value(u"companion"_s).toString(), u"reset"_s);
        QCOMPARE(row.value(u"right"_s).toString(), u"save"_s);
        QVERIFY(row.value(u"rightEnabled"_s).toBool());

        // While saving nothing acts and no time shows.
        f.service.on(u"POST"_s, u"/song/42/recordings/wav"_s, FakeReply::noAnswer());
        // The saving state is over before the task reports that it has finished, so the row is
        // caught from the signal. Only the first one is kept, as the test for an empty map shows.
        QVariantMap saving;
        QObject::connect(f.media.get(), &ViewerRecordings::changed, f.media.get(), [&] {
            if (f.state() == u"saving"_s && saving.isEmpty())
                saving = f.media->rowModel();
        });
        auto save = start(f.media->saveCompactRecording({u"Take"_s, 0, 1}));
        QTRY_VERIFY(save->finished);
        QVERIFY(!saving.isEmpty());
        QVERIFY(!saving.value(u"mainEnabled"_s).toBool());
        QVERIFY(!saving.value(u"companionEnabled"_s).toBool());
        QVERIFY(!saving.value(u"rightEnabled"_s).toBool());
        QVERIFY(!saving.value(u"closeEnabled"_s).toBool());
        QCOMPARE(saving.value(u"time"_s).toString(), QString());
        f.service.releaseHeld();

        // The layer asks its host at the time of the call, so changing the field is enough and no
        // signal is needed for a new row model.
        f.host.phone = true;
        QVERIFY(!f.media->rowModel().value(u"labels"_s).toBool());
    }

    void theSaveControlReadsOnItsAccent_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("foreground");
        // Grey at the threshold's two sides: 0.342 is reached near 0.64 per channel.
        QTest::newRow("light") << QColor::fromRgbF(0.65, 0.65, 0.65) << QColor(Qt::black);
        QTest::newRow("dark") << QColor::fromRgbF(0.63, 0.63, 0.63) << QColor(Qt::white);
    }

    void theSaveControlReadsOnItsAccent()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, foreground);
        MediaFixture f;
        // The layer was made with the fixture's own accent. The row reads the host's accent on
        // each call, so the new colour has to show without a new layer.
        f.host.accent = accent;
        QCOMPARE(f.media->rowModel().value(u"saveForeground"_s).value<QColor>(), foreground);
    }

    void anUnloadedStatusShowsTheSourceRed()
    {
        // The layer is left out at first because the recorder's hook has to be in place before the
        // layer looks at the microphone.
        MediaFixture f(false);
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            // The question for permission is never answered, so the status stays unloaded. An
            // unknown status is shown like a bad one, not like a good one.
            recorder.permissionReply = FakeMicrophoneRecorder::Reply::never;
        };
        f.makeMedia();
        f.settle();
        QVERIFY(!f.media->rowModel().value(u"sourceOk"_s).toBool());
    }

    // The panel.

    void skeletonRowsFollowTheCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("rows");
        // The number of placeholder rows follows the song's count but stays between 1 and 4: 0
        // gives 1, 3 gives 3 and 9 gives 4.
        QTest::newRow("none") << qint64(0) << 1;
        QTest::newRow("three") << qint64(3) << 3;
        QTest::newRow("nine") << qint64(9) << 4;
    }

    void skeletonRowsFollowTheCount()
    {
        QFETCH(qint64, count);
        QFETCH(int, rows);
        MediaFixture f;
        f.host.song = SongResponse::fromJson(songWith(42, u"Evening Hymn"_s, count));
        QCOMPARE(f.media->skeletonRows(), rows);
    }

    void everyOpeningReloadsTheList()
    {
        MediaFixture f;
        // The first request gets the error and the second the empty list, so the order of the
        // replies shows which load the status comes from.
        f.service.onSequence(
            u"GET"_s, u"/song/42/recordings"_s,
            {FakeReply::json(500, Json::object()), FakeReply::json(200, envelope(Json::array()))});
        f.media->recordingsToolRequested(42);
        QTRY_COMPARE(f.media->recordingsStatus(), u"error"_s);
        // Closing the tool asks again as well; the error stays until the answer comes.
        f.media->recordingsToolRequested(42);
        // Checked before anything settles, so the second request is still under way. Going back to
        // loading here would make the panel flicker on its way out.
        QCOMPARE(f.media->recordingsStatus(), u"error"_s);
        QTRY_COMPARE(f.media->recordingsStatus(), u"data"_s);
        QCOMPARE(f.service.count(u"GET"_s, u"/song/42/recordings"_s), 2);
        QVERIFY(f.media->recordingsValue().isEmpty());
    }

    void withoutRightsNoLinkNoRecordNoDelete()
    {
        MediaFixture f;
        f.host.song = SongResponse::fromJson(songWith(42, u"Evening Hymn"_s, 1, 9));
        // Belonging to an organization is what takes the rights away here: its data cannot be
        // loaded, and without it the song counts as not editable. A failed lookup must not open up
        // controls the user may not have.
        f.service.on(u"GET"_s, u"/organization/9"_s, FakeReply::json(500, Json::object()));
        QVERIFY(!f.media->canEditSong());
        QVERIFY(!f.media->showsReferenceSection());
        f.media->record(false);
        f.settle();
        // The host's panel was never toggled, so record() stops at the missing right and does not
        // only hide its button.
        QCOMPARE(f.host.toggles, 0);
        // A link is shown all the same.
        Json linked = songWith(42, u"Evening Hymn"_s, 1, 9);
        linked["audio_url"] = "https://example.org/demo.mp3";
        f.host.song = SongResponse::fromJson(linked);
        QVERIFY(f.media->showsReferenceSection());
        QCOMPARE(f.media->referenceTile().value(u"sourceLabel"_s).toString(), u"demo.mp3"_s);
        QVERIFY(!f.media->referenceTile().value(u"opensExternally"_s).toBool());
    }

    void deletingThePlayingRecordingClosesTheStripFirst()
    {
        MediaFixture f;
        const QString url = f.service.baseUrl().toString() + u"/files/7.wav"_s;
        f.service.on(u"GET"_s, u"/song/42/recordings"_s,
                     FakeReply::json(200, envelope(Json::array({recordingJson(7, url, 95)}))));
        f.service.on(u"GET"_s, u"/files/7.wav"_s,
                     FakeReply::text(200, countingWav(1), "audio/wav"));
        f.media->recordingsToolRequested(42);
        QTRY_COMPARE(f.media->recordingsStatus(), u"data"_s);
        f.media->playRecording(7, false);
        f.advance(280);
        QTRY_VERIFY(f.media->activeSavedRecording().has_value());
        // The saved recording plays in the bottom area, in the panel meant for the list of
        // recordings. After the deletion that area has to be empty again.
        QCOMPARE(f.host.bottom, BottomControlsPanel::recordings);
        QVERIFY(f.media->hasActiveMediaPlayer());

        bool closedBeforeRequest = false;
        // This runs as the service handles the request, which makes it the right moment to see
        // whether the strip was closed before the request went out. Closing it first means that
        // nothing plays a file that is being deleted.
        f.service.on(u"DELETE"_s, u"/song/42/recordings/7"_s, [&](const RecordedRequest &) {
            closedBeforeRequest = !f.media->activeSavedRecording().has_value();
            return FakeReply::json(200, envelope(Json::object()));
        });
        f.answers = {true};
        // One confirmed deletion and two direct calls for the same recording overlap. Together
        // they may send a single request, and in the end no id may be left marked as being
        // deleted.
        f.media->confirmDeleteRecording(7);
        f.media->deleteRecording(7);
        f.media->deleteRecording(7);
        QTRY_COMPARE(f.toast(), u"Recording deleted"_s);
        QCOMPARE(f.service.count(u"DELETE"_s, u"/song/42/recordings/7"_s), 1);
        QVERIFY(closedBeforeRequest);
        QVERIFY(!f.host.bottom);
        QVERIFY(f.media->deletingRecordingIds().isEmpty());
    }

    void aSavedLinkReachesTheViewer()
    {
        MediaFixture f;
        f.service.on(u"PUT"_s, u"/song/42"_s, [](const RecordedRequest &request) {
            Json song = songWith(42, u"Evening Hymn"_s, 2);
            song["audio_url"] = request.json().at("audio_url");
            return FakeReply::json(200, envelope(song));
        });
        // No link means that the link is to be removed. The request has to carry audio_url as an
        // explicit null, because a key that is left out would not say so. The service's reply then
        // goes to the host once.
        auto saving = start(f.media->saveReferenceLink(std::nullopt));
        QTRY_VERIFY(saving->finished);
        QVERIFY(!saving->error);
        QVERIFY(
            f.service.requests(u"PUT"_s, u"/song/42"_s).first().json().at("audio_url").is_null());
        QCOMPARE(f.host.initialSongs.size(), 1);
    }

    // The reference link.

    void aStreamingLinkOpensItsSourceOutside()
    {
        MediaFixture f;
        // The link comes without a scheme, as someone may type it, and is opened with https in
        // front. Nothing is played inside the viewer, so no reference may be active afterwards.
        auto opening = start(f.media->showSongReferencePlayerAfterSheetDismiss(
            u"open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC"_s));
        QTRY_VERIFY(opening->finished);
        QCOMPARE(f.opener->opened,
                 QList<QUrl>{QUrl(u"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC"_s)});
        QVERIFY(!f.media->activeReferenceMedia());

        // The opener now refuses, which has to be told to the user. The ftp link further down ends
        // in the same toast, and the old one is cleared in between so that it cannot stand in for
        // the new one.
        f.opener->opens = false;
        auto refused =
            start(f.media->showSongReferencePlayerAfterSheetDismiss(u"https://vimeo.com/1"_s));
        QTRY_VERIFY(refused->finished);
        QCOMPARE(f.toast(), u"The link could not be opened."_s);
        f.clearToast();
        auto broken = start(f.media->showSongReferencePlayerAfterSheetDismiss(u"ftp://x/y"_s));
        QTRY_VERIFY(broken->finished);
        QCOMPARE(f.toast(), u"The link could not be opened."_s);
    }

    void directAudioShowsInTheBottomArea()
    {
        MediaFixture f;
        f.host.tools = BottomControlsPanel::recordings;
        auto showing = start(
            f.media->showSongReferencePlayerAfterSheetDismiss(u"https://example.org/demo.mp3"_s));
        // The player waits 280 ms so that the sheet can leave first: at 279 ms there is nothing,
        // and the next millisecond shows it.
        f.advance(279);
        QVERIFY(!f.media->activeReferenceMedia());
        f.advance(1);
        QTRY_VERIFY(showing->finished);
        QVERIFY(f.media->activeReferenceMedia());
        QCOMPARE(f.host.bottom, BottomControlsPanel::recordings);
        QVERIFY(!f.host.tools);
        QVERIFY(f.media->hasActiveMediaPlayer());
        // A reference belongs to the song it was opened from, so a change of song ends it and
        // empties the bottom area.
        f.media->songChanged();
        QVERIFY(!f.media->activeReferenceMedia());
        QVERIFY(!f.host.bottom);
    }

    void aDirectReferenceEndsPausedAtItsStart()
    {
        MediaFixture f;
        // Used without its QML item, so the test does what the item would: the layer and the
        // address are set first, and attach() then makes the player and starts it.
        SongReferencePlayerState player;
        player.setMedia(f.media.get());
        player.setPlaybackUrl(u"https://example.org/demo.mp3"_s);
        player.attach(f.container());
        // The newest player in the registry is the one attach() has just made. The pointer is used
        // only up to the change of address further down, where another player takes over.
        FakeAudioPlayer *audio = f.registry.audioPlayers.last();
        QTRY_VERIFY(player.playing());
        QVERIFY(audio->calls.contains(u"loadUrl:https://example.org/demo.mp3"_s));
        QCOMPARE(f.registry.audioSession->configurations.last(),
                 AudioSessionConfiguration::musicPlayback());
        audio->report(999ms);
        // Positions are cut down to whole seconds and not rounded, so 999 ms still read 0:00.
        QCOMPARE(player.positionText(), u"0:00"_s);
        audio->calls.clear();
        audio->complete();
        f.settle();
        // The pause comes before the seek. The other way round the player would start again from 0
        // and be heard for a moment.
        QCOMPARE(audio->calls, QStringList({u"pause"_s, u"seek:0"_s}));
        QVERIFY(!player.playing());
        QCOMPARE(player.positionMs(), 0.0);
        // A streamed source that the seek back leaves at its end reports the end again: the
        // reference stays paused at its start and is not sought again.
        audio->calls.clear();
        audio->report(1000ms);
        audio->complete();
        f.settle();
        QCOMPARE(audio->calls, QStringList());
        QVERIFY(!player.playing());
        QCOMPARE(player.positionText(), u"0:00"_s);
        // Play starts it again from the beginning, and its next end is handled again.
        player.toggle();
        f.settle();
        QVERIFY(player.playing());
        audio->report(400ms);
        QCOMPARE(player.positionMs(), 400.0);
        audio->calls.clear();
        audio->complete();
        f.settle();
        QCOMPARE(audio->calls, QStringList({u"pause"_s, u"seek:0"_s}));
        QCOMPARE(player.positionMs(), 0.0);
        // Moved by hand, it shows where it was moved to.
        player.seek(300);
        QCOMPARE(player.positionMs(), 300.0);

        // A failed load offers a retry that loads again.
        f.registry.audioPlayers.prepare = [](FakeAudioPlayer &next) {
            next.loadFailure = u"unreachable"_s;
        };
        // The hook has to be set before the address changes, because it acts on a player when it
        // is made, and the new address gets a new one.
        player.setPlaybackUrl(u"https://example.org/other.mp3"_s);
        QTRY_VERIFY(player.failed());
        QVERIFY(!player.loading());
        // Without the hook the next player loads normally, so the retry can succeed. The failure
        // must then be gone along with the message.
        f.registry.audioPlayers.prepare = nullptr;
        player.retry();
        QTRY_VERIFY(player.playing());
        QVERIFY(!player.failed());
    }

    // The saved-recording player.

    void aSlowLoadShowsTheRingAfterThreeSeconds()
    {
        MediaFixture f;
        const QString url = f.service.baseUrl().toString() + u"/files/7"_s;
        f.service.on(u"GET"_s, u"/song/42/recordings"_s,
                     FakeReply::json(200, envelope(Json::array({recordingJson(7, url)}))));
        // The download is held back for the whole test. The address has no file extension, and the
        // recording has no duration, so both times can only be shown as dashes.
        f.service.on(u"GET"_s, u"/files/7"_s, FakeReply::noAnswer());
        f.media->recordingsToolRequested(42);
        QTRY_COMPARE(f.media->recordingsStatus(), u"data"_s);
        f.media->playRecording(7, true);
        f.advance(280);
        QTRY_COMPARE(f.service.count(u"GET"_s, u"/files/7"_s), 1);
        QVariantMap strip = f.media->savedStrip();
        QVERIFY(strip.value(u"loading"_s).toBool());
        QVERIFY(!strip.value(u"ring"_s).toBool());
        // The button does not act while the file loads but keeps the look of an enabled one, so
        // that a quick load does not make it blink. Only a load that lasts shows the ring.
        QVERIFY(strip.value(u"keepsEnabledLook"_s).toBool());
        QVERIFY(!strip.value(u"buttonEnabled"_s).toBool());
        QVERIFY(!f.media->recordingsValue().first().toMap().value(u"playable"_s).toBool());
        // Reopened while loading: the same download.
        f.media->playRecording(7, true);
        f.advance(280);
        // The load began 280 ms after the first call. The reopening adds 280 and this step 2440,
        // so it is now 2720 ms old and has no ring yet. With 300 more it is 3020 ms old and past
        // the three seconds. Had the reopening started the count again, it would be at 2740 and
        // still show none.
        f.advance(2440);
        QVERIFY(!f.media->savedStrip().value(u"ring"_s).toBool());
        f.advance(300);
        strip = f.media->savedStrip();
        QVERIFY(strip.value(u"ring"_s).toBool());
        QCOMPARE(strip.value(u"currentText"_s).toString(), u"--:--"_s);
        QCOMPARE(strip.value(u"totalText"_s).toString(), u"--:--"_s);
        QVERIFY(!strip.value(u"seekEnabled"_s).toBool());
        QCOMPARE(f.service.count(u"GET"_s, u"/files/7"_s), 1);
        f.service.releaseHeld();
    }

    void theServiceDurationShowsUntilThePlayerKnowsIt_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("total");
        // The player cannot know the length before the download is done, so the total comes from
        // the recording itself: 95 seconds read 1:35. The current time reads 0:00 and not dashes,
        // because the length is known.
        QTest::newRow("95 s") << qint64(95) << u"1:35"_s;
        QTest::newRow("3,725 s") << qint64(3725) << u"2:05"_s;
    }

    void theServiceDurationShowsUntilThePlayerKnowsIt()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, total);
        MediaFixture f;
        const QString url = f.service.baseUrl().toString() + u"/files/7.wav"_s;
        f.service.on(u"GET"_s, u"/files/7.wav"_s, FakeReply::noAnswer());
        auto showing = start(f.media->showSavedRecordingPlayer(
            RecordingResponse::fromJson(recordingJson(7, url, seconds))));
        f.settle();
        const QVariantMap strip = f.media->savedStrip();
        QCOMPARE(strip.value(u"currentText"_s).toString(), u"0:00"_s);
        QCOMPARE(strip.value(u"totalText"_s).toString(), total);
        f.service.releaseHeld();
    }

    void downloadsAreCachedOnceAndDeletedWithTheViewer()
    {
        MediaFixture f;
        const QString url = f.service.baseUrl().toString() + u"/files/7"_s;
        const QByteArray audio = countingWav(1);
        f.service.on(u"GET"_s, u"/files/7"_s, FakeReply::text(200, audio, "audio/wav"));
        const RecordingResponse recording = RecordingResponse::fromJson(recordingJson(7, url));
        // Both calls are made before the first can finish, so the second finds a download under
        // way and joins it. The third call, after both are done, finds the file and sends no
        // request either.
        auto first = start(f.media->ensureSavedRecordingCached(recording));
        auto joined = start(f.media->ensureSavedRecordingCached(recording));
        QTRY_VERIFY(first->finished);
        QTRY_VERIFY(joined->finished);
        // The address has no extension to take over, so the file gets the general ending .audio.
        const QString path = f.folder.filePath(u"melodeck-recording-7.audio"_s);
        QCOMPARE(*first->value, std::optional(path));
        // A caller that joined the download gets the same path, not an emptied one.
        QCOMPARE(*joined->value, std::optional(path));
        QCOMPARE(QFile(path).size(), audio.size());
        // The request for the file must not carry the token used for the service's own calls.
        QVERIFY(f.service.requests(u"GET"_s, u"/files/7"_s).first().header("token").isEmpty());
        auto again = start(f.media->ensureSavedRecordingCached(recording));
        QTRY_VERIFY(again->finished);
        QCOMPARE(f.service.count(u"GET"_s, u"/files/7"_s), 1);

        // A file an earlier viewer left is used as it is, and goes with this viewer.
        const QString earlier = f.folder.filePath(u"melodeck-recording-8.m4a"_s);
        // The file is there before the layer has ever heard of recording 8. It is recognised by
        // its name and returned without a request, and from then on it is cleaned up like a
        // downloaded one.
        MediaFixture::writeFile(earlier, "old");
        auto reused = start(f.media->ensureSavedRecordingCached(RecordingResponse::fromJson(
            recordingJson(8, f.service.baseUrl().toString() + u"/files/8.m4a"_s))));
        QTRY_VERIFY(reused->finished);
        QCOMPARE(*reused->value, std::optional(earlier));
        QCOMPARE(f.service.count(u"GET"_s, u"/files/8.m4a"_s), 0);
        // Disposing deletes every file the layer returned from its cache, including the one that
        // it only found.
        f.media->dispose();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(earlier));
    }

    void aBrokenDownloadIsNeverCached_data()
    {
        QTest::addColumn<bool>("cutHalfWay");
        QTest::newRow("an error reply") << false;
        QTest::newRow("cut half-way") << true;
    }

    void aBrokenDownloadIsNeverCached()
    {
        QFETCH(bool, cutHalfWay);
        MediaFixture f;
        const QString url = f.service.baseUrl().toString() + u"/files/7.wav"_s;
        if (cutHalfWay)
            f.service.on(u"GET"_s, u"/files/7.wav"_s, FakeReply::noAnswer());
        else
            f.service.on(u"GET"_s, u"/files/7.wav"_s, FakeReply::text(500, "<html>oops</html>"));
        auto download = start(f.media->ensureSavedRecordingCached(
            RecordingResponse::fromJson(recordingJson(7, url))));
        if (cutHalfWay) {
            // The connection has to exist before anything can be written to it, so the test waits
            // for the request to arrive.
            QTRY_COMPARE(f.service.count(u"GET"_s, u"/files/7.wav"_s), 1);
            // The header promises 1000 bytes and 11 follow. Settling lets the layer see the good
            // status and the first bytes before the connection closes, so the failure comes in the
            // middle of the file.
            f.service.writeToHeld("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nRIFFpartial");
            f.settle();
            f.service.closeHeld();
        }
        QTRY_VERIFY(download->finished);
        QVERIFY(download->error);
        const QString path = f.folder.filePath(u"melodeck-recording-7.wav"_s);
        QVERIFY(!QFile::exists(path));
        // Looking for the start of the name also finds a partial file under another ending, which
        // the check for the final path alone would miss.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files).filter(u"melodeck-recording-7"_s),
                 QStringList());
        // Nothing may be noted as cached either, or a later play would be given the path of a file
        // that does not exist.
        QVERIFY(f.media->savedRecordingCachePaths().isEmpty());
    }
};

// The moc include that follows serves the two classes with Q_OBJECT declared in this source file,
// the test class and AnsweringRoute.
QTEST_MAIN(ViewerRecordingsTest)
#include "test_viewer_recordings.moc"
