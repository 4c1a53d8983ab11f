#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The song viewer as the shell reaches it: a full-page route pushed with `songId`.
struct SongViewerPort
{
    QUrl songScreen = shellScreenUrl(QStringLiteral("SongViewerPlaceholder"));
};

extern const Provider<SongViewerPort> songViewerPortProvider;

} // namespace melodeck
