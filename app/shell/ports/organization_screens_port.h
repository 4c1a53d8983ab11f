#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The organisation screens as the shell (and the account placeholder) reach them.
//
// Organisation screen (pushed): `organizationId`, `embedded`, `section` ("overview",
// "members"), `closesOnAccessLoss`.
// Profile organisations section (embedded): `organizationId` (-1 for none),
// `openOrganizationMembers`, `invitationId` (-1 for none).
struct OrganizationScreensPort
{
    QUrl organizationScreen = shellScreenUrl(QStringLiteral("OrganizationScreenPlaceholder"));
    QUrl organizationsSection = shellScreenUrl(QStringLiteral("OrganizationsSectionPlaceholder"));
};

extern const Provider<OrganizationScreensPort> organizationScreensPortProvider;

} // namespace melodeck
