#pragma once

#include "features/viewer/song_preview_notifier_args.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <QtGlobal>

#include <functional>
#include <memory>

namespace melodeck {

class ProviderContainer;

// The recordings and reference media of one viewer. Until the recordings area overrides
// songPreviewMediaControlsProvider, nothing plays and nothing takes room below the lyrics.
class SongPreviewMediaControls
{
public:
    virtual ~SongPreviewMediaControls() = default;

    // A saved recording or a reference link is loaded in the bottom area.
    virtual bool hasActiveMediaPlayer() const { return false; }
    // The height an open embedded reference player takes below the lyrics; 0 without one.
    virtual qreal embeddedReferenceHeight() const { return 0; }
    // The song's recordings can be shown (the toolbar's recordings tool).
    virtual bool hasRecordingsTool() const { return false; }
    // The compact recorder prepares or records a take.
    virtual bool hasActiveCompactRecording() const { return false; }
    // A finished take has not been saved.
    virtual bool hasUnsavedTake() const { return false; }
    // Asks before a running or unsaved take is dropped; false when the user keeps it.
    // Otherwise clears the recorder and answers true.
    virtual QCoro::Task<bool> cancelCompactRecordingPanel() { co_return true; }
    // Back to idle: a running take is cancelled, an unsaved one discarded.
    virtual void resetCompactRecording() {}
};

using SongPreviewMediaControlsFactory = std::function<std::shared_ptr<SongPreviewMediaControls>(
    ProviderContainer &, const SongPreviewNotifierArgs &)>;

extern const Provider<SongPreviewMediaControlsFactory> songPreviewMediaControlsProvider;

} // namespace melodeck
