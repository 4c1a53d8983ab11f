#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <optional>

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

// A stand-alone account page pushed in the phone's form is named by what it shows
// ("account/organizations", "account/organizations/4/members"), so that a window widened under
// it shows that place on the account tab instead.
struct AccountRoute
{
    QString section;
    std::optional<qint64> organizationId;
    bool organizationMembers = false;
    bool operator==(const AccountRoute &) const = default;
};
QString accountRouteName(const AccountRoute &route);
std::optional<AccountRoute> accountRouteOf(const QString &routeName);

} // namespace melodeck
