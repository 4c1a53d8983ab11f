#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace melodeck {

class MicrophonePermission;
class CaptureWorker;

// An audio input as the system lists it.
struct AudioInputInfo
{
    QString id;
    QString label;

    bool operator==(const AudioInputInfo &) const = default;
};

// What a PCM stream is opened with. Samples are signed 16-bit little-endian.
struct PcmStreamSettings
{
    enum class OnInterruption { pause };

    int sampleRate = 44100;
    int channels = 1;
    int bitRate = 128000;
    // None: the system's default input.
    std::optional<AudioInputInfo> device;
    bool autoGain = false;
    bool echoCancel = false;
    bool noiseSuppress = false;
    // The size of every chunk but the last.
    int bufferSize = 4096;
    OnInterruption onInterruption = OnInterruption::pause;
};

// A microphone, one take at a time: permission, inputs and a PCM stream. Chunks arrive on the
// owner's thread in the order they were captured; `streamEnded` follows the last one after a
// stop. An error during the stream is reported and the stream goes on.
class MicrophoneRecorder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<bool> hasPermission(bool askUser) = 0;
    virtual QCoro::Task<bool> isPcm16StreamSupported() = 0;
    virtual QCoro::Task<QList<AudioInputInfo>> listInputDevices() = 0;
    // Answers once the stream is ready; a stream that cannot open throws.
    virtual QCoro::Task<> startPcmStream(PcmStreamSettings settings) = 0;
    // Ends the stream after what was captured so far.
    virtual QCoro::Task<> stop() = 0;
    // Ends the stream and drops what was not delivered yet.
    virtual QCoro::Task<> cancel() = 0;

Q_SIGNALS:
    void pcmChunk(const QByteArray &chunk);
    void streamFailed(const QString &message);
    void streamEnded();
};

using MicrophoneRecorderFactory = std::function<std::unique_ptr<MicrophoneRecorder>()>;

// The system's audio inputs through Qt Multimedia. Capture runs on a thread of its own that
// reads the device and queues 4,096-byte chunks to the owner's thread, so a busy owner thread
// delays chunks but never loses them.
class QtMicrophoneRecorder final : public MicrophoneRecorder
{
    Q_OBJECT
public:
    explicit QtMicrophoneRecorder(std::shared_ptr<MicrophonePermission> permission,
                                  QObject *parent = nullptr);
    ~QtMicrophoneRecorder() override;

    QCoro::Task<bool> hasPermission(bool askUser) override;
    QCoro::Task<bool> isPcm16StreamSupported() override;
    QCoro::Task<QList<AudioInputInfo>> listInputDevices() override;
    QCoro::Task<> startPcmStream(PcmStreamSettings settings) override;
    QCoro::Task<> stop() override;
    QCoro::Task<> cancel() override;

private:
    std::shared_ptr<MicrophonePermission> m_permission;
    std::unique_ptr<QThread> m_thread;
    CaptureWorker *m_worker = nullptr;
    // Answers a start still waiting for the capture thread when the recorder goes.
    std::function<void()> m_abortStart;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
