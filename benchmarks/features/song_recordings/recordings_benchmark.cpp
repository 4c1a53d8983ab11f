// The recordings' heavy steps on a 10-minute take: its waveform, a trim of 560 s, one paint of
// the trim editor at 1,200 px, and the longest time the UI thread waits while a 560 s take
// is stopped.
#include "async/clock.h"
#include "fake_microphone_recorder.h"
#include "features/song_recordings/capture/record_recording_platform.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/domain/waveform_builder.h"
#include "features/song_recordings/presentation/compact_trim_waveform_painter.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace melodeck;

namespace {

QByteArray tonePcm(qint64 samples)
{
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < samples; ++i) {
        const auto value = qint16(std::lround(9000 * std::sin(double(i) * 0.0627)));
        qToLittleEndian<qint16>(value, pcm.data() + 2 * i);
    }
    return pcm;
}

const QByteArray &tenMinutes()
{
    static const QByteArray pcm = tonePcm(26'460'000);
    return pcm;
}

void BM_WaveformOfTenMinutes(benchmark::State &state)
{
    const QByteArray &pcm = tenMinutes();
    for (auto _ : state)
        benchmark::DoNotOptimize(WaveformBuilder::fromPcm16Bytes(pcm));
}
BENCHMARK(BM_WaveformOfTenMinutes)->Unit(benchmark::kMillisecond);

void BM_TrimOf560Seconds(benchmark::State &state)
{
    static const QByteArray wav = WavEncoder::encodePcm16(1, tonePcm(560LL * 44100), 44100);
    for (auto _ : state)
        benchmark::DoNotOptimize(WavEncoder::trimPcm16Wav(wav, 0.1, 0.9));
}
BENCHMARK(BM_TrimOf560Seconds)->Unit(benchmark::kMillisecond);

void BM_TrimEditorPaintAt1200(benchmark::State &state)
{
    TrimWaveformPicture picture;
    picture.waveform = WaveformBuilder::fromPcm16Bytes(tenMinutes());
    picture.waveColor = QColor(0xA9, 0x50, 0xFB, 235);
    picture.startFraction = 0.1;
    picture.endFraction = 0.9;
    picture.playbackFraction = 0.4;
    QImage canvas(1200, 50, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        paintTrimWaveform(painter, canvas.size(), picture);
    }
}
BENCHMARK(BM_TrimEditorPaintAt1200)->Unit(benchmark::kMicrosecond);

// The take is captured beforehand; only the stop is watched, by a timer that notes each turn
// of the UI thread's event loop.
void BM_UiGapWhileStopping560Seconds(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray chunk = tonePcm(2048);
    double longestGapMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto owned = std::make_unique<test::FakeMicrophoneRecorder>();
        auto *recorder = owned.get();
        RecordRecordingPlatform platform(std::move(owned), SystemClock::instance(), folder.path());
        QCoro::waitFor(platform.start(RecordingInputDevice::systemDefault()));
        for (qint64 sent = 0; sent < 560LL * 88200; sent += chunk.size())
            recorder->push(chunk);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        qint64 lastTurn = 0;
        qint64 longest = 0;
        QTimer turns;
        turns.setInterval(1);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - lastTurn);
            lastTurn = now;
        });
        turns.start();
        lastTurn = clock.nsecsElapsed();
        const RecordingDraft draft = QCoro::waitFor(platform.stop());
        longest = std::max(longest, clock.nsecsElapsed() - lastTurn);
        turns.stop();
        benchmark::DoNotOptimize(draft.duration);
        longestGapMs = std::max(longestGapMs, double(longest) / 1e6);
        QFile::remove(draft.storage.path);
    }
    state.counters["longest_ui_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_UiGapWhileStopping560Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The take is pushed in a fraction of a second, so every chunk would fall within the 4 s
    // that the timing log lists chunk by chunk.
    QLoggingCategory::setFilterRules(QStringLiteral("melodeck.recording.timing.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
