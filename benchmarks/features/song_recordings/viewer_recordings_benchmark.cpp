// The viewer's recordings: the longest wait of the UI thread while a 50 MiB audio file is
// imported into the compact recorder, and the recorder's work for one 200 ms step of a take
// (the session's change, its listener and the time text).

#include "../../../tests/features/song_recordings/fake_recording_platform.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "file_chooser/file_chooser.h"
#include "test_registry.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

using namespace melodeck;
using namespace std::chrono_literals;

namespace {

// Takes the place of the file dialog: whatever kind of file is asked for, the answer is the one
// path given at construction, so an import runs without a user.
class ChosenFile final : public FileChooser
{
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) {}
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice) override
    {
        co_return std::optional<QString>(m_path);
    }

private:
    QString m_path;
};

// A viewer that is shown, with a song and a bottom area.
class ShownViewer final : public SongPreviewMediaHost
{
public:
    bool isMediaHostMounted() const override { return true; }
    qint64 mediaCurrentSongId() const override { return 42; }
    std::optional<SongResponse> mediaShownSong() const override { return std::nullopt; }
    std::optional<BottomControlsPanel> mediaBottomPanel() const override { return m_bottom; }
    void setMediaBottomPanel(std::optional<BottomControlsPanel> panel) override
    {
        // The panel is stored because mediaBottomPanel() reads it back; the other panel calls of
        // this host do nothing.
        m_bottom = panel;
    }
    std::optional<BottomControlsPanel> mediaToolsPanel() const override { return std::nullopt; }
    ToolsPanelForm mediaToolsForm() const override { return ToolsPanelForm::wide; }
    void toggleBottomPanel() override {}
    void clearWideToolsPanel() override {}
    void cancelWideToolsPanel() override {}
    QString openRecordingsTool() override { return {}; }
    void storeInitialSong(const SongResponse &) override {}
    QColor mediaAccentColor() const override { return QColor(0xA9, 0x50, 0xFB); }
    bool isMediaPhoneSized() const override { return false; }

private:
    // The recording panel is open from the start, so no benchmark has to open it first.
    std::optional<BottomControlsPanel> m_bottom = BottomControlsPanel::recording;
};

// Swaps the session provider for a controller built on a fake recording platform, so a take needs
// no microphone. Both benchmarks put it into their registry.
Override scriptedSession()
{
    return songRecordingSessionProvider.overrideWith([](Ref &ref) {
        auto player = std::make_unique<RecordingPlayerController>(
            nullptr, ref.read(audioPlayerFactoryProvider)());
        auto made = std::make_unique<RecordingSessionController>(
            ref, RecordingInputDevice::systemDefault(),
            std::make_unique<test::FakeRecordingPlatform>(), std::move(player));
        // The player is reached through the controller, since the local pointer was moved from and
        // is now null.
        made->player().initialize();
        return made;
    });
}

// A timer notes each turn of the event loop; each turn also moves the registry's clock by a
// millisecond, so the import's pauses pass as they would.
void BM_UiGapWhileImporting50MiB(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("long take.wav"));
    {
        // The enclosing block closes the file, which puts all 50 MiB on disk before an import
        // reads it.
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        const QByteArray block(1024 * 1024, '\x11');
        for (int i = 0; i < 50; ++i)
            file.write(block);
    }
    double longestGapMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a fresh registry, host and viewer, so no import begins with the take
        // of the one before. Building them is not timed.
        test::TestRegistry registry(
            {scriptedSession(),
             fileChooserProvider.overrideWithValue(
                 std::static_pointer_cast<FileChooser>(std::make_shared<ChosenFile>(source))),
             recordingTakeFolderProvider.overrideWithValue(folder.path())});
        // The viewer holds on to the registry's container and this host, so it is declared last
        // and destroyed first.
        ShownViewer host;
        ViewerRecordings media(*registry.container, host);
        registry.settle();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        qint64 lastTurn = 0;
        qint64 longest = 0;
        QTimer turns;
        turns.setInterval(1);
        // A turn's gap is the time since the turn before: turns at 3.0 ms and 7.5 ms give 4.5 ms.
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - lastTurn);
            lastTurn = now;
            // The import's pauses run on the registry's clock, which stands still by itself;
            // without this advance and flush they would not end.
            registry.clock.advance(1ms);
            registry.container->scheduler().flush();
        });
        turns.start();
        // Reset right before the import, so that the set-up above does not count as a gap.
        lastTurn = clock.nsecsElapsed();
        media.pickCompactAudioFile();
        // The pick returns before the import is done, so events are processed until the preview
        // appears. The limit of 20 s of real time keeps a stuck import from hanging the run.
        while (media.compactState() != CompactRecordingState::preview && clock.elapsed() < 20'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        turns.stop();
        if (media.compactState() != CompactRecordingState::preview)
            state.SkipWithError("the import did not finish");
        longestGapMs = std::max(longestGapMs, double(longest) / 1e6);
        state.PauseTiming();
        // Takes land in the folder that all iterations share; each is deleted off the clock so
        // they don't pile up.
        if (media.compactTakePath())
            QFile::remove(*media.compactTakePath());
        state.ResumeTiming();
    }
    state.counters["longest_ui_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_UiGapWhileImporting50MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

// One 200 ms step of a running take: the session counts on, the viewer hears of it and the row
// reads its time.
void BM_RecorderTick(benchmark::State &state)
{
    // Declared before the registry, so the folder is removed only after everything that uses it is
    // gone.
    QTemporaryDir folder;
    test::TestRegistry registry(
        {scriptedSession(), recordingTakeFolderProvider.overrideWithValue(folder.path())});
    ShownViewer host;
    ViewerRecordings media(*registry.container, host);
    media.toggleCompactRecording();
    // A take starts over several turns, so the registry is settled up to 20 times until the state
    // says it is recording.
    for (int i = 0; i < 20 && media.compactState() != CompactRecordingState::recording; ++i)
        registry.settle();
    // Leaving here keeps the loop from timing an idle recorder.
    if (media.compactState() != CompactRecordingState::recording) {
        state.SkipWithError("the take did not start");
        return;
    }
    // Steps since the take began. At 200 ms each, 2700 of them make 540 s, which leaves 20 s
    // before the automatic stop.
    qint64 steps = 0;
    for (auto _ : state) {
        // Moves the registry's clock, so 200 ms of the take pass without a real wait.
        registry.clock.advance(200ms);
        benchmark::DoNotOptimize(media.timeText());
        // The automatic stop would end the take at 560 s: start again from the beginning.
        if (++steps == 2700) {
            state.PauseTiming();
            steps = 0;
            // The reset is awaited to its end before the toggle, so the toggle starts a new take
            // instead of acting on the old one.
            QCoro::waitFor(media.resetCompactRecordingAsync());
            media.toggleCompactRecording();
            for (int i = 0; i < 20 && media.compactState() != CompactRecordingState::recording; ++i)
                registry.settle();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecorderTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set first. Offscreen lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Silences the recording categories, so that writing logs does not add to the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("melodeck.recording*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
