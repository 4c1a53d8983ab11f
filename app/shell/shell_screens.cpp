/*
 * Looks up the container registered for the QML engine that owns this singleton and reads the
 * ports from it, so an area's override decides which address the shell embeds. Without a container
 * the getters return plain fallback values.
 */
#include "shell/shell_screens.h"

#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/ports/organization_screens_port.h"
#include "shell/ports/songbook_screens_port.h"

#include <QQmlEngine>

namespace melodeck {

ProviderContainer *ShellScreens::container() const
{
    return containerForEngine(qmlEngine(this));
}

QUrl ShellScreens::organizationsSection() const
{
    ProviderContainer *c = container();
    return c ? c->read(organizationScreensPortProvider).organizationsSection : QUrl();
}

QUrl ShellScreens::songbookCoverCard() const
{
    ProviderContainer *c = container();
    // A default-built port still names the placeholder card, so the embedding view gets an address
    // and not an empty URL.
    return c ? c->read(songbookScreensPortProvider).coverCard : SongbookScreensPort().coverCard;
}

QUrl ShellScreens::songbookCoverIcon() const
{
    ProviderContainer *c = container();
    return c ? c->read(songbookScreensPortProvider).coverIcon : SongbookScreensPort().coverIcon;
}

QUrl ShellScreens::createSongbookDialog() const
{
    ProviderContainer *c = container();
    return c ? c->read(songbookScreensPortProvider).createSongbookDialog : QUrl();
}

QStringList ShellScreens::songbookCoverPalette() const
{
    ProviderContainer *c = container();
    return c ? c->read(songbookScreensPortProvider).coverPalette : QStringList();
}

} // namespace melodeck
