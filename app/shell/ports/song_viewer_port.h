#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The song viewer as the shell reaches it: a full-page route pushed with `songId`, and from
// the song lists also `song` and `contextSongs` (records as variants), `contextSongIds`,
// `setlistSongIds`, `hostMode` ("route") and `songEditedHandler` (an object whose
// `call(songId)` runs after the song was edited from the viewer).
struct SongViewerPort
{
    QUrl songScreen = shellScreenUrl(QStringLiteral("SongViewerPlaceholder"));
};

extern const Provider<SongViewerPort> songViewerPortProvider;

} // namespace melodeck
