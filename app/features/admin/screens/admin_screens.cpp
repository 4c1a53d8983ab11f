#include "admin_screens.h"

#include "features/account/ports/admin_port.h"
#include "features/auth/presentation/root_navigator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl adminScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Admin/%1.qml"_s.arg(name));
}

void openAdminDashboard(ProviderContainer &container, bool workspaceLayout)
{
    const auto navigator = container.read(rootNavigatorProvider);
    navigator->push(navigator->navigator(), adminScreenUrl(u"AdminDashboardScreen"_s),
                    {{u"workspaceLayout"_s, workspaceLayout}}, u"admin/dashboard"_s);
}

std::vector<Override> adminScreensProviderOverrides()
{
    AdminEntryPort port;
    port.openDashboard = openAdminDashboard;
    return {adminEntryPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
