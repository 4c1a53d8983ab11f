/*
 * Plugs the songs screens into the shell by overriding its song screens port with a filled-in
 * value.
 */
#include "features/songs/songs_overrides.h"

#include "features/songs/add_song_dialog_flow.h"
#include "registry/provider_container.h"
#include "shell/ports/song_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QUrl songsScreenUrl(const QString &name)
{
    // "SongsScreen" gives qrc:/Melodeck/Songs/SongsScreen.qml, so the name must match the QML file
    // exactly, case included.
    return QUrl(u"qrc:/Melodeck/Songs/%1.qml"_s.arg(name));
}

} // namespace

std::vector<Override> songsProviderOverrides()
{
    SongScreensPort port;
    port.tab = {songsScreenUrl(u"SongsWorkspaceScreen"_s), songsScreenUrl(u"SongsScreen"_s)};
    port.showAddSongDialog = showAddSongDialogOnRoot;
    return {songScreensPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
