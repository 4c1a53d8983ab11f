/*
 * Stands in for the recording platform so that tests can drive a recorder without a microphone. A
 * test sets the public fields before a call; each method first adds its name to calls and then
 * returns, throws or waits as those fields say.
 */
#pragma once

#include "features/song_recordings/capture/recording_platform.h"
#include "features/song_recordings/domain/recording_exception.h"

#include <QCoroSignal>
#include <QStringList>

#include <optional>

namespace melodeck::test {

// A capture platform a test scripts: the status, the permission answer, the inputs, and what
// start and stop do (a draft, a failure, or holding until `release`). It records its calls.
class FakeRecordingPlatform final : public RecordingPlatform
{
    Q_OBJECT
public:
    RecordingPlatformStatus currentStatus{RecordingPermissionState::enabled, {}, false, false};
    RecordingPermissionState requestAnswer = RecordingPermissionState::enabled;
    QList<RecordingInputDevice> listed;
    // Read after the hold, so a test can still set it while start is waiting and before it calls
    // release.
    std::optional<RecordingException> startFailure;
    bool holdStart = false;
    RecordingDraft draft = defaultDraft();
    std::optional<RecordingException> stopFailure;
    // Entries are added before a failure is thrown, so failed calls are listed too.
    QStringList calls;

    // Fills in a plausible draft, about 1.23 seconds long with 72 equal waveform values. No file
    // is created at the path.
    static RecordingDraft defaultDraft()
    {
        RecordingDraft draft;
        draft.storage.path = QStringLiteral("/tmp/melodeck-recording-1.wav");
        draft.fileName = QStringLiteral("melodeck-recording-1.wav");
        draft.duration = Microseconds(1'234'567);
        draft.waveform = QList<double>(72, 0.5);
        return draft;
    }

    QCoro::Task<RecordingPlatformStatus> status() override
    {
        calls << QStringLiteral("status");
        co_return RecordingPlatformStatus(currentStatus); // a copy: QCoro moves what it returns
    }
    QCoro::Task<RecordingPermissionState> requestPermission() override
    {
        calls << QStringLiteral("requestPermission");
        co_return requestAnswer;
    }
    QCoro::Task<QList<RecordingInputDevice>> listInputDevices() override
    {
        calls << QStringLiteral("listInputDevices");
        // Copied for the same reason as in status: listed must survive for the next call.
        co_return QList<RecordingInputDevice>(listed);
    }
    QCoro::Task<> start(RecordingInputDevice input) override
    {
        // An input without an id is logged as "start:system".
        calls << QStringLiteral("start:") + input.id.value_or(QStringLiteral("system"));
        // The signal is not remembered: a release before start has reached this wait is lost, and
        // start stays held.
        if (holdStart)
            co_await qCoro(this, &FakeRecordingPlatform::released);
        if (startFailure)
            throw *startFailure;
        // Listeners get an empty waveform on a successful start, before the task completes.
        Q_EMIT waveformChanged({});
    }
    QCoro::Task<RecordingDraft> stop() override
    {
        calls << QStringLiteral("stop");
        if (stopFailure)
            throw *stopFailure;
        co_return RecordingDraft(draft);
    }
    QCoro::Task<> cancel() override
    {
        calls << QStringLiteral("cancel");
        co_return;
    }
    void release() { Q_EMIT released(); }

Q_SIGNALS:
    void released();
};

} // namespace melodeck::test
