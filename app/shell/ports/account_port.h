#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The account workspace and settings as the shell reaches them.
//
// Workspace (tab 4 in both layouts, and pushed stand-alone on compact windows): `section`
// ("profile", "organizations", "notifications", ...), `sectionSignal`, `active`,
// `organizationId` (-1 for none), `openOrganizationMembers`, `invitationId` (-1 for none),
// `standAlone`.
// Settings (pushed): `section` ("preferences").
struct AccountPort
{
    QUrl workspace = shellScreenUrl(QStringLiteral("AccountWorkspacePlaceholder"));
    QUrl settingsScreen = shellScreenUrl(QStringLiteral("SettingsPlaceholder"));
};

extern const Provider<AccountPort> accountPortProvider;

} // namespace melodeck
