#pragma once

#include "features/viewer/song_preview_notifier_args.h"
#include "features/viewer/tools_panel_form.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QColor>
#include <QCoroTask>
#include <QUrl>

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace melodeck {

class ProviderContainer;

// What one viewer hands its recordings layer: whether it is still shown, the song its
// temporary files are named after, its bottom area and tools panels, the songs it was
// opened with, its accent and whether it is phone sized.
class SongPreviewMediaHost
{
public:
    virtual ~SongPreviewMediaHost() = default;

    virtual bool isMediaHostMounted() const = 0;
    virtual qint64 mediaCurrentSongId() const = 0;
    // The song on screen, once loaded.
    virtual std::optional<SongResponse> mediaShownSong() const = 0;
    // What the bottom area shows (`recording` the recorder, `recordings` a player).
    virtual std::optional<BottomControlsPanel> mediaBottomPanel() const = 0;
    // Sets what the bottom area shows, none to clear it, and rebuilds.
    virtual void setMediaBottomPanel(std::optional<BottomControlsPanel> panel) = 0;
    // The tools panel open in the side, tablet or bottom surface.
    virtual std::optional<BottomControlsPanel> mediaToolsPanel() const = 0;
    virtual ToolsPanelForm mediaToolsForm() const = 0;
    // Opens the recorder in the bottom area, or cancels it when it is open.
    virtual void toggleBottomPanel() = 0;
    // Closes the tools panel keeping what it changed, or dropping it.
    virtual void clearWideToolsPanel() = 0;
    virtual void cancelWideToolsPanel() = 0;
    // The recordings panel as the toolbar opens it (a toggle in every surface).
    virtual QString openRecordingsTool() = 0;
    // Stores the song the viewer was opened with (after a reference link was saved).
    virtual void storeInitialSong(const SongResponse &song) = 0;
    virtual QColor mediaAccentColor() const = 0;
    virtual bool isMediaPhoneSized() const = 0;
};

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
    // The bottom area is being cleared while it shows a player: the saved recording stops
    // and the reference link is dropped.
    virtual void bottomPlayerClosing() {}
    // The recordings tool opens or closes: the song's list loads again.
    virtual void recordingsToolRequested(qint64 songId) { Q_UNUSED(songId); }
    // The viewer moved to another song: the reference player closes.
    virtual void songChanged() {}
    // The room the phone viewer's bottom bars keep above the upload strip.
    virtual qreal uploadLift() const { return 0; }

    // What the viewer's QML shows of the layer: the object its views bind to (as `media`),
    // the recorder row, the recordings tool's content and the bottom area's player; empty
    // addresses show nothing.
    virtual QObject *qmlObject() { return nullptr; }
    virtual QUrl recorderRow() const { return {}; }
    virtual QUrl recordingsToolContent() const { return {}; }
    virtual QUrl bottomSlot() const { return {}; }
};

using SongPreviewMediaControlsFactory = std::function<std::shared_ptr<SongPreviewMediaControls>(
    ProviderContainer &, const SongPreviewNotifierArgs &, SongPreviewMediaHost &)>;

extern const Provider<SongPreviewMediaControlsFactory> songPreviewMediaControlsProvider;

} // namespace melodeck
