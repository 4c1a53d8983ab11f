#pragma once

#include "features/viewer/song_preview_notifier_args.h"
#include "registry/provider.h"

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
};

using SongPreviewMediaControlsFactory = std::function<std::shared_ptr<SongPreviewMediaControls>(
    ProviderContainer &, const SongPreviewNotifierArgs &)>;

extern const Provider<SongPreviewMediaControlsFactory> songPreviewMediaControlsProvider;

} // namespace melodeck
