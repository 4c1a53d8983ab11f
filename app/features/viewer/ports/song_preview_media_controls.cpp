/*
 * Registers the default recordings factory, which ignores the viewer it is given, logs a debug
 * message and returns the base controls, so callers get a usable object instead of null.
 */
#include "features/viewer/ports/song_preview_media_controls.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SongPreviewMediaControlsFactory> songPreviewMediaControlsProvider{
    u"songPreviewMediaControlsProvider"_s, [](Ref &) -> SongPreviewMediaControlsFactory {
        return [](ProviderContainer &, const SongPreviewNotifierArgs &, SongPreviewMediaHost &) {
            qDebug("Song viewer: the recordings area is not linked in this registry; no media "
                   "player.");
            return std::make_shared<SongPreviewMediaControls>();
        };
    }};

} // namespace melodeck
