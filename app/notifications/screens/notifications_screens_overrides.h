#pragma once

#include "registry/provider_container.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

// "qrc:/Melodeck/Notifications/<name>.qml".
QUrl notificationsScreenUrl(const QString &name);

// The inbox screens in the shell's notifications port (with the area's calls).
std::vector<Override> notificationsScreensProviderOverrides();

} // namespace melodeck
