#include "features/songbooks/songbooks_overrides.h"

#include "features/library/library_slots.h"
#include "registry/provider_container.h"
#include "shell/ports/songbook_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl songbooksScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Songbooks/"_s + name + u".qml"_s);
}

std::vector<Override> songbooksProviderOverrides()
{
    SongbookScreensPort port;
    port.tab = {songbooksScreenUrl(u"SongbooksWorkspaceScreen"_s),
                songbooksScreenUrl(u"SongbooksScreen"_s)};
    port.songbookScreen = songbooksScreenUrl(u"SongbookScreen"_s);
    return {
        songbookScreensPortProvider.overrideWithValue(port),
        songbookCoverIconProvider.overrideWithValue(songbooksScreenUrl(u"SongbookCoverIcon"_s))};
}

} // namespace melodeck
