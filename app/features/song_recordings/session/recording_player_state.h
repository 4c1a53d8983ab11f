#pragma once

#include "features/song_recordings/domain/recording_draft.h"
#include "models/api/recording_response.h"

#include <QString>

#include <optional>

namespace melodeck {

enum class RecordingPlayerStatus { idle, loading, ready, playing, completed, error };
enum class RecordingPlayerSourceType { draft, savedRecording };

// What a recording player shows. Positions and durations have microsecond resolution.
struct RecordingPlayerState
{
    RecordingPlayerStatus status = RecordingPlayerStatus::idle;
    // None: nothing is loaded.
    std::optional<RecordingPlayerSourceType> sourceType;
    std::optional<RecordingResponse> recording;
    std::optional<RecordingDraft> draft;
    Microseconds position{0};
    Microseconds duration{0};
    // Why loading failed.
    std::optional<QString> error;

    RecordingPlayerState withStatus(RecordingPlayerStatus next) const
    {
        RecordingPlayerState copy = *this;
        copy.status = next;
        return copy;
    }
};

} // namespace melodeck
