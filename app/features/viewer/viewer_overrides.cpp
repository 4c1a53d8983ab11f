/*
 * Points the shell's song viewer port at the QML page of the song preview, through a single
 * provider override.
 */
#include "features/viewer/viewer_overrides.h"

#include "shell/ports/song_viewer_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> viewerProviderOverrides()
{
    SongViewerPort port;
    port.songScreen = QUrl(u"qrc:/Melodeck/Viewer/SongPreviewScreen.qml"_s);
    return {songViewerPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
