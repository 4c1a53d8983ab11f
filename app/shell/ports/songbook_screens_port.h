#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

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
};

extern const Provider<SongbookScreensPort> songbookScreensPortProvider;

} // namespace melodeck
