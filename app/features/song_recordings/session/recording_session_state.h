#pragma once

#include "features/song_recordings/capture/recording_platform.h"
#include "features/song_recordings/domain/recording_draft.h"
#include "features/song_recordings/domain/recording_exception.h"
#include "features/song_recordings/domain/recording_input_device.h"

#include <QList>

#include <optional>

namespace melodeck {

enum class RecordingSessionPhase {
    idle,
    checking,
    // Counted as busy; no operation of the session enters it.
    preparing,
    recording,
    stopping,
    preview,
    cancelling,
    error,
};

// Checking, preparing, recording, stopping and cancelling: a take is being made or ended.
bool isBusyRecordingPhase(RecordingSessionPhase phase);

struct RecordingSessionState
{
    RecordingSessionPhase phase = RecordingSessionPhase::idle;
    // The status found by the last successful start.
    std::optional<RecordingPlatformStatus> platformStatus;
    RecordingInputDevice selectedInput = RecordingInputDevice::systemDefault();
    std::optional<RecordingDraft> draft;
    QList<double> liveWaveform;
    Microseconds recordingDuration{0};
    std::optional<RecordingException> error;

    // A busy phase, or a take not saved yet: an update must wait.
    bool isBusy() const { return isBusyRecordingPhase(phase) || draft.has_value(); }
    // Back to the start, keeping the input and the platform status.
    RecordingSessionState initial() const
    {
        RecordingSessionState next;
        next.selectedInput = selectedInput;
        next.platformStatus = platformStatus;
        return next;
    }

    bool operator==(const RecordingSessionState &) const = default;
};

} // namespace melodeck
