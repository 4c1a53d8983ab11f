#include "notifications/screens/notifications_screens_overrides.h"

#include "notifications/application/notifications_shell_port.h"
#include "shell/ports/notifications_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl notificationsScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Notifications/%1.qml"_s.arg(name));
}

std::vector<Override> notificationsScreensProviderOverrides()
{
    NotificationsPort port = notificationsDataPort();
    port.workspace = notificationsScreenUrl(u"NotificationsWorkspaceScreen"_s);
    port.phoneScreen = notificationsScreenUrl(u"NotificationsScreen"_s);
    return {notificationsPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
