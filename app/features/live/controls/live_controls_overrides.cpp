/*
 * Builds the registry override that hands songPreviewLiveControlsProvider the factory made by
 * liveViewerSessionFactory().
 */
#include "features/live/controls/live_controls_overrides.h"

#include "features/live/controls/live_viewer_session.h"

namespace melodeck {

std::vector<Override> liveControlsProviderOverrides()
{
    return {songPreviewLiveControlsProvider.overrideWithValue(liveViewerSessionFactory())};
}

} // namespace melodeck
