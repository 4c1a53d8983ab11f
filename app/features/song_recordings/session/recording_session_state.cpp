/*
 * Splits the phases into busy and settled ones; with no default label, a compiler that checks enum
 * switches can point out a new phase that nobody has sorted yet.
 */
#include "features/song_recordings/session/recording_session_state.h"

namespace melodeck {

bool isBusyRecordingPhase(RecordingSessionPhase phase)
{
    switch (phase) {
    case RecordingSessionPhase::checking:
    case RecordingSessionPhase::preparing:
    case RecordingSessionPhase::recording:
    case RecordingSessionPhase::stopping:
    case RecordingSessionPhase::cancelling:
        return true;
    case RecordingSessionPhase::idle:
    case RecordingSessionPhase::preview:
    case RecordingSessionPhase::error:
        break;
    }
    return false;
}

} // namespace melodeck
