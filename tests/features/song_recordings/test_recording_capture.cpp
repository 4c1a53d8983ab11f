/*
 * Takes the recording platform through start, pushed audio, and stop or cancel, then checks the
 * WAV file, the draft or the error that comes out. In most tests CaptureFixture gives the platform
 * a fake recorder and keeps a pointer to it, so the test can script replies and push samples
 * itself. Its clock is fake, so waits end when a test advances it. Two tests depend on real time
 * instead: one kills a helper process in the middle of a take, the other keeps blocking the thread
 * while audio arrives.
 */
#include "await.h"
#include "fake_clock.h"
#include "fake_microphone_recorder.h"
#include "features/song_recordings/capture/record_recording_platform.h"
#include "features/song_recordings/domain/recording_exception.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "wav_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A file that cannot be opened reads as empty, so a missing take shows up as a failed comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the task to its end and returns the code it failed with, or nullopt when it succeeded.
// Exceptions of other types pass through to the test.
std::optional<RecordingErrorCode> failureCode(QCoro::Task<RecordingDraft> task)
{
    try {
        await(std::move(task));
    } catch (const RecordingException &error) {
        return error.code();
    }
    return std::nullopt;
}

// One platform over a scripted microphone, writing into a folder of its own.
struct CaptureFixture
{
    CaptureFixture()
    {
        auto owned = std::make_unique<FakeMicrophoneRecorder>();
        // Taken before the move below, which leaves owned null.
        recorder = owned.get();
        platform = std::make_unique<RecordRecordingPlatform>(std::move(owned), clock, dir.path());
    }

    QStringList takeFiles() const
    {
        return QDir(dir.path()).entryList({u"melodeck-recording-*.wav"_s}, QDir::Files);
    }

    // Members are destroyed in reverse order, so the platform goes first, while the clock and the
    // folder it was given still exist.
    QTemporaryDir dir;
    FakeClock clock;
    // Not owned: the platform holds the recorder, so this must not be used once the platform is
    // gone.
    FakeMicrophoneRecorder *recorder = nullptr;
    std::unique_ptr<RecordRecordingPlatform> platform;
};

} // namespace

// The capture platform over a scripted microphone.
class RecordingCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // silent is the number of zero samples before the signal, kept the number that must remain in
    // the file. The cut is not exact to the sample: of 100 zeros one stays, of 44,100 none.
    void leadingSilenceIsCut_data()
    {
        QTest::addColumn<int>("silent");
        QTest::addColumn<int>("kept");
        QTest::newRow("100 silent samples lose 99") << 100 << 1;
        QTest::newRow("1 silent sample stays") << 1 << 1;
        QTest::newRow("44,100 silent samples all go") << 44100 << 0;
    }

    void leadingSilenceIsCut()
    {
        QFETCH(int, silent);
        QFETCH(int, kept);
        CaptureFixture f;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        // Starts with a non-zero sample, so the end of the silence is unambiguous.
        const QByteArray signal = pcm16({7, -7, 9});
        f.recorder->push(constantPcm16(silent, 0) + signal);
        const RecordingDraft draft = await(f.platform->stop());
        const QByteArray expected = constantPcm16(kept, 0) + signal;
        QCOMPARE(WavEncoder::extractPcmBytes(readFile(draft.storage.path)),
                 QByteArrayView(expected));
        // 44,100 samples of 2 bytes make 88,200 bytes a second. With one zero kept there are 4
        // samples, or 8 bytes, which is 90.7 and rounds to 91 microseconds.
        QCOMPARE(draft.duration, Microseconds(std::lround(expected.size() / 88200.0 * 1'000'000)));
        QCOMPARE(draft.format, RecordingFormat{});
        // The waveform has 72 values even for a take of a few samples.
        QCOMPARE(draft.waveform.size(), 72);
        QCOMPARE(draft.mimeType(), u"audio/wav"_s);
    }

    void onlySilenceOrNothingIsAnEmptyTake_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("only zeros") << constantPcm16(5000, 0);
    }

    void onlySilenceOrNothingIsAnEmptyTake()
    {
        QFETCH(QByteArray, pcm);
        CaptureFixture f;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        // The "nothing" row sends no chunk at all, rather than an empty one.
        if (!pcm.isEmpty())
            f.recorder->push(pcm);
        // 5,000 zeros are cut down to nothing, so they end in the same error as a take without
        // data, and the file is removed.
        QCOMPARE(failureCode(f.platform->stop()), RecordingErrorCode::emptyRecording);
        QCOMPARE(f.takeFiles(), QStringList());
        QVERIFY(!f.platform->isRecording());
    }

    void theTakeIsNamedByItsStartAndASecondStopFails()
    {
        CaptureFixture f;
        // Read before the start, since the file name must carry this moment.
        const qint64 start = f.clock.nowMicroseconds();
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({1, 2, 3, 4}));
        // Moves the clock well away from the start, so a name built from the stop time would not
        // match.
        f.clock.advance(10min);
        const RecordingDraft draft = await(f.platform->stop());
        QCOMPARE(draft.fileName, u"melodeck-recording-%1.wav"_s.arg(start));
        QCOMPARE(draft.storage.path, QDir(f.dir.path()).filePath(draft.fileName));
        QCOMPARE(failureCode(f.platform->stop()), RecordingErrorCode::noActiveRecording);
    }

    void aChunkAfterTheStopIsDropped()
    {
        CaptureFixture f;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({5, 6}));
        // The task is kept without awaiting it. It runs up to its first wait at once, so the next
        // push arrives while the stop is under way.
        auto stopping = f.platform->stop();
        f.recorder->push(pcm16({8, 8, 8}));
        const RecordingDraft draft = await(std::move(stopping));
        QCOMPARE(WavEncoder::extractPcmBytes(readFile(draft.storage.path)),
                 QByteArrayView(pcm16({5, 6})));
    }

    void aStreamThatDoesNotEndIsLeftAfter900Ms()
    {
        CaptureFixture f;
        // The recorder will not end its stream on stop, so just the time limit can finish the
        // wait.
        f.recorder->endsOnStop = false;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({3, 3}));
        bool done = false;
        std::optional<RecordingDraft> draft;
        // Started without awaiting it, so the test can move the clock while stop() waits. The
        // results go out through reference parameters, as the lambda itself does not outlive this
        // statement.
        [](RecordRecordingPlatform *platform, bool &done,
           std::optional<RecordingDraft> &draft) -> QCoro::Task<> {
            draft = co_await platform->stop();
            done = true;
        }(f.platform.get(), done, draft);
        f.clock.advance(899ms);
        // Gives a stop that ended too early the chance to show itself before the check.
        QCoreApplication::processEvents();
        QVERIFY(!done);
        f.clock.advance(1ms);
        QTRY_VERIFY(done);
        // The two samples pushed before the stop are 4 bytes, so the take is kept although the
        // stream never ended: 45 microseconds.
        QCOMPARE(draft->duration, Microseconds(std::lround(4 / 88200.0 * 1'000'000)));
    }

    void aStreamErrorEndsTheWaitWithTheBytesSoFar()
    {
        CaptureFixture f;
        f.recorder->endsOnStop = false;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({4, 4}));
        f.recorder->failStream(u"device lost"_s);
        // Pushed after the error and still part of the take: two chunks of 4 bytes give the 8
        // expected below.
        f.recorder->push(pcm16({4, 4}));
        // The clock is never advanced here, so a stop that still waited for the end of the stream
        // would not return.
        const RecordingDraft draft = await(f.platform->stop());
        QCOMPARE(WavEncoder::extractPcmBytes(readFile(draft.storage.path)).size(), 8);
    }

    void statusReadsPermissionAndInputs()
    {
        CaptureFixture f;
        f.recorder->permission = false;
        RecordingPlatformStatus status = await(f.platform->status());
        QCOMPARE(status.permission, RecordingPermissionState::notDetermined);
        // Without permission the list is empty, yet this does not count as a failed listing.
        QVERIFY(status.inputDevices.isEmpty());
        QVERIFY(!status.inputListingFailed);

        f.recorder->permission = true;
        // A failing listing is reported in the status, whereas the failing permission query
        // further down makes the whole call throw.
        f.recorder->devicesReply = FakeMicrophoneRecorder::Reply::fail;
        status = await(f.platform->status());
        QCOMPARE(status.permission, RecordingPermissionState::enabled);
        QVERIFY(status.inputDevices.isEmpty());
        QVERIFY(status.inputListingFailed);

        f.recorder->devicesReply = FakeMicrophoneRecorder::Reply::answer;
        f.recorder->devices = {{u"usb-1"_s, u"USB Mic"_s}};
        status = await(f.platform->status());
        QCOMPARE(status.inputDevices,
                 (QList<RecordingInputDevice>{{u"usb-1"_s, u"USB Mic"_s, false}}));

        f.recorder->permissionReply = FakeMicrophoneRecorder::Reply::fail;
        try {
            await(f.platform->status());
            QFAIL("no error");
        } catch (const RecordingException &error) {
            // The recorder's own error text is kept as the cause, behind a general code and
            // message.
            QCOMPARE(error.code(), RecordingErrorCode::unknown);
            QCOMPARE(error.message(), u"Could not read recording permission status."_s);
            QCOMPARE(error.cause(), u"the permission query failed"_s);
        }
    }

    // The refusals run on one platform in turn, which also shows that a refused start does not
    // block the next one.
    void startRefusals()
    {
        CaptureFixture f;
        f.recorder->permission = false;
        try {
            await(f.platform->start(RecordingInputDevice::systemDefault()));
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::permissionDenied);
            QCOMPARE(error.message(), u"Microphone permission is required."_s);
        }
        f.recorder->permission = true;
        f.recorder->pcm16Supported = false;
        try {
            await(f.platform->start(RecordingInputDevice::systemDefault()));
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::unsupportedEncoder);
        }
        f.recorder->pcm16Supported = true;
        // This start succeeds and is left running, so that the next one meets an active take.
        await(f.platform->start({u"usb-1"_s, u"USB Mic"_s, false}));
        QCOMPARE(f.recorder->lastSettings->device, (AudioInputInfo{u"usb-1"_s, u"USB Mic"_s}));
        QCOMPARE(f.recorder->lastSettings->bufferSize, 4096);
        QCOMPARE(f.recorder->lastSettings->sampleRate, 44100);
        try {
            await(f.platform->start(RecordingInputDevice::systemDefault()));
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::recordingAlreadyActive);
        }
        // The refused second start must not end the take already running.
        QVERIFY(f.platform->isRecording());
    }

    void aFailedStartLeavesNoFile()
    {
        CaptureFixture f;
        f.recorder->startFailure = u"device busy"_s;
        // The recorder's failure reaches the caller, and the platform is left idle with no file
        // behind.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(f.platform->start(
                                                         RecordingInputDevice::systemDefault())));
        QVERIFY(!f.platform->isRecording());
        QCOMPARE(f.takeFiles(), QStringList());
    }

    void cancelDropsTheTakeAndItsFile()
    {
        CaptureFixture f;
        QSignalSpy waveforms(f.platform.get(), &RecordingPlatform::waveformChanged);
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({1, 2, 3}));
        QCOMPARE(f.takeFiles().size(), 1);
        await(f.platform->cancel());
        QCOMPARE(f.takeFiles(), QStringList());
        // One signal came from the push and one from the cancel. The last carries an empty list,
        // which clears the drawn waveform.
        QCOMPARE(waveforms.size(), 2);
        QCOMPARE(waveforms.last().first().value<QList<double>>(), QList<double>());
        // The clock has not moved, so this take gets the same file name as the cancelled one.
        // Finding just the 9 shows that nothing of the old take is left.
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        f.recorder->push(pcm16({9}));
        const RecordingDraft draft = await(f.platform->stop());
        QCOMPARE(WavEncoder::extractPcmBytes(readFile(draft.storage.path)),
                 QByteArrayView(pcm16({9})));
    }

    void theTakeIsOnDiskWhileItIsRecorded()
    {
        CaptureFixture f;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        const QString path = QDir(f.dir.path()).filePath(f.takeFiles().value(0));
        // Each pass pushes 4,410 samples, a tenth of a second of audio, and moves the clock by as
        // much, so both reach three seconds together.
        for (int i = 0; i < 30; ++i) {
            f.recorder->push(constantPcm16(4410, 100));
            f.clock.advance(100ms);
        }
        // Every byte is on disk; the header counts all but the last half second at most.
        const QByteArray onDisk = readFile(path);
        // A 44-byte header and 30 chunks of 4,410 two-byte samples: 44 + 264,600 = 264,644 bytes.
        QCOMPARE(onDisk.size(), 44 + 30 * 8820);
        const auto metadata = WavEncoder::readMetadata(onDisk);
        QVERIFY(metadata);
        QVERIFY(metadata->duration >= 2500ms);
    }

    void aCrashWhileRecordingLeavesAReadableTake()
    {
        QTemporaryDir folder;
        QProcess helper;
        helper.start(
            QStringLiteral(MELODECK_BINARY_DIR "/tests/features/song_recordings/recording_helper"),
            {folder.path()});
        QVERIFY(helper.waitForStarted());
        // The helper prints its line once the start has completed, so the time measured below is
        // spent recording.
        QTRY_VERIFY_WITH_TIMEOUT(helper.canReadLine(), 10000);
        QCOMPARE(helper.readLine().trimmed(), QByteArray("recording"));
        QElapsedTimer recorded;
        recorded.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorded.elapsed() >= 3000, 5000);
        // kill() leaves the helper no chance to finish the file, so what is read next is what was
        // written during the take.
        helper.kill();
        QVERIFY(helper.waitForFinished());
        const QStringList takes =
            QDir(folder.path()).entryList({u"melodeck-recording-*.wav"_s}, QDir::Files);
        QCOMPARE(takes.size(), 1);
        const auto metadata = WavEncoder::readMetadata(readFile(folder.filePath(takes.first())));
        QVERIFY(metadata);
        // About three seconds were recorded. Asking for two leaves room for audio the header did
        // not count yet and for uneven timing.
        QVERIFY2(metadata->duration >= 2s, qPrintable(QString::number(metadata->duration.count())));
    }

    void aBusyUiThreadLosesNoSample()
    {
        CaptureFixture f;
        f.recorder->realTime = true;
        await(f.platform->start(RecordingInputDevice::systemDefault()));
        QElapsedTimer wall;
        wall.start();
        qint64 blockedUntil = 0;
        // blockedUntil is the next second that still owes a pause. At 0 ms, 0 >= 0 holds, so the
        // thread sleeps and the value becomes 1; the next sleep comes once 1,000 ms have passed.
        while (wall.elapsed() < 10000) {
            // A quarter of every second the UI thread does nothing else.
            if (wall.elapsed() / 1000 >= blockedUntil) {
                ++blockedUntil;
                QThread::msleep(250);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const RecordingDraft draft = await(f.platform->stop());
        // Kept in a variable because the view taken from it below does not own its bytes.
        const QByteArray wav = readFile(draft.storage.path);
        const QByteArrayView pcm = WavEncoder::extractPcmBytes(wav);
        const qint64 samples = pcm.size() / 2;
        // Ten seconds would give 441,000 samples. The limit of 396,900 allows a second for
        // starting and stopping; gaps are found by the loop below.
        QVERIFY2(samples >= 9 * 44100, qPrintable(QString::number(samples)));
        for (qint64 i = 0; i < samples; ++i) {
            // The expected samples count from 1 to 30,000 and start again: index 29,999 gives
            // 30,000 and index 30,000 gives 1. They fit in 16 bits and are never zero, so no
            // leading sample is cut as silence, and a dropped chunk would shift the values after
            // it.
            const qint16 expected = qint16(i % 30000 + 1);
            if (qFromLittleEndian<qint16>(pcm.data() + 2 * i) != expected)
                QFAIL(qPrintable(u"sample %1 is out of order"_s.arg(i)));
        }
    }
};

// The QCoreApplication made here provides the event loop that the polling checks and the helper
// process rely on.
QTEST_GUILESS_MAIN(RecordingCaptureTest)
#include "test_recording_capture.moc"
