#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QStringList>

namespace melodeck {

// The songbook screens as the shell reaches them.
//
// Tab 3, large: `selectionResetSignal`, `externalSelectionSignal`, `pendingSongbook` (the
// record as a QVariant holding a SongbookResponse, invalid for none).
// Tab 3, phone: `selectionResetSignal`, `externalSelectionSignal`.
// One songbook is pushed with `songbookId` and `songbook` (QVariant, as above).
struct SongbookScreensPort
{
    TabScreens tab{shellScreenUrl(QStringLiteral("SongbooksWorkspacePlaceholder")),
                   shellScreenUrl(QStringLiteral("SongbooksPlaceholder"))};
    QUrl songbookScreen = shellScreenUrl(QStringLiteral("SongbookScreenPlaceholder"));

    // What the homes draw and open of the songbooks. Until the songbook screens fill them the
    // cover and the icon draw nothing, the create dialog is empty (the homes leave their
    // create action out) and the palette is empty (the default cover colour is used).
    // Cover card: `title`, `coverIcon`, `coverColor`, `coverImageUrl`, `organizationName`,
    // `footer` (Component), `tapHandler`, `longPressHandler`, `isSelectionMode`,
    // `isSelectable`, `isSelected`; the homes leave selection off.
    QUrl coverCard = shellScreenUrl(QStringLiteral("SongbookCoverCardPlaceholder"));
    // Cover icon: `iconName`, `size`, `color`.
    QUrl coverIcon = shellScreenUrl(QStringLiteral("SongbookCoverIconPlaceholder"));
    // Shown with showAppDialog; `initialOrganizationId`: -1 personal, an organisation id, or
    // absent for no choice yet. It creates the songbook itself.
    QUrl createSongbookDialog;
    // The cover colours in their fixed order; a songbook without a colour at position i of a
    // home takes entry i modulo the size.
    QStringList coverPalette;
};

extern const Provider<SongbookScreensPort> songbookScreensPortProvider;

} // namespace melodeck
