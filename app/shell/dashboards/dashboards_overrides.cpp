/*
 * Fills the shell's home screens port with two QML screens, building each resource URL from a bare
 * screen name, without folder or ".qml".
 */
#include "shell/dashboards/dashboards_overrides.h"

#include "shell/ports/dashboards_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl dashboardsScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Dashboards/"_s + name + u".qml"_s);
}

std::vector<Override> dashboardsProviderOverrides()
{
    return {
        homeScreensPortProvider.overrideWithValue({dashboardsScreenUrl(u"HomeWorkspaceScreen"_s),
                                                   dashboardsScreenUrl(u"DashboardScreen"_s)})};
}

} // namespace melodeck
