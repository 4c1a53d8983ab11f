#pragma once

#include <QString>

namespace melodeck {

// Where the viewer runs: a pushed page, a workspace pane (the overlay or the set-list
// workspace) or the full-screen performance layout.
enum class SongPreviewHostMode { route, pane, performance };

// "route", "pane" or "performance"; anything else is a route.
inline SongPreviewHostMode songPreviewHostModeFromName(const QString &name)
{
    if (name == QLatin1String("pane"))
        return SongPreviewHostMode::pane;
    if (name == QLatin1String("performance"))
        return SongPreviewHostMode::performance;
    return SongPreviewHostMode::route;
}

} // namespace melodeck
