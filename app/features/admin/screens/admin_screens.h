#pragma once

#include "registry/provider_container.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

// The address of one of the console's screens: adminScreenUrl(u"AdminDashboardScreen"_s).
QUrl adminScreenUrl(const QString &name);

// Pushes the dashboard, named "admin/dashboard", on the root navigator in the given layout.
void openAdminDashboard(ProviderContainer &container, bool workspaceLayout);

// The console's fills of other areas' ports: the account's admin id and dashboard entry.
std::vector<Override> adminScreensProviderOverrides();

} // namespace melodeck
