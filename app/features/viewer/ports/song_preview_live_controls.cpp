#include "features/viewer/ports/song_preview_live_controls.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SongPreviewLiveControlsFactory> songPreviewLiveControlsProvider{
    u"songPreviewLiveControlsProvider"_s, [](Ref &) -> SongPreviewLiveControlsFactory {
        return [](ProviderContainer &, const SongPreviewNotifierArgs &) {
            qDebug("Song viewer: the live sessions area is coming; no live session.");
            return std::make_shared<SongPreviewLiveControls>();
        };
    }};

} // namespace melodeck
