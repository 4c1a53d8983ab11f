/*
 * Turns two QML type names into qrc URLs, puts them on a default-built port and returns the one
 * override that makes the port's provider yield it.
 */
#include "organizations/screens/organization_screens_overrides.h"

#include "shell/ports/organization_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QUrl organizationsScreenUrl(const QString &type)
{
    // "OrganizationScreen" becomes qrc:/Melodeck/Organizations/OrganizationScreen.qml.
    return QUrl(u"qrc:/Melodeck/Organizations/%1.qml"_s.arg(type));
}

} // namespace

std::vector<Override> organizationScreensProviderOverrides()
{
    OrganizationScreensPort port;
    port.organizationScreen = organizationsScreenUrl(u"OrganizationScreen"_s);
    port.organizationsSection = organizationsScreenUrl(u"AccountOrganizationsSection"_s);
    return {organizationScreensPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
