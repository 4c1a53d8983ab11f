#pragma once

#include "registry/provider_container.h"

#include <QUrl>

#include <vector>

namespace melodeck {

// "qrc:/Melodeck/Dashboards/<name>.qml".
QUrl dashboardsScreenUrl(const QString &name);

// The home tab's two screens in the shell's port.
std::vector<Override> dashboardsProviderOverrides();

} // namespace melodeck
