/*
 * Builds the console's routes: each opener reads the root navigator from the container, picks a
 * screen's QML address and hands over its properties and a route name. The dashboard goes on the
 * navigator's own stack, the others on the stack that shows the calling item. The names matter
 * beyond this code, because AdminRouteGuardState closes pages by their "admin/" prefix.
 */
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

void openAdminDirectory(ProviderContainer &container, QQuickItem *from, bool workspaceLayout,
                        const QString &name, const QString &status)
{
    container.read(rootNavigatorProvider)
        ->replaceTop(RootNavigator::stackOf(from), adminScreenUrl(u"AdminDirectoryScreen"_s),
                     {{u"workspaceLayout"_s, workspaceLayout},
                      {u"kind"_s, u"organizations"_s},
                      {u"presetName"_s, name},
                      {u"presetStatus"_s, status}},
                     u"admin/organizations"_s);
}

void openAdminUser(ProviderContainer &container, QQuickItem *from, qint64 userId,
                   bool workspaceLayout, const std::optional<AdminUser> &initialUser)
{
    QVariantMap properties{{u"userId"_s, userId}, {u"workspaceLayout"_s, workspaceLayout}};
    // The row is passed on just when it belongs to the requested user: with userId 7 and a row of
    // id 9, the page opens without initial data and shows no stranger's details.
    if (initialUser && initialUser->id == userId)
        properties.insert(u"initialUser"_s, QVariant::fromValue(*initialUser));
    container.read(rootNavigatorProvider)
        ->push(RootNavigator::stackOf(from), adminScreenUrl(u"AdminUserDetailScreen"_s), properties,
               u"admin/users/"_s + QString::number(userId));
}

void openAdminUnusedAccounts(ProviderContainer &container, QQuickItem *from, bool workspaceLayout)
{
    container.read(rootNavigatorProvider)
        ->push(RootNavigator::stackOf(from), adminScreenUrl(u"AdminUnusedAccountsScreen"_s),
               {{u"workspaceLayout"_s, workspaceLayout}}, u"admin/unused-accounts"_s);
}

std::vector<Override> adminScreensProviderOverrides()
{
    // Other areas reach the dashboard through this port, so they need no dependency on the
    // console's screens.
    AdminEntryPort port;
    port.openDashboard = openAdminDashboard;
    return {adminEntryPortProvider.overrideWithValue(port)};
}

} // namespace melodeck
