#pragma once

#include "microphone/microphone_recorder.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

namespace melodeck::test {

class RealTimePcmSource;

// A microphone a test scripts. Each query answers its value, throws its failure, or never
// answers (`Reply::never`, until the test calls `releaseAnswers`). The stream is the test's:
// `push` delivers a chunk, `failStream` and `endStream` report; by default a stop ends the
// stream at once. With `realTime` set the stream is a thread of its own that makes 4,096-byte
// chunks of numbered samples (1, 2, … 30000, 1, …) as fast as a real microphone.
class FakeMicrophoneRecorder final : public MicrophoneRecorder
{
    Q_OBJECT
public:
    enum class Reply { answer, fail, never };

    bool permission = true;
    Reply permissionReply = Reply::answer;
    bool requestAnswer = true;
    Reply requestReply = Reply::answer;
    bool pcm16Supported = true;
    QList<AudioInputInfo> devices;
    Reply devicesReply = Reply::answer;
    std::optional<QString> startFailure;
    bool endsOnStop = true;
    bool realTime = false;

    QStringList calls;
    std::optional<PcmStreamSettings> lastSettings;

    FakeMicrophoneRecorder();
    ~FakeMicrophoneRecorder() override;

    QCoro::Task<bool> hasPermission(bool askUser) override;
    QCoro::Task<bool> isPcm16StreamSupported() override;
    QCoro::Task<QList<AudioInputInfo>> listInputDevices() override;
    QCoro::Task<> startPcmStream(PcmStreamSettings settings) override;
    QCoro::Task<> stop() override;
    QCoro::Task<> cancel() override;

    void push(const QByteArray &chunk) { Q_EMIT pcmChunk(chunk); }
    void failStream(const QString &message) { Q_EMIT streamFailed(message); }
    void endStream() { Q_EMIT streamEnded(); }
    void releaseAnswers() { Q_EMIT answersReleased(); }

Q_SIGNALS:
    void answersReleased();

private:
    QCoro::Task<> replyOrWait(Reply reply, const char *failure);
    void stopRealTimeSource();

    std::unique_ptr<RealTimePcmSource> m_source;
};

// Makes scripted recorders and keeps them for the test; `prepare` scripts each new one.
class FakeMicrophoneRecorderFactory
{
public:
    std::function<void(FakeMicrophoneRecorder &)> prepare;

    MicrophoneRecorderFactory factory()
    {
        return [this] {
            auto recorder = std::make_unique<FakeMicrophoneRecorder>();
            if (prepare)
                prepare(*recorder);
            m_recorders.append(recorder.get());
            return std::unique_ptr<MicrophoneRecorder>(std::move(recorder));
        };
    }
    const QList<QPointer<FakeMicrophoneRecorder>> &recorders() const { return m_recorders; }
    FakeMicrophoneRecorder *last() const
    {
        return m_recorders.isEmpty() ? nullptr : m_recorders.last().data();
    }

private:
    QList<QPointer<FakeMicrophoneRecorder>> m_recorders;
};

} // namespace melodeck::test
