// Records with a real-time microphone into the folder given as its argument until it is killed,
// so a test can see what a crash while recording leaves on disk.
#include "async/clock.h"
#include "fake_microphone_recorder.h"
#include "features/song_recordings/capture/record_recording_platform.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace melodeck;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto recorder = std::make_unique<test::FakeMicrophoneRecorder>();
    recorder->realTime = true;
    RecordRecordingPlatform platform(std::move(recorder), SystemClock::instance(),
                                     QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(0, &app, [&platform] {
        [](RecordRecordingPlatform *platform) -> QCoro::Task<> {
            auto started = platform->start(RecordingInputDevice::systemDefault());
            co_await started;
            std::puts("recording");
            std::fflush(stdout);
        }(&platform);
    });
    return app.exec();
}
