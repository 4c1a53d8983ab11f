#pragma once

#include "features/song_recordings/domain/recording_draft.h"
#include "features/song_recordings/domain/recording_input_device.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

namespace melodeck {

enum class RecordingPermissionState { enabled, notDetermined, denied, blocked, restricted };

// What the platform can tell without asking the user.
struct RecordingPlatformStatus
{
    RecordingPermissionState permission = RecordingPermissionState::notDetermined;
    QList<RecordingInputDevice> inputDevices;
    bool inputListingFailed = false;
    bool dependenciesUnavailable = false;

    bool operator==(const RecordingPlatformStatus &) const = default;
};

// How the recording session reaches the microphone: permission, inputs, and one take at a time
// from start to a stop (a draft) or a cancel. Failures are RecordingExceptions, except the
// recorder's own failure to open a stream and file errors at stop, which come as they are.
class RecordingPlatform : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<RecordingPlatformStatus> status() = 0;
    // enabled or denied.
    virtual QCoro::Task<RecordingPermissionState> requestPermission() = 0;
    virtual QCoro::Task<QList<RecordingInputDevice>> listInputDevices() = 0;
    virtual QCoro::Task<> start(RecordingInputDevice input) = 0;
    virtual QCoro::Task<RecordingDraft> stop() = 0;
    virtual QCoro::Task<> cancel() = 0;

Q_SIGNALS:
    // The waveform of the take so far; an empty list when a take starts and when it is cancelled.
    void waveformChanged(const QList<double> &bars);
};

} // namespace melodeck
