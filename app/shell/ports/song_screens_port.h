#pragma once

#include "models/api/organization_response.h"
#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the user chose in the add-song dialog: how the song comes in and where it goes.
struct AddSongChoice
{
    enum class Mode { Manual, Text, Camera, Gallery, Document };
    Mode mode = Mode::Manual;
    // None: the personal library.
    std::optional<qint64> organizationId;
};

// The songs library screens as the shell reaches them.
//
// Tab 1, large: inputs `selectionResetSignal`, `externalSelectionSignal`, `pendingSongId`
// (-1 for none), `importResultsSignal`, `pendingImportId` (-1), `pendingImportName`,
// `pendingImportNotificationId` and the function `openImports()`.
// Tab 1, phone (embedded, no back bar): `selectionResetSignal`, `externalSelectionSignal`,
// `pendingSongId`; pushed on its own page with `standAlone` true, it has a back button.
struct SongScreensPort
{
    TabScreens tab{shellScreenUrl(QStringLiteral("SongsWorkspacePlaceholder")),
                   shellScreenUrl(QStringLiteral("SongsPlaceholder"))};
    // The add-song dialog over the organisations the user may create songs in, with the
    // preselected organisation; none when dismissed.
    std::function<QCoro::Task<std::optional<AddSongChoice>>(
        ProviderContainer &, QList<OrganizationResponse>, std::optional<qint64>)>
        showAddSongDialog = [](auto &, auto, auto) -> QCoro::Task<std::optional<AddSongChoice>> {
        co_return std::nullopt;
    };
};

extern const Provider<SongScreensPort> songScreensPortProvider;

} // namespace melodeck
