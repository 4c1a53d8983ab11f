#pragma once

#include "async/clock.h"
#include "features/song_recordings/capture/capture_diagnostics.h"
#include "features/song_recordings/capture/recording_platform.h"
#include "features/song_recordings/capture/take_file.h"

#include <QByteArray>
#include <QMetaObject>

#include <memory>
#include <optional>

namespace melodeck {

class Clock;
class MicrophoneRecorder;
class StreamDone;

// The recording platform over the system's microphone recorder. A take is captured as 16-bit
// PCM at 44.1 kHz mono, kept in memory and appended to its file
// ("melodeck-recording-<start µs>.wav" in the folder) as it comes; at stop its leading silence
// is cut and the finished WAV, its waveform and the write run off the UI thread.
class RecordRecordingPlatform final : public RecordingPlatform
{
    Q_OBJECT
public:
    static constexpr Milliseconds kStreamEndWait{900};
    // Twice a second, so a take cut off at any moment keeps all but its last half second.
    static constexpr Milliseconds kHeaderInterval{500};

    RecordRecordingPlatform(std::unique_ptr<MicrophoneRecorder> recorder, Clock &clock,
                            QString folder, bool dependenciesUnavailable = false);
    // Cancels a running take and releases the recorder.
    ~RecordRecordingPlatform() override;

    QCoro::Task<RecordingPlatformStatus> status() override;
    QCoro::Task<RecordingPermissionState> requestPermission() override;
    QCoro::Task<QList<RecordingInputDevice>> listInputDevices() override;
    QCoro::Task<> start(RecordingInputDevice input) override;
    QCoro::Task<RecordingDraft> stop() override;
    QCoro::Task<> cancel() override;

    bool isRecording() const { return m_recording; }

private:
    void handlePcmChunk(const QByteArray &chunk);
    void subscribe();
    void unsubscribe();
    QCoro::Task<> waitForStreamToFinish();
    void clearTake();
    QString takePath(qint64 startMicros) const;

    std::unique_ptr<MicrophoneRecorder> m_recorder;
    Clock &m_clock;
    QString m_folder;
    bool m_dependenciesUnavailable;

    bool m_recording = false;
    quint64 m_takeGeneration = 0;
    QByteArray m_buffer;
    std::optional<qint64> m_startMicros;
    QList<QMetaObject::Connection> m_subscription;
    std::shared_ptr<StreamDone> m_streamDone;
    CaptureDiagnostics m_diagnostics;
    TakeFile m_takeFile;
    qint64 m_lastHeaderMs = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
