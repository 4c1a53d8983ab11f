#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// The viewer's compact recorder and players as the recordings area provides them. Until
// that area fills it, there is no recorder and no player and nothing to discard.
class SongPreviewRecorder
{
public:
    virtual ~SongPreviewRecorder() = default;

    virtual bool hasRecorder() const { return false; }
    virtual bool hasPlayer() const { return false; }
    // A take is being prepared or recorded.
    virtual bool hasActiveCompactRecording() const { return false; }
    // A finished take has not been saved.
    virtual bool hasUnsavedTake() const { return false; }
    // Asks before a running take is dropped; false when the user keeps it. Otherwise
    // clears the recorder and answers true.
    virtual QCoro::Task<bool> cancelCompactRecordingPanel() { co_return true; }
    // Back to idle: a running take is cancelled, an unsaved one discarded.
    virtual void resetCompactRecording() {}
};

extern const Provider<std::shared_ptr<SongPreviewRecorder>> songPreviewRecorderProvider;

} // namespace melodeck
