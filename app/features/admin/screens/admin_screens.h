#pragma once

#include "features/admin/domain/admin_user_records.h"
#include "registry/provider_container.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class QQuickItem;

namespace melodeck {

// The address of one of the console's screens: adminScreenUrl(u"AdminDashboardScreen"_s).
QUrl adminScreenUrl(const QString &name);

// Pushes the dashboard, named "admin/dashboard", on the root navigator in the given layout.
void openAdminDashboard(ProviderContainer &container, bool workspaceLayout);

// Replaces the admin page that shows `from` with the organisation directory on its own
// ("admin/organizations"), searching `name` and filtered by `status` ("" for none).
void openAdminDirectory(ProviderContainer &container, QQuickItem *from, bool workspaceLayout,
                        const QString &name, const QString &status);
// Pushes a user's detail ("admin/users/" + id) on the navigator that shows `from`; the
// directory row, when given, shows at once while the detail loads.
void openAdminUser(ProviderContainer &container, QQuickItem *from, qint64 userId,
                   bool workspaceLayout, const std::optional<AdminUser> &initialUser);
// Pushes the unused accounts ("admin/unused-accounts").
void openAdminUnusedAccounts(ProviderContainer &container, QQuickItem *from, bool workspaceLayout);

// The console's fills of other areas' ports: the account's admin id and dashboard entry.
std::vector<Override> adminScreensProviderOverrides();

} // namespace melodeck
