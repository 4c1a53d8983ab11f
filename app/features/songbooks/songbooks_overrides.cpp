/*
 * Builds the provider overrides that tell the shell and the library which QML files and cover
 * colours the songbook feature supplies. The shell gets them together in one port, and the
 * library's cover icon has an override of its own.
 */
#include "features/songbooks/songbooks_overrides.h"

#include "features/library/library_slots.h"
#include "features/songbooks/rules/songbook_cover_colors.h"
#include "registry/provider_container.h"
#include "shell/ports/songbook_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl songbooksScreenUrl(const QString &name)
{
    // Only assembles the address; a misspelt name shows up when the file is loaded, not here.
    return QUrl(u"qrc:/Melodeck/Songbooks/"_s + name + u".qml"_s);
}

std::vector<Override> songbooksProviderOverrides()
{
    SongbookScreensPort port;
    port.tab = {songbooksScreenUrl(u"SongbooksWorkspaceScreen"_s),
                songbooksScreenUrl(u"SongbooksScreen"_s)};
    port.songbookScreen = songbooksScreenUrl(u"SongbookScreen"_s);
    port.coverCard = songbooksScreenUrl(u"SongbookCoverCard"_s);
    port.coverIcon = songbooksScreenUrl(u"SongbookCoverIcon"_s);
    port.createSongbookDialog = songbooksScreenUrl(u"CreateEditSongbookDialog"_s);
    // Only the colour values go over, in the picker's order, without their name keys.
    for (const SongbookCoverColorOption &option : songbookCoverColorOptions())
        port.coverPalette.append(option.value);
    return {
        songbookScreensPortProvider.overrideWithValue(port),
        songbookCoverIconProvider.overrideWithValue(songbooksScreenUrl(u"SongbookCoverIcon"_s))};
}

} // namespace melodeck
